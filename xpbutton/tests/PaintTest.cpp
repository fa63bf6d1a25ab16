/*
 * Paints a 75 x 20 button into an in-memory surface and compares single pixels with expected
 * colours for each button style and state. A test builds a Button from stored settings, drives it
 * through hover, press, focus or disabling, then reads the pixels back. Where pixels can't tell
 * enough, the tests read what the surface recorded instead: text calls, gradient lines and
 * disabled-picture draws. Forget comes after the set-up and before the action, so that the records
 * belong to the action alone. Most expected colours rest on the system colour constants at the
 * top; one test swaps in its own schemes.
 */
#include "tests/support/FakePlatform.h"
#include "tests/support/PaintHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using platform::MemoryPropertyBag;
using platform::Picture;
using platform::Rect;

// Many literal coordinates below depend on this size. Column 30 is a point along an edge away from
// the corners, row 18 is the last row inside a one-pixel frame, and the picture and focus
// rectangles are worked out for 75 x 20, so a change here means working those out again.
constexpr std::int32_t W = 75;
constexpr std::int32_t H = 20;
constexpr std::int32_t Face = Rgb(212, 208, 200);
constexpr std::int32_t White = Rgb(255, 255, 255);
constexpr std::int32_t Black = Rgb(0, 0, 0);
constexpr std::int32_t Highlight = Rgb(10, 36, 106);
constexpr std::int32_t ButtonShadow = Rgb(128, 128, 128);
constexpr std::int32_t DarkShadow = Rgb(64, 64, 64);
// Enabled style 3's inner corner pixel: halfway between the face and the dark frame.
constexpr std::int32_t Corner = Rgb(138, 136, 132);

constexpr std::int32_t Grey(std::int32_t v)
{
    return Rgb(v, v, v);
}

// Stored settings of a face test: no caption and no focus rectangle, so that only the face shows.
MemoryPropertyBag FaceOnly(std::int32_t style)
{
    return { { u"Caption", u"" }, { u"ButtonStyle", style }, { u"ShowFocusRect", 0 } };
}

// Raised is light at the top and left and dark at the bottom and right, Sunken is the reverse, and
// None means that the edge has the face colour.
enum class Border { None, Raised, Sunken };

// Samples the ends and a middle point of each edge, so a line that stops one pixel short is
// noticed too.
void ExpectBorder(const Button& b, Border border, const std::string& name)
{
    const std::int32_t topLeft = border == Border::Raised ? White
        : border == Border::Sunken                        ? Black
                                                          : Face;
    // The same choice as for the top left with light and dark swapped; None again falls through to
    // the face colour.
    const std::int32_t bottomRight = border == Border::Raised ? Black
        : border == Border::Sunken                            ? White
                                                              : Face;
    // The second frame repaints the left column and top row, corners included.
    for (const auto& [x, y] :
        { std::pair { 0, 0 }, { 30, 0 }, { W - 1, 0 }, { 0, 10 }, { 0, H - 1 } })
        EXPECT_EQ(b.Pixel(x, y), topLeft) << name << " at " << x << "," << y;
    // Starts at (W - 1, 1) and (1, H - 1), because the corners (W - 1, 0) and (0, H - 1) already
    // count as part of the top row and left column.
    for (const auto& [x, y] :
        { std::pair { W - 1, 1 }, { W - 1, 10 }, { W - 1, H - 1 }, { 1, H - 1 }, { 30, H - 1 } })
        EXPECT_EQ(b.Pixel(x, y), bottomRight) << name << " at " << x << "," << y;
    // One pixel further in the face must show again, which proves that the border is a single
    // pixel thick.
    EXPECT_EQ(b.Pixel(1, 1), Face) << name;
    EXPECT_EQ(b.Pixel(W - 2, H - 2), Face) << name;
}

