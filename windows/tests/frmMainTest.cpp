#include "windows/frmMain.h"

#include "core/PassSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Show(const std::u16string& s)
{
    return std::string(s.begin(), s.end());
}

// Files in memory under "data/"; a read can fail part way and a write can fail.
class MemoryFiles final : public platform::Files
{
public:
    std::map<std::u16string, std::string> files;
    std::map<std::u16string, std::size_t> failReadAfter; // bytes delivered before the failure
    std::set<std::u16string> failWrite;
    std::vector<std::u16string> writes; // every write attempted, in order

    std::u16string shippedSimbols; // where simbols is read from when set
    std::u16string DataDirectory() override { return u"data"; }
    std::u16string ReadPath(const std::u16string& name) override
    {
        return name == u"simbols" && !shippedSimbols.empty() ? shippedSimbols : WritePath(name);
    }
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override
    {
        return dir + u"/" + name;
    }
    bool IsOrdinaryFile(const std::u16string& path) override { return files.count(path) != 0; }

    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override
    {
        const auto it = files.find(path);
        if (it == files.end()) {
            error = u"No such file";
            return nullptr;
        }
        const auto fail = failReadAfter.find(path);
        return std::make_unique<Input>(
            it->second, fail == failReadAfter.end() ? SIZE_MAX : fail->second);
    }

    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override
    {
        writes.push_back(path);
        if (failWrite.count(path) != 0) {
            error = u"Disk full";
            return false;
        }
        files[path] = std::string(bytes);
        return true;
    }

private:
    class Input final : public platform::InputFile
    {
    public:
        Input(std::string bytes, std::size_t failAfter)
            : bytes_(std::move(bytes))
            , failAfter_(failAfter)
        { }

        std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
        {
            if (position_ >= failAfter_) {
                error = u"Input/output error";
                return -1;
            }
            const std::size_t count
                = std::min({ size, bytes_.size() - position_, failAfter_ - position_ });
            std::copy_n(bytes_.data() + position_, count, buffer);
            position_ += count;
            return static_cast<std::ptrdiff_t>(count);
        }

    private:
        std::string bytes_;
        std::size_t failAfter_;
        std::size_t position_ = 0;
    };
};

// One byte per code unit below 256; the tests use ASCII.
class Latin1 final : public platform::CodePage
{
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        std::u16string text;
        for (char c : bytes)
            text.push_back(static_cast<unsigned char>(c));
        return text;
    }
    std::string Encode(std::u16string_view text, std::size_t room) const override
    {
        std::string bytes;
        bytes.reserve(text.size() + room);
        for (char16_t c : text)
            bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
        return bytes;
    }
};

class RecordingMessages final : public platform::Messages
{
public:
    std::vector<std::pair<std::u16string, std::u16string>> shown;
    void Information(const std::u16string& text, const std::u16string& title) override
    {
        shown.emplace_back(text, title);
    }
};

class IdleEvents final : public platform::EventLoop
{
public:
    void Yield() override { }
};

class RecordingClipboard final : public platform::Clipboard
{
public:
    std::vector<std::u16string> calls;
    void Clear() override { calls.push_back(u"clear"); }
    void SetText(const std::u16string& text) override { calls.push_back(u"set:" + text); }
};

// 0.3 and 0.9 in turn: with the pool 'ab' every password is 'abab...'.
class AlternatingRandom final : public platform::RandomSource
{
public:
    void Reseed(std::int32_t) override { }
    float Next() override { return (next_++ % 2 == 0) ? 0.3f : 0.9f; }

private:
    unsigned next_ = 0;
};

class FixedClock final : public platform::Clock
{
public:
    std::int32_t TimeOfDay() override { return 45296; }
};

class CommaLocale final : public platform::LocaleNumbers
{
public:
    char16_t DecimalSeparator() const override { return u','; }
};

class FakeMainView final : public MainView
{
public:
    std::u16string pass;
    std::vector<std::u16string> items;
    int current = -1;
    std::u16string info;
    std::u16string infoTip;
    std::function<void()> closed; // the window's close notification

    std::u16string PassText() const override { return pass; }
    void SetPassText(const std::u16string& text) override { pass = text; }
    int ListCount() const override { return static_cast<int>(items.size()); }
    std::u16string ListItem(int index) const override
    {
        return items.at(static_cast<std::size_t>(index));
    }
    void ListAdd(const std::u16string& text) override { items.push_back(text); }
    void ListRemove(int index) override
    {
        items.erase(items.begin() + index);
        current = -1;
    }
    int ListIndex() const override { return current; }
    void SetInfo(const std::u16string& text) override { info = text; }
    void SetInfoTip(const std::u16string& text) override { infoTip = text; }
    void Close() override
    {
        if (closed)
            closed();
    }
};

