/*
 * Calls frmMain's event methods directly and checks what reaches the fake view, files, messages
 * and clipboard. The form shares its settings with the dialog through the global PassSettings, so
 * tests write to that global where a user would, either between calls or from onSetup_, which runs
 * when the form opens the dialog. Form_Load overwrites the global, so a test that needs its own
 * sets stores them after loading. Loading also decides about saving: Form_Unload compares with
 * what was read and writes nothing if no load took place.
 */
#include "windows/frmMain.h"

#include "core/PassSettings.h"
#include "tests/support/FakeMainView.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TextPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Cycling lets a test draw any number of passwords from two values. The expected passwords have
// even lengths, so each one starts again at 0.3 and they all come out alike.
FakeRandom Alternating()
{
    FakeRandom random;
    random.values = { 0.3f, 0.9f };
    random.cycle = true;
    return random;
}

// Members are built in the order of declaration, so form_ must stay last: the fakes handed to it
// exist by then, and they outlive it on destruction.
class MainFixture : public testing::Test
{
protected:
    // The callback reads onSetup_ when the dialog is opened, not when the form is built, so a test
    // can set or replace it at any time.
    MainFixture()
        : form_(view_,
            MainServices { files_, codePage_, messages_, events_, clipboard_, random_, clock_,
                numbers_, [this] {
                    ++setupOpened_;
                    // Calling an empty std::function throws, and tests that only count openings
                    // leave it empty.
                    if (onSetup_)
                        onSetup_();
                } })
    {
        // The global outlives each fixture, so without this reset one test's sets and counts would
        // leak into the next.
        PassSettings = PassSettingsRecord {};
        view_.closed = [this] { form_.Form_Unload(); };
    }

    MemoryFiles files_;
    Latin1CodePage codePage_;
    RecordingMessages messages_;
    CountingEventLoop events_;
    RecordingClipboard clipboard_;
    FakeRandom random_ = Alternating(); // with the pool 'ab' every password is 'abab...'
    FixedClock clock_;
    FixedLocale numbers_ { u',' };
    FakeMainView view_;
    int setupOpened_ = 0;
    std::function<void()> onSetup_;
    frmMain form_;
};

// The stale values show that Load replaces the settings even when there is nothing to read, and
// that missing files are no reason for a message.
TEST_F(MainFixture, LoadWithNoFilesStartsEmptyWithTheStartCounts)
{
    PassSettings.LenPass = 20;
    PassSettings.NPass = 7;
    PassSettings.Simbols = u"stale";

    form_.Form_Load();

    EXPECT_EQ(view_.info, u"Генерировать паролей: 1   Длина пароля: 6");
    EXPECT_TRUE(PassSettings.Simbols.empty());
    EXPECT_TRUE(PassSettings.Excluds.empty());
    EXPECT_EQ(PassSettings.LenPass, 6);
    EXPECT_EQ(PassSettings.NPass, 1);
    EXPECT_TRUE(messages_.shown.empty());
}

// The two files are joined differently: lines of simbols keep a CR LF between them and lose the
// last one, while lines of excluds are run together, so "x" and "y" become "xy".
TEST_F(MainFixture, LoadJoinsSimbolsLinesAndRunsExcludsLinesTogether)
{
    files_.files[u"data/simbols"] = "ab\r\ncd\r\n";
    files_.files[u"data/excluds"] = "x\r\ny\r\n";

    form_.Form_Load();

    EXPECT_EQ(PassSettings.Simbols, u"ab\r\ncd");
    EXPECT_EQ(PassSettings.Excluds, u"xy");
}

// Neither file exists in data/ at the start, so closing writes both although the user changed
// nothing. The path a set was read from must not become the path it is written to.
TEST_F(MainFixture, ASetReadFromAShippedCopyIsWrittenToTheUsersOwn)
{
    files_.readPaths[u"simbols"] = u"share/simbols";
    files_.files[u"share/simbols"] = "abc\r\n";

    form_.Form_Load();
    EXPECT_EQ(PassSettings.Simbols, u"abc");
    form_.Form_Unload();

    EXPECT_EQ(files_.writes, (std::vector<std::u16string> { u"data/simbols", u"data/excluds" }));
    EXPECT_EQ(files_.files[u"share/simbols"], "abc\r\n");
    EXPECT_EQ(files_.files[u"data/simbols"], "abc\r\n");
}