// MoveOver(2) is a pointer entering with button 2 held. For these borders that counts as hovered
// and not as pressed, so "down 2" expects Raised where a real press expects Sunken.
TEST(Draw3DBorder, StylesAndStates)
{
    const struct
    {
        const char* Name;
        std::int32_t Style;
        std::function<void(Button&)> Act;
        Border Expected;
    } cases[] = {
        { "style 0 at rest", 0, [](Button&) {}, Border::Raised },
        { "style 0 hovered", 0, [](Button& b) { b.MoveOver(); }, Border::Raised },
        { "style 0 pressed", 0, [](Button& b) { b.Press(); }, Border::Sunken },
        { "style 0 down 2", 0, [](Button& b) { b.MoveOver(2); }, Border::Raised },
        { "style 1 at rest", 1, [](Button&) {}, Border::None },
        { "style 1 hovered", 1, [](Button& b) { b.MoveOver(); }, Border::Raised },
        { "style 1 pressed", 1, [](Button& b) { b.Press(); }, Border::Sunken },
        { "style 1 down 2", 1, [](Button& b) { b.MoveOver(2); }, Border::Raised },
        { "style 7 at rest", 7, [](Button&) {}, Border::None },
        { "style 7 hovered", 7, [](Button& b) { b.MoveOver(); }, Border::Raised },
        { "style 7 pressed", 7, [](Button& b) { b.Press(); }, Border::Sunken },
    };
    // A new button for each case keeps the hover or press of one case out of the next.
    for (const auto& c : cases) {
        Button b(W, H, FaceOnly(c.Style));
        c.Act(b);
        ExpectBorder(b, c.Expected, c.Name);
    }
}

// Outer is the one-pixel edge, corners included, and Inner the area within it. Unlike the 3D
// borders, this style shows "down 2" exactly like a press: grey inside and no highlight edge.
TEST(DrawFlatStyle, StatesOfStyle2)
{
    // The numbers fit moving each channel 176/255 of the way to 255 and dropping the fraction: 10
    // + 245 * 176 / 255 = 179, 36 + 219 * 176 / 255 = 187, 106 + 149 * 176 / 255 = 208.
    const std::int32_t pale = Rgb(179, 187, 208); // LightenColor(highlight, 176)
    const std::int32_t grey = Grey(176);
    const struct
    {
        const char* Name;
        std::function<void(Button&)> Act;
        std::int32_t Outer, Inner;
    } cases[] = {
        { "at rest", [](Button&) {}, Face, Face },
        { "focused", [](Button& b) { b.Control.EnterFocus(); }, Highlight, pale },
        { "hovered", [](Button& b) { b.MoveOver(); }, Highlight, pale },
        { "pressed", [](Button& b) { b.Press(); }, Face, grey },
        { "down 2", [](Button& b) { b.MoveOver(2); }, Face, grey },
        { "disabled", [](Button& b) { b.Control.SetEnabledCtrl(False); }, Face, Face },
    };
    for (const auto& c : cases) {
        Button b(W, H, FaceOnly(2));
        c.Act(b);
        for (const auto& [x, y] :
            { std::pair { 0, 0 }, { 30, 0 }, { W - 1, 10 }, { W - 1, H - 1 }, { 0, H - 1 } })
            EXPECT_EQ(b.Pixel(x, y), c.Outer) << c.Name << " at " << x << "," << y;
        // (1, 1) and (W - 2, H - 2) touch the edge diagonally, so a thicker edge would fail here.
        for (const auto& [x, y] : { std::pair { 1, 1 }, { 37, 10 }, { W - 2, H - 2 } })
            EXPECT_EQ(b.Pixel(x, y), c.Inner) << c.Name << " at " << x << "," << y;
    }
}

// The colour of the gradient line drawn along row y (the last one, if several).
std::int32_t RowLine(const Button& b, std::int32_t y)
{
    // Stays -1 when no horizontal line runs from 0 to W on that row, and the comparison with a
    // real colour then fails. The match on W means that the button must be W wide.
    std::int32_t colour = -1;
    for (const auto& line : b.Host.Surface.Lines)
        if (line.Y1 == y && line.Y2 == y && line.X1 == 0 && line.X2 == W)
            colour = line.Colour;
    return colour;
}

// Checks the rounded corners of style 3: the outermost pixel keeps the face colour and its
// diagonal neighbour inside has the blend colour k. At the top left the two pixels beside the
// corner must be face as well.
void ExpectCorners(const Button& b, std::int32_t k, const std::string& name)
{
    for (const auto& [x, y, inner] : { std::tuple { 0, 0, false }, { 1, 0, false }, { 0, 1, false },
             { 1, 1, true }, { 0, H - 1, false }, { 1, H - 2, true }, { W - 1, 0, false },
             { W - 2, 1, true }, { W - 1, H - 1, false }, { W - 2, H - 2, true } })
        EXPECT_EQ(b.Pixel(x, y), inner ? k : Face) << name << " corner " << x << "," << y;
}