class MainFixture : public testing::Test
{
protected:
    MainFixture()
        : form_(view_,
            MainServices { files_, codePage_, messages_, events_, clipboard_, random_, clock_,
                numbers_, [this] {
                    ++setupOpened_;
                    if (onSetup_)
                        onSetup_();
                } })
    {
        PassSettings = PassSettingsRecord {};
        view_.closed = [this] { form_.Form_Unload(); };
    }

    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (const std::u16string& item : view_.items)
            items.push_back(Show(item));
        return items;
    }

    MemoryFiles files_;
    Latin1 codePage_;
    RecordingMessages messages_;
    IdleEvents events_;
    RecordingClipboard clipboard_;
    AlternatingRandom random_;
    FixedClock clock_;
    CommaLocale numbers_;
    FakeMainView view_;
    int setupOpened_ = 0;
    std::function<void()> onSetup_;
    frmMain form_;
};

TEST_F(MainFixture, LoadWithNoFilesStartsEmptyWithTheStartCounts)
{
    PassSettings.LenPass = 20;
    PassSettings.NPass = 7;
    PassSettings.Simbols = u"stale";

    form_.Form_Load();

    EXPECT_TRUE(view_.info == u"Генерировать паролей: 1   Длина пароля: 6");
    EXPECT_TRUE(PassSettings.Simbols.empty());
    EXPECT_TRUE(PassSettings.Excluds.empty());
    EXPECT_EQ(PassSettings.LenPass, 6);
    EXPECT_EQ(PassSettings.NPass, 1);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MainFixture, LoadJoinsSimbolsLinesAndRunsExcludsLinesTogether)
{
    files_.files[u"data/simbols"] = "ab\r\ncd\r\n";
    files_.files[u"data/excluds"] = "x\r\ny\r\n";

    form_.Form_Load();

    EXPECT_EQ(Show(PassSettings.Simbols), "ab\r\ncd");
    EXPECT_EQ(Show(PassSettings.Excluds), "xy");
}

TEST_F(MainFixture, ASetReadFromAShippedCopyIsWrittenToTheUsersOwn)
{
    files_.shippedSimbols = u"share/simbols";
    files_.files[u"share/simbols"] = "abc\r\n";

    form_.Form_Load();
    EXPECT_EQ(Show(PassSettings.Simbols), "abc");
    form_.Form_Unload();

    EXPECT_EQ(files_.writes, (std::vector<std::u16string> { u"data/simbols", u"data/excluds" }));
    EXPECT_EQ(files_.files[u"share/simbols"], "abc\r\n");
    EXPECT_EQ(files_.files[u"data/simbols"], "abc\r\n");
}

// The tooltip follows every new info line, from the settings as they stand then.
TEST_F(MainFixture, InfoTipGivesTheStrengthOfTheCurrentSettings)
{
    files_.files[u"data/simbols"] = "abc\r\n";
    files_.files[u"data/excluds"] = "c\r\n";
    form_.Form_Load();
    EXPECT_TRUE(view_.infoTip == u"Стойкость пароля: 5,5 бита (в наборе 2 символа)");

    PassSettings.Excluds = u"abc";
    form_.ShowInfo(u"new line");
    EXPECT_TRUE(view_.info == u"new line");
    EXPECT_TRUE(
        view_.infoTip == u"Пароль не составить: в наборе нет ни одного разрешённого символа");
}

struct GenerateCase
{
    std::int32_t NPass;
    std::vector<std::string> items; // after one Generate, below the item 'old'
    std::string pass;
};

class Generate : public MainFixture, public testing::WithParamInterface<GenerateCase>
{ };

TEST_P(Generate, FillsTheBoxOrMovesEachPasswordIntoTheList)
{
    const GenerateCase& c = GetParam();
    form_.Form_Load();
    PassSettings.Simbols = u"ab";
    PassSettings.NPass = c.NPass;
    view_.items = { u"old" };

    form_.xpGenerate_Click();

    std::vector<std::string> expected { "old" };
    expected.insert(expected.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(Show(view_.pass), c.pass);
    EXPECT_TRUE(messages_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, Generate,
    testing::Values(GenerateCase { 3, { "ababab", "ababab", "ababab" }, "" },
        GenerateCase { 2, { "ababab", "ababab" }, "" }, GenerateCase { 1, {}, "ababab" },
        GenerateCase { 0, {}, "ababab" }, GenerateCase { -5, {}, "ababab" }));

TEST_F(MainFixture, GenerateEmptiesTheBoxEvenWhenNothingIsGenerated)
{
    form_.Form_Load();
    view_.pass = u"previous";

    form_.xpGenerate_Click();

    EXPECT_TRUE(view_.pass.empty());
    EXPECT_TRUE(view_.items.empty());
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].first == u"Нет символов для генерации пароля");
    EXPECT_TRUE(messages_.shown[0].second == u"Генератор");
    EXPECT_EQ(setupOpened_, 1);
}