// The tooltip follows every new info line, from the settings as they stand then.
TEST_F(MainFixture, InfoTipGivesTheStrengthOfTheCurrentSettings)
{
    files_.files[u"data/simbols"] = "abc\r\n";
    // Excluding c leaves a and b, hence the 2 symbols in the tooltip.
    files_.files[u"data/excluds"] = "c\r\n";
    form_.Form_Load();
    EXPECT_EQ(view_.infoTip, u"Стойкость пароля: 5,5 бита (в наборе 2 символа)");

    // The global is changed without a new Load, so the tooltip is right only if ShowInfo works the
    // strength out afresh.
    PassSettings.Excluds = u"abc";
    form_.ShowInfo(u"new line");
    EXPECT_EQ(view_.info, u"new line");
    EXPECT_EQ(view_.infoTip, u"Пароль не составить: в наборе нет ни одного разрешённого символа");
}

struct GenerateCase
{
    std::int32_t NPass;
    std::vector<std::u16string> items; // after one Generate, below the item 'old'
    std::u16string pass;
};

class Generate : public MainFixture, public testing::WithParamInterface<GenerateCase>
{ };

// With a count above 1 each password goes to the list and the box ends empty; with 1 or less a
// single password stays in the box, so 0 and -5 act like 1. The length is the 6 that Load sets.
TEST_P(Generate, FillsTheBoxOrMovesEachPasswordIntoTheList)
{
    const GenerateCase& c = GetParam();
    form_.Form_Load();
    PassSettings.Simbols = u"ab";
    PassSettings.NPass = c.NPass;
    // An item already present shows that new passwords are added below and do not replace the
    // list.
    view_.items = { u"old" };

    form_.xpGenerate_Click();

    std::vector<std::u16string> expected { u"old" };
    expected.insert(expected.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(view_.items, expected);
    EXPECT_EQ(view_.pass, c.pass);
    EXPECT_TRUE(messages_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, Generate,
    testing::Values(GenerateCase { 3, { u"ababab", u"ababab", u"ababab" }, u"" },
        GenerateCase { 2, { u"ababab", u"ababab" }, u"" }, GenerateCase { 1, {}, u"ababab" },
        GenerateCase { 0, {}, u"ababab" }, GenerateCase { -5, {}, u"ababab" }));

// With no files the set is empty, so the press leads to the message and the dialog. onSetup_ is
// not set here, so the set is still empty afterwards and the press ends without a password.
TEST_F(MainFixture, GenerateEmptiesTheBoxEvenWhenNothingIsGenerated)
{
    form_.Form_Load();
    view_.pass = u"previous";

    form_.xpGenerate_Click();

    EXPECT_TRUE(view_.pass.empty());
    EXPECT_TRUE(view_.items.empty());
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, u"Нет символов для генерации пароля");
    EXPECT_EQ(messages_.shown[0].title, u"Генератор");
    EXPECT_EQ(setupOpened_, 1);
}

// The guard's dialog closed with no usable set ends the press: 999 passes would otherwise show it
// 999 times, with no way out but to kill the program and lose the session's sets.
TEST_F(MainFixture, GuardShowsOncePerPressWhenTheSetStaysUnusable)
{
    // Three ways to have nothing to draw from: no symbols, every symbol excluded, and only line
    // breaks and a tab, which do not count as symbols.
    const std::pair<std::u16string, std::u16string> unusable[]
        = { { u"", u"" }, { u"ab", u"ab" }, { u"\r\n\t", u"" } };
    for (const auto& [simbols, excluds] : unusable) {
        // Loading in each round makes the form drop the pool it keeps between presses; the sets
        // are stored afterwards because Load would overwrite them.
        form_.Form_Load();
        PassSettings.NPass = 999;
        PassSettings.Simbols = simbols;
        PassSettings.Excluds = excluds;
        setupOpened_ = 0;
        messages_.shown.clear();
        // The dialog changes the count but leaves the sets unusable, so neither the old 999 nor
        // the new 10 may open it again.
        onSetup_ = [] { PassSettings.NPass = 10; };

        form_.xpGenerate_Click();

        EXPECT_EQ(setupOpened_, 1) << Utf8(simbols);
        EXPECT_EQ(messages_.shown.size(), 1u) << Utf8(simbols);
        EXPECT_TRUE(view_.items.empty());
        EXPECT_TRUE(view_.pass.empty());
    }
}

// The number of passes is fixed when the press starts, while symbols and length are read as the
// dialog leaves them. Of the 3 passes the first is spent on the guard, so two passwords follow,
// each 2 long. The count of 1 stored by the dialog neither shortens this press nor sends its
// passwords to the box.
TEST_F(MainFixture, SymbolsGivenByTheGuardServeTheRemainingPasses)
{
    form_.Form_Load();
    PassSettings.NPass = 3;
    onSetup_ = [] {
        PassSettings.Simbols = u"ab";
        PassSettings.LenPass = 2;
        PassSettings.NPass = 1;
    };

    form_.xpGenerate_Click();

    EXPECT_EQ(setupOpened_, 1);
    EXPECT_EQ(view_.items, (std::vector<std::u16string> { u"ab", u"ab" }));
}

// The pool is kept from press to press; what may change a set makes the next press draw from the
// new one: the settings dialog (its OK stores both sets) and a new Load.
TEST_F(MainFixture, APressAfterTheDialogOrALoadDrawsFromTheNewSets)
{
    files_.files[u"data/simbols"] = "ab";
    form_.Form_Load();
    form_.xpGenerate_Click();
    EXPECT_EQ(view_.pass, u"ababab");

    onSetup_ = [] { PassSettings.Simbols = u"xy"; };
    form_.xpSetup_Click();
    form_.xpGenerate_Click();
    EXPECT_EQ(view_.pass, u"xyxyxy");

    // Simbols is still "xy", so excluding x leaves y alone and every draw gives y.
    onSetup_ = [] { PassSettings.Excluds = u"x"; };
    form_.xpSetup_Click();
    form_.xpGenerate_Click();
    EXPECT_EQ(view_.pass, u"yyyyyy");

    files_.files[u"data/simbols"] = "pq";
    form_.Form_Load();
    form_.xpGenerate_Click();
    EXPECT_EQ(view_.pass, u"pqpqpq");
}

// Adding moves the password out of the box, so the second click finds the box empty and must not
// append a blank item.
TEST_F(MainFixture, AddTwiceAfterOneGenerateAddsOnce)
{
    form_.Form_Load();
    PassSettings.Simbols = u"ab";

    form_.xpGenerate_Click();
    form_.xpAdd_Click();
    EXPECT_TRUE(view_.pass.empty());
    form_.xpAdd_Click();

    EXPECT_EQ(view_.items, (std::vector<std::u16string> { u"ababab" }));
    EXPECT_TRUE(view_.pass.empty());
}

// -1 means that no item is current and must leave the list as it is, while 0 is the first item and
// has to be removed.
TEST_F(MainFixture, DeleteRemovesOnlyTheCurrentItem)
{
    struct Case
    {
        std::vector<std::u16string> items;
        int current;
        std::vector<std::u16string> left;
    } const cases[] = {
        { { u"ab", u"cd", u"ef" }, 1, { u"ab", u"ef" } },
        { { u"ab", u"cd", u"ef" }, 0, { u"cd", u"ef" } },
        { { u"ab", u"cd" }, -1, { u"ab", u"cd" } },
        { {}, -1, {} },
    };
    for (const Case& c : cases) {
        view_.items = c.items;
        view_.current = c.current;
        form_.xpPDelete_Click();
        EXPECT_EQ(view_.items, c.left) << c.current;
    }
}

// The recorded calls prove the order: the clipboard is cleared before the text is set. Two blanks
// follow the last item as well, and an empty list still sets an empty text after clearing.
TEST_F(MainFixture, CopyClearsThenPutsEachItemWithTwoBlanks)
{
    struct Case
    {
        std::vector<std::u16string> items;
        std::u16string text;
    } const cases[] = {
        { { u"ab", u"cd" }, u"set:ab  cd  " },
        { {}, u"set:" },
    };
    for (const Case& c : cases) {
        clipboard_.calls.clear();
        view_.items = c.items;
        form_.xpPCopy_Click();
        EXPECT_EQ(clipboard_.calls, (std::vector<std::u16string> { u"clear", c.text }))
            << Utf8(c.text);
    }
}

TEST_F(MainFixture, SetupOpensTheDialog)
{
    form_.Form_Load();
    form_.xpSetup_Click();
    EXPECT_EQ(setupOpened_, 1);
}

enum class CloseWay { CloseBox, Exit };

class Closing : public MainFixture, public testing::WithParamInterface<CloseWay>
{ };

// Both ways of closing must end in the same two writes. The text gets a closing CR LF in the file,
// which Load takes off again, so a set does not grow from one run to the next.
TEST_P(Closing, WritesSimbolsThenExcludsOnce)
{
    form_.Form_Load();
    PassSettings.Simbols = u"ab\r\ncd";
    PassSettings.Excluds = u"x";

    if (GetParam() == CloseWay::Exit)
        form_.xpExit_Click();
    else
        form_.Form_Unload();
    // A second close notification must not write again.
    form_.Form_Unload();

    EXPECT_EQ(files_.writes, (std::vector<std::u16string> { u"data/simbols", u"data/excluds" }));
    EXPECT_EQ(files_.files[u"data/simbols"], "ab\r\ncd\r\n");
    EXPECT_EQ(files_.files[u"data/excluds"], "x\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, testing::Values(CloseWay::CloseBox, CloseWay::Exit),
    [](const testing::TestParamInfo<CloseWay>& info) {
        return info.param == CloseWay::Exit ? "Exit" : "CloseBox";
    });

// The session's end asked first (and then cancelled by another program): the sets are written,
// the window runs on, and its close still writes what changed after.
TEST_F(MainFixture, ASaveBeforeACancelledSessionEndLeavesTheCloseItsWrite)
{
    form_.Form_Load();
    PassSettings.Simbols = u"ab";
    form_.SaveSets();
    EXPECT_EQ(files_.files[u"data/simbols"], "ab\r\n");

    // SaveSets counts as a new starting point for the comparison. Of the three writes in all, two
    // come from the first save, as neither file existed, and one from the close, which finds only
    // simbols changed. The SaveSets after the close adds nothing.
    PassSettings.Simbols = u"cd";
    form_.Form_Unload();
    form_.SaveSets();

    EXPECT_EQ(files_.files[u"data/simbols"], "cd\r\n");
    EXPECT_EQ(files_.writes,
        (std::vector<std::u16string> { u"data/simbols", u"data/excluds", u"data/simbols" }));
}

// The settings are empty here because nothing was read, so a write would replace the user's "keep"
// with an empty set.
TEST_F(MainFixture, UnloadWithoutLoadWritesNothing)
{
    files_.files[u"data/simbols"] = "keep\r\n";
    form_.Form_Unload();
    EXPECT_TRUE(files_.writes.empty());
}

// The fake lists attempted writes, failed ones included, so data/simbols appears although it was
// not stored. Form_Unload without an argument reports the failure with a plain message.
TEST_F(MainFixture, AFailedSimbolsWriteStillWritesExcluds)
{
    form_.Form_Load();
    PassSettings.Excluds = u"x";
    files_.failWrite.insert(u"data/simbols");

    form_.Form_Unload();

    EXPECT_EQ(files_.writes, (std::vector<std::u16string> { u"data/simbols", u"data/excluds" }));
    EXPECT_EQ(files_.files[u"data/excluds"], "x\r\n");
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].title, u"Error");
}

