/*
 * Checks the colour arithmetic and the rectangle painting that the button's faces are built from.
 * Most tests walk a table of inputs and expected results: ShiftColor and LightenColor run as a
 * named gtest case per row, the others loop and label a failure with its row. System colours are
 * resolved against a fake scheme that answers by index, or against the classic scheme. DrawRect
 * paints a small surface whose pixels are read back, while the ReadableColor test holds no fixed
 * answers and judges the result through ContrastRatio, RelativeLuminance and ShiftColor.
 */
#include "tests/support/FakePlatform.h"
#include "tests/support/PaintHost.h"

#include "xpbutton/Colors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t White = Rgb(255, 255, 255);
// Must equal the classic scheme's button face; ButtonFaceOfTheScheme below fails if the two drift
// apart.
constexpr std::int32_t Face = Rgb(212, 208, 200);

struct ShiftCase
{
    // Becomes the suffix of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    std::int32_t Colour;
    std::int32_t Delta;
    std::int32_t Expected;
};

class ShiftColorTest : public testing::TestWithParam<ShiftCase>
{ };

TEST_P(ShiftColorTest, ShiftsEachChannelAndClamps)
{
    EXPECT_EQ(ShiftColor(GetParam().Colour, GetParam().Delta), GetParam().Expected);
}

