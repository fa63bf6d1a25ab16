#pragma once

#include "platform/ClassicSysColors.h"
#include "platform/ControlHost.h"
#include "platform/MemoryPropertyBag.h"
#include "platform/PixelSurface.h"
#include "xpbutton/Colors.h"
#include "xpbutton/XpB.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// A pixel surface whose text has fixed metrics: every text measures TextWidth x TextHeight, and
// drawing fills that box at the rectangle's top-left in the text colour, so a caption shows as a
// solid block whose place and colour the tests can read.
class FixedTextSurface : public platform::PixelSurface
{
public:
    struct Call
    {
        std::u16string Text;
        platform::Rect In;
        std::uint32_t Flags = 0;
        platform::TextParams Params;
        std::int32_t TextColor = 0;
    };

    struct LineCall
    {
        std::int32_t X1, Y1, X2, Y2, Colour;
    };
    struct StateCall
    {
        std::int32_t X, Y;
        std::uint32_t Flags;
    };

    using PixelSurface::PixelSurface;

    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
        std::int32_t colour) override
    {
        Lines.push_back({ x1, y1, x2, y2, colour });
        PixelSurface::Line(x1, y1, x2, y2, colour);
    }

    void DrawState(const platform::Picture& picture, std::int32_t x, std::int32_t y,
        std::uint32_t flags) override
    {
        States.push_back({ x, y, flags });
        PixelSurface::DrawState(picture, x, y, flags);
    }

    // Forgets what earlier paints recorded.
    void Forget()
    {
        Calls.clear();
        Lines.clear();
        States.clear();
    }

    std::int32_t DrawTextEx(const std::u16string& text, platform::Rect& r, std::uint32_t flags,
        platform::TextParams& params) override
    {
        Calls.push_back({ text, r, flags, params, TextColor() });
        if (flags & platform::DT_CALCRECT) {
            r.Right = r.Left + TextWidth;
            r.Bottom = r.Top + TextHeight;
        } else {
            FillRect({ r.Left, r.Top, r.Left + TextWidth, r.Top + TextHeight }, TextColor());
        }
        return TextHeight;
    }

    std::int32_t TextWidth = 40;
    std::int32_t TextHeight = 13;
    std::vector<Call> Calls;
    std::vector<LineCall> Lines;
    std::vector<StateCall> States;
};

// A host with in-memory surfaces. Setting the outer size in twips resizes the surface (15 twips
// a pixel) and, when the size changes, delivers the resize notification before it returns.
class FakeHost : public platform::ControlHost
{
public:
    FakeHost(std::int32_t width, std::int32_t height)
        : Surface(width, height)
        , Scratch(64, 64)
    {
        Surface.SetSysColors(platform::ClassicSysColors::Instance());
        Scratch.SetSysColors(platform::ClassicSysColors::Instance());
    }

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    std::int32_t WindowHandle() const override { return 7; }
    void SetAccessKeys(const std::u16string& keys) override { AccessKeys = keys; }
    std::u16string DisplayName() const override { return u"xpTest"; }

    float ScaleWidth() const override
    {
        return ScaleWidthOverride >= 0 ? ScaleWidthOverride : static_cast<float>(Surface.Width());
    }
    float ScaleHeight() const override { return static_cast<float>(Surface.Height()); }
    void SetOuterWidthTwips(std::int32_t twips) override
    {
        WidthTwips.push_back(twips);
        Resize(twips / 15, Surface.Height());
    }
    void SetOuterHeightTwips(std::int32_t twips) override
    {
        HeightTwips.push_back(twips);
        Resize(Surface.Width(), twips / 15);
    }
    float HiMetricToPixelsX(float hiMetric) const override { return hiMetric * 96 / 2540; }
    float HiMetricToPixelsY(float hiMetric) const override { return hiMetric * 96 / 2540; }

    platform::Point CursorPos() const override { return {}; }
    std::int32_t WindowFromPoint(platform::Point) const override { return 7; }
    void SetCapture() override { }
    void ReleaseCapture() override { }

    platform::Surface& DrawingSurface() override { return Surface; }
    platform::Surface& Picture1() override { return Scratch; }
    const platform::SysColors& Colors() const override
    {
        return Scheme ? *Scheme : platform::ClassicSysColors::Instance();
    }
    // Another colour scheme than the classic one, for host and surfaces; it must outlive them.
    void UseScheme(const platform::SysColors& scheme)
    {
        Scheme = &scheme;
        Surface.SetSysColors(scheme);
        Scratch.SetSysColors(scheme);
    }

    void Resize(std::int32_t width, std::int32_t height)
    {
        if (width == Surface.Width() && height == Surface.Height())
            return;
        Surface.SetSize(width, height);
        if (Control)
            Control->Resize();
    }

    FixedTextSurface Surface;
    FixedTextSurface Scratch;
    XpB* Control = nullptr;
    const platform::SysColors* Scheme = nullptr;
    bool IsEnabled = true;
    float ScaleWidthOverride = -1;
    std::u16string AccessKeys;
    std::vector<std::int32_t> WidthTwips;
    std::vector<std::int32_t> HeightTwips;
};

// A picture of one colour, Width x Height pixels of 0xAARRGGBB.
inline platform::PicturePtr SolidPicture(std::int32_t type, std::int32_t size, std::uint32_t argb)
{
    auto picture = std::make_shared<platform::Picture>();
    picture->Type = type;
    picture->Width = size;
    picture->Height = size;
    picture->Pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), argb);
    return picture;
}

// A button on a fake host of the given size, its stored settings read from bag (which lays it out
// and paints it once).
struct Button
{
    Button(std::int32_t width, std::int32_t height, platform::MemoryPropertyBag bag = {})
        : Host(width, height)
        , Control(Host)
    {
        Host.Control = &Control;
        Control.ReadProperties(bag);
    }
    const XpBFields& F() const { return Control.Fields(); }
    std::int32_t Pixel(std::int32_t x, std::int32_t y) const { return Host.Surface.GetPixel(x, y); }

    // The pointer moves onto the button with these mouse buttons held (0: none).
    void MoveOver(std::int16_t buttons = 0)
    {
        std::int16_t shift = 0;
        float x = 1;
        float y = 1;
        Control.MouseMove(buttons, shift, x, y);
    }
    void Press()
    {
        std::int16_t button = 1;
        std::int16_t shift = 0;
        float x = 1;
        float y = 1;
        Control.MouseDown(button, shift, x, y);
    }

    FakeHost Host;
    XpB Control;
};
