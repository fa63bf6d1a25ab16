/*
 * Draws on small in-memory surfaces and compares the result with pictures made of text, where '#'
 * marks the colour looked for. Most tests run a table of cases, each on a fresh black surface, so
 * that no case sees the pixels of another. They fix which edge pixels a shape includes, how
 * coordinates far outside are clipped, and how colours, pictures and copies are converted. The
 * last test repeats the essentials with a unit of 2, where one drawing pixel covers a block of the
 * buffer.
 */
#include "platform/PixelSurface.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using platform::Picture;
using platform::PixelSurface;
using platform::Rect;

constexpr std::int32_t Black = 0;
// The three channels differ, so a swap of red and blue would show up as a wrong colour.
constexpr std::int32_t Paint = 0x00C08040; // RGB(64, 128, 192)
// The extreme coordinates make widths and differences that do not fit in 32 bits: I32Max - I32Min
// is 4294967295. Cases using them check both the arithmetic and the clipping.
constexpr std::int32_t I32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t I32Max = std::numeric_limits<std::int32_t>::max();

// The pixel surface with text left out.
class TestSurface : public PixelSurface
{
public:
    TestSurface(std::int32_t width, std::int32_t height)
        : PixelSurface(width, height)
    {
        // The back colour must be set before Clear, which fills the surface with it. Tests rely on
        // the black start, for example when inverting a pixel has to give white.
        SetBackColor(Black);
        Clear();
    }
    std::int32_t DrawTextEx(
        const std::u16string&, Rect&, std::uint32_t, platform::TextParams&) override
    {
        return 0;
    }
};

// Answers index i with RGB(i, i, i) except the few the tests name.
FakeSysColors TestColors()
{
    FakeSysColors colors;
    colors.colors = { { 15, 0x00112233 }, { 16, 0x00808080 }, { 20, 0x00FFFFFF } };
    return colors;
}