TEST(DrawXPStyle, GradientAtRest)
{
    Button b(W, H, FaceOnly(3));
    // The rows fall from 255 by 50 / 20 = 2.5 a row, with halves rounded to even: row 1 drops 2.5,
    // taken as 2, giving 253; row 3 drops 7.5, taken as 8, giving 247; row 5 drops 12.5, taken as
    // 12, giving 243.
    const std::int32_t rows[] = { 253, 250, 247, 245, 243 };
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(b.Pixel(30, i + 1), Grey(rows[i])) << "row " << i + 1;
    // The last row inside the frame: 18 * 2.5 = 45, and 255 - 45 = 210.
    EXPECT_EQ(b.Pixel(30, 18), Grey(210));
    for (const auto& [x, y] : { std::pair { 30, 0 }, { 30, H - 1 }, { 0, 10 }, { W - 1, 10 } })
        EXPECT_EQ(b.Pixel(x, y), DarkShadow) << x << "," << y;
    ExpectCorners(b, Corner, "at rest");
}

// The pressed gradient darkens by 25 / 20 = 1.25 for each row counted from the bottom edge, so row
// y gets (20 - y) * 1.25: row 19 gives 1.25, taken as 1; row 17 gives 3.75, taken as 4; row 0
// gives the full 25.
TEST(DrawXPStyle, GradientPressedRunsUpFromTheBottom)
{
    Button b(W, H, FaceOnly(3));
    // Drops the lines of the at-rest painting, so that RowLine sees those of the press.
    b.Host.Surface.Forget();
    b.Press();
    const std::int32_t base = Rgb(223, 223, 216);
    const struct
    {
        std::int32_t Row, Delta;
    } rows[] = { { 19, -1 }, { 18, -2 }, { 17, -4 }, { 16, -5 }, { 0, -25 } };
    for (const auto& r : rows)
        EXPECT_EQ(RowLine(b, r.Row), ShiftColor(base, r.Delta)) << "row " << r.Row;
    // A literal colour beside the computed ones: 223 - 25 = 198 and 216 - 25 = 191. It would catch
    // a mistake in ShiftColor that the loop above shares.
    EXPECT_EQ(RowLine(b, 0), Rgb(198, 198, 191));
    // Rows 19 and 0 lie under the frame; the ones between show.
    EXPECT_EQ(b.Pixel(30, 18), Rgb(221, 221, 214));
    EXPECT_EQ(b.Pixel(30, 16), Rgb(218, 218, 211));
    EXPECT_EQ(b.Pixel(30, 0), DarkShadow);
    // Row 2 is 18 rows up: 18 * 1.25 = 22.5, rounded to the even 22. A hover ring would cover this
    // row with its own colour.
    EXPECT_EQ(b.Pixel(30, 2), ShiftColor(base, -22)); // no ring while pressed
    ExpectCorners(b, Corner, "pressed");
}

// The step is rounded to single precision before it is multiplied: at these rows the product
// lands just short of a half instead of on it.
TEST(DrawXPStyle, GradientStepIsSinglePrecision)
{
    // At height 12 the step is 50 / 12, and nine steps come to 37.4999986, which rounds to 37 and
    // gives 255 - 37 = 218; an exact 37.5 would round to the even 38 and give 217. Pressed at
    // height 22, 11 * 25 / 22 stays just under 12.5 and rounds to 12, so 223 becomes 211 and 216
    // becomes 204. Computing the step in double precision can tip such rows by one.
    const struct
    {
        const char* Name;
        std::int32_t Height;
        bool Pressed;
        std::int32_t Row;
        std::int32_t Colour;
    } cases[] = {
        { "at rest, H 12, row 9", 12, false, 9, Grey(218) }, // -37.4999986, not -37.5
        { "at rest, H 44, row 11", 44, false, 11, Grey(243) }, // -12.4999999, not -12.5000000001
        { "pressed, H 22, row 11", 22, true, 11, Rgb(211, 211, 204) },
    };
    for (const auto& c : cases) {
        Button b(W, c.Height, FaceOnly(3));
        if (c.Pressed)
            b.Press();
        EXPECT_EQ(b.Pixel(30, c.Row), c.Colour) << c.Name;
    }
}

