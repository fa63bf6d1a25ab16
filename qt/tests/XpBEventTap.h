#pragma once

#include "qt/XpBWidget.h"

// Hears all eight events of a hosted button, as they reach the button's events, after the
// widget's own Click signal. Outlives no event it could be sent: the widget goes silent with it.
class XpBEventTap final : public XpBEvents
{
public:
    XpBEventTap(XpBWidget& widget, XpBEvents& listener)
        : widget_(widget)
        , listener_(listener)
    {
        widget_.Button().SetEvents(this);
    }
    ~XpBEventTap() override { widget_.Button().SetEvents(nullptr); }
    XpBEventTap(const XpBEventTap&) = delete;
    XpBEventTap& operator=(const XpBEventTap&) = delete;

    void Click() override
    {
        emit widget_.Click();
        listener_.Click();
    }
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override
    {
        listener_.KeyDown(KeyCode, Shift);
    }
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) override
    {
        listener_.KeyUp(KeyCode, Shift);
    }
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override
    {
        listener_.MouseDown(Button, Shift, X, Y);
    }
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override
    {
        listener_.MouseMove(Button, Shift, X, Y);
    }
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override
    {
        listener_.MouseUp(Button, Shift, X, Y);
    }
    void MouseIn(std::int16_t& Shift) override { listener_.MouseIn(Shift); }
    void MouseOut(std::int16_t& Shift) override { listener_.MouseOut(Shift); }

private:
    XpBWidget& widget_;
    XpBEvents& listener_;
};
