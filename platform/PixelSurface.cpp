/*
 * Rasterises shapes, pictures and blits into an in-memory buffer of 32-bit pixels. Shapes turn
 * their colour value into a pixel with ToPixel and end in Fill or Put, which take primitive
 * pixels, clip them and write blocks of unit_ x unit_ buffer pixels. Pictures are read through
 * Sample and, except for the disabled look, mixed in by Blend, one buffer pixel at a time. Width()
 * and Height() are the buffer size divided by unit_, so each helper must be given coordinates in
 * its own units. SetSize allocates and clears with the background colour and scheme in force at
 * that moment.
 */
#include "platform/PixelSurface.h"

#include "platform/ClassicSysColors.h"
#include "platform/ColorValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::int32_t NoColour = -1;
// DrawState's shape: pixels at least half opaque and darker than this luminance (0..255).
constexpr std::uint32_t ShapeAlpha = 128;
constexpr std::int64_t ShapeLuminance = 192;

// MinorOffset needs 128 bits: the distance between two 32-bit coordinates can approach 2^32, so 2
// * k * minor can pass 2^64.
__extension__ typedef __int128 Wide;

// The minor-axis offset of step k on a line of the given major and minor lengths: k * minor /
// major rounded to nearest, halves away from the start point.
std::int64_t MinorOffset(std::int64_t k, std::int64_t minor, std::int64_t major)
{
    // For major 4 and minor 2, steps 0 to 3 give 4/8, 8/8, 12/8 and 16/8, that is 0, 1, 1, 2.
    // major must not be zero.
    return static_cast<std::int64_t>((Wide { 2 } * k * minor + major) / (Wide { 2 } * major));
}

// The columns and rows of a w x h destination at (x, y) that lie on a surface of the given size,
// as half-open ranges of offsets into the destination.
struct Visible
{
    std::int64_t col0, col1, row0, row1;
};

Visible OnSurface(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    std::int32_t width, std::int32_t height)
{
    // With x = -3, w = 10 and width = 5 the columns are 3 to 7, landing on 0 to 4. A destination
    // wholly outside gives an end not above its start, so loops over the range do not run.
    return { std::max<std::int64_t>(0, -std::int64_t { x }),
        std::min<std::int64_t>(w, std::int64_t { width } - x),
        std::max<std::int64_t>(0, -std::int64_t { y }),
        std::min<std::int64_t>(h, std::int64_t { height } - y) };
}

} // namespace

PixelSurface::PixelSurface(std::int32_t width, std::int32_t height)
{
    SetSize(width, height);
}

void PixelSurface::SetSize(std::int32_t width, std::int32_t height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The product is taken in size_t, as two 32-bit sides can multiply past 32 bits. Earlier
    // contents are lost, even when the size is unchanged.
    pixels_.assign(
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ToPixel(backColor_));
}

const SysColors& PixelSurface::Colors() const
{
    return colors_ ? *colors_ : ClassicSysColors::Instance();
}

std::uint32_t PixelSurface::ToPixel(std::int32_t colour) const
{
    const std::int32_t plain = ResolveColor(colour, Colors());
    const auto u = static_cast<std::uint32_t>(plain);
    // Colour values hold red in the low byte and pixels hold it in the third, so red and blue
    // change places: 0x00112233 becomes 0xFF332211.
    return Opaque | (u & 0xFFu) << 16 | (u & 0xFF00u) | (u >> 16 & 0xFFu);
}

std::int32_t PixelSurface::FromPixel(std::uint32_t pixel)
{
    // The alpha byte is dropped, so the result lies in 0 to 0xFFFFFF and can never be mistaken for
    // NoColour.
    return static_cast<std::int32_t>(
        (pixel >> 16 & 0xFFu) | (pixel & 0xFF00u) | (pixel & 0xFFu) << 16);
}

void PixelSurface::Clear()
{
    std::fill(pixels_.begin(), pixels_.end(), ToPixel(backColor_));
}

void PixelSurface::ShowNow()
{
    if (showNow_)
        showNow_();
}

// Takes buffer coordinates, unlike Put. They are 64-bit so that the index y * width_ is computed
// without 32-bit overflow.
void PixelSurface::PutBuffer(std::int64_t x, std::int64_t y, std::uint32_t pixel)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = pixel;
}

