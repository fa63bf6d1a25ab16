/*
 * Checks where the button places its caption, picture and focus rectangle. The first tests call
 * the rounding and arranging functions directly; the rest build a Button on a fake host, often
 * from stored settings, and read the control's fields after it has measured and painted itself.
 * The fake surface reports a fixed text size, 40 x 13 unless a test changes it, so the expected
 * coordinates can be worked out by hand. Several cases fall on a half pixel on purpose, to hold
 * the round-half-to-even rule.
 */
#include "tests/support/PaintHost.h"

#include "platform/MemoryPropertyBag.h"
#include "xpbutton/Layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using platform::Rect;

// Layout reads the stored PictureWidth and PictureHeight, not the picture's own size, so tests
// using this icon also put 16 and 16 in the bag.
platform::PicturePtr Icon16()
{
    return SolidPicture(platform::Picture::Icon, 16, 0xFF102030u);
}

TEST(Centred, RoundsHalvesToEven)
{
    // The sum Start + D / 2 is rounded, not the half alone. The last row tells them apart: -3 +
    // 0.5 = -2.5 goes to -2, while rounding 0.5 first would leave -3. With the even start of 4
    // both orders agree.
    const struct
    {
        std::int32_t Start, D, Expected;
    } cases[] = { { 4, 11, 10 }, { 4, 13, 10 }, { 4, 9, 8 }, { 4, -3, 2 }, { 4, -5, 2 },
        { 4, 0, 4 }, { -3, 1, -2 } };
    for (const auto& c : cases)
        EXPECT_EQ(Centred(c.Start, c.D), c.Expected) << "C(" << c.Start << ", " << c.D << ")";
}