// Red is the low byte, so Rgb(10, 250, 128) is 0x0080FA0A. The two zero shifts show that the top
// byte is dropped even when no channel moves. FaceToLight clamps two channels of three: 212 + 48
// and 208 + 48 both pass 255, while 200 + 48 gives 248.
INSTANTIATE_TEST_SUITE_P(Cases, ShiftColorTest,
    testing::Values(ShiftCase { "UpClampsGreen", Rgb(10, 250, 128), 10, Rgb(20, 255, 138) },
        ShiftCase { "DownClampsRed", Rgb(10, 250, 128), -20, Rgb(0, 230, 108) },
        ShiftCase { "WhiteDown", White, -50, Rgb(205, 205, 205) },
        ShiftCase { "ZeroClearsHighByte", static_cast<std::int32_t>(0x7F80FA0A), 0, 0x0080FA0A },
        ShiftCase { "ZeroClearsBit31", static_cast<std::int32_t>(0x8080FA0Au), 0, 0x0080FA0A },
        ShiftCase { "FaceToLight", Face, 48, Rgb(255, 255, 248) },
        // Past the classic 16-bit limits the sums stay exact and clamp.
        ShiftCase { "HugeUp", Rgb(1, 2, 3), 40000, White },
        ShiftCase { "MaxUp", Rgb(1, 2, 3), std::numeric_limits<std::int32_t>::max(), White },
        ShiftCase { "MinDown", White, std::numeric_limits<std::int32_t>::min(), 0 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ShiftColor, TwoShiftsClampInBetween)
{
    // The XP face when pressed is built from these two steps, and they cannot be merged into one
    // shift of 16. Going up, red and green stop at 255 and then fall to 223; a single +16 would
    // give 228 and 224.
    EXPECT_EQ(ShiftColor(ShiftColor(Face, 48), -32), Rgb(223, 223, 216));
    EXPECT_NE(ShiftColor(Face, 16), Rgb(223, 223, 216));
}

struct LightenCase
{
    const char* Name;
    std::int32_t Colour;
    // Share of white out of 255: 0 keeps the colour, 255 gives white.
    std::int32_t Amount;
    std::int32_t Expected;
};

class LightenColorTest : public testing::TestWithParam<LightenCase>
{ };

TEST_P(LightenColorTest, MixesWithWhiteRoundingDown)
{
    EXPECT_EQ(LightenColor(GetParam().Colour, GetParam().Amount), GetParam().Expected);
}

// Mixed128 fixes both the divisor and the rounding. Red is 100 + 155 * 128 / 255 = 177.8, cut to
// 177, and green is exactly 128, which a divisor of 256 would turn into 127.
INSTANTIATE_TEST_SUITE_P(Cases, LightenColorTest,
    testing::Values(LightenCase { "Black176", 0, 176, Rgb(176, 176, 176) },
        LightenCase { "Mixed128", Rgb(100, 0, 255), 128, Rgb(177, 128, 255) },
        LightenCase { "GreyRoundsDown", Rgb(128, 128, 128), 176, Rgb(215, 215, 215) },
        LightenCase { "ZeroKeepsFace", Face, 0, Face },
        LightenCase { "ZeroKeepsMixed", Rgb(10, 250, 128), 0, Rgb(10, 250, 128) },
        LightenCase { "ZeroKeepsBlack", 0, 0, 0 },
        LightenCase { "FullIsWhite", Rgb(1, 2, 3), 255, White }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LightenColor, WhiteStaysWhiteForEveryAmount)
{
    // White is where a lost fraction would show as 254, so the whole range of amounts is tried.
    for (std::int32_t amount = 0; amount <= 255; ++amount)
        EXPECT_EQ(LightenColor(White, amount), White) << "amount " << amount;
}

TEST(TranslateColor, ResolvesOnlySystemColours)
{
    // Each index answers a distinct plain colour, so the test sees which index was asked for.
    FakeSysColors colors;
    // With this base and step the answer is 0x010000 plus the index, so button face, index 15,
    // comes back as 0x01000F.
    colors.base = 0x010000;
    colors.step = 1;
    // Bit 31 alone marks a system colour. 0x7F010203 has it clear and comes back with its high
    // byte intact, unlike ShiftColor, which strips that byte.
    const struct
    {
        std::int32_t Colour;
        std::int32_t Expected;
    } cases[] = {
        { COLOR_BTNFACE, 0x010000 + 15 },
        { COLOR_3DDKSHADOW, 0x010000 + 21 },
        { static_cast<std::int32_t>(0x80000000u), 0x010000 },
        // Every bit but 31 is the index: 0x10F is not folded onto button face (15).
        { static_cast<std::int32_t>(0x8000010Fu), 0x010000 + 0x10F },
        { Rgb(1, 2, 3), Rgb(1, 2, 3) },
        { 0x7F010203, 0x7F010203 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslateColor(c.Colour, colors), c.Expected) << std::hex << c.Colour;
}

TEST(TranslateColor, ButtonFaceOfTheScheme)
{
    EXPECT_EQ(TranslateColor(COLOR_BTNFACE, platform::ClassicSysColors::Instance()), Face);
}

// Rows of the surface: '#' painted, '.' left alone.
std::vector<std::string> Coverage(const platform::PixelSurface& s, std::int32_t paint)
{
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < s.Height(); ++y) {
        std::string row;
        // Counts exact matches only, so the paint must be a plain colour that differs from the
        // cleared background.
        for (std::int32_t x = 0; x < s.Width(); ++x)
            row += s.GetPixel(x, y) == paint ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(DrawRect, CoversFillOrFrame)
{
    constexpr std::int32_t W = 6;
    constexpr std::int32_t H = 4;
    const std::vector<std::string> all { "######", "######", "######", "######" };
    const std::vector<std::string> ring { "######", "#....#", "#....#", "######" };
    // A frame to W + 1, H + 1 has its right column at x = 6 and its bottom row at y = 4, both off
    // the 6 x 4 surface, so just the left column and top row remain. Draw3DBorder depends on this
    // clipping.
    const std::vector<std::string> leftTop { "######", "#.....", "#.....", "#....." };
    const std::vector<std::string> none { "......", "......", "......", "......" };
    const struct
    {
        const char* Name;
        // Right and bottom are exclusive: { 2, 1, 3, 2 } is the single pixel (2, 1), and a width
        // of zero or a negative height paints nothing.
        platform::Rect R;
        // Exactly 1 fills. The rows with 0, 2 and 255 all expect a frame, so this is not a zero or
        // non-zero flag.
        std::uint8_t Fill;
        std::vector<std::string> Expected;
    } cases[] = {
        { "fill 1", { 0, 0, W, H }, 1, all },
        { "fill 0", { 0, 0, W, H }, 0, ring },
        { "fill 255", { 0, 0, W, H }, 255, ring },
        { "fill 2", { 0, 0, W, H }, 2, ring },
        { "frame past the edges", { 0, 0, W + 1, H + 1 }, 0, leftTop },
        { "fill past the edges", { -3, -3, W + 9, H + 9 }, 1, all },
        { "empty width", { 3, 0, 3, H }, 1, none },
        { "inverted height", { 0, 3, W, 1 }, 0, none },
        { "one pixel frame", { 2, 1, 3, 2 }, 0, { "......", "..#...", "......", "......" } },
    };
    constexpr std::int32_t Paint = Rgb(9, 99, 199);
    for (const auto& c : cases) {
        // A new surface for each row keeps the paint of one case out of the next. The back colour
        // is set before Clear, which fills with it.
        FixedTextSurface surface(W, H);
        surface.SetBackColor(0);
        surface.Clear();
        DrawRect(surface, c.R.Left, c.R.Top, c.R.Right, c.R.Bottom, Paint, c.Fill,
            platform::ClassicSysColors::Instance());
        EXPECT_EQ(Coverage(surface, Paint), c.Expected) << c.Name;
    }
}

TEST(DrawRect, TranslatesSystemColours)
{
    FixedTextSurface surface(3, 3);
    surface.SetBackColor(0);
    surface.Clear();
    DrawRect(surface, 0, 0, 3, 3, COLOR_3DDKSHADOW, 1, platform::ClassicSysColors::Instance());
    // The centre pixel is painted because the fill argument is 1; a 3 x 3 frame would leave it at
    // the background.
    EXPECT_EQ(surface.GetPixel(1, 1), Rgb(64, 64, 64));
}

} // namespace

namespace {

// WCAG contrast: the extremes, Qt's light highlight on its face, order does not matter.
TEST(ContrastRatio, KnownPairs)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) on luminances from 0 to 1, so black on white
    // gives 1.05 / 0.05 = 21, the largest value possible.
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(0, 0, 0), White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Face, Face), 1.0);
    EXPECT_NEAR(ContrastRatio(Rgb(48, 140, 198), Rgb(239, 239, 239)), 3.21, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(18, 96, 138), Rgb(66, 66, 69)),
        ContrastRatio(Rgb(66, 66, 69), Rgb(18, 96, 138)));
}

