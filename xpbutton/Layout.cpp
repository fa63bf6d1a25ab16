/*
 * Computes where the button's caption and picture go, from sizes alone. Sizes are widened to 64
 * bits, centred through CentredWide and turned back into 32-bit rectangles by Box, which
 * saturates. RoundHalfEven is the one place where fractions are settled, so all centring rounds
 * alike.
 */
#include "xpbutton/Layout.h"

#include <cmath>
#include <limits>

namespace {

// Serves both as the inset from the button's edges and as the space between caption and picture,
// so changing it moves both.
constexpr std::int32_t Gap = 4;

std::int32_t Saturate(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t CentredWide(std::int64_t start, std::int64_t d)
{
    // A start of 4 with d = 5 gives 6.5 and rounds to 6; with d = 7 it gives 7.5 and rounds to 8.
    // A negative d, from an item larger than its space, puts the coordinate before start.
    return RoundHalfEven(static_cast<double>(start) + static_cast<double>(d) * 0.5);
}

platform::Rect Box(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    return { Saturate(left), Saturate(top), Saturate(left + width), Saturate(top + height) };
}

std::int64_t Width(const platform::Rect& r)
{
    return std::int64_t { r.Right } - r.Left;
}
std::int64_t Height(const platform::Rect& r)
{
    return std::int64_t { r.Bottom } - r.Top;
}

} // namespace

std::int32_t RoundHalfEven(double value)
{
    // NaN fails both range tests below, and converting it to an integer would be undefined.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // The default rounding mode of nearbyint sends halves to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::int32_t Centred(std::int32_t start, std::int32_t d)
{
    return CentredWide(start, d);
}

platform::Rect InsetRect(std::int32_t width, std::int32_t height)
{
    // Below a width or height of 8 the far edge lies before the near one: width 6 gives left 4 and
    // right 2.
    return { Gap, Gap, Saturate(std::int64_t { width } - Gap),
        Saturate(std::int64_t { height } - Gap) };
}

platform::Rect CentreIn(const platform::Rect& content, std::int64_t width, std::int64_t height)
{
    // Content from 4 to 96 and a box 33 wide give 4 + 59 / 2 = 33.5, so the box runs from 34 to
    // 67.
    const std::int64_t left = CentredWide(content.Left, Width(content) - width);
    const std::int64_t top = CentredWide(content.Top, Height(content) - height);
    return Box(left, top, width, height);
}

CaptionAndPicture ArrangeCaptionAndPicture(const platform::Rect& content,
    const platform::Rect& caption, const platform::Rect& picture, std::int32_t position,
    std::int32_t pictureWidth, std::int32_t pictureHeight)
{
    const std::int64_t cl = content.Left;
    const std::int64_t ct = content.Top;
    const std::int64_t spanX = Width(content);
    const std::int64_t spanY = Height(content);
    const std::int64_t pw = pictureWidth;
    const std::int64_t ph = pictureHeight;
    const std::int64_t cw = Width(caption);
    const std::int64_t ch = Height(caption);
    // Along the axis that joins them, caption and picture are centred as one block of this size;
    // across it each is centred alone.
    const std::int64_t tw = pw + Gap + cw;
    const std::int64_t th = ph + Gap + ch;

    CaptionAndPicture out { caption, picture };
    switch (position) {
    case 0: // picture above: placed first, the caption from it
        out.Picture = Box(CentredWide(cl, spanX - pw), CentredWide(ct, spanY - th), pw, ph);
        out.Caption
            = Box(CentredWide(cl, spanX - cw), std::int64_t { out.Picture.Bottom } + Gap, cw, ch);
        break;
    case 1: // picture left
        // The second box starts from the first one's rounded edge, so separate rounding cannot
        // change the gap. Content 4 to 96, a picture 16 wide and a caption 40 wide make a block of
        // 60: picture 20 to 36, caption 40 to 80.
        out.Picture = Box(CentredWide(cl, spanX - tw), CentredWide(ct, spanY - ph), pw, ph);
        out.Caption
            = Box(std::int64_t { out.Picture.Right } + Gap, CentredWide(ct, spanY - ch), cw, ch);
        break;
    case 2: // picture right: the caption first, the picture from it
        out.Caption = Box(CentredWide(cl, spanX - tw), CentredWide(ct, spanY - ch), cw, ch);
        out.Picture
            = Box(std::int64_t { out.Caption.Right } + Gap, CentredWide(ct, spanY - ph), pw, ph);
        break;
    case 3: // picture below
        out.Caption = Box(CentredWide(cl, spanX - cw), CentredWide(ct, spanY - th), cw, ch);
        out.Picture
            = Box(CentredWide(cl, spanX - pw), std::int64_t { out.Caption.Bottom } + Gap, pw, ph);
        break;
    default:
        break;
    }
    return out;
}
