#pragma once

#include "platform/ColorValue.h"
#include "platform/Surface.h"
#include "platform/SysColors.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A drawing surface over a width x height buffer of 32-bit pixels 0xFFRRGGBB, row by row (the
// layout of QImage::Format_RGB32, so a QImage can wrap it without a copy). Every primitive but
// text is plain C++ here with the coverage of the classic GDI calls; text layout is left to a
// derived surface that has fonts.
//
// The persistent image is the buffer itself: drawing goes to it whether the persistent image is
// on or off, and what the host shows is the buffer as the last drawing left it.
class PixelSurface : public Surface
{
public:
    PixelSurface() = default;
    PixelSurface(std::int32_t width, std::int32_t height);

    // A new buffer of that many pixels (negative counts as 0), cleared to the background colour.
    void SetSize(std::int32_t width, std::int32_t height);
    // Buffer pixels per side of one pixel of the drawing primitives (1 unless set): on a screen
    // of twice the density every pixel a primitive draws is a 2 x 2 block, while pictures and
    // text may use every buffer pixel. Set before SetSize.
    void SetUnit(std::int32_t unit) { unit_ = unit > 1 ? unit : 1; }
    std::int32_t Unit() const { return unit_; }
    // The size in the primitives' pixels.
    std::int32_t Width() const override { return width_ / unit_; }
    std::int32_t Height() const override { return height_ / unit_; }
    // The buffer's own size.
    std::int32_t BufferWidth() const { return width_; }
    std::int32_t BufferHeight() const { return height_; }
    // The pixels, row by row, 0xFFRRGGBB; valid until the next SetSize.
    const std::uint32_t* Bits() const { return pixels_.data(); }
    std::uint32_t* Bits() { return pixels_.data(); }

    // The scheme that system colour values resolve through (classic until set). The colours
    // must outlive the surface.
    void SetSysColors(const SysColors& colors) { colors_ = &colors; }
    const SysColors& Colors() const;
    // Background (Clear) and foreground colours, plain or system colour values.
    void SetBackColor(std::int32_t colour) { backColor_ = colour; }
    std::int32_t BackColor() const { return backColor_; }
    void SetForeColor(std::int32_t colour) { foreColor_ = colour; }
    std::int32_t ForeColor() const override { return foreColor_; }
    std::int32_t TextColor() const { return textColor_; }
    // Called by ShowNow: the host repaints its window from the buffer.
    void SetShowNow(std::function<void()> showNow) { showNow_ = std::move(showNow); }
    bool AutoRedraw() const { return autoRedraw_; }
    // Surface pixels per picture pixel: a picture's natural size here, and the unit of the source
    // regions of PaintPicture (the device pixel ratio over the unit on a high-density screen).
    // Where a picture has a denser drawing and the unit is 2 or more, that one is sampled.
    void SetPictureScale(double scale) { pictureScale_ = scale > 0 ? scale : 1.0; }
    double PictureScale() const { return pictureScale_; }

    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    void Clear() override;
    void ShowNow() override;

    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
        std::int32_t colour) override;
    void Box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
        std::int32_t colour) override;
    void FilledBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
        std::int32_t colour) override;
    void FillRect(const Rect& r, std::int32_t colour) override;
    void FrameRect(const Rect& r, std::int32_t colour) override;
    void SetPixel(std::int32_t x, std::int32_t y, std::int32_t colour) override;
    // -1 (no colour) outside the surface.
    std::int32_t GetPixel(std::int32_t x, std::int32_t y) const override;
    // Inverts every other pixel of the border, on the checkerboard of the surface's own
    // coordinates; drawn twice it restores the image.
    void DrawFocusRect(const Rect& r) override;

    void SetTextColor(std::int32_t colour) override { textColor_ = colour; }

    // The disabled look is embossed: the opaque pixels that are not too light form a shape drawn
    // in the button highlight colour one pixel right and down, then in the button shadow colour
    // in place. Without DSS_DISABLED the picture is painted as it is.
    void DrawState(
        const Picture& picture, std::int32_t x, std::int32_t y, std::uint32_t flags) override;
    // Nearest-neighbour scaling, alpha blended over the image.
    void PaintPicture(const Picture& picture, std::int32_t x, std::int32_t y, std::int32_t w,
        std::int32_t h, std::int32_t sx, std::int32_t sy, std::int32_t sw,
        std::int32_t sh) override;
    // Nearest-neighbour scaling; source pixels outside the source are left out too.
    void TransparentBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
        const Surface& source, std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh,
        std::int32_t transparent) override;

    // The buffer pixel of a colour value, a system colour resolved through the scheme.
    std::uint32_t ToPixel(std::int32_t colour) const;
    // The plain colour value of a buffer pixel.
    static std::int32_t FromPixel(std::uint32_t pixel);

private:
    // Fills the half-open span of primitive pixels, clipped; coordinates wide so that edges past
    // 32 bits clip too.
    void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
        std::uint32_t pixel);
    void Put(std::int64_t x, std::int64_t y, std::uint32_t pixel);
    void Blend(std::int64_t x, std::int64_t y, std::uint32_t argb);
    // The picture's pixel under surface position u, v (in primitive pixels); false outside.
    bool Sample(const Picture& picture, double u, double v, std::uint32_t& argb) const;
    // One buffer pixel.
    void PutBuffer(std::int64_t x, std::int64_t y, std::uint32_t pixel);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t unit_ = 1;
    std::vector<std::uint32_t> pixels_;
    const SysColors* colors_ = nullptr;
    // The host's defaults for a control: button face behind, button text in front.
    std::int32_t backColor_ = SysColor(SysIndex::BtnFace);
    std::int32_t foreColor_ = SysColor(SysIndex::BtnText);
    std::int32_t textColor_ = 0;
    bool autoRedraw_ = false;
    double pictureScale_ = 1.0;
    std::function<void()> showNow_;
};

} // namespace platform