// Disabled has one flat colour and no gradient, hence the same value at (30, 10) and (2, 2). The
// frame is 60 darker than that face (231 - 60 = 171) and the inner corner pixels 48 darker (231 -
// 48 = 183).
TEST(DrawXPStyle, Disabled)
{
    Button b(W, H, FaceOnly(3));
    b.Control.SetEnabledCtrl(False);
    EXPECT_EQ(b.Pixel(30, 10), Rgb(231, 231, 224));
    EXPECT_EQ(b.Pixel(2, 2), Rgb(231, 231, 224));
    for (const auto& [x, y] : { std::pair { 30, 0 }, { 30, H - 1 }, { 0, 10 }, { W - 1, 10 } })
        EXPECT_EQ(b.Pixel(x, y), Rgb(171, 171, 164)) << x << "," << y;
    ExpectCorners(b, Rgb(183, 183, 176), "disabled");
}

// One ring painting together with what the colour properties return afterwards.
struct RingCase
{
    const char* Name;
    MemoryPropertyBag Bag;
    bool Hover;
    // The ring's base colour as painted; the other ring shades are shifts of it.
    std::int32_t F;
    // What the properties return. This can differ from F, since a system colour is returned as its
    // constant but painted as the colour it stands for.
    std::int32_t ReadHover, ReadPressed;
};

// The hover colour makes the ring when the pointer is over the button, the pressed colour when the
// button merely has the focus. With XPDefaultColors at 0 the stored colours are used: the last
// case stores none, so it reads back COLOR_BTNHIGHLIGHT and paints White.
TEST(DrawXPStyle, InnerRing)
{
    const std::int32_t hover = Rgb(225, 153, 71);
    const std::int32_t pressed = Rgb(140, 170, 230);
    const std::int32_t mine = Rgb(0, 128, 0);
    const RingCase cases[] = {
        { "hovered, default colours", FaceOnly(3), true, hover, hover, pressed },
        { "focused, default colours", FaceOnly(3), false, pressed, hover, pressed },
        { "hovered, own colour",
            { { u"Caption", u"" }, { u"ButtonStyle", 3 }, { u"XPDefaultColors", 0 },
                { u"XPColor_Hover", mine } },
            true, mine, mine, COLOR_BTNHIGHLIGHT },
        { "focused, own system colour",
            { { u"Caption", u"" }, { u"ButtonStyle", 3 }, { u"XPDefaultColors", 0 } }, false, White,
            COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT },
    };
    for (const auto& c : cases) {
        MemoryPropertyBag bag = c.Bag;
        Button b(W, H, bag);
        if (c.Hover)
            b.MoveOver();
        else
            b.Control.EnterFocus();
        const std::int32_t f = c.F;
        // From the top the ring is row 1 at +90 and row 2 at +35; at the bottom it is row H - 3 in
        // the base colour and row H - 2 at -40; at the sides it is the outer column in the base
        // colour and the next at +20. The points at 1, 2 and at 3 or W - 4 pin which line wins
        // where two meet. Inside, row 10 is the at-rest gradient: 255 - 10 * 2.5 = 230.
        const struct
        {
            std::int32_t X, Y, Colour;
        } pixels[] = {
            { 1, 10, f }, { W - 2, 10, f }, { 30, H - 3, f }, // the frame (1, 2, W - 1, H - 2)
            { 30, H - 2, ShiftColor(f, -40) }, { 30, 1, ShiftColor(f, 90) },
            { 30, 2, ShiftColor(f, 35) }, { 1, 2, ShiftColor(f, 35) }, { 2, 10, ShiftColor(f, 20) },
            { W - 3, 10, ShiftColor(f, 20) }, { 3, H - 4, f }, { W - 4, H - 4, f },
            { W - 4, 3, ShiftColor(f, 35) }, { 3, 3, ShiftColor(f, 35) },
            { 30, 10, Grey(230) }, // the gradient inside
        };
        for (const auto& p : pixels)
            EXPECT_EQ(b.Pixel(p.X, p.Y), p.Colour) << c.Name << " at " << p.X << "," << p.Y;
        // The ring must leave the frame's corner pixels as they are at rest.
        ExpectCorners(b, Corner, c.Name);
        EXPECT_EQ(b.Control.XPColor_Hover(), c.ReadHover) << c.Name;
        EXPECT_EQ(b.Control.XPColor_Pressed(), c.ReadPressed) << c.Name;
    }
}