void PixelSurface::Put(std::int64_t x, std::int64_t y, std::uint32_t pixel)
{
    // At unit 1 a primitive pixel is a buffer pixel, so the block fill is skipped.
    if (unit_ == 1) {
        PutBuffer(x, y, pixel);
        return;
    }
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    Fill(x, y, x + 1, y + 1, pixel);
}

void PixelSurface::Fill(std::int64_t left, std::int64_t top, std::int64_t right,
    std::int64_t bottom, std::uint32_t pixel)
{
    // Clipped to the primitives' extent first, so that the scaled edges cannot overflow.
    left = std::max<std::int64_t>(left, 0) * unit_;
    // From here on the edges are in buffer pixels: at unit 2 the span 1 to 2 becomes 2 to 4,
    // covering columns 2 and 3.
    top = std::max<std::int64_t>(top, 0) * unit_;
    right = std::min<std::int64_t>(right, Width()) * unit_;
    bottom = std::min<std::int64_t>(bottom, Height()) * unit_;
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, width_);
    bottom = std::min<std::int64_t>(bottom, height_);
    // Empty and inverted spans end here, as do those lying wholly off the surface.
    if (right <= left || bottom <= top)
        return;
    for (std::int64_t y = top; y < bottom; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_);
        std::fill(row + static_cast<std::ptrdiff_t>(left), row + static_cast<std::ptrdiff_t>(right),
            pixel);
    }
}

void PixelSurface::Line(
    std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t colour)
{
    const std::uint32_t pixel = ToPixel(colour);
    const std::int64_t dx = std::int64_t { x2 } - x1;
    const std::int64_t dy = std::int64_t { y2 } - y1;
    const std::int64_t adx = std::abs(dx);
    const std::int64_t ady = std::abs(dy);
    // The line advances one pixel per step along its longer axis, so it has no gaps; an exact
    // diagonal counts as x-major.
    const bool xMajor = adx >= ady;
    const std::int64_t steps = xMajor ? adx : ady; // the end point is left out: steps 0 .. steps-1
    // Equal end points draw nothing, and the return also keeps a zero length out of MinorOffset's
    // division.
    if (steps == 0)
        return;
    const std::int64_t start = xMajor ? x1 : y1;
    const std::int64_t dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorStart = xMajor ? y1 : x1;
    const std::int64_t minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t extent = xMajor ? Width() : Height();

    // Only the steps whose major coordinate lies on the surface, so a line of any length costs at
    // most one surface's width or height.
    std::int64_t first = 0;
    std::int64_t last = steps - 1;
    // Solves 0 <= start + dir * k < extent for k. Going up from -5 with extent 20, k runs from 5
    // to at most 24; going down from 25, from 6 to at most 25.
    if (dir > 0) {
        first = std::max<std::int64_t>(first, -start);
        last = std::min<std::int64_t>(last, extent - 1 - start);
    } else {
        first = std::max<std::int64_t>(first, start - (extent - 1));
        last = std::min<std::int64_t>(last, start);
    }
    // k still counts from the true start point, so clipping does not shift the rounding. A line
    // from (0, 0) to (4, 2) sets (0, 0), (1, 1), (2, 1) and (3, 2). The minor coordinate may be
    // off the surface; Put drops those pixels.
    for (std::int64_t k = first; k <= last; ++k) {
        const std::int64_t major = start + dir * k;
        const std::int64_t minor
            = minorStart + minorDir * MinorOffset(k, xMajor ? ady : adx, steps);
        if (xMajor)
            Put(major, minor, pixel);
        else
            Put(minor, major, pixel);
    }
}

// The corners may come in any order. The edges overlap at the corner pixels, which is harmless
// because Fill overwrites rather than blends, and equal corners give a single pixel.
void PixelSurface::Box(
    std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t colour)
{
    const std::uint32_t pixel = ToPixel(colour);
    const std::int64_t l = std::min(x1, x2);
    const std::int64_t r = std::max(x1, x2);
    const std::int64_t t = std::min(y1, y2);
    const std::int64_t b = std::max(y1, y2);
    Fill(l, t, r + 1, t + 1, pixel);
    Fill(l, b, r + 1, b + 1, pixel);
    Fill(l, t, l + 1, b + 1, pixel);
    Fill(r, t, r + 1, b + 1, pixel);
}

