/*
 * Runs tables of texts through IsNumeric, SingleValue, IntegerValue and CountText, with the
 * decimal separator passed in each call. The first table demands that the four accept and refuse
 * the same texts; the later tests use accepted texts and check the results themselves. The two
 * value conversions have separate tables because they part on large numbers: 16777217 stays exact
 * as an integer but becomes 16777216 as a single, and CountText works from the single.
 */
#include "windows/NumberText.h"

#include "tests/support/TextPrinter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The verdict belongs to the pair of text and separator: "1,5" is numeric with a comma and not
// with a point.
struct NumericCase
{
    std::u16string text;
    char16_t separator;
    bool numeric;
};

class NumericTest : public testing::TestWithParam<NumericCase>
{ };

// Every conversion must agree with the numeric test, or the field correction and OK would read
// the same text differently.
TEST_P(NumericTest, TestAndConversionsAgree)
{
    const NumericCase& c = GetParam();
    EXPECT_EQ(IsNumeric(c.text, c.separator), c.numeric);
    EXPECT_EQ(SingleValue(c.text, c.separator).has_value(), c.numeric);
    EXPECT_EQ(IntegerValue(c.text, c.separator).has_value(), c.numeric);
    // CountText refuses with an empty string, so an accepted text must give at least one
    // character, even for zero, which is written "0".
    EXPECT_EQ(CountText(c.text, c.separator).empty(), !c.numeric);
}

// The rows fix the grammar: blanks may surround the number but a tab may not, one sign stands
// directly before it, a digit is needed on at least one side of the separator, and an exponent
// needs a whole number after e or E. Range is judged by the value and not by the exponent alone:
// 0e99999 is zero and passes while 9e99999 fails. The 23-digit exponents fit no built-in integer
// type, so reading them must not wrap round.
INSTANTIATE_TEST_SUITE_P(Forms, NumericTest,
    testing::Values(NumericCase { u"7", u'.', true }, NumericCase { u"  7  ", u'.', true },
        NumericCase { u"+7", u'.', true }, NumericCase { u"-007", u'.', true },
        NumericCase { u"1.", u'.', true }, NumericCase { u".5", u'.', true },
        NumericCase { u"1.5e3", u'.', true }, NumericCase { u"1E-2", u'.', true },
        NumericCase { u"1e+2", u'.', true }, NumericCase { u"1.e5", u'.', true },
        NumericCase { u"1,5", u',', true }, NumericCase { u",5e1", u',', true },
        // Outside the single's range: too large is not numeric, too small reads as zero.
        NumericCase { u"3.4e38", u'.', true }, NumericCase { u"3.5e38", u'.', false },
        NumericCase { u"9e99999", u'.', false }, NumericCase { u"-9e99999", u'.', false },
        NumericCase { u"1e99999999999999999999999", u'.', false },
        NumericCase { u"0e99999", u'.', true }, NumericCase { u"1e-99999", u'.', true },
        NumericCase { u"1e-99999999999999999999999", u'.', true }, NumericCase { u"", u'.', false },
        NumericCase { u" ", u'.', false }, NumericCase { u"+", u'.', false },
        NumericCase { u"-", u'.', false }, NumericCase { u".", u'.', false },
        NumericCase { u"-.", u'.', false }, NumericCase { u"e5", u'.', false },
        NumericCase { u".e5", u'.', false }, NumericCase { u"1e", u'.', false },
        NumericCase { u"1E+", u'.', false }, NumericCase { u"1D2", u'.', false },
        NumericCase { u"1,5", u'.', false }, NumericCase { u"1.5", u',', false },
        NumericCase { u"1.2.3", u'.', false }, NumericCase { u"+-1", u'.', false },
        NumericCase { u"- 1", u'.', false }, NumericCase { u"1 2", u'.', false },
        NumericCase { u"1e5.5", u'.', false }, NumericCase { u"0x10", u'.', false },
        NumericCase { u"(1)", u'.', false }, NumericCase { u"1 000", u'.', false },
        NumericCase { u"\t7", u'.', false }, NumericCase { u"\uFF17", u'.', false }));

// Ties go to the even neighbour. Singles near 16777217 lie 2 apart, so it is halfway between
// 16777216 and 16777218 and goes down. Near 9e9 they lie 1024 apart: 9e9 is 8789062.5 steps, which
// gives 8789062 * 1024 = 8999999488.
TEST(SingleValue, RoundsTheDecimalOnceToBinary32)
{
    struct Case
    {
        std::u16string text;
        float value;
    } const cases[] = {
        { u"16777217", 16777216.0f },
        { u"0.1", 0.1f },
        { u"9e9", 8999999488.0f },
        { u"3.4028235e38", std::numeric_limits<float>::max() },
        { u"1e-45", std::numeric_limits<float>::denorm_min() },
        // Just above the midpoint between 1 and the next single; read through a double it would
        // land on the midpoint and go down to 1.
        { u"1.0000000596046447753906250000000001", 1.00000012f },
    };
    // Equal bits demand the very same single, with no tolerance. The result is dereferenced
    // unchecked, so a row here must hold a text that SingleValue accepts.
    for (const Case& c : cases)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*SingleValue(c.text, u'.')),
            std::bit_cast<std::uint32_t>(c.value))
            << Utf8(c.text);
}