// Rows of the surface: '#' where the pixel has colour paint, '.' elsewhere.
std::vector<std::string> Rows(const PixelSurface& s, std::int32_t paint = Paint)
{
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < s.Height(); ++y) {
        std::string row;
        // GetPixel gives back a plain colour without the opaque top byte of the buffer, so paint
        // must be a plain colour too; a system colour value would match nothing.
        for (std::int32_t x = 0; x < s.Width(); ++x)
            row += s.GetPixel(x, y) == paint ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Direction matters because the end point is the pixel left out: from 0 to 8 columns 0 to 7 are
// painted, but from 7 to 0 columns 7 to 1. A line from a point to itself therefore paints nothing.
// For "shallow", y is x / 3 rounded, so x = 0 to 5 gives rows 0, 0, 1, 1, 1, 2.
TEST(PixelSurface, LineLeavesOutTheEndPoint)
{
    const struct
    {
        const char* Name;
        std::int32_t X1, Y1, X2, Y2;
        std::vector<std::string> Expected;
    } cases[] = {
        { "across the width", 0, 1, 8, 1, { "........", "########", "........", "........" } },
        { "backwards", 7, 1, 0, 1, { "........", ".#######", "........", "........" } },
        { "down", 2, 0, 2, 4, { "..#.....", "..#.....", "..#.....", "..#....." } },
        { "up", 2, 3, 2, 0, { "........", "..#.....", "..#.....", "..#....." } },
        { "diagonal", 0, 0, 4, 4, { "#.......", ".#......", "..#.....", "...#...." } },
        { "shallow", 0, 0, 6, 2, { "##......", "..###...", ".....#..", "........" } },
        { "steep backwards", 1, 3, 0, 0, { "........", "#.......", ".#......", ".#......" } },
        { "a point", 3, 2, 3, 2, { "........", "........", "........", "........" } },
        { "past both ends", I32Min, 2, I32Max, 2,
            { "........", "........", "########", "........" } },
        { "beside the surface", -5, -1, 20, -1,
            { "........", "........", "........", "........" } },
    };
    for (const auto& c : cases) {
        TestSurface s(8, 4);
        s.Line(c.X1, c.Y1, c.X2, c.Y2, Paint);
        EXPECT_EQ(Rows(s), c.Expected) << c.Name;
    }
}

// Corners may come in either order, and both belong to the box: 1,1 to 4,3 covers four columns and
// three rows. In "outline past the edges" the sides lie at columns -1 and 6 and rows -1 and 5, all
// off a 6 x 5 surface, so clipping must not pull them onto its border.
TEST(PixelSurface, BoxesIncludeBothCorners)
{
    const std::vector<std::string> outline { "......", ".####.", ".#..#.", ".####.", "......" };
    const std::vector<std::string> filled { "......", ".####.", ".####.", ".####.", "......" };
    const struct
    {
        const char* Name;
        bool Fill;
        std::int32_t X1, Y1, X2, Y2;
        std::vector<std::string> Expected;
    } cases[] = {
        { "outline", false, 1, 1, 4, 3, outline },
        { "outline, corners swapped", false, 4, 3, 1, 1, outline },
        { "filled", true, 1, 1, 4, 3, filled },
        { "filled, corners swapped", true, 4, 1, 1, 3, filled },
        { "one pixel", true, 2, 2, 2, 2, { "......", "......", "..#...", "......", "......" } },
        { "filled past the edges", true, I32Min, I32Min, I32Max, I32Max,
            { "######", "######", "######", "######", "######" } },
        { "outline past the edges", false, -1, -1, 6, 5,
            { "......", "......", "......", "......", "......" } },
    };
    for (const auto& c : cases) {
        TestSurface s(6, 5);
        if (c.Fill)
            s.FilledBox(c.X1, c.Y1, c.X2, c.Y2, Paint);
        else
            s.Box(c.X1, c.Y1, c.X2, c.Y2, Paint);
        EXPECT_EQ(Rows(s), c.Expected) << c.Name;
    }
}

// Right and bottom are not painted: { 1, 1, 4, 3 } covers columns 1 to 3 and rows 1 and 2. Unlike
// the boxes above, a rectangle with its corners swapped is not put in order but counts as empty.
TEST(PixelSurface, RectanglesAreHalfOpen)
{
    const struct
    {
        const char* Name;
        bool Fill;
        Rect R;
        std::vector<std::string> Expected;
    } cases[] = {
        { "fill", true, { 1, 1, 4, 3 }, { "......", ".###..", ".###..", "......" } },
        { "frame", false, { 0, 0, 4, 4 }, { "####..", "#..#..", "#..#..", "####.." } },
        { "frame one row", false, { 1, 2, 5, 3 }, { "......", "......", ".####.", "......" } },
        { "fill empty", true, { 2, 1, 2, 3 }, { "......", "......", "......", "......" } },
        { "frame inverted", false, { 4, 3, 1, 1 }, { "......", "......", "......", "......" } },
        { "frame past the edges", false, { I32Min, I32Min, I32Max, I32Max },
            { "......", "......", "......", "......" } },
    };
    for (const auto& c : cases) {
        TestSurface s(6, 4);
        if (c.Fill)
            s.FillRect(c.R, Paint);
        else
            s.FrameRect(c.R, Paint);
        EXPECT_EQ(Rows(s), c.Expected) << c.Name;
    }
}

TEST(PixelSurface, PixelsAreStoredAsRgb32)
{
    TestSurface s(3, 2);
    s.SetPixel(2, 1, 0x00332211); // red 0x11, green 0x22, blue 0x33
    // Row 1, column 2 of a surface 3 wide is index 1 * 3 + 2 = 5. The buffer holds red in the high
    // colour byte and an opaque top byte, while colour values hold red in the lowest byte, hence
    // 0x00332211 becoming 0xFF112233.
    EXPECT_EQ(s.Bits()[5], 0xFF112233u);
    EXPECT_EQ(s.GetPixel(2, 1), 0x00332211);
    // Bits 24-30 of a plain colour do not reach the pixel.
    s.SetPixel(0, 0, 0x7F332211);
    EXPECT_EQ(s.GetPixel(0, 0), 0x00332211);
    // Writes outside are ignored, and reads outside give -1, which no plain colour equals. Column
    // 3 of row 0 must not spill into row 1.
    s.SetPixel(3, 0, Paint);
    s.SetPixel(-1, 0, Paint);
    for (const auto& [x, y] : { std::pair { 3, 0 }, { -1, 0 }, { 0, 2 }, { 0, -1 } })
        EXPECT_EQ(s.GetPixel(x, y), -1) << x << "," << y;
}

TEST(PixelSurface, SystemColoursResolveThroughTheScheme)
{
    const FakeSysColors colors = TestColors();
    TestSurface s(2, 2);
    s.SetSysColors(colors);
    // Index 15 with the system bit set, which the scheme above answers with 0x00112233.
    s.SetBackColor(static_cast<std::int32_t>(0x8000000Fu));
    s.Clear();
    EXPECT_EQ(s.GetPixel(1, 1), 0x00112233);
    s.SetPixel(0, 0, static_cast<std::int32_t>(0x80000005u));
    EXPECT_EQ(s.GetPixel(0, 0), 0x00050505);
    // Resizing starts from a surface filled with the back colour, resolved through the scheme
    // again. The pixel painted at 0, 0 does not survive.
    s.SetSize(3, 1);
    EXPECT_EQ(Rows(s, 0x00112233), (std::vector<std::string> { "###" }));
}

TEST(PixelSurface, NegativeSizeIsEmpty)
{
    // A negative width becomes zero, and drawing on the empty surface must do nothing rather than
    // reach outside the buffer.
    TestSurface s(-3, 4);
    EXPECT_EQ(s.Width(), 0);
    s.Line(0, 0, 5, 5, Paint);
    s.FillRect({ 0, 0, 5, 5 }, Paint);
    EXPECT_EQ(s.GetPixel(0, 0), -1);
}

// Which border pixels are inverted depends on the surface and not on the rectangle: those where x
// + y is even. In "offset by one" the left side is column 1, so row 1 is inverted there (1 + 1)
// but row 2 is not (1 + 2).
TEST(PixelSurface, FocusRectangleInvertsEveryOtherBorderPixel)
{
    const struct
    {
        const char* Name;
        Rect R;
        std::vector<std::string> Expected;
    } cases[] = {
        { "whole surface", { 0, 0, 6, 5 }, { "#.#.#.", ".....#", "#.....", ".....#", "#.#.#." } },
        { "offset by one", { 1, 0, 6, 5 }, { "..#.#.", ".#...#", "......", ".#...#", "..#.#." } },
        { "one row", { 0, 2, 6, 3 }, { "......", "......", "#.#.#.", "......", "......" } },
        { "one pixel", { 1, 1, 2, 2 }, { "......", ".#....", "......", "......", "......" } },
        { "empty", { 2, 2, 2, 4 }, { "......", "......", "......", "......", "......" } },
        { "huge", { I32Min, I32Min, I32Max, I32Max },
            { "......", "......", "......", "......", "......" } },
    };
    for (const auto& c : cases) {
        TestSurface s(6, 5);
        s.DrawFocusRect(c.R);
        EXPECT_EQ(Rows(s, 0x00FFFFFF), c.Expected) << c.Name;
        // Drawing the same rectangle again is how it is erased, so the surface must be black once
        // more.
        s.DrawFocusRect(c.R);
        EXPECT_EQ(Rows(s, Black), (std::vector<std::string>(5, "######")))
            << c.Name << ": XOR twice restores";
    }
}

TEST(PixelSurface, ShowNowCallsTheHook)
{
    TestSurface s(1, 1);
    // Without a hook the call must do nothing; the count of 1 below comes from the second call
    // alone.
    s.ShowNow();
    int shown = 0;
    s.SetShowNow([&shown] { ++shown; });
    s.ShowNow();
    EXPECT_EQ(shown, 1);
}

// Switching redraw mode must neither clear the buffer nor move drawing elsewhere, so a pixel from
// each mode is there at the end.
TEST(PixelSurface, PersistentImageIsTheBufferEitherWay)
{
    TestSurface s(2, 1);
    s.SetAutoRedraw(true);
    EXPECT_TRUE(s.AutoRedraw());
    s.SetPixel(0, 0, Paint);
    s.SetAutoRedraw(false);
    s.SetPixel(1, 0, Paint);
    EXPECT_EQ(Rows(s), (std::vector<std::string> { "##" }));
}

// The painted source pixel at 1, 1 shows where the copy lands. "doubled" turns it into the block
// from 2, 2 to 3, 3. "past the source" starts reading at 1, 1 and so puts it at 0, 0, with the
// area beyond the source left alone. "clipped" starts at -1, -1 and must skip the first source row
// and column instead of shifting the image.
TEST(PixelSurface, TransparentBltLeavesOutOneColour)
{
    constexpr std::int32_t Magenta = 0x00FF00FF;
    TestSurface source(3, 3);
    source.SetBackColor(Magenta);
    source.Clear();
    source.SetPixel(1, 1, Paint);
    source.SetPixel(2, 0, 0x00000001);

    const struct
    {
        const char* Name;
        std::int32_t X, Y, W, H, Sx, Sy, Sw, Sh;
        std::vector<std::string> Expected;
    } cases[] = {
        { "same size", 1, 1, 3, 3, 0, 0, 3, 3,
            { "......", "......", "..#...", "......", "......", "......" } },
        { "doubled", 0, 0, 6, 6, 0, 0, 3, 3,
            { "......", "......", "..##..", "..##..", "......", "......" } },
        { "past the source", 0, 0, 3, 3, 1, 1, 3, 3,
            { "#.....", "......", "......", "......", "......", "......" } },
        { "clipped", -1, -1, 3, 3, 0, 0, 3, 3,
            { "#.....", "......", "......", "......", "......", "......" } },
        { "empty", 0, 0, 0, 3, 0, 0, 3, 3,
            { "......", "......", "......", "......", "......", "......" } },
    };
    for (const auto& c : cases) {
        TestSurface s(6, 6);
        s.TransparentBlt(c.X, c.Y, c.W, c.H, source, c.Sx, c.Sy, c.Sw, c.Sh, Magenta);
        EXPECT_EQ(Rows(s), c.Expected) << c.Name;
        // Magenta, the colour left out, must not appear anywhere, scaled or clipped.
        EXPECT_EQ(Rows(s, Magenta), std::vector<std::string>(6, "......")) << c.Name;
    }
}

Picture MakePicture(
    std::int32_t type, std::int32_t width, std::int32_t height, std::vector<std::uint32_t> argb)
{
    Picture p;
    p.Type = type;
    p.Width = width;
    p.Height = height;
    // Pixels run row by row from the top, as 0xAARRGGBB with colour not multiplied by alpha.
    p.Pixels = std::move(argb);
    return p;
}

TEST(PixelSurface, PaintPictureScalesAndBlends)
{
    // Opaque red, transparent, half-transparent white, opaque blue.
    const Picture picture
        = MakePicture(Picture::Icon, 2, 2, { 0xFFFF0000u, 0x00FFFFFFu, 0x80FFFFFFu, 0xFF0000FFu });
    TestSurface s(4, 4);
    // Each picture pixel becomes a 2 x 2 block. Half-transparent white over black gives 255 * 128
    // / 255 = 128, thus 0x00808080, and the transparent pixel leaves black although its colour
    // bits are white.
    s.PaintPicture(picture, 0, 0, 4, 4, 0, 0, 2, 2);
    EXPECT_EQ(Rows(s, 0x000000FF), (std::vector<std::string> { "##..", "##..", "....", "...." }));
    EXPECT_EQ(Rows(s, Black), (std::vector<std::string> { "..##", "..##", "....", "...." }));
    EXPECT_EQ(Rows(s, 0x00808080), (std::vector<std::string> { "....", "....", "##..", "##.." }));
    EXPECT_EQ(Rows(s, 0x00FF0000), (std::vector<std::string> { "....", "....", "..##", "..##" }));

    // A source region beyond the picture paints nothing there.
    TestSurface part(4, 1);
    // Reads from 1, 1 across four columns, of which the picture has just the first, its blue
    // pixel. The other three destination pixels stay black.
    part.PaintPicture(picture, 0, 0, 4, 1, 1, 1, 4, 1);
    EXPECT_EQ(Rows(part, 0x00FF0000), (std::vector<std::string> { "#..." }));
}

TEST(PixelSurface, PictureScaleIsTheSourceUnit)
{
    const Picture picture = MakePicture(Picture::Icon, 2, 1, { 0xFFFF0000u, 0xFF0000FFu });
    TestSurface s(4, 2);
    // With a scale of 2, source coordinates count two units per picture pixel, so the 4 x 2 region
    // given here is the entire 2 x 1 picture.
    s.SetPictureScale(2);
    s.PaintPicture(picture, 0, 0, 4, 2, 0, 0, 4, 2);
    EXPECT_EQ(Rows(s, 0x000000FF), (std::vector<std::string> { "##..", "##.." }));
    EXPECT_EQ(Rows(s, 0x00FF0000), (std::vector<std::string> { "..##", "..##" }));
}

TEST(PixelSurface, DrawStateEmbossesTheDarkOpaqueShape)
{
    const FakeSysColors colors = TestColors();
    // Dark opaque, light opaque, dark transparent, dark half opaque.
    const Picture picture = MakePicture(
        Picture::Bitmap, 4, 1, { 0xFF202020u, 0xFFF0F0F0u, 0x00000000u, 0x80000000u });
    TestSurface s(6, 3);
    s.SetSysColors(colors);
    // The disabled look keeps the shape and drops the colours. Pixels that are both dark and at
    // least half opaque, here columns 0 and 3, are drawn at 1, 1 in system colour 16 and once more
    // one pixel right and down in colour 20. The light pixel counts as background, and the
    // transparent one is skipped although its colour bits are black.
    s.DrawState(picture, 1, 1, platform::DST_BITMAP | platform::DSS_DISABLED);
    EXPECT_EQ(Rows(s, 0x00808080), (std::vector<std::string> { "......", ".#..#.", "......" }));
    EXPECT_EQ(Rows(s, 0x00FFFFFF), (std::vector<std::string> { "......", "......", "..#..#" }));

    TestSurface plain(6, 3);
    plain.SetSysColors(colors);
    // Without the disabled flag the picture keeps its own colours, so the light pixel in column 1
    // is painted as it is.
    plain.DrawState(picture, 0, 0, platform::DST_ICON);
    EXPECT_EQ(Rows(plain, 0x00F0F0F0), (std::vector<std::string> { ".#....", "......", "......" }));
}

} // namespace

