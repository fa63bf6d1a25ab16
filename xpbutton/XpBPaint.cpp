#include "xpbutton/Colors.h"
#include "xpbutton/Layout.h"
#include "xpbutton/XpB.h"
#include "xpbutton/XpBStyle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t Black = Rgb(0, 0, 0);
constexpr std::int32_t White = Rgb(255, 255, 255);
constexpr std::int32_t DefaultPressed = Rgb(140, 170, 230);
constexpr std::int32_t DefaultHover = Rgb(225, 153, 71);
constexpr std::uint8_t Frame = 0;
// The least contrast of a caption with its face: the floor for bold text.
constexpr double CaptionContrast = 3.0;
constexpr std::uint8_t Fill = 1;
constexpr std::uint32_t DrawFlags
    = platform::DT_WORDBREAK | platform::DT_VCENTER | platform::DT_CENTER;

// The gradient's shift of row i: the step is a single-precision value, the product double.
std::int32_t GradientDelta(float step, std::int32_t i)
{
    return RoundHalfEven(-static_cast<double>(step) * i);
}

// Clamped, as a rectangle measured past the button may stand at the end of the 32-bit range.
platform::Rect Shifted(const platform::Rect& r, std::int32_t by)
{
    const auto at = [by](std::int32_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t { v } + by,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    return { at(r.Left), at(r.Top), at(r.Right), at(r.Bottom) };
}

// Formed wide: a caption rectangle measured past the button may hold any 32-bit coordinates.
std::int32_t Midpoint(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>((std::int64_t { a } + b) / 2);
}

} // namespace

void XpB::Refresh()
{
    platform::Surface& surface = host_.DrawingSurface();
    surface.SetAutoRedraw(true);
    surface.Clear();
    switch (f_.ButtonStyle) {
    case XpBStyle::XP:
        DrawXPStyle(f_.IsDown, f_.IsOver);
        break;
    case XpBStyle::Flat:
        DrawFlatStyle(f_.IsDown, f_.IsOver);
        break;
    default:
        Draw3DBorder();
        break;
    }
    CalcLayout();
    if (!f_.Caption.empty())
        DrawCaption();
    if (f_.Picture)
        DrawPicture();
    if (f_.IsFocused == 1 && f_.ShowFocusRect != 0 && f_.ButtonStyle != XpBStyle::XP)
        surface.DrawFocusRect(f_.FocusRect);
    surface.SetAutoRedraw(false);
}

void XpB::Draw3DBorder()
{
    platform::Surface& surface = host_.DrawingSurface();
    const platform::SysColors& colors = host_.Colors();
    const std::int32_t w = f_.ScaleW;
    const std::int32_t h = f_.ScaleH;
    // The second frame hangs one pixel past the right and bottom edges, so it repaints only the
    // left column and the top row.
    const auto edges = [&](std::int32_t outer, std::int32_t topLeft) {
        DrawRect(surface, 0, 0, w, h, outer, Frame, colors);
        DrawRect(surface, 0, 0, w + 1, h + 1, topLeft, Frame, colors);
    };
    if (f_.IsDown == 1)
        edges(COLOR_BTNHIGHLIGHT, Black);
    else if (f_.IsOver == 1 || f_.ButtonStyle == XpBStyle::Border3D)
        edges(Black, COLOR_BTNHIGHLIGHT);
}

void XpB::DrawFlatStyle(std::uint8_t down, std::uint8_t over)
{
    platform::Surface& surface = host_.DrawingSurface();
    const std::int32_t w = f_.ScaleW;
    const std::int32_t h = f_.ScaleH;
    if (!host_.Enabled() || h == 0)
        return;
    if (down != 0) {
        surface.FilledBox(1, 1, w - 2, h - 2, LightenColor(Black, 176));
        return;
    }
    if (f_.IsFocused != 1 && over != 1)
        return;
    const std::int32_t hl = TranslateColor(COLOR_HIGHLIGHT, host_.Colors());
    surface.Box(0, 0, w - 1, h - 1, hl);
    surface.FilledBox(1, 1, w - 2, h - 2, LightenColor(hl, 176));
}