// The ring test computes its shades with ShiftColor; these are the same shades written out, so an
// error in ShiftColor can't cancel itself out.
TEST(DrawXPStyle, HoverRingLiteralColours)
{
    Button b(W, H, FaceOnly(3));
    b.MoveOver();
    EXPECT_EQ(b.Pixel(1, 10), Rgb(225, 153, 71));
    EXPECT_EQ(b.Pixel(30, H - 2), Rgb(185, 113, 31));
    // 225 + 90 is over the limit and is held at 255, while 153 + 90 = 243 and 71 + 90 = 161 are
    // plain sums.
    EXPECT_EQ(b.Pixel(30, 1), Rgb(255, 243, 161));
    EXPECT_EQ(b.Pixel(30, 2), Rgb(255, 188, 106));
    EXPECT_EQ(b.Pixel(2, 10), Rgb(245, 173, 91));
}

// The bag holds a hover colour but doesn't mention XPDefaultColors. The defaults then replace the
// loaded colour in the control itself, not just on screen, so a save writes them.
TEST(DrawXPStyle, DefaultColoursAreStoredForTheNextSave)
{
    Button b(W, H, { { u"ButtonStyle", 3 }, { u"XPColor_Hover", Rgb(1, 2, 3) } });
    MemoryPropertyBag saved;
    b.Control.WriteProperties(saved);
    // Must hold before the pointer is dereferenced on the next line.
    ASSERT_NE(saved.Find(u"XPColor_Hover"), nullptr);
    EXPECT_EQ(*saved.Find(u"XPColor_Hover"), platform::PropertyValue(Rgb(225, 153, 71)));
    EXPECT_EQ(*saved.Find(u"XPColor_Pressed"), platform::PropertyValue(Rgb(140, 170, 230)));
}

// The replacement by default colours belongs to style 3; with style 2 the properties still return
// their system colour constants.
TEST(DrawXPStyle, OtherStylesLeaveTheColoursAlone)
{
    Button b(W, H, { { u"ButtonStyle", 2 } });
    EXPECT_EQ(b.Control.XPColor_Hover(), COLOR_3DLIGHT);
    EXPECT_EQ(b.Control.XPColor_Pressed(), COLOR_BTNHIGHLIGHT);
}

// Picture pixels are written as 0xAARRGGBB: this default is opaque green and reads back from the
// surface as Rgb(0, 192, 0).
platform::PicturePtr Icon16(std::uint32_t argb = 0xFF00C000u)
{
    return SolidPicture(Picture::Icon, 16, argb);
}

// Caption and picture side by side (position 1): the press offsets of each.
TEST(Refresh, PressOffsets)
{
    const std::int32_t green = Rgb(0, 192, 0);
    // A press moves picture and caption by one pixel right and down. Button 2 held moves the
    // picture by two and leaves the caption where it was.
    const struct
    {
        const char* Name;
        std::int32_t Style;
        std::function<void(Button&)> Act;
        std::int32_t PictureShift, CaptionShift;
    } cases[] = {
        { "style 0 at rest", 0, [](Button& b) { b.Control.Refresh(); }, 0, 0 },
        { "style 0 down 1", 0, [](Button& b) { b.Press(); }, 1, 1 },
        { "style 0 down 2", 0, [](Button& b) { b.MoveOver(2); }, 2, 0 },
        { "style 2 down 2", 2, [](Button& b) { b.MoveOver(2); }, 2, 0 },
        { "style 3 down 1", 3, [](Button& b) { b.Press(); }, 1, 1 },
        { "style 3 down 2", 3, [](Button& b) { b.MoveOver(2); }, 2, 0 },
    };
    for (const auto& c : cases) {
        Button b(W, H,
            { { u"Caption", u"Go" }, { u"ButtonStyle", c.Style }, { u"Picture", Icon16() },
                { u"PictureWidth", 16 }, { u"PictureHeight", 16 }, { u"ShowFocusRect", 0 } });
        // The text size changes after the button was built, so Refresh has to measure again before
        // the rectangles are read as the resting position.
        b.Host.Surface.TextWidth = 20;
        b.Host.Surface.TextHeight = 8;
        b.Control.Refresh();
        const Rect caption = b.F().CaptionRect;
        const Rect picture = b.F().PictureRect;
        b.Host.Surface.Forget();
        c.Act(b);

        // Drawing shifts the rectangles for the moment of painting. If they weren't put back, each
        // repaint while pressed would push the content one step further.
        EXPECT_EQ(b.F().CaptionRect, caption) << c.Name << ": put back after drawing";
        EXPECT_EQ(b.F().PictureRect, picture) << c.Name << ": put back after drawing";
        ASSERT_FALSE(b.Host.Surface.Calls.empty()) << c.Name;
        // Measuring also goes through DrawTextEx and is recorded, so the last call is the one that
        // draws.
        const auto& drawn = b.Host.Surface.Calls.back();
        EXPECT_EQ(drawn.In.Left, caption.Left + c.CaptionShift) << c.Name;
        EXPECT_EQ(drawn.In.Top, caption.Top + c.CaptionShift) << c.Name;
        EXPECT_EQ(b.Pixel(caption.Left + c.CaptionShift, caption.Top + c.CaptionShift), Highlight)
            << c.Name;
        const std::int32_t px = picture.Left + c.PictureShift;
        const std::int32_t py = picture.Top + c.PictureShift;
        EXPECT_EQ(b.Pixel(px, py), green) << c.Name;
        EXPECT_EQ(b.Pixel(px + 15, py + 15), green) << c.Name;
        // The pixels diagonally outside both ends of the 16 x 16 square must not be green, which
        // pins the shift exactly and not just at least.
        EXPECT_NE(b.Pixel(px - 1, py - 1), green) << c.Name;
        EXPECT_NE(b.Pixel(px + 16, py + 16), green) << c.Name;
    }
}