// The guard's dialog closed with no usable set ends the press: 999 passes would otherwise show it
// 999 times, with no way out but to kill the program and lose the session's sets.
TEST_F(MainFixture, GuardShowsOncePerPressWhenTheSetStaysUnusable)
{
    const std::pair<std::u16string, std::u16string> unusable[]
        = { { u"", u"" }, { u"ab", u"ab" }, { u"\r\n\t", u"" } };
    for (const auto& [simbols, excluds] : unusable) {
        form_.Form_Load();
        PassSettings.NPass = 999;
        PassSettings.Simbols = simbols;
        PassSettings.Excluds = excluds;
        setupOpened_ = 0;
        messages_.shown.clear();
        onSetup_ = [] { PassSettings.NPass = 10; };

        form_.xpGenerate_Click();

        EXPECT_EQ(setupOpened_, 1) << Show(simbols);
        EXPECT_EQ(messages_.shown.size(), 1u) << Show(simbols);
        EXPECT_TRUE(view_.items.empty());
        EXPECT_TRUE(view_.pass.empty());
    }
}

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
    EXPECT_EQ(Items(), (std::vector<std::string> { "ab", "ab" }));
}

TEST_F(MainFixture, AddTwiceAfterOneGenerateAddsOnce)
{
    form_.Form_Load();
    PassSettings.Simbols = u"ab";

    form_.xpGenerate_Click();
    form_.xpAdd_Click();
    EXPECT_TRUE(view_.pass.empty());
    form_.xpAdd_Click();

    EXPECT_EQ(Items(), (std::vector<std::string> { "ababab" }));
    EXPECT_TRUE(view_.pass.empty());
}

TEST_F(MainFixture, DeleteRemovesOnlyTheCurrentItem)
{
    struct Case
    {
        std::vector<std::u16string> items;
        int current;
        std::vector<std::string> left;
    } const cases[] = {
        { { u"ab", u"cd", u"ef" }, 1, { "ab", "ef" } },
        { { u"ab", u"cd", u"ef" }, 0, { "cd", "ef" } },
        { { u"ab", u"cd" }, -1, { "ab", "cd" } },
        { {}, -1, {} },
    };
    for (const Case& c : cases) {
        view_.items = c.items;
        view_.current = c.current;
        form_.xpPDelete_Click();
        EXPECT_EQ(Items(), c.left) << c.current;
    }
}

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
            << Show(c.text);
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

TEST_F(MainFixture, UnloadWithoutLoadWritesNothing)
{
    files_.files[u"data/simbols"] = "keep\r\n";
    form_.Form_Unload();
    EXPECT_TRUE(files_.writes.empty());
}

TEST_F(MainFixture, AFailedSimbolsWriteStillWritesExcluds)
{
    form_.Form_Load();
    PassSettings.Excluds = u"x";
    files_.failWrite.insert(u"data/simbols");

    form_.Form_Unload();

    EXPECT_EQ(files_.writes, (std::vector<std::u16string> { u"data/simbols", u"data/excluds" }));
    EXPECT_EQ(files_.files[u"data/excluds"], "x\r\n");
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].second == u"Error");
}

struct PartialCase
{
    const char* name;
    std::function<void()> dialog; // what the user stored with OK before closing
    std::string simbolsFile; // after Unload
};

class PartialLoad : public MainFixture, public testing::WithParamInterface<PartialCase>
{ };

TEST_P(PartialLoad, TheUsersFileIsReplacedOnlyByAStoredNewSet)
{
    const std::string original = "ab\r\ncd\r\nef\r\n";
    files_.files[u"data/simbols"] = original;
    files_.files[u"data/excluds"] = "x\r\n";
    files_.failReadAfter[u"data/simbols"] = 6;

    form_.Form_Load();
    ASSERT_EQ(Show(PassSettings.Simbols), "ab");
    ASSERT_EQ(messages_.shown.size(), 1u);
    if (GetParam().dialog)
        GetParam().dialog();
    form_.Form_Unload();

    EXPECT_EQ(files_.files[u"data/simbols"], GetParam().simbolsFile);
    EXPECT_EQ(files_.files[u"data/excluds"], "x\r\n");
    EXPECT_NE(std::find(files_.writes.begin(), files_.writes.end(), u"data/excluds"),
        files_.writes.end());
}

INSTANTIATE_TEST_SUITE_P(Settings, PartialLoad,
    testing::Values(PartialCase { "Untouched", nullptr, "ab\r\ncd\r\nef\r\n" },
        PartialCase { "OkWithTheSameSet", [] { PassSettings.LenPass = 9; }, "ab\r\ncd\r\nef\r\n" },
        PartialCase { "OkWithANewSet", [] { PassSettings.Simbols = u"new"; }, "new\r\n" }),
    [](const testing::TestParamInfo<PartialCase>& info) { return std::string(info.param.name); });

} // namespace
