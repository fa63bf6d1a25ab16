#pragma once

#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <cstdint>
#include <string>

namespace platform {

// Text-layout parameters: tab length and margins in average character widths.
struct TextParams
{
    std::uint32_t cbSize = 0;
    std::int32_t iTabLength = 0;
    std::int32_t iLeftMargin = 0;
    std::int32_t iRightMargin = 0;
    std::uint32_t uiLengthDrawn = 0;
};

// Text-layout flags.
inline constexpr std::uint32_t DT_CENTER = 0x1;
inline constexpr std::uint32_t DT_VCENTER = 0x4;
inline constexpr std::uint32_t DT_WORDBREAK = 0x10;
inline constexpr std::uint32_t DT_CALCRECT = 0x400;

// Disabled-look flags of DrawState.
inline constexpr std::uint32_t DST_ICON = 0x3;
inline constexpr std::uint32_t DST_BITMAP = 0x4;
inline constexpr std::uint32_t DSS_DISABLED = 0x20;

// A control's drawing surface, in its own pixels (device pixels), origin top-left.
// Colours are plain 0x00BBGGRR values; pixels outside the surface are clipped.
class Surface
{
public:
    virtual ~Surface() = default;

    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

    // The persistent image: while on, drawing goes into it; switched off, it is what is shown.
    virtual void SetAutoRedraw(bool on) = 0;
    // Clears to the background colour.
    virtual void Clear() = 0;
    // Asks the host to show the persistent image now.
    virtual void ShowNow() = 0;

    // Line from (x1, y1) towards (x2, y2); the end point is left out.
    virtual void Line(
        std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t colour)
        = 0;
    // Outline of the box with corners (x1, y1) and (x2, y2), both included.
    virtual void Box(
        std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t colour)
        = 0;
    // The same box, filled.
    virtual void FilledBox(
        std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t colour)
        = 0;
    // Half-open rectangle: fill, or its one-pixel border.
    virtual void FillRect(const Rect& r, std::int32_t colour) = 0;
    virtual void FrameRect(const Rect& r, std::int32_t colour) = 0;
    virtual void SetPixel(std::int32_t x, std::int32_t y, std::int32_t colour) = 0;
    // Colour of a pixel of the persistent image.
    virtual std::int32_t GetPixel(std::int32_t x, std::int32_t y) const = 0;
    // The dotted focus rectangle, drawn by XOR.
    virtual void DrawFocusRect(const Rect& r) = 0;

    // The foreground colour of the control (plain or system colour value).
    virtual std::int32_t ForeColor() const = 0;
    virtual void SetTextColor(std::int32_t colour) = 0;
    // Word-wrapped text in the surface's font, '&' marking the access key and "&&" standing for
    // one ampersand. With DT_CALCRECT it only measures: r keeps left and top, right and bottom
    // move to the bounding box. Returns the text height.
    virtual std::int32_t DrawTextEx(
        const std::u16string& text, Rect& r, std::uint32_t flags, TextParams& params)
        = 0;

    // The picture in the system's disabled look at (x, y), at its own size.
    virtual void DrawState(
        const Picture& picture, std::int32_t x, std::int32_t y, std::uint32_t flags)
        = 0;
    // The picture's source region (sx, sy, sw, sh) painted into (x, y, w, h).
    virtual void PaintPicture(const Picture& picture, std::int32_t x, std::int32_t y,
        std::int32_t w, std::int32_t h, std::int32_t sx, std::int32_t sy, std::int32_t sw,
        std::int32_t sh)
        = 0;
    // Copies a region of source's persistent image, leaving out its pixels of colour transparent.
    virtual void TransparentBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
        const Surface& source, std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh,
        std::int32_t transparent)
        = 0;
};

} // namespace platform