struct PartialCase
{
    const char* name;
    std::function<void()> dialog; // what the user stored with OK before closing
    std::string simbolsFile; // after Unload
};

class PartialLoad : public MainFixture, public testing::WithParamInterface<PartialCase>
{ };

// Reading stops after 6 bytes, which is "ab", CR LF and "cd". The second line has no end yet and
// is dropped, so the set in memory is just "ab". Writing that back would lose "cd" and "ef" from
// the file, so an unchanged set must leave the file alone; only a set that differs from the one
// read may replace it.
TEST_P(PartialLoad, TheUsersFileIsReplacedOnlyByAStoredNewSet)
{
    const std::string original = "ab\r\ncd\r\nef\r\n";
    files_.files[u"data/simbols"] = original;
    files_.files[u"data/excluds"] = "x\r\n";
    files_.failReadAfter[u"data/simbols"] = 6;

    form_.Form_Load();
    ASSERT_EQ(PassSettings.Simbols, u"ab");
    ASSERT_EQ(messages_.shown.size(), 1u);
    if (GetParam().dialog)
        GetParam().dialog();
    form_.Form_Unload();

    EXPECT_EQ(files_.files[u"data/simbols"], GetParam().simbolsFile);
    EXPECT_EQ(files_.files[u"data/excluds"], "x\r\n");
}