void PixelSurface::FilledBox(
    std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t colour)
{
    // Widened before the + 1, since an included corner at the 32-bit maximum would otherwise
    // overflow.
    Fill(std::min(x1, x2), std::min(y1, y2), std::int64_t { std::max(x1, x2) } + 1,
        std::int64_t { std::max(y1, y2) } + 1, ToPixel(colour));
}

void PixelSurface::FillRect(const Rect& r, std::int32_t colour)
{
    Fill(r.Left, r.Top, r.Right, r.Bottom, ToPixel(colour));
}

void PixelSurface::FrameRect(const Rect& r, std::int32_t colour)
{
    // Without this test an empty rectangle would still leave marks: with Left and Right both 5,
    // the right edge would fill column 4.
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    const std::uint32_t pixel = ToPixel(colour);
    const std::int64_t right = r.Right;
    const std::int64_t bottom = r.Bottom;
    Fill(r.Left, r.Top, right, std::int64_t { r.Top } + 1, pixel);
    Fill(r.Left, bottom - 1, right, bottom, pixel);
    Fill(r.Left, r.Top, std::int64_t { r.Left } + 1, bottom, pixel);
    Fill(right - 1, r.Top, right, bottom, pixel);
}

void PixelSurface::SetPixel(std::int32_t x, std::int32_t y, std::int32_t colour)
{
    Put(x, y, ToPixel(colour));
}

std::int32_t PixelSurface::GetPixel(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return NoColour;
    // Reads the top-left buffer pixel of the block: at unit 2, (3, 1) is buffer column 6, row 2. A
    // picture may have given the rest of the block other colours, which are not seen here.
    return FromPixel(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(unit_)
            * static_cast<std::size_t>(width_)
        + static_cast<std::size_t>(x) * static_cast<std::size_t>(unit_)]);
}

void PixelSurface::DrawFocusRect(const Rect& r)
{
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    const std::int64_t l = r.Left;
    const std::int64_t t = r.Top;
    // right and bottom become the last column and row included, so that the tests below can
    // compare them with l and t.
    const std::int64_t right = std::int64_t { r.Right } - 1;
    const std::int64_t bottom = std::int64_t { r.Bottom } - 1;
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    const auto invert = [this, w, h](std::int64_t x, std::int64_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h || (x + y) % 2 != 0)
            return;
        // The whole block is flipped so that a dot is one primitive pixel in size. The mask leaves
        // the alpha byte alone, and a second XOR brings the colour back.
        for (std::int64_t by = y * unit_; by < (y + 1) * unit_; ++by)
            for (std::int64_t bx = x * unit_; bx < (x + 1) * unit_; ++bx)
                pixels_[static_cast<std::size_t>(by * width_ + bx)] ^= 0x00FFFFFFu;
    };
    // Each border pixel once, clipped first so that a huge rectangle costs only its visible part.
    const std::int64_t x0 = std::max<std::int64_t>(l, 0);
    const std::int64_t x1 = std::min<std::int64_t>(right, w - 1);
    // The side columns leave out the top and bottom rows, because a corner inverted twice would
    // return to its old colour.
    const std::int64_t y0 = std::max<std::int64_t>(t + 1, 0);
    const std::int64_t y1 = std::min<std::int64_t>(bottom - 1, h - 1);
    for (std::int64_t x = x0; x <= x1; ++x) {
        invert(x, t);
        // In a rectangle one row high both edges are the same row, and a second pass would undo
        // the first; the side loop has the same test for one column.
        if (bottom != t)
            invert(x, bottom);
    }
    for (std::int64_t y = y0; y <= y1; ++y) {
        invert(l, y);
        if (right != l)
            invert(right, y);
    }
}