namespace {

// A surface whose primitives draw 2 x 2 blocks, with its buffer read back pixel by pixel.
class DoubleSurface : public TestSurface
{
public:
    DoubleSurface(std::int32_t width, std::int32_t height)
        : TestSurface(0, 0)
    {
        // The unit is set before the size because SetSize takes buffer pixels: 8 x 6 drawing
        // pixels need a buffer of 16 x 12, while Width and Height report 8 and 6.
        SetUnit(2);
        SetSize(width * 2, height * 2);
        Clear();
    }
    std::int32_t At(std::int32_t x, std::int32_t y) const
    {
        // Takes buffer coordinates, unlike GetPixel, which takes drawing coordinates and could not
        // tell the pixels of one block apart.
        return PixelSurface::FromPixel(Bits()[y * BufferWidth() + x]);
    }
};

// At a unit of 2 every primitive pixel is a block, so the design's lines are two buffer pixels
// wide; a picture with a denser drawing shows every pixel of it, and a copy between two such
// surfaces keeps it.
TEST(PixelSurfaceUnit, BlocksForPrimitivesDenseDrawingForPictures)
{
    DoubleSurface s(8, 6);
    EXPECT_EQ(s.Width(), 8);
    EXPECT_EQ(s.Height(), 6);
    s.Line(0, 1, 4, 1, Paint);
    for (std::int32_t x = 0; x < 8; ++x)
        for (std::int32_t y : { 2, 3 })
            EXPECT_EQ(s.At(x, y), Paint) << x << ", " << y;
    // The end point 4, 1 would begin at buffer column 8, and the next drawing row at buffer row 4;
    // both must still be black.
    EXPECT_EQ(s.At(8, 2), Black);
    EXPECT_EQ(s.At(0, 4), Black);
    EXPECT_EQ(s.GetPixel(3, 1), Paint);

    // A 2 x 2 picture whose 4 x 4 drawing is a checkerboard of two colours.
    auto dense = std::make_shared<Picture>();
    dense->Width = 4;
    dense->Height = 4;
    for (std::int32_t i = 0; i < 16; ++i)
        dense->Pixels.push_back((i / 4 + i % 4) % 2 ? 0xFFFF0000u : 0xFF0000FFu);
    auto picture = std::make_shared<Picture>();
    picture->Width = 2;
    picture->Height = 2;
    // The picture's own pixels are green, a colour absent from its dense drawing, so using the
    // wrong one cannot go unnoticed.
    picture->Pixels.assign(4, 0xFF00FF00u);
    picture->Dense = dense;
    // Drawing position 1, 1 is buffer position 2, 2, and the 2 x 2 area there has room for all 4 x
    // 4 dense pixels without scaling.
    s.PaintPicture(*picture, 1, 1, 2, 2, 0, 0, 2, 2);
    for (std::int32_t y = 0; y < 4; ++y)
        for (std::int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(s.At(2 + x, 2 + y),
                (x + y) % 2 ? platform::Rgb(255, 0, 0) : platform::Rgb(0, 0, 255))
                << x << ", " << y;

    DoubleSurface copy(8, 6);
    // Black is left out of the copy, but the target is black already, so both buffers must agree
    // pixel by pixel.
    copy.TransparentBlt(0, 0, 4, 4, s, 0, 0, 4, 4, Black);
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(copy.At(x, y), s.At(x, y)) << x << ", " << y;

    // Without a unit the same picture paints its own pixels.
    TestSurface plain(4, 4);
    plain.PaintPicture(*picture, 1, 1, 2, 2, 0, 0, 2, 2);
    EXPECT_EQ(plain.GetPixel(1, 1), platform::Rgb(0, 255, 0));
}

} // namespace