// OK alone is not a change: storing another length while the set stays "ab" keeps the three lines
// in the file.
INSTANTIATE_TEST_SUITE_P(Settings, PartialLoad,
    testing::Values(PartialCase { "Untouched", nullptr, "ab\r\ncd\r\nef\r\n" },
        PartialCase { "OkWithTheSameSet", [] { PassSettings.LenPass = 9; }, "ab\r\ncd\r\nef\r\n" },
        PartialCase { "OkWithANewSet", [] { PassSettings.Simbols = u"new"; }, "new\r\n" }),
    [](const testing::TestParamInfo<PartialCase>& info) { return std::string(info.param.name); });

TEST_F(MainFixture, LoadFirstClearsWhatKilledSavesLeftBesideBothFiles)
{
    form_.Form_Load();
    EXPECT_EQ(files_.cleaned, (std::vector<std::u16string> { u"data/simbols", u"data/excluds" }));
}

// --- Two copies open on one folder -------------------------------------------------------

// Both copies share the files; each holds the sets it read, as its own process would.
struct TwoCopiesCase
{
    const char* name;
    std::map<std::u16string, std::string> before; // the files at start
    std::u16string changedByA; // simbols as A stores it, empty: unchanged
    std::u16string changedByB;
    bool aClosesFirst;
    std::string after; // simbols at the end
    std::size_t writes; // by both copies together
};

