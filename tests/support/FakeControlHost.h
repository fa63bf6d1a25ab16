/*
 * Stands in for the window, the drawing surfaces and the listener around one XpB button, so that a
 * test can compare its behaviour as a list of strings. The main surface writes to the host's log
 * by itself; a RecordingEvents joins the same timeline only when it is built on that log. The
 * button's size is held in the main surface alone: the twips setters change it there and notify
 * the button, and the scale getters read it back. Drawing calls leave no trace in the timeline.
 */
#pragma once

#include "tests/support/EventText.h"

#include "platform/ControlHost.h"
#include "tests/support/FakePlatform.h"
#include "xpbutton/XpB.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// One timeline of everything the button did to its host and its listener, in order: capture
// calls, repaints and raised events, so a test sees their interleaving.
using Timeline = std::vector<std::string>;

// A surface that draws nothing; switching its persistent image on marks the start of a repaint.
class FakeSurface : public platform::Surface
{
public:
    explicit FakeSurface(Timeline* log = nullptr)
        : log_(log)
    { }

    int repaints = 0;
    std::int32_t width = 75;
    std::int32_t height = 25;

    std::int32_t Width() const override { return width; }
    std::int32_t Height() const override { return height; }
    void SetAutoRedraw(bool on) override
    {
        // Switching off is ignored, so a repaint that turns the image on and later off counts
        // once. Each switching on counts, even if it was on already.
        if (!on)
            return;
        ++repaints;
        if (log_)
            log_->push_back("Refresh");
    }
    void Clear() override { }
    void ShowNow() override { }
    void Line(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
    void Box(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
    void FilledBox(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    }
    void FillRect(const platform::Rect&, std::int32_t) override { }
    void FrameRect(const platform::Rect&, std::int32_t) override { }
    void SetPixel(std::int32_t, std::int32_t, std::int32_t) override { }
    std::int32_t GetPixel(std::int32_t, std::int32_t) const override { return 0; }
    void DrawFocusRect(const platform::Rect&) override { }
    std::int32_t ForeColor() const override { return static_cast<std::int32_t>(0x80000012u); }
    void SetTextColor(std::int32_t) override { }
    std::int32_t DrawTextEx(const std::u16string& text, platform::Rect& r, std::uint32_t flags,
        platform::TextParams&) override
    {
        // Text is measured as 7 pixels per code unit and 13 high, whatever the font: "xpAdd" gives
        // a rectangle 35 wide. Line breaks count as ordinary characters and nothing wraps. Without
        // DT_CALCRECT the rectangle stays as it was.
        if (flags & platform::DT_CALCRECT) {
            r.Right = r.Left + 7 * static_cast<std::int32_t>(text.size());
            r.Bottom = r.Top + 13;
        }
        return 13;
    }
    void DrawState(const platform::Picture&, std::int32_t, std::int32_t, std::uint32_t) override { }
    void PaintPicture(const platform::Picture&, std::int32_t, std::int32_t, std::int32_t,
        std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
    { }
    void TransparentBlt(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
        const platform::Surface&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
        std::int32_t) override
    { }

private:
    // Not owned. When null, as for picture1, repaints are counted but not logged.
    Timeline* log_;
};

// The host of one button: its window is handle 7; windowUnderPointer says what lies under the
// pointer (7 the button, anything else another window).
class FakeControlHost : public platform::ControlHost
{
public:
    static constexpr std::int32_t OwnWindow = 7;

    Timeline log;
    bool enabled = true;
    std::int32_t windowUnderPointer = OwnWindow;
    std::u16string displayName = u"xpAdd";
    std::u16string accessKeys = u"?"; // not yet set
    float pixelsPerInchX = 96;
    float pixelsPerInchY = 96;
    // Keeps the address of this host's log, so the host must stay where it was built.
    FakeSurface surface { &log };
    FakeSurface picture1;
    FakeSysColors colors;
    XpB* button = nullptr; // receives the resize notification of a size change

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool e) override { enabled = e; }
    std::int32_t WindowHandle() const override { return OwnWindow; }
    void SetAccessKeys(const std::u16string& keys) override { accessKeys = keys; }
    std::u16string DisplayName() const override { return displayName; }
    float ScaleWidth() const override { return static_cast<float>(surface.width); }
    float ScaleHeight() const override { return static_cast<float>(surface.height); }
    void SetOuterWidthTwips(std::int32_t twips) override { Resize(surface.width, Pixels(twips)); }
    void SetOuterHeightTwips(std::int32_t twips) override { Resize(surface.height, Pixels(twips)); }
    float HiMetricToPixelsX(float hiMetric) const override
    {
        // An inch is 2540 HiMetric units, so at 96 pixels per inch 2540 gives 96 and 1270 gives
        // 48.
        return hiMetric * pixelsPerInchX / 2540;
    }
    float HiMetricToPixelsY(float hiMetric) const override
    {
        return hiMetric * pixelsPerInchY / 2540;
    }
    platform::Point CursorPos() const override { return { 40, 12 }; }
    // The point is ignored: a test moves the pointer on or off the button by changing
    // windowUnderPointer, while CursorPos stays the same.
    std::int32_t WindowFromPoint(platform::Point) const override { return windowUnderPointer; }
    void SetCapture() override { log.push_back("SetCapture"); }
    void ReleaseCapture() override { log.push_back("ReleaseCapture"); }
    platform::Surface& DrawingSurface() override { return surface; }
    platform::Surface& Picture1() override { return picture1; }
    const platform::SysColors& Colors() const override { return colors; }

private:
    std::int32_t Pixels(std::int32_t twips) const
    {
        // An inch is 1440 twips, so at 96 pixels per inch a pixel is 15 twips: 1500 gives 100, and
        // 383 gives 25.53, rounded to 26.
        return static_cast<std::int32_t>(std::lrint(twips * pixelsPerInchX / 1440));
    }
    void Resize(std::int32_t& side, std::int32_t pixels)
    {
        // An unchanged size raises no notification. Setting 1125 twips on the default width of 75
        // does nothing, and a button that sets its present size again from within Resize does not
        // recurse.
        if (side == pixels)
            return;
        // Stored before the notification, because the button may ask for the new size while
        // handling it.
        side = pixels;
        if (button)
            button->Resize();
    }
};

// Writes every event with its arguments into the host's timeline.
class RecordingEvents : public XpBEvents
{
public:
    explicit RecordingEvents(Timeline& log)
        : log_(log)
    { }

    // When set, a MouseUp listener that changes the Shift it was given.
    std::int16_t* mouseUpSetsShift = nullptr;

    // Written without EventText, which with no arguments would overwrite its opening bracket and
    // give "Click)".
    void Click() override { log_.push_back("Click"); }
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override
    {
        log_.push_back(EventText("KeyDown", KeyCode, Shift));
    }
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) override
    {
        log_.push_back(EventText("KeyUp", KeyCode, Shift));
    }
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override
    {
        log_.push_back(EventText("MouseDown", Button, Shift, X, Y));
    }
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override
    {
        log_.push_back(EventText("MouseMove", Button, Shift, X, Y));
    }
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override
    {
        // Logged before Shift is changed, so the timeline shows the value the button passed, while
        // the button gets the changed one back through the reference.
        log_.push_back(EventText("MouseUp", Button, Shift, X, Y));
        if (mouseUpSetsShift)
            Shift = *mouseUpSetsShift;
    }
    void MouseIn(std::int16_t& Shift) override { log_.push_back(EventText("MouseIn", Shift)); }
    void MouseOut(std::int16_t& Shift) override { log_.push_back(EventText("MouseOut", Shift)); }

private:
    // Held by reference, so the timeline must outlive this listener.
    Timeline& log_;
};