TEST(DrawCaption, DisabledIsEngraved)
{
    Button b(W, H, { { u"Caption", u"Go" }, { u"ButtonStyle", 1 } });
    // An unusual text colour, set so that the check further down can see that drawing the caption
    // puts the previous colour back.
    b.Host.Surface.SetForeColor(Rgb(1, 2, 3));
    b.Host.Surface.Forget();
    b.Control.SetEnabledCtrl(False);

    const Rect c = b.F().CaptionRect;
    std::vector<FixedTextSurface::Call> draws;
    // Leaves out the measuring calls, which draw nothing.
    for (const auto& call : b.Host.Surface.Calls)
        if (!(call.Flags & platform::DT_CALCRECT))
            draws.push_back(call);
    ASSERT_EQ(draws.size(), 2u);
    // The light copy has to come first and one pixel down and right; in the other order it would
    // cover the shadow text.
    EXPECT_EQ(draws[0].In, (Rect { c.Left + 1, c.Top + 1, c.Right + 1, c.Bottom + 1 }));
    EXPECT_EQ(draws[0].TextColor, White);
    EXPECT_EQ(draws[1].In, c);
    EXPECT_EQ(draws[1].TextColor, ButtonShadow);
    EXPECT_EQ(draws[1].Flags, 0x15u);
    EXPECT_EQ(b.Host.Surface.TextColor(), Rgb(1, 2, 3));
    // The shadow lies over the light copy, which shows only along its right and bottom edges.
    EXPECT_EQ(b.Pixel(c.Left, c.Top), ButtonShadow);
    // The shadow block ends at Right - 1 and Bottom - 1 and the light one a pixel later, so column
    // Right and row Bottom stay white. Neither block reaches (Left, Bottom), which keeps the face
    // colour.
    EXPECT_EQ(b.Pixel(c.Right - 1, c.Bottom - 1), ButtonShadow);
    EXPECT_EQ(b.Pixel(c.Right, c.Top + 1), White);
    EXPECT_EQ(b.Pixel(c.Left + 1, c.Bottom), White);
    EXPECT_EQ(b.Pixel(c.Left, c.Bottom), Face);
}