// Zero and minus zero compare equal, so the sign has to be read with signbit. It must survive
// underflow too, as -1e-99999 shows; CountText, in contrast, writes both zeros as "0".
TEST(SingleValue, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(*SingleValue(u"-0", u'.')));
    EXPECT_TRUE(std::signbit(*SingleValue(u"-1e-99999", u'.')));
    EXPECT_FALSE(std::signbit(*SingleValue(u"0", u'.')));
}

struct CountCase
{
    std::u16string text;
    char16_t separator;
    std::u16string count;
};

// The value is made a single, cut toward zero, and written plainly up to seven digits; beyond that
// it takes the exponent form with at most seven significant digits and no trailing zeros. 12345675
// and 12345685 are both exact singles halfway between two seven-digit forms, and both end at the
// even 1.234568E+07. The separator given for reading is also the one written.
TEST(CountText, TruncatesAndWritesTheFieldForm)
{
    const CountCase cases[] = {
        { u"1.9", u'.', u"1" },
        { u"-1.9", u'.', u"-1" },
        { u" +42 ", u'.', u"42" },
        { u"9000000", u'.', u"9000000" },
        { u"9999999.4", u'.', u"9999999" },
        // Rounded to a single before the truncation: the nearest single is 10 000 000.
        { u"9999999.9", u'.', u"1E+07" },
        { u"-9999999", u'.', u"-9999999" },
        { u"1e7", u'.', u"1E+07" },
        { u"9e9", u'.', u"9E+09" },
        { u"1.5e7", u'.', u"1.5E+07" },
        { u"-1.5e7", u'.', u"-1.5E+07" },
        { u"1,5e7", u',', u"1,5E+07" },
        { u"3e38", u'.', u"3E+38" },
        // Needs more than 7 digits: the exact value rounded, halves to even.
        { u"16777217", u'.', u"1.677722E+07" },
        { u"12345675", u'.', u"1.234568E+07" },
        { u"12345685", u'.', u"1.234568E+07" },
        { u"99999999", u'.', u"1E+08" },
        // Zeros of either sign, whatever leads to them.
        { u"0.9", u'.', u"0" },
        { u"-.5", u'.', u"0" },
        { u"-0", u'.', u"0" },
        { u"-,5", u',', u"0" },
        { u"1e-99999", u'.', u"0" },
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(CountText(c.text, c.separator), c.count) << Utf8(c.text);
}

// A count text reads back as itself, so the field correction comes to rest.
TEST(CountText, IsItsOwnCountText)
{
    // These are forms that CountText itself writes, so its capital E, plus sign and two-digit
    // exponent must all be readable again.
    for (const char16_t* text :
        { u"1E+07", u"-1.5E+07", u"1.677722E+07", u"3E+38", u"-12", u"9999999" })
        EXPECT_EQ(CountText(text, u'.'), text);
    EXPECT_EQ(CountText(u"1,5E+07", u','), u"1,5E+07");
}

struct IntegerCase
{
    std::u16string text;
    char16_t separator;
    std::int32_t value;
};

// Rounding works on the decimal as written: 2.5000000001 gives 3, although its nearest single is
// 2.5 and would give 2. The exponent is applied first, so 25e-1 is the tie 2.5 and gives 2.
// Numbers outside the 32-bit range are held at its ends, not refused: 2147483647.5 would round to
// 2147483648 and stays at kMax.
TEST(IntegerValue, RoundsHalvesToEven)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const IntegerCase cases[] = {
        { u"2.5", u'.', 2 },
        { u"3.5", u'.', 4 },
        { u"-2.5", u'.', -2 },
        { u"-3.5", u'.', -4 },
        { u"0.5", u'.', 0 },
        { u"-0.5", u'.', 0 },
        { u"0.51", u'.', 1 },
        { u"2.5000000001", u'.', 3 },
        { u"1.9", u'.', 2 },
        { u"1,5", u',', 2 },
        { u"25e-1", u'.', 2 },
        { u"0.05e1", u'.', 0 },
        { u"0.04", u'.', 0 },
        { u"-5", u'.', -5 },
        { u"999", u'.', 999 },
        { u"  -007  ", u'.', -7 },
        { u"1e2", u'.', 100 },
        // The number itself, not its single value (16777216).
        { u"16777217", u'.', 16777217 },
        { u"2147483647", u'.', kMax },
        { u"2147483647.5", u'.', kMax },
        { u"-2147483648", u'.', kMin },
        { u"1e20", u'.', kMax },
        { u"-1e20", u'.', kMin },
    };
    // An empty optional compares unequal to any number, so a refused text fails its row without
    // being dereferenced.
    for (const IntegerCase& c : cases)
        EXPECT_EQ(IntegerValue(c.text, c.separator), c.value) << Utf8(c.text);
}

} // namespace