TEST(RoundHalfEven, SaturatesInsteadOfOverflowing)
{
    // Converting an out-of-range or NaN double to an integer is undefined in C++, so these results
    // must come from explicit checks before the cast.
    EXPECT_EQ(RoundHalfEven(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundHalfEven(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST(ArrangeCaptionAndPicture, ExtremeSizesSaturate)
{
    const Rect content { 4, 4, 96, 26 };
    const Rect caption { 30, 8, 70, 21 };
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t position = 0; position <= 3; ++position) {
        const CaptionAndPicture placed
            = ArrangeCaptionAndPicture(content, caption, {}, position, huge, huge);
        // Only the order of the edges is checked: a 32-bit left edge plus the huge width would
        // wrap and put Right before Left.
        EXPECT_LE(placed.Picture.Left, placed.Picture.Right) << position;
        EXPECT_LE(placed.Picture.Top, placed.Picture.Bottom) << position;
    }
}

TEST(UpdateMetrics, MinimumSizeReentersThroughResize)
{
    const struct
    {
        std::int32_t W, H;
        std::vector<std::int32_t> WidthTwips, HeightTwips;
        std::int32_t ScaleW, ScaleH;
    } cases[] = {
        { 9, 20, { 150 }, {}, 10, 20 },
        { 10, 20, {}, {}, 10, 20 },
        { 20, 9, {}, { 150 }, 20, 10 },
        { 10, 10, {}, {}, 10, 10 },
        // The nested pass fixes the height too; the outer pass must see it in the field.
        { 9, 9, { 150 }, { 150 }, 10, 10 },
    };
    // For 9 x 9 the outer pass asks for a wider control, and the nested pass sees the height of 9
    // and asks for that too. Back in the outer pass ScaleH already reads 10, so each list holds
    // one request; a height copied beforehand would cause a second.
    for (const auto& c : cases) {
        Button b(c.W, c.H);
        EXPECT_EQ(b.Host.WidthTwips, c.WidthTwips) << c.W << "x" << c.H;
        EXPECT_EQ(b.Host.HeightTwips, c.HeightTwips) << c.W << "x" << c.H;
        EXPECT_EQ(b.F().ScaleW, c.ScaleW);
        EXPECT_EQ(b.F().ScaleH, c.ScaleH);
        EXPECT_EQ(b.F().FocusRect, (Rect { 4, 4, c.ScaleW - 4, c.ScaleH - 4 }));
    }
}

TEST(UpdateMetrics, ScaleRoundsHalfToEven)
{
    const struct
    {
        float Scale;
        std::int32_t Expected;
    } cases[] = { { 74.5f, 74 }, { 75.5f, 76 }, { 75.4f, 75 } };
    for (const auto& c : cases) {
        Button b(75, 20);
        b.Host.ScaleWidthOverride = c.Scale;
        b.Control.Resize();
        EXPECT_EQ(b.F().ScaleW, c.Expected) << c.Scale;
        // The inset is taken from the rounded field: 74.5 gives a scale of 74 and a right edge of
        // 70.
        EXPECT_EQ(b.F().FocusRect.Right, c.Expected - 4);
    }
}

TEST(CalcLayout, ContentAndFocusAreInset)
{
    Button b(75, 25);
    EXPECT_EQ(b.F().ContentRect, (Rect { 4, 4, 71, 21 }));
    EXPECT_EQ(b.F().FocusRect, (Rect { 4, 4, 71, 21 }));
}

TEST(CalcLayout, PictureAloneIsCentred)
{
    Button withPicture(75, 25,
        { { u"Caption", u"" }, { u"Picture", Icon16() }, { u"PictureWidth", 16 },
            { u"PictureHeight", 16 } });
    // The content is 67 x 17, so the left edge is 4 + 51 / 2 = 29.5, rounded to 30, and the top is
    // 4 + 1 / 2 = 4.5, rounded to 4.
    EXPECT_EQ(withPicture.F().PictureRect, (Rect { 30, 4, 46, 20 }));
    EXPECT_TRUE(withPicture.Host.Surface.Calls.empty()) << "no caption, nothing measured";

    // Without a picture the rectangle still follows the stored size.
    Button without(
        75, 25, { { u"Caption", u"" }, { u"PictureWidth", 10 }, { u"PictureHeight", 6 } });
    // Here the halves go the other way: left 32.5 becomes 32 and top 9.5 becomes 10.
    EXPECT_EQ(without.F().PictureRect, (Rect { 32, 10, 42, 16 }));
}

TEST(CalcCaptionRect, MeasuresInContentThenCentres)
{
    Button b(100, 30, { { u"Caption", u"&Add" } });
    ASSERT_FALSE(b.Host.Surface.Calls.empty());
    // The first call is the measurement, because Refresh lays out before it draws; later entries
    // may be drawing calls with other flags.
    const FixedTextSurface::Call& measure = b.Host.Surface.Calls.front();
    EXPECT_EQ(measure.Text, u"&Add");
    // DT_CALCRECT 0x400, DT_WORDBREAK 0x10, DT_VCENTER 0x4 and DT_CENTER 0x1.
    EXPECT_EQ(measure.Flags, 0x415u);
    EXPECT_EQ(measure.In, (Rect { 4, 4, 96, 26 }));
    EXPECT_EQ(measure.Params.cbSize, 20u);
    EXPECT_EQ(measure.Params.iTabLength, 1);
    EXPECT_EQ(measure.Params.iLeftMargin, 1);
    EXPECT_EQ(measure.Params.iRightMargin, 1);
    // The measured 40 x 13 is centred in the 92 x 22 content: left 4 + 52 / 2 = 30, top 4 + 9 / 2
    // = 8.5, rounded to 8.
    EXPECT_EQ(b.F().CaptionRect, (Rect { 30, 8, 70, 21 }));
}

TEST(CalcCaptionRect, WiderThanContentOverhangsBothSides)
{
    Button b(100, 30);
    b.Host.Surface.TextWidth = 120;
    b.Control.Refresh();
    // The overhang is not clipped to the content: 4 + (92 - 120) / 2 = -10. Painting code must
    // therefore accept negative coordinates.
    EXPECT_EQ(b.F().CaptionRect, (Rect { -10, 8, 110, 21 }));
}

struct PositionCase
{
    const char* Name;
    std::int32_t Position;
    Rect Caption;
    Rect Picture;
};

class PicturePositionTest : public testing::TestWithParam<PositionCase>
{ };

// A 40 x 13 caption and a 16 x 16 picture on 100 x 30.
TEST_P(PicturePositionTest, ArrangesCaptionAndPicture)
{
    Button b(100, 30,
        { { u"Caption", u"Caption" }, { u"Picture", Icon16() }, { u"PictureWidth", 16 },
            { u"PictureHeight", 16 }, { u"PicturePosition", GetParam().Position } });
    EXPECT_EQ(b.F().CaptionRect, GetParam().Caption);
    EXPECT_EQ(b.F().PictureRect, GetParam().Picture);
}

// Caption and picture are centred as one block with a gap of 4. Left is 16 + 4 + 40 = 60 wide and
// starts at 4 + 32 / 2 = 20. Above is 16 + 4 + 13 = 33 high in a content of 22, so it starts at 4
// - 5.5 = -1.5, rounded to -2, and overhangs.
INSTANTIATE_TEST_SUITE_P(Positions, PicturePositionTest,
    testing::Values(PositionCase { "Above", 0, { 30, 18, 70, 31 }, { 42, -2, 58, 14 } },
        PositionCase { "Left", 1, { 40, 8, 80, 21 }, { 20, 7, 36, 23 } },
        PositionCase { "Right", 2, { 20, 8, 60, 21 }, { 64, 7, 80, 23 } },
        PositionCase { "Below", 3, { 30, -2, 70, 11 }, { 42, 15, 58, 31 } },
        // Outside 0..3 the caption stays centred alone and the picture was never placed.
        PositionCase { "Other", 5, { 30, 8, 70, 21 }, { 0, 0, 0, 0 } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CalcLayout, OtherPositionKeepsThePreviousPicturePlace)
{
    Button b(100, 30,
        { { u"Caption", u"Caption" }, { u"Picture", Icon16() }, { u"PictureWidth", 16 },
            { u"PictureHeight", 16 }, { u"PicturePosition", 1 } });
    // CalcLayout hands the current PictureRect to the arranging function, which returns it
    // unchanged for an unknown position. The picture therefore stays where position 1 put it while
    // the caption moves back to the centre.
    b.Control.SetPicturePosition(5);
    EXPECT_EQ(b.F().CaptionRect, (Rect { 30, 8, 70, 21 }));
    EXPECT_EQ(b.F().PictureRect, (Rect { 20, 7, 36, 23 }));
}

TEST(CalcLayout, CaptionWithoutPictureLeavesPictureRect)
{
    Button b(100, 30, { { u"Caption", u"" }, { u"PictureWidth", 16 }, { u"PictureHeight", 16 } });
    const Rect alone = b.F().PictureRect;
    b.Control.SetCaption(u"Caption");
    // With a caption but no picture, CalcLayout returns before arranging, so the rectangle from
    // the empty caption survives. Nothing is drawn there, as Refresh paints a picture only when
    // one is set.
    EXPECT_EQ(b.F().PictureRect, alone);
    EXPECT_EQ(b.F().CaptionRect, (Rect { 30, 8, 70, 21 }));
}

} // namespace