bool PixelSurface::Sample(const Picture& picture, double u, double v, std::uint32_t& argb) const
{
    double px = std::floor(u / pictureScale_);
    double py = std::floor(v / pictureScale_);
    // Tested against the ordinary picture even when the denser one is read. Passing it also means
    // Width and Height are above zero, so the divisions below are valid.
    if (px < 0 || py < 0 || px >= picture.Width || py >= picture.Height)
        return false;
    const Picture* drawn = &picture;
    const Picture* dense = picture.Dense.get();
    if (unit_ >= 2 && dense && dense->Width > 0 && dense->Height > 0) {
        drawn = dense;
        // Recomputed from u rather than from the floored px, which would lose the extra detail.
        // For a picture 16 wide with a dense one 32 wide, at scale 1, u = 3.75 gives column 7, not
        // 6.
        px = std::floor(u / pictureScale_ * dense->Width / picture.Width);
        py = std::floor(v / pictureScale_ * dense->Height / picture.Height);
        if (px >= dense->Width || py >= dense->Height)
            return false;
    }
    const std::size_t index = static_cast<std::size_t>(py) * static_cast<std::size_t>(drawn->Width)
        + static_cast<std::size_t>(px);
    // A pixel array shorter than the declared size counts as having no pixel there.
    if (index >= drawn->Pixels.size())
        return false;
    argb = drawn->Pixels[index];
    return true;
}

void PixelSurface::Blend(std::int64_t x, std::int64_t y, std::uint32_t argb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return;
    std::uint32_t& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
    if (alpha == 255) {
        dst = Opaque | (argb & 0x00FFFFFFu);
        return;
    }
    std::uint32_t out = Opaque;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t s = argb >> shift & 0xFFu;
        const std::uint32_t d = dst >> shift & 0xFFu;
        // Adding 127 rounds to the nearest value. Source 200 at alpha 128 over 100 gives (25600 +
        // 12700 + 127) / 255 = 150. Colours are not premultiplied, hence the factor alpha on s.
        out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    dst = out;
}

void PixelSurface::PaintPicture(const Picture& picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::int32_t sx, std::int32_t sy, std::int32_t sw,
    std::int32_t sh)
{
    if (w <= 0 || h <= 0)
        return;
    // Every buffer pixel of the destination, so that a denser drawing shows whole; only those on
    // the surface are visited.
    const std::int64_t bx = std::int64_t { x } * unit_;
    const std::int64_t by = std::int64_t { y } * unit_;
    const std::int64_t bw = std::int64_t { w } * unit_;
    const std::int64_t bh = std::int64_t { h } * unit_;
    const std::int64_t col0 = std::max<std::int64_t>(0, -bx);
    const std::int64_t col1 = std::min<std::int64_t>(bw, width_ - bx);
    const std::int64_t row0 = std::max<std::int64_t>(0, -by);
    const std::int64_t row1 = std::min<std::int64_t>(bh, height_ - by);
    for (std::int64_t row = row0; row < row1; ++row) {
        // The + 0.5 samples at pixel centres. With 16 source rows over 32 buffer rows, row 5 reads
        // v = 2.75; the fraction is kept because Sample may use it to choose a row of the denser
        // picture.
        const double v = sy + (static_cast<double>(row) + 0.5) * sh / static_cast<double>(bh);
        for (std::int64_t col = col0; col < col1; ++col) {
            const double u = sx + (static_cast<double>(col) + 0.5) * sw / static_cast<double>(bw);
            std::uint32_t argb = 0;
            // Source positions outside the picture leave the destination as it was.
            if (Sample(picture, u, v, argb))
                Blend(bx + col, by + row, argb);
        }
    }
}

void PixelSurface::DrawState(
    const Picture& picture, std::int32_t x, std::int32_t y, std::uint32_t flags)
{
    const auto w = static_cast<std::int32_t>(std::lround(picture.Width * pictureScale_));
    const auto h = static_cast<std::int32_t>(std::lround(picture.Height * pictureScale_));
    if ((flags & DSS_DISABLED) == 0) {
        // The source region is w x h, not the picture's own size, because Sample divides by
        // pictureScale_ again.
        PaintPicture(picture, x, y, w, h, 0, 0, w, h);
        return;
    }
    // One flag per primitive pixel, gathered once because the shape is stamped twice.
    std::vector<bool> shape(
        static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)));
    for (std::int32_t row = 0; row < h; ++row) {
        for (std::int32_t col = 0; col < w; ++col) {
            std::uint32_t argb = 0;
            if (!Sample(picture, col + 0.5, row + 0.5, argb) || (argb >> 24) < ShapeAlpha)
                continue;
            // The weights add up to 1000, so the result stays within 0 to 255. A grey of 191 joins
            // the shape, while one of 192 is left out.
            const std::int64_t luminance = (299 * std::int64_t { argb >> 16 & 0xFF }
                                               + 587 * std::int64_t { argb >> 8 & 0xFF }
                                               + 114 * std::int64_t { argb & 0xFF })
                / 1000;
            shape[static_cast<std::size_t>(row) * static_cast<std::size_t>(w)
                + static_cast<std::size_t>(col)]
                = luminance < ShapeLuminance;
        }
    }
    const auto stamp = [&](std::int64_t ox, std::int64_t oy, std::uint32_t pixel) {
        for (std::int32_t row = 0; row < h; ++row)
            for (std::int32_t col = 0; col < w; ++col)
                if (shape[static_cast<std::size_t>(row) * static_cast<std::size_t>(w)
                        + static_cast<std::size_t>(col)])
                    Put(ox + col, oy + row, pixel);
    };
    // The order matters: the shadow covers the highlight wherever they overlap, leaving the light
    // colour showing only along the lower right edges.
    stamp(std::int64_t { x } + 1, std::int64_t { y } + 1,
        ToPixel(Colors().GetSysColor(SysIndex::BtnHighlight)));
    stamp(x, y, ToPixel(Colors().GetSysColor(SysIndex::BtnShadow)));
}