void XpB::DrawXPStyle(std::uint8_t down, std::uint8_t over)
{
    platform::Surface& surface = host_.DrawingSurface();
    const platform::SysColors& colors = host_.Colors();
    const std::int32_t w = f_.ScaleW;
    const std::int32_t h = f_.ScaleH;
    const std::int32_t face = TranslateColor(COLOR_BTNFACE, colors);
    const std::int32_t light = ShiftColor(face, 48);

    const auto corners = [&](std::int32_t k) {
        const std::int32_t c = TranslateColor(COLOR_BTNFACE, colors);
        surface.FilledBox(0, 0, 1, 1, c);
        surface.SetPixel(1, 1, k);
        surface.FilledBox(0, h - 2, 1, h, c);
        surface.SetPixel(1, h - 2, k);
        surface.FilledBox(w - 2, 0, w, 1, c);
        surface.SetPixel(w - 2, 1, k);
        surface.FilledBox(w - 2, h - 2, w, h, c);
        surface.SetPixel(w - 2, h - 2, k);
    };

    if (!host_.Enabled()) {
        DrawRect(surface, 0, 0, w, h, ShiftColor(light, -24), Fill, colors);
        DrawRect(surface, 0, 0, w, h, ShiftColor(light, -84), Frame, colors);
        corners(ShiftColor(light, -72));
        return;
    }

    if (f_.XPDefaultColors != 0) {
        f_.XPColor_Pressed = DefaultPressed;
        f_.XPColor_Hover = DefaultHover;
    }
    if (h == 0)
        return;

    if (down == 0) {
        const float step = static_cast<float>(50.0 / h);
        for (std::int32_t i = 1; i <= h; ++i)
            surface.Line(0, i, w, i, ShiftColor(White, GradientDelta(step, i)));
        DrawRect(surface, 0, 0, w, h, COLOR_3DDKSHADOW, Frame, colors);
        if (f_.IsFocused == 1 || over == 1) {
            const std::int32_t f
                = TranslateColor(over != 0 ? f_.XPColor_Hover : f_.XPColor_Pressed, colors);
            DrawRect(surface, 1, 2, w - 1, h - 2, f, Frame, colors);
            surface.Line(2, h - 2, w - 2, h - 2, ShiftColor(f, -40));
            surface.Line(2, 1, w - 2, 1, ShiftColor(f, 90));
            surface.Line(1, 2, w - 1, 2, ShiftColor(f, 35));
            surface.Line(2, 3, 2, h - 3, ShiftColor(f, 20));
            surface.Line(w - 3, 3, w - 3, h - 3, ShiftColor(f, 20));
            surface.SetPixel(3, h - 4, f);
            surface.SetPixel(w - 4, h - 4, f);
            surface.SetPixel(w - 4, 3, ShiftColor(f, 35));
            surface.SetPixel(3, 3, ShiftColor(f, 35));
        }
    } else {
        const float step = static_cast<float>(25.0 / h);
        const std::int32_t base = ShiftColor(light, -32);
        // Lightest at the bottom row, darkest at row 0.
        for (std::int32_t i = 1; i <= h; ++i)
            surface.Line(0, h - i, w, h - i, ShiftColor(base, GradientDelta(step, i)));
        DrawRect(surface, 0, 0, w, h, COLOR_3DDKSHADOW, Frame, colors);
    }
    // Halfway between the face around the corner and the dark frame, so the corner reads as a
    // rounded, smoothed edge.
    corners(MixColors(face, TranslateColor(COLOR_3DDKSHADOW, colors)));
}

void XpB::DrawCaption()
{
    platform::Surface& surface = host_.DrawingSurface();
    const platform::SysColors& colors = host_.Colors();
    if (host_.Enabled()) {
        // The highlight colour of a dark scheme may lie close to its button face: the caption
        // keeps the contrast of bold text (3:1) against the face behind it.
        const platform::Rect& r = f_.CaptionRect;
        const std::int32_t face
            = surface.GetPixel(Midpoint(r.Left, r.Right), Midpoint(r.Top, r.Bottom));
        const std::int32_t text = TranslateColor(COLOR_HIGHLIGHT, colors);
        surface.SetTextColor(face < 0 ? text : ReadableColor(text, face, CaptionContrast));
        f_.SavedRect = f_.CaptionRect;
        if (f_.IsDown == 1)
            f_.CaptionRect = Shifted(f_.CaptionRect, 1);
        surface.DrawTextEx(f_.Caption, f_.CaptionRect, DrawFlags, f_.TextParams);
        f_.CaptionRect = f_.SavedRect;
        return;
    }
    // Engraved: the light copy one pixel right and down, the shadow copy over it in place.
    const std::int32_t fore = surface.ForeColor();
    platform::Rect lightCopy = Shifted(f_.CaptionRect, 1);
    surface.SetTextColor(TranslateColor(COLOR_BTNHIGHLIGHT, colors));
    surface.DrawTextEx(f_.Caption, lightCopy, DrawFlags, f_.TextParams);
    surface.SetTextColor(TranslateColor(COLOR_BTNSHADOW, colors));
    surface.DrawTextEx(f_.Caption, f_.CaptionRect, DrawFlags, f_.TextParams);
    surface.SetTextColor(TranslateColor(fore, colors));
}

void XpB::DrawPicture()
{
    platform::Surface& surface = host_.DrawingSurface();
    const platform::Picture& picture = *f_.Picture;
    f_.SavedRect = f_.PictureRect;
    f_.PictureRect = Shifted(f_.PictureRect, f_.IsDown);
    const platform::Rect& at = f_.PictureRect;

    if (!host_.Enabled()) {
        const std::uint32_t kind
            = picture.Type == platform::Picture::Bitmap ? platform::DST_BITMAP : platform::DST_ICON;
        surface.DrawState(picture, at.Left, at.Top, kind | platform::DSS_DISABLED);
    } else if (picture.Type == platform::Picture::Bitmap) {
        // Rendered on the scratch surface first, so the top-left pixel can name the transparent
        // colour. No yield here: the whole repaint runs to completion, so a nested repaint can
        // never see the shifted rectangles.
        platform::Surface& scratch = host_.Picture1();
        const std::int32_t naturalW
            = RoundHalfEven(host_.HiMetricToPixelsX(static_cast<float>(picture.HiMetricWidth())));
        const std::int32_t naturalH
            = RoundHalfEven(host_.HiMetricToPixelsY(static_cast<float>(picture.HiMetricHeight())));
        scratch.SetAutoRedraw(true);
        scratch.Clear();
        scratch.PaintPicture(picture, 0, 0, naturalW, naturalH, 0, 0, naturalW, naturalH);
        if (f_.UseMaskColor == 0)
            f_.MaskColor = TranslateColor(scratch.GetPixel(0, 0), host_.Colors());
        const std::int32_t w = at.Right - at.Left;
        const std::int32_t h = at.Bottom - at.Top;
        surface.TransparentBlt(at.Left, at.Top, w, h, scratch, 0, 0, w, h, f_.MaskColor);
        surface.ShowNow();
        scratch.SetAutoRedraw(false);
    } else if (picture.Type == platform::Picture::Icon) {
        surface.PaintPicture(picture, at.Left, at.Top, at.Right - at.Left, at.Bottom - at.Top, 0, 0,
            f_.PictureWidth, f_.PictureHeight);
    }
    f_.PictureRect = f_.SavedRect;
}
