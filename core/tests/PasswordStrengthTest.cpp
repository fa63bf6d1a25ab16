/*
 * Checks MeasureStrength against results worked out by hand. A table of pools gives a set, its
 * exclusions and a length together with the expected bits and distinct count, and a separate test
 * takes pools with nothing left to draw. The two differ in Possible: a length of zero or less
 * still counts as possible with 0 bits, while an empty pool does not.
 */
#include "core/PasswordStrength.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StrengthCase
{
    const char* name;
    std::u16string simbols;
    std::u16string excluds;
    int lenPass;
    // Entropy of the whole password, the length times that of one draw: 'aab' at length 10 expects
    // 10 x 0.72193 = 7.2193.
    double bits;
    // Counted after the exclusions and without line breaks or tabs; the length plays no part, so
    // 'abc' at length 0 still expects 3.
    std::size_t distinct;
};

std::u16string Alphanumeric()
{
    std::u16string s;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        s += c;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        s += c;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        s += c;
    return s;
}

class StrengthTable : public testing::TestWithParam<StrengthCase>
{ };

TEST_P(StrengthTable, MatchesTheDrawDistribution)
{
    const StrengthCase& c = GetParam();
    const PasswordStrength s = MeasureStrength(c.simbols, c.excluds, c.lenPass);
    EXPECT_TRUE(s.Possible);
    // The table rounds its bits to four decimals, so an exact comparison would fail.
    EXPECT_NEAR(s.Bits, c.bits, 5e-4);
    EXPECT_EQ(s.Distinct, c.distinct);
}

// Hand-computed: 'ab' draws a with 2/3, b with 1/3; 62 distinct give 61 x 2/123 and 1/123;
// 'aab' gives a 4/5, b 1/5; 'ba' CR LF with 'b' excluded leaves the single 'a' (no choice).
INSTANTIATE_TEST_SUITE_P(Pools, StrengthTable,
    testing::Values(StrengthCase { "TwoLetters", u"ab", u"", 1, 0.9183, 2 },
        StrengthCase { "Alphanumeric", Alphanumeric(), u"", 6, 35.7039, 62 },
        StrengthCase { "Duplicates", u"aab", u"", 10, 7.2193, 2 },
        StrengthCase { "FilteredToOne", u"ba\r\n\t", u"b", 8, 0.0, 1 },
        StrengthCase { "NoLength", u"abc", u"", 0, 0.0, 3 },
        StrengthCase { "NegativeLength", u"abc", u"", -5, 0.0, 3 }),
    [](const testing::TestParamInfo<StrengthCase>& info) { return std::string(info.param.name); });

TEST(Strength, EmptyPoolIsImpossible)
{
    // Three ways to an empty pool: no characters given, all of them excluded (in another order),
    // and only line breaks and a tab. The length of 6 leaves the pool as the sole cause.
    for (const auto& [simbols, excluds] : { std::pair<std::u16string, std::u16string> { u"", u"" },
             { u"abc", u"cba" }, { u"\r\n\t", u"" } }) {
        const PasswordStrength s = MeasureStrength(simbols, excluds, 6);
        EXPECT_FALSE(s.Possible);
        EXPECT_EQ(s.Distinct, 0u);
    }
}

} // namespace