void PixelSurface::TransparentBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    const Surface& source, std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh,
    std::int32_t transparent)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    const auto* pixels = dynamic_cast<const PixelSurface*>(&source);
    // The direct copy needs access to the source's buffer and an equal unit. Other sources go
    // through GetPixel below, which yields one colour per primitive pixel.
    if (unit_ > 1 && pixels && pixels->unit_ == unit_) {
        // Buffer pixel for buffer pixel, so that a picture drawn at the buffer's density stays so.
        const std::int64_t u = unit_;
        const std::int64_t bx = x * u;
        const std::int64_t by = y * u;
        const std::int64_t bw = w * u;
        const std::int64_t bh = h * u;
        const std::int64_t col0 = std::max<std::int64_t>(0, -bx);
        const std::int64_t col1 = std::min<std::int64_t>(bw, width_ - bx);
        const std::int64_t row0 = std::max<std::int64_t>(0, -by);
        const std::int64_t row1 = std::min<std::int64_t>(bh, height_ - by);
        const std::uint32_t clear = ToPixel(transparent);
        for (std::int64_t row = row0; row < row1; ++row) {
            // Both sides scale by u, so it cancels out of the ratio and remains only in the
            // origin. At unit 2 with sy = 1, sh = 20 and h = 10, row 3 reads 2 + 7 * 20 / 20 = 9.
            const std::int64_t srcY = sy * u + (2 * row + 1) * sh / (2 * std::int64_t { h });
            for (std::int64_t col = col0; col < col1; ++col) {
                const std::int64_t srcX = sx * u + (2 * col + 1) * sw / (2 * std::int64_t { w });
                if (srcX < 0 || srcY < 0 || srcX >= pixels->width_ || srcY >= pixels->height_)
                    continue;
                const std::uint32_t pixel
                    = pixels->pixels_[static_cast<std::size_t>(srcY * pixels->width_ + srcX)];
                if (pixel != clear)
                    PutBuffer(bx + col, by + row, pixel);
            }
        }
        return;
    }
    const auto [col0, col1, row0, row1] = OnSurface(x, y, w, h, Width(), Height());
    for (std::int64_t row = row0; row < row1; ++row) {
        // Integer form of sampling at the pixel centre. With sh = 3 and h = 6, rows 0 to 5 read
        // source rows 0, 0, 1, 1, 2, 2.
        const std::int64_t srcY = sy + (2 * row + 1) * sh / (2 * std::int64_t { h });
        for (std::int64_t col = col0; col < col1; ++col) {
            const std::int64_t srcX = sx + (2 * col + 1) * sw / (2 * std::int64_t { w });
            // sx plus an offset can pass 32 bits, and narrowing it for GetPixel would wrap round
            // to an unrelated pixel.
            if (srcX < INT32_MIN || srcX > INT32_MAX || srcY < INT32_MIN || srcY > INT32_MAX)
                continue;
            const std::int32_t colour
                = source.GetPixel(static_cast<std::int32_t>(srcX), static_cast<std::int32_t>(srcY));
            if (colour == NoColour || colour == transparent)
                continue;
            Put(x + col, y + row, ToPixel(colour));
        }
    }
}

} // namespace platform