// A dark scheme's highlight lies close to its face: the caption is lightened along ShiftColor
// by the least shift that gives bold text its 3:1; a scheme where it reads keeps it as it is.
TEST(DrawCaption, CaptionKeepsItsContrastWithTheFace)
{
    // Each colour moves by one amount on all channels: the dark scheme adds 53 (18 to 71, 96 to
    // 149, 138 to 191) and the pale highlight loses 60 (160 to 100, 200 to 140, 255 to 195).
    const struct
    {
        const char* Name;
        std::int32_t Face;
        std::int32_t Highlight;
        std::int32_t Expected;
    } cases[] = {
        { "DarkSchemeLightens", Rgb(66, 66, 69), Rgb(18, 96, 138), Rgb(71, 149, 191) },
        { "LightSchemeKeeps", Rgb(239, 239, 239), Rgb(48, 140, 198), Rgb(48, 140, 198) },
        { "PaleHighlightOnLightFaceDarkens", Rgb(239, 239, 239), Rgb(160, 200, 255),
            Rgb(100, 140, 195) },
    };
    for (const auto& c : cases) {
        FakeSysColors scheme;
        scheme.colors[platform::SysIndex::BtnFace] = c.Face;
        scheme.colors[platform::SysIndex::Highlight] = c.Highlight;
        Button b(W, H, { { u"Caption", u"Go" }, { u"ButtonStyle", 0 } });
        // The scheme is set on a button that already exists, so the caption colour must be worked
        // out again by the Refresh below.
        b.Host.UseScheme(scheme);
        b.Host.Surface.Forget();
        b.Control.Refresh();
        const auto draw = std::find_if(b.Host.Surface.Calls.begin(), b.Host.Surface.Calls.end(),
            [](const auto& call) { return !(call.Flags & platform::DT_CALCRECT); });
        ASSERT_NE(draw, b.Host.Surface.Calls.end()) << c.Name;
        EXPECT_EQ(draw->TextColor, c.Expected) << c.Name;
        // The exact colour above pins the shift; this states the rule it serves, so a changed
        // table entry still has to be readable.
        EXPECT_GE(ContrastRatio(draw->TextColor, c.Face), 3.0) << c.Name;
    }
}

// A 16 x 16 bitmap: magenta except a dark square at 4..11.
platform::PicturePtr Bitmap16()
{
    auto picture = std::make_shared<Picture>();
    picture->Type = Picture::Bitmap;
    picture->Width = 16;
    picture->Height = 16;
    // Rows are stored top first, so the first pixel pushed is the top-left one, whose magenta
    // serves as the mask.
    for (std::int32_t y = 0; y < 16; ++y)
        for (std::int32_t x = 0; x < 16; ++x)
            picture->Pixels.push_back(
                x >= 4 && x < 12 && y >= 4 && y < 12 ? 0xFF204060u : 0xFFFF00FFu);
    return picture;
}

TEST(DrawPicture, BitmapTopLeftColourIsTransparent)
{
    const std::int32_t magenta = Rgb(255, 0, 255);
    const std::int32_t dark = Rgb(0x20, 0x40, 0x60);
    // With UseMaskColor at 0 the stored mask is overwritten by the bitmap's top-left colour, so
    // Rgb(9, 9, 9) reads back as magenta and the magenta rim lets the face through. At -1 the
    // stored dark colour stays the mask: the rim is drawn and the square turns transparent.
    const struct
    {
        const char* Name;
        std::int32_t UseMaskColor;
        std::int32_t MaskColor;
        std::int32_t Border, ReadBack;
    } cases[] = {
        { "mask from the bitmap", 0, Rgb(9, 9, 9), Face, magenta },
        { "own mask colour", -1, dark, magenta, dark },
    };
    for (const auto& c : cases) {
        Button b(W, H,
            { { u"Caption", u"" }, { u"ButtonStyle", 1 }, { u"Picture", Bitmap16() },
                { u"PictureWidth", 16 }, { u"PictureHeight", 16 },
                { u"UseMaskColor", c.UseMaskColor }, { u"MaskColor", c.MaskColor } });
        // Counts how often the surface is told to show its content; one Refresh must do so once,
        // not for each part it draws.
        int shown = 0;
        b.Host.Surface.SetShowNow([&shown] { ++shown; });
        b.Control.Refresh();
        const Rect p = b.F().PictureRect;
        // The picture is centred: (20 - 16) / 2 = 2 down and (75 - 16) / 2 = 29.5 across, taken as
        // 30.
        ASSERT_EQ(p, (Rect { 30, 2, 46, 18 }));
        EXPECT_EQ(b.Control.MaskColor(), c.ReadBack) << c.Name;
        EXPECT_EQ(b.Pixel(p.Left, p.Top), c.Border) << c.Name;
        EXPECT_EQ(b.Pixel(p.Right - 1, p.Bottom - 1), c.Border) << c.Name;
        // Offsets 4 and 11 are the first and last pixels of the dark square.
        EXPECT_EQ(b.Pixel(p.Left + 4, p.Top + 4), c.UseMaskColor ? Face : dark) << c.Name;
        EXPECT_EQ(b.Pixel(p.Left + 11, p.Top + 11), c.UseMaskColor ? Face : dark) << c.Name;
        EXPECT_EQ(shown, 1) << c.Name;
        EXPECT_FALSE(b.Host.Scratch.AutoRedraw()) << c.Name;
    }
}