class TwoCopies : public MainFixture, public testing::WithParamInterface<TwoCopiesCase>
{ };

// form_ is copy A and other is copy B. They share the files and messages, but here also the one
// global PassSettings, which two processes would each have for themselves, so the test has to swap
// its contents by hand.
TEST_P(TwoCopies, TheCopyThatChangedNothingUndoesNothing)
{
    const TwoCopiesCase& c = GetParam();
    files_.files = c.before;
    FakeMainView otherView;
    frmMain other(otherView,
        MainServices {
            files_, codePage_, messages_, events_, clipboard_, random_, clock_, numbers_, {} });
    form_.Form_Load();
    // Both copies load the same files, so this one record stands for what either of them read.
    const PassSettingsRecord read = PassSettings;
    other.Form_Load();

    // Puts back the sets as read before applying a copy's own change. Otherwise the change of the
    // copy closed first would still be in the global and the second copy would save it as its own.
    const auto close = [&](frmMain& copy, const std::u16string& change) {
        PassSettings = read;
        if (!change.empty())
            PassSettings.Simbols = change;
        copy.Form_Unload();
    };
    if (c.aClosesFirst) {
        close(form_, c.changedByA);
        close(other, c.changedByB);
    } else {
        close(other, c.changedByB);
        close(form_, c.changedByA);
    }
    EXPECT_EQ(files_.files[u"data/simbols"], c.after);
    EXPECT_EQ(files_.writes.size(), c.writes);
    EXPECT_TRUE(messages_.shown.empty());
}

const std::map<std::u16string, std::string> kBothFiles
    = { { u"data/simbols", "ab\r\n" }, { u"data/excluds", "x\r\n" } };
const std::map<std::u16string, std::string> kNoFiles;

