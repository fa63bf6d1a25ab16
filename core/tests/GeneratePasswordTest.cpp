/*
 * Checks password generation from the settings to the finished text: which characters form the
 * pool, how a random value picks a position, and what happens when there is nothing to draw. Tests
 * fill the global PassSettings, script the random values and call GeneratePassword, then look at
 * the password, the messages, the seeds and how many values were used. Expected results follow
 * from one rule: the value times the pool size, rounded half to even, is a position counted from
 * 1, and 0 draws again. The last part checks the resulting frequencies over a long password.
 */
#include "core/GeneratePassword.h"

#include "core/PassSettings.h"
#include "core/PasswordPool.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Generator : public testing::Test
{
protected:
    RecordingMessages messages;
    FakeRandom random;
    FixedClock clock;
    int settingsOpened = 0;
    // Taken inside the callback, since a count read after the call could not tell whether the
    // message came before the dialog or after it.
    std::size_t messagesWhenSettingsOpened = 0;
    GeneratorServices services { messages, random, clock, [this] {
                                    ++settingsOpened;
                                    messagesWhenSettingsOpened = messages.shown.size();
                                    // Plays a user who enters characters in the dialog, so that a
                                    // test can show the current call still returns empty text.
                                    PassSettings.Simbols = u"abc";
                                } };

    // PassSettings is global and outlives a test, so it is reset on both sides: no test sees the
    // sets of an earlier one or leaves its own behind.
    void SetUp() override { PassSettings = PassSettingsRecord {}; }
    void TearDown() override { PassSettings = PassSettingsRecord {}; }

    void Settings(std::u16string simbols, std::u16string excluds, std::int32_t length)
    {
        PassSettings.Simbols = std::move(simbols);
        PassSettings.Excluds = std::move(excluds);
        PassSettings.LenPass = length;
    }

    void ExpectNoSymbolsReported()
    {
        // A fatal check, because the lines below index the first message. It leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, u"Нет символов для генерации пароля");
        EXPECT_EQ(messages.shown[0].title, u"Генератор");
        EXPECT_EQ(settingsOpened, 1);
        EXPECT_EQ(messagesWhenSettingsOpened, 1u) << "the dialog opens after the message";
    }
};

// --- The pool ------------------------------------------------------------------------------

struct PoolCase
{
    const char* name;
    std::u16string simbols;
    std::u16string excluds;
    std::u16string pool;
};

class PoolCases : public Generator, public testing::WithParamInterface<PoolCase>
{ };

TEST_P(PoolCases, BuildPool)
{
    EXPECT_EQ(BuildPool(GetParam().simbols, GetParam().excluds), GetParam().pool);
}

// The draw reaches every pool position in order: value i/n picks position i, a value just short
// of 1 picks the last one.
TEST_P(PoolCases, GeneratorDrawsFromThePoolByPosition)
{
    const auto& c = GetParam();
    const auto n = static_cast<float>(c.pool.size());
    // The length equals the pool size, so one draw per position must spell out the pool itself.
    Settings(c.simbols, c.excluds, static_cast<std::int32_t>(c.pool.size()));
    // Starts at 1, since a value of 0 would be drawn again. For the pool "ac", n is 2 and the only
    // value here is 0.5: 0.5 * 2 = 1 picks "a".
    for (std::size_t i = 1; i < c.pool.size(); ++i)
        random.values.push_back(static_cast<float>(i) / n);
    // The product is n - 0.25, which rounds up to n. For "ac" that is 0.875 * 2 = 1.75, position
    // 2, "c".
    random.values.push_back((n - 0.25f) / n);
    EXPECT_EQ(GeneratePassword(services), c.pool);
    EXPECT_TRUE(messages.shown.empty());
}

// The last case passes explicit lengths because its text contains a NUL, where a plain literal
// would be cut short.
INSTANTIATE_TEST_SUITE_P(Generator, PoolCases,
    testing::Values(PoolCase { "ExcludedCharacterDropped", u"abc", u"b", u"ac" },
        PoolCase { "ExclusionIsCaseSensitive", u"aA", u"a", u"A" },
        PoolCase { "LineBreaksAndTabDropped", u"ab\r\nc\td", u"", u"abcd" },
        PoolCase { "DuplicatesStay", u"aab", u"", u"aab" },
        PoolCase { "EveryOccurrenceExcluded", u"abacada", u"a", u"bcd" },
        PoolCase { "ExcludedCharactersNotInSimbols", u"xyz", u"q\r\u0416", u"xyz" },
        PoolCase { "Cyrillic", u"пароль", u"оП", u"парль" },
        PoolCase { "HighestAndLowestCodeUnits", std::u16string(u"a\uFFFFb\0", 4), u"\uFFFF",
            std::u16string(u"ab\0", 3) }),
    [](const auto& info) { return info.param.name; });

