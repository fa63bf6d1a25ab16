#pragma once

#include "platform/ClassicSysColors.h"
#include "platform/ControlHost.h"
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

    using PixelSurface::PixelSurface;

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

    float ScaleWidth() const override { return ScaleWidthOverride >= 0 ? ScaleWidthOverride : static_cast<float>(Surface.Width()); }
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
    const platform::SysColors& Colors() const override { return platform::ClassicSysColors::Instance(); }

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
    picture->Pixels.assign(static_cast<std::size_t>(size * size), argb);
    return picture;
}