// A copy writes a file if its set changed or the file does not exist. On a first run with A
// changed and closing first, A writes both files and B finds them there, which makes 2 writes. If
// B closes first it creates both, and A then writes simbols alone, which makes 3.
INSTANTIATE_TEST_SUITE_P(Orders, TwoCopies,
    testing::Values(
        TwoCopiesCase { "NeitherChangedWritesNothing", kBothFiles, u"", u"", true, "ab\r\n", 0 },
        TwoCopiesCase { "ChangedClosesFirst", kBothFiles, u"new", u"", true, "new\r\n", 1 },
        TwoCopiesCase { "ChangedClosesLast", kBothFiles, u"new", u"", false, "new\r\n", 1 },
        TwoCopiesCase {
            "BothChangedLastWins", kBothFiles, u"mine", u"theirs", true, "theirs\r\n", 2 },
        // A first run makes both files, unless the other copy has made them by then.
        TwoCopiesCase { "FirstRunChangedClosesFirst", kNoFiles, u"new", u"", true, "new\r\n", 2 },
        TwoCopiesCase { "FirstRunChangedClosesLast", kNoFiles, u"new", u"", false, "new\r\n", 3 }),
    [](const testing::TestParamInfo<TwoCopiesCase>& info) { return std::string(info.param.name); });

// --- A failed save at the user's close -----------------------------------------------------

TEST_F(MainFixture, AFailedSaveAtTheUsersCloseMayBeTriedAgain)
{
    form_.Form_Load();
    PassSettings.Simbols = u"new";
    files_.failWrite.insert(u"data/simbols");
    // The user frees space, then chooses «Повторить».
    messages_.retries = { true };
    // The failure is lifted while the question is on show, so the first attempt fails and the one
    // after the answer succeeds.
    messages_.onShow = [this](const RecordingMessages::Shown&) { files_.failWrite.clear(); };

    // The argument true stands for a close by the user, where a failed write may be put as a
    // question.
    form_.Form_Unload(true);

    ASSERT_EQ(messages_.asked.size(), 1u);
    EXPECT_EQ(messages_.asked[0].title, u"Error");
    const std::u16string& text = messages_.asked[0].text;
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the path and the reason.
    EXPECT_EQ(
        text.rfind(u"Не удалось записать файл «data/simbols»:\nNo space left on device", 0), 0u)
        << Utf8(text);
    EXPECT_NE(text.find(u"«Повторить»"), std::u16string::npos) << Utf8(text);
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(files_.files[u"data/simbols"], "new\r\n");
    // The failed file is tried again before the next one is touched, so simbols appears twice in a
    // row and excluds last.
    EXPECT_EQ(files_.writes,
        (std::vector<std::u16string> { u"data/simbols", u"data/simbols", u"data/excluds" }));
}

// Two answers to retry and one to give up make three questions. Giving up concerns that one file:
// excluds must still be written.
TEST_F(MainFixture, GivingUpTheRetryStillWritesTheOtherSet)
{
    form_.Form_Load();
    PassSettings.Simbols = u"new";
    PassSettings.Excluds = u"x";
    files_.failWrite.insert(u"data/simbols");
    messages_.retries = { true, true, false };

    form_.Form_Unload(true);

    EXPECT_EQ(messages_.asked.size(), 3u);
    // count looks without inserting, whereas operator[] would create the entry whose absence is
    // checked.
    EXPECT_EQ(files_.files.count(u"data/simbols"), 0u);
    EXPECT_EQ(files_.files[u"data/excluds"], "x\r\n");
}

// A signal or the session's end: the message, never a question that waits for an answer.
TEST_F(MainFixture, AFailedSaveAtTheSessionsEndIsOnlyReported)
{
    form_.Form_Load();
    PassSettings.Simbols = u"new";
    files_.failWrite.insert(u"data/simbols");
    // A retry answer stands ready, so a question asked by mistake would be answered at once and
    // show up in asked.
    messages_.retries = { true };

    form_.Form_Unload(false);

    EXPECT_TRUE(messages_.asked.empty());
    ASSERT_EQ(messages_.shown.size(), 1u);
    // This message offers no choice, so its text must not mention retrying.
    EXPECT_EQ(messages_.shown[0].text.find(u"Повторить"), std::u16string::npos);
}

} // namespace