// Lengths around the filter's 64-character blocks, against the plain definition.
TEST(BuildPool, LongSetsMatchAPlainFilter)
{
    // A fixed start gives the same texts in every run, so a failure can be repeated. The state
    // carries on from one length to the next, so the texts differ, and its unsigned overflow
    // simply wraps.
    std::uint32_t state = 12345;
    auto nextUnit = [&] {
        state = state * 1664525u + 1013904223u;
        // Mostly a small alphabet, so that characters repeat and many are excluded.
        return static_cast<char16_t>(
            (state >> 16) % 7 == 0 ? state >> 16 : u'0' + (state >> 16) % 40);
    };
    for (std::size_t length : { 63u, 64u, 65u, 127u, 128u, 129u, 1000u }) {
        std::u16string simbols, excluds;
        for (std::size_t i = 0; i < length; ++i)
            simbols.push_back(nextUnit());
        for (std::size_t i = 0; i < 15; ++i)
            excluds.push_back(nextUnit());
        // Planted so that every length has a TAB to drop, which the random units would seldom
        // supply.
        simbols[length / 2] = u'\t';
        std::u16string expected;
        for (char16_t c : simbols) {
            if (excluds.find(c) == std::u16string::npos && c != u'\t' && c != u'\n' && c != u'\r')
                expected.push_back(c);
        }
        EXPECT_EQ(BuildPool(simbols, excluds), expected) << "length " << length;
    }
}

// --- The draw ------------------------------------------------------------------------------

struct DrawCase
{
    const char* name;
    std::vector<float> values;
    std::u16string password;
};

class DrawCases : public Generator, public testing::WithParamInterface<DrawCase>
{ };

// Pool 'abcd': the product r * 4 is rounded half to even and 0 means draw again.
TEST_P(DrawCases, RoundsHalfToEvenAndRedrawsZero)
{
    Settings(u"abcd", u"", 1);
    // Each script holds exactly the values one character needs. 0.125 * 4 = 0.5 rounds to 0 and
    // takes a second value, while 0.375 * 4 = 1.5 and 0.625 * 4 = 2.5 both round to 2, "b".
    random.values = GetParam().values;
    EXPECT_EQ(GeneratePassword(services), GetParam().password);
    EXPECT_EQ(random.next, random.values.size()) << "draws used";
}

INSTANTIATE_TEST_SUITE_P(Generator, DrawCases,
    testing::Values(DrawCase { "Product0_5Redraws", { 0.125f, 0.25f }, u"a" },
        DrawCase { "Product1_5GivesPosition2", { 0.375f }, u"b" },
        DrawCase { "Product2_5GivesPosition2", { 0.625f }, u"b" },
        DrawCase { "Product3_5GivesPosition4", { 0.875f }, u"d" },
        DrawCase { "ZeroRedraws", { 0.0f, 0.0f, 0.5f }, u"b" },
        DrawCase { "JustAboveHalfGivesPosition1", { 0.12500001f }, u"a" },
        DrawCase { "LargestValueGivesLastPosition", { 0.99999994f }, u"d" }),
    [](const auto& info) { return info.param.name; });

TEST_F(Generator, SingleCharacterPoolFillsEveryPosition)
{
    Settings(u"x", u"", 6);
    // With n = 1 every value up to 0.5 is rejected.
    random.values = { 0.25f, 0.75f, 0.5f, 0.75f, 0.9f, 0.0f, 0.51f, 0.75f, 0.6f };
    EXPECT_EQ(GeneratePassword(services), u"xxxxxx");
    EXPECT_EQ(random.next, random.values.size());
}

TEST_F(Generator, ReseedsWithTimeOfDayAtEveryCall)
{
    Settings(u"ab", u"", 1);
    random.values = { 0.5f, 0.5f };
    GeneratePassword(services);
    // The last second of a day, 23:59:59. The second call must read the clock again and not reuse
    // the first seed.
    clock.now = 86399;
    GeneratePassword(services);
    EXPECT_EQ(random.seeds, (std::vector<std::int32_t> { 45296, 86399 }));
}

class NonPositiveLength : public Generator, public testing::WithParamInterface<std::int32_t>
{ };

TEST_P(NonPositiveLength, GivesEmptyTextSilentlyButReseeds)
{
    // The pool itself is fine, so the empty result can only come from the length.
    Settings(u"abc", u"", GetParam());
    EXPECT_EQ(GeneratePassword(services), u"");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(settingsOpened, 0);
    EXPECT_EQ(random.seeds, std::vector<std::int32_t> { clock.now });
}

INSTANTIATE_TEST_SUITE_P(Generator, NonPositiveLength, testing::Values(0, -1, INT32_MIN));

// --- Nothing to draw from ------------------------------------------------------------------

