// The pool in the form draws use: a large pool of few distinct characters as bytes and a palette,
// any other as UTF-16. Either way it holds what BuildPool gives, and a press draws from it the
// very passwords a draw from BuildPool's text would give.

#include "core/GeneratePassword.h"

#include "core/PassSettings.h"
#include "core/PasswordPool.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// length characters cycling through distinct code units from first, a CR LF after every 100.
std::u16string Cycle(std::size_t length, char16_t first, std::size_t distinct)
{
    std::u16string text;
    text.reserve(length);
    for (std::size_t i = 0; text.size() < length; ++i) {
        text.push_back(static_cast<char16_t>(first + i % distinct));
        if (i % 100 == 99)
            text += u"\r\n";
    }
    text.resize(length);
    return text;
}

struct PoolCase
{
    const char* name;
    std::u16string simbols;
    std::u16string excluds;
    bool narrow;
};

class CharacterPoolCases : public testing::TestWithParam<PoolCase>
{ };

constexpr std::size_t kLarge = CharacterPool::kLarge;

TEST_P(CharacterPoolCases, HoldsWhatBuildPoolGives)
{
    const auto& c = GetParam();
    const std::u16string expected = BuildPool(c.simbols, c.excluds);
    const CharacterPool pool(c.simbols, c.excluds);

    ASSERT_EQ(pool.Size(), expected.size());
    EXPECT_EQ(pool.Narrow() != nullptr, c.narrow);
    EXPECT_EQ(pool.Wide() != nullptr, !c.narrow && !expected.empty());
    std::u16string held(pool.Size(), u'\0');
    for (std::size_t i = 0; i < pool.Size(); ++i)
        held[i] = pool.At(i);
    EXPECT_TRUE(held == expected);
}

// Draws at scripted values, among them 0 (rejected) and the largest value below 1, against the
// plain definition on BuildPool's text: position round-half-even(r * n), 0 drawing again.
TEST_P(CharacterPoolCases, APressDrawsAsFromThePlainPool)
{
    const auto& c = GetParam();
    const std::u16string plain = BuildPool(c.simbols, c.excluds);
    if (plain.empty())
        GTEST_SKIP() << "nothing to draw";
    std::vector<float> values = { 0.0f, 0.99999994f, 0.5f };
    std::uint32_t state = 7;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1664525u + 1013904223u;
        values.push_back(static_cast<float>(state >> 8) / 16777216.0f);
    }
    std::u16string expected;
    const auto n = static_cast<double>(plain.size());
    for (float v : values) {
        const auto k = static_cast<std::size_t>(std::nearbyint(static_cast<double>(v) * n));
        if (k > 0)
            expected.push_back(plain[k - 1]);
    }

    PassSettings = PassSettingsRecord {};
    PassSettings.Simbols = c.simbols;
    PassSettings.Excluds = c.excluds;
    PassSettings.LenPass = static_cast<std::int32_t>(expected.size());
    RecordingMessages messages;
    FakeRandom random;
    random.values = values;
    FixedClock clock;
    GeneratorServices services { messages, random, clock, {} };
    PassPool kept;
    EXPECT_TRUE(GeneratePassword(services, kept) == expected);
    EXPECT_EQ(random.next, values.size()) << "draws used";
    PassSettings = PassSettingsRecord {};
}

INSTANTIATE_TEST_SUITE_P(Pools, CharacterPoolCases,
    testing::Values(PoolCase { "SmallSetStaysWide", u"ab\r\ncd", u"c", false },
        PoolCase { "LargeSetOfPrintableAscii", Cycle(2 * kLarge, u'!', 94), u"", true },
        PoolCase { "LargeSetWithExcluded", Cycle(2 * kLarge, u'!', 94), u"0123456789", true },
        PoolCase { "Exactly256Distinct", Cycle(2 * kLarge, u'\uFF00', 256), u"", true },
        PoolCase { "LowestAndHighestUnits",
            std::u16string(kLarge, u'\0') + std::u16string(kLarge, u'\uFFFF'), u"", true },
        PoolCase { "257DistinctStayWide", Cycle(2 * kLarge, u'\u0400', 257), u"", false },
        PoolCase { "LargeSetFilteredSmallStaysWide", Cycle(2 * kLarge, u'a', 26),
            u"abcdefghijklmnopqrstuvwxy", false },
        PoolCase { "LargeSetAllExcluded", Cycle(2 * kLarge, u'a', 3), u"abc", false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
