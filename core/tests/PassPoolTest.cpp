// The pool shared by the passes of one Generate press: the same passwords as a pool built at
// every pass, and a fresh pool after the guard's settings dialog.

#include "core/GeneratePassword.h"

#include "core/PassSettings.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class PassPoolTest : public testing::Test
{
protected:
    RecordingMessages messages;
    FakeRandom random;
    FixedClock clock;
    std::function<void()> dialog; // what the user stores in the guard's settings dialog
    GeneratorServices services { messages, random, clock, [this] {
                                    if (dialog)
                                        dialog();
                                } };

    void SetUp() override { PassSettings = PassSettingsRecord {}; }
    void TearDown() override { PassSettings = PassSettingsRecord {}; }

    std::vector<std::u16string> Press(int passes, bool sharedPool)
    {
        std::vector<std::u16string> passwords;
        PassPool pool;
        for (int i = 0; i < passes; ++i)
            passwords.push_back(
                sharedPool ? GeneratePassword(services, pool) : GeneratePassword(services));
        return passwords;
    }
};

TEST_F(PassPoolTest, DrawsAndReseedsAsAPoolBuiltAtEveryPass)
{
    PassSettings.Simbols = u"ab\r\ncd\teфa";
    PassSettings.Excluds = u"c";
    PassSettings.LenPass = 4;
    const std::vector<float> script = { 0.05f, 0.2f, 0.99f, 0.5f, 0.31f, 0.77f, 0.0f, 0.64f, 0.12f,
        0.9f, 0.45f, 0.58f, 0.83f, 0.27f, 0.69f, 0.36f, 0.95f, 0.08f };

    random.values = script;
    const auto everyPass = Press(3, false);
    const auto everyPassSeeds = random.seeds;
    random = FakeRandom {};
    random.values = script;
    const auto shared = Press(3, true);

    EXPECT_EQ(shared, everyPass);
    EXPECT_EQ(random.seeds, everyPassSeeds) << "every pass still re-seeds";
    EXPECT_EQ(random.seeds.size(), 3u);
}

struct GuardCase
{
    const char* name;
    std::u16string simbols;
    std::u16string excluds;
    std::function<void()> dialog;
};

class GuardCases : public PassPoolTest, public testing::WithParamInterface<GuardCase>
{ };

// A pool kept across the guard would be the empty one it met: every pass would show it again.
TEST_P(GuardCases, SetsStoredByTheGuardServeTheFollowingPasses)
{
    PassSettings.Simbols = GetParam().simbols;
    PassSettings.Excluds = GetParam().excluds;
    PassSettings.LenPass = 2;
    dialog = GetParam().dialog;
    random.values = std::vector<float>(4, 0.9f);

    EXPECT_EQ(Press(3, true), (std::vector<std::u16string> { u"", u"zz", u"zz" }));
    EXPECT_EQ(messages.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Passes, GuardCases,
    testing::Values(GuardCase { "EmptySimbols", u"", u"", [] { PassSettings.Simbols = u"z"; } },
        GuardCase { "EverythingExcluded", u"z", u"z", [] { PassSettings.Excluds = u""; } },
        GuardCase { "OnlyLineBreaks", u"\r\n", u"", [] { PassSettings.Simbols = u"z\r\n"; } }),
    [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

} // namespace