// Bitmaps and icons go through the same recorded call with different flags. The result is engraved
// like a disabled caption: a shadow shape with a white copy one pixel down and right, so white
// shows at (Right, Bottom), just outside the picture's own box.
TEST(DrawPicture, DisabledUsesTheDisabledLook)
{
    const struct
    {
        const char* Name;
        platform::PicturePtr Picture;
        std::uint32_t Flags;
    } cases[] = {
        { "bitmap", SolidPicture(Picture::Bitmap, 16, 0xFF000000u), 0x24 },
        { "icon", SolidPicture(Picture::Icon, 16, 0xFF000000u), 0x23 },
    };
    for (const auto& c : cases) {
        Button b(W, H,
            { { u"Caption", u"" }, { u"ButtonStyle", 1 }, { u"Picture", c.Picture },
                { u"PictureWidth", 16 }, { u"PictureHeight", 16 } });
        b.Host.Surface.Forget();
        b.Control.SetEnabledCtrl(False);
        ASSERT_EQ(b.Host.Surface.States.size(), 1u) << c.Name;
        const Rect p = b.F().PictureRect;
        EXPECT_EQ(b.Host.Surface.States[0].X, p.Left) << c.Name;
        EXPECT_EQ(b.Host.Surface.States[0].Y, p.Top) << c.Name;
        EXPECT_EQ(b.Host.Surface.States[0].Flags, c.Flags) << c.Name;
        EXPECT_EQ(b.Pixel(p.Left, p.Top), ButtonShadow) << c.Name;
        EXPECT_EQ(b.Pixel(p.Right, p.Bottom), White) << c.Name;
    }
}

TEST(Refresh, FocusRectangleForStylesZeroToTwoOnly)
{
    for (std::int32_t style : { 0, 1, 2, 3 }) {
        // Two buttons that differ in ShowFocusRect alone are focused and compared, so what focus
        // itself changes, such as the highlight edge of style 2, drops out. The pixels are copied
        // because the surface ends with the button.
        const auto paint = [style](std::int32_t showFocusRect) {
            Button b(W, H,
                { { u"Caption", u"" }, { u"ButtonStyle", style },
                    { u"ShowFocusRect", showFocusRect } });
            b.Control.EnterFocus();
            return std::vector<std::uint32_t>(
                b.Host.Surface.Bits(), b.Host.Surface.Bits() + std::ptrdiff_t { W } * H);
        };
        const std::vector<std::uint32_t> with = paint(1);
        const std::vector<std::uint32_t> without = paint(0);
        std::vector<std::pair<int, int>> differ;
        for (int i = 0; i < W * H; ++i)
            if (with[i] != without[i])
                differ.emplace_back(i % W, i / W);
        if (style == 3) {
            EXPECT_TRUE(differ.empty()) << "style 3 draws no focus rectangle";
            continue;
        }
        // The dotted border of (4, 4, 71, 16): of its 154 pixels the 77 with x + y even.
        EXPECT_EQ(differ.size(), 77u) << "style " << style;
        // The rectangle spans columns 4 to 70 and rows 4 to 15, so its border has 2 * (67 + 12) -
        // 4 = 154 pixels.
        for (const auto& [x, y] : differ) {
            EXPECT_TRUE(x == 4 || x == 70 || y == 4 || y == 15)
                << "style " << style << " at " << x << "," << y;
            EXPECT_EQ((x + y) % 2, 0) << "style " << style;
            // The dots invert the red, green and blue bits of what lies beneath, so drawing the
            // rectangle a second time would erase it.
            EXPECT_EQ(with[y * W + x], without[y * W + x] ^ 0x00FFFFFFu);
        }
    }
}

// Neither button has been given the focus, so ShowFocusRect must make no difference to any pixel.
TEST(Refresh, NotFocusedDrawsNoFocusRectangle)
{
    Button shown(W, H, { { u"Caption", u"" }, { u"ButtonStyle", 1 }, { u"ShowFocusRect", 1 } });
    Button hidden(W, H, { { u"Caption", u"" }, { u"ButtonStyle", 1 }, { u"ShowFocusRect", 0 } });
    EXPECT_TRUE(std::equal(shown.Host.Surface.Bits(),
        shown.Host.Surface.Bits() + std::ptrdiff_t { W } * H, hidden.Host.Surface.Bits()));
    EXPECT_FALSE(shown.Host.Surface.AutoRedraw());
}

} // namespace