// The least shift that reaches the floor, away from the background; black or white when
// no shift of the colour reaches it.
TEST(ReadableColor, LeastShiftAwayFromTheBackground)
{
    const struct
    {
        const char* Name;
        std::int32_t Text;
        std::int32_t Back;
        double Floor;
    } cases[] = {
        { "AlreadyReadable", Rgb(0, 0, 128), Face, 4.5 },
        { "LightenOnDark", Rgb(18, 96, 138), Rgb(66, 66, 69), 3.0 },
        { "DarkenOnLight", Rgb(255, 255, 255), Rgb(255, 255, 192), 4.5 },
        { "GreyOnMidGrey", Rgb(118, 118, 118), Rgb(128, 128, 128), 4.5 },
        { "FloorBeyondReach", Rgb(128, 128, 128), Rgb(128, 128, 128), 21.0 },
    };
    for (const auto& c : cases) {
        const std::int32_t got = ReadableColor(c.Text, c.Back, c.Floor);
        // A colour that already meets the floor must come back untouched, not merely readable.
        if (ContrastRatio(c.Text, c.Back) >= c.Floor) {
            EXPECT_EQ(got, c.Text) << c.Name;
            continue;
        }
        // At a luminance of 0.1791 black and white contrast equally with the background, since
        // 0.2291 squared is about 1.05 * 0.05. Above it darkening has more room, below it
        // lightening has.
        const std::int32_t direction = RelativeLuminance(c.Back) > 0.1791 ? -1 : 1;
        std::int32_t shift = 1;
        // Recovers the smallest shift that yields the returned colour. At 255 each channel has
        // reached its limit, so the search ends there; a result that lies on no shift then fails
        // the next check.
        while (shift < 255 && ShiftColor(c.Text, direction * shift) != got)
            ++shift;
        EXPECT_EQ(got, ShiftColor(c.Text, direction * shift)) << c.Name;
        if (c.Floor <= 21.0 && ContrastRatio(got, c.Back) >= c.Floor) {
            // One step less must miss the floor, which proves the shift is the least. For a shift
            // of 1 this compares the original text, already known to fall short.
            EXPECT_LT(ContrastRatio(ShiftColor(c.Text, direction * (shift - 1)), c.Back), c.Floor)
                << c.Name;
        } else {
            // FloorBeyondReach ends here: the mid grey background has a luminance of about 0.216,
            // so the text goes to black, which reaches a contrast of only about 5.3 against the
            // floor of 21.
            EXPECT_EQ(got, direction < 0 ? Rgb(0, 0, 0) : White) << c.Name;
        }
    }
}

} // namespace