TEST_F(Generator, EmptySimbolsReportsOpensSettingsAndGivesEmptyText)
{
    Settings(u"", u"xyz", 6);
    // The dialog supplies symbols, yet nothing is generated on this path.
    EXPECT_EQ(GeneratePassword(services), u"");
    ExpectNoSymbolsReported();
    EXPECT_EQ(PassSettings.Simbols, u"abc");
    // The guard for empty Simbols acts before the generator is reseeded, unlike a length of 0 or
    // less, which still reseeds.
    EXPECT_TRUE(random.seeds.empty());
}

TEST_F(Generator, EmptySimbolsIsReportedWhateverTheLength)
{
    // Length 0 alone would be silent, so this fixes the order: empty Simbols is checked before the
    // length.
    Settings(u"", u"", 0);
    EXPECT_EQ(GeneratePassword(services), u"");
    ExpectNoSymbolsReported();
}

struct EmptyPoolCase
{
    const char* name;
    std::u16string simbols;
    std::u16string excluds;
};

class EmptyPoolCases : public Generator, public testing::WithParamInterface<EmptyPoolCase>
{ };

// Every draw would be rejected: instead of looping forever it is treated like empty Simbols.
TEST_P(EmptyPoolCases, ReportedLikeEmptySimbols)
{
    Settings(GetParam().simbols, GetParam().excluds, 6);
    EXPECT_EQ(GeneratePassword(services), u"");
    ExpectNoSymbolsReported();
    // No value may be used: the empty pool has to be noticed before the first draw.
    EXPECT_EQ(random.next, 0u);
}

TEST_P(EmptyPoolCases, SilentForNonPositiveLength)
{
    // Differs from empty Simbols at length 0, which is reported: here Simbols has text and only
    // the filter empties it, so with nothing to draw the call stays silent.
    Settings(GetParam().simbols, GetParam().excluds, 0);
    EXPECT_EQ(GeneratePassword(services), u"");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(settingsOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Generator, EmptyPoolCases,
    testing::Values(EmptyPoolCase { "AllExcluded", u"abca", u"cba" },
        EmptyPoolCase { "OnlyControlCharacters", u"\r\n\t\r\n", u"" }),
    [](const auto& info) { return info.param.name; });

// --- Distribution --------------------------------------------------------------------------

struct DistributionCase
{
    const char* name;
    std::u16string simbols;
    std::map<char16_t, double> probability;
};

class DistributionCases : public testing::TestWithParam<DistributionCase>
{ };

// Positions 1..n-1 weigh 2/(2n-1) each and the last one half that; chi-square against these
// weights at p = 0.001.
TEST_P(DistributionCases, MatchesTheDrawWeights)
{
    const auto& c = GetParam();
    // This suite does not use the Generator fixture, so it resets the global settings itself, here
    // and at its end.
    PassSettings = PassSettingsRecord {};
    PassSettings.Simbols = c.simbols;
    PassSettings.LenPass = 100000;
    RecordingMessages messages;
    FakeRandom random(20240601); // statistics, from a stream
    FixedClock clock;
    GeneratorServices services { messages, random, clock, {} };

    const std::u16string password = GeneratePassword(services);
    ASSERT_EQ(password.size(), 100000u);
    std::map<char16_t, double> observed;
    for (char16_t ch : password)
        observed[ch] += 1;

    // Sums (observed - expected)² / expected. For "ab" the expected counts are about 66667 and
    // 33333; 66800 and 33200 would give 0.27 + 0.53 = 0.8, far below the limit of 10.83.
    double chiSquare = 0;
    for (const auto& [ch, p] : c.probability) {
        const double expected = p * static_cast<double>(password.size());
        chiSquare += (observed[ch] - expected) * (observed[ch] - expected) / expected;
    }
    // Catches characters outside the expected set. One that never came up is already entered with
    // count 0 by the lookup above, and shows as a large chi-square instead.
    EXPECT_EQ(observed.size(), c.probability.size());
    // Indexed by the number of characters less one, so the table serves up to four; a case with
    // five needs another entry.
    const double critical[] = { 0, 10.83, 13.82, 16.27 }; // by degrees of freedom
    EXPECT_LT(chiSquare, critical[c.probability.size() - 1]);
    PassSettings = PassSettingsRecord {};
}

// For "aab" n is 3: the first two positions weigh 2/5 each and the last 1/5, so "a" gets 4/5.
INSTANTIATE_TEST_SUITE_P(Generator, DistributionCases,
    testing::Values(
        DistributionCase { "TwoCharacters", u"ab", { { u'a', 2.0 / 3 }, { u'b', 1.0 / 3 } } },
        DistributionCase {
            "DuplicateCountsTwice", u"aab", { { u'a', 4.0 / 5 }, { u'b', 1.0 / 5 } } },
        DistributionCase { "FourCharacters", u"abcd",
            { { u'a', 2.0 / 7 }, { u'b', 2.0 / 7 }, { u'c', 2.0 / 7 }, { u'd', 1.0 / 7 } } }),
    [](const auto& info) { return info.param.name; });

} // namespace
