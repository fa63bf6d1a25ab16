#pragma once

#include "platform/ControlHost.h"
#include "platform/Picture.h"
#include "platform/PropertyBag.h"
#include "platform/Surface.h"

#include <cstdint>
#include <string>

// A boolean of the button's interface: 16 bits, true is -1.
using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

// Listener of the button's eight events. Every argument is by reference: a change made by the
// listener changes the variable the control goes on with.
class XpBEvents
{
public:
    virtual ~XpBEvents() = default;
    virtual void Click() { }
    virtual void KeyDown(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) { }
    virtual void KeyUp(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) { }
    virtual void MouseDown(
        std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/)
    { }
    virtual void MouseMove(
        std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/)
    { }
    virtual void MouseUp(
        std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/)
    { }
    virtual void MouseIn(std::int16_t& /*Shift*/) { }
    virtual void MouseOut(std::int16_t& /*Shift*/) { }
};

// The fields of one button, in their declared order and types.
struct XpBFields
{
    std::int32_t ScaleW = 0;
    std::int32_t ScaleH = 0;
    platform::Rect ContentRect;
    platform::Rect PictureRect;
    platform::Rect CaptionRect;
    platform::Rect SavedRect;
    platform::Rect FocusRect;
    platform::PicturePtr Picture;
    std::int32_t PicturePosition = 0;
    std::int32_t ButtonStyle = 0;
    platform::TextParams TextParams;
    std::u16string Caption;
    std::int32_t PictureWidth = 0;
    std::int32_t PictureHeight = 0;
    std::uint8_t IsFocused = 0;
    std::uint8_t IsDown = 0; // 0 up; else pressed: 1, or the mouse-button mask on entry
    std::uint8_t IsOver = 0;
    Boolean ShowFocusRect = 0;
    std::int32_t MaskColor = 0;
    std::int32_t UseMaskColor
        = 0; // the bag's integer as stored; the property reads non-zero as true
    Boolean XPDefaultColors = 0;
    std::int32_t XPColor_Pressed = 0;
    std::int32_t XPColor_Hover = 0;
};

// The owner-drawn command button: twelve properties, Refresh, eight events, its stored settings.
class XpB
{
public:
    explicit XpB(platform::ControlHost& host);

    void SetEvents(XpBEvents* events) { events_ = events; }

    // Repaints the whole control.
    void Refresh();

    // Properties.
    Boolean EnabledCtrl() const;
    void SetEnabledCtrl(Boolean New_Enabled);
    std::int32_t mhwnd() const;
    Boolean ShowFocusRect() const;
    void SetShowFocusRect(Boolean New_ShowFocusRect);
    std::u16string Caption() const;
    void SetCaption(const std::u16string& New_Caption);
    std::int32_t ButtonStyle() const;
    void SetButtonStyle(std::int32_t New_ButtonStyle);
    std::int32_t PicturePosition() const;
    void SetPicturePosition(std::int32_t New_PicturePosition);
    platform::PicturePtr Picture() const;
    void SetPicture(platform::PicturePtr New_Picture);
    std::int32_t XPColor_Pressed() const;
    void SetXPColor_Pressed(std::int32_t New_XPColor_Pressed);
    std::int32_t XPColor_Hover() const;
    void SetXPColor_Hover(std::int32_t New_XPColor_Hover);
    Boolean XPDefaultColors() const;
    void SetXPDefaultColors(Boolean New_XPDefaultColors);
    std::int32_t MaskColor() const;
    void SetMaskColor(std::int32_t New_MaskColor);
    Boolean UseMaskColor() const;
    void SetUseMaskColor(Boolean New_V);

    // Host notifications: lifetime and stored settings.
    void ReadProperties(platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag);
    void Terminate();

    // Host notifications: focus, keyboard, pointer, size.
    void EnterFocus();
    void ExitFocus();
    void AccessKeyPress(std::int16_t KeyAscii);
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Resize();
    // The host's display settings changed.
    void AmbientChanged();

    const XpBFields& Fields() const { return f_; }

private:
    void UpdateAccessKey();
    void UpdateMetrics();
    void CalcLayout();
    void CalcCaptionRect();
    void DrawXPStyle(std::uint8_t down, std::uint8_t over);
    void DrawFlatStyle(std::uint8_t down, std::uint8_t over);
    void Draw3DBorder();
    void DrawCaption();
    void DrawPicture();

    platform::ControlHost& host_;
    XpBEvents* events_ = nullptr;
    XpBFields f_;
};
