/*
 * Drives RunCommandLine through in-memory fakes of the files, random source, clock, locale and
 * both output streams. A test fills the fake files with raw Windows-1251 bytes and calls Run,
 * which parses the arguments and executes them in one step, then compares the exit code and what
 * the streams recorded. The parameterised test sends a table of unusable character sets down the
 * same path.
 */
#include "cli/RunCommandLine.h"

#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "platform/Utf8.h"
#include "tests/support/FakePlatform.h"
#include "windows/StrengthText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A standard stream: keeps what it is given, until its reader goes away or it fails.
class RecordingOutput final : public TextOutput
{
public:
    std::string text;
    std::size_t closeAfter = SIZE_MAX; // calls that are written before the reader goes away
    bool fail = false;
    std::size_t calls = 0;

    Result Write(std::string_view bytes) override
    {
        // Counted before either check, so refused calls count too: with closeAfter at 1 the first
        // call is written, the second returns Closed and calls stands at 2.
        ++calls;
        if (fail)
            return Result::Failed;
        if (calls > closeAfter)
            return Result::Closed;
        text += bytes;
        return Result::Written;
    }
    std::string ErrorText() const override { return "No space left on device"; }
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // After the loop, start is one past the last LF. "a\nb\n" gives two lines and start 4, the
    // size; "a\nb" gives only "a", and start 2 against size 3 fails the check below.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line has no LF";
    return lines;
}

class RunCommandLineTest : public testing::Test
{
protected:
    MemoryFiles files;
    platform::Cp1251 codePage;
    FakeRandom random { 2024 };
    FixedClock clock;
    FixedLocale numbers { u',' };
    RecordingOutput out;
    RecordingOutput err;
    // Members are built in the order they are declared, so this one has to stay below those it is
    // made from.
    CommandLineServices services { files, codePage, random, clock, numbers, out, err };

    int Run(std::vector<std::string_view> arguments)
    {
        return RunCommandLine(ParseCommandLine(arguments), services);
    }
};

TEST_F(RunCommandLineTest, PrintsTheCountOfPasswordsOfTheLengthFromThePool)
{
    files.files[u"data/simbols"] = "ab\r\ncd\tZ\r\n";
    files.files[u"data/excluds"] = "Z\r\n";
    ASSERT_EQ(Run({ "-n", "40", "-l", "17" }), kExitDone);
    const std::vector<std::string> lines = Lines(out.text);
    ASSERT_EQ(lines.size(), 40u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 17u);
        EXPECT_EQ(line.find_first_not_of("abcd"), std::string::npos) << line;
    }
    EXPECT_EQ(err.text, "");
    EXPECT_TRUE(files.writes.empty());
}

TEST_F(RunCommandLineTest, DrawsAsTheWindowsGeneratorFromTheSameSource)
{
    files.files[u"data/simbols"] = "aab\xC6\xB8"; // Cyrillic Ж and ё in Windows-1251
    ASSERT_EQ(Run({ "--count=300", "--length=9" }), kExitDone);

    // Same seed and a fresh clock, so both sides begin in the same state. GeneratePassword reseeds
    // once per password, and the 300 calls hold the command line to that.
    FakeRandom same { 2024 };
    FixedClock sameClock;
    RecordingMessages messages;
    GeneratorServices window { messages, same, sameClock, {} };
    // The record is process-wide, so the fields GeneratePassword reads are set here, whatever an
    // earlier test left. The repeated a stays in the pool twice, taking two of five places.
    PassSettings.Simbols = u"aabЖё";
    PassSettings.Excluds.clear();
    PassSettings.LenPass = 9;
    std::string expected;
    for (int i = 0; i < 300; ++i)
        expected += platform::Utf8(GeneratePassword(window)) + "\n";
    EXPECT_EQ(out.text, expected);
    EXPECT_EQ(random.seeds, same.seeds);
}

TEST_F(RunCommandLineTest, ReadsWhereTheWindowReads)
{
    // An installed copy before the user has a set of their own: the shipped default set.
    files.readPaths[u"simbols"] = u"share/simbols";
    files.files[u"share/simbols"] = "q";
    files.files[u"data/simbols"] = "never read";
    ASSERT_EQ(Run({ "-l", "3" }), kExitDone);
    // A pool of one character makes the output known whatever is drawn; without a count, one
    // password is printed.
    EXPECT_EQ(out.text, "qqq\n");
    EXPECT_TRUE(files.writes.empty());
}

TEST_F(RunCommandLineTest, StrengthGoesToStandardErrorAsTheTooltipSaysIt)
{
    files.files[u"data/simbols"] = "abcdefghij0123456789";
    files.files[u"data/excluds"] = "0";
    ASSERT_EQ(Run({ "--strength", "-l", "12" }), kExitDone);
    // The set has 20 characters and loses 0, hence the 19 looked for below. That literal search
    // pins the wording itself, which a comparison with StrengthText's own result cannot.
    const std::u16string tip
        = StrengthText(MeasureStrength(u"abcdefghij0123456789", u"0", 12), u',');
    EXPECT_EQ(err.text, platform::Utf8(tip) + "\n");
    EXPECT_NE(err.text.find("бита (в наборе 19 символов)"), std::string::npos) << err.text;
    EXPECT_EQ(Lines(out.text).size(), 1u);
}

struct Refusal
{
    const char* name;
    std::vector<std::pair<std::u16string, std::string>> files;
    std::u16string failingRead;
    const char* message;
};

class RunCommandLineRefusalTest : public RunCommandLineTest,
                                  public testing::WithParamInterface<Refusal>
{ };

TEST_P(RunCommandLineRefusalTest, NamesTheFileAndPrintsNothing)
{
    for (const auto& [path, bytes] : GetParam().files)
        files.files[path] = bytes;
    if (!GetParam().failingRead.empty())
        files.failReadAfter[GetParam().failingRead] = 2;
    EXPECT_EQ(Run({ "-n", "3" }), kExitNoPasswords);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(err.text, std::string("passgen: ") + GetParam().message + "\n");
    EXPECT_TRUE(files.writes.empty());
}

// In empty_simbols two bare line ends count as an empty file, while all_excluded has characters
// and loses them all: a and b to the other file, TAB, CR and LF to the filter.
const Refusal kRefusals[] = {
    { "no_simbols_file", {}, {}, "Нет символов для генерации пароля: файла «data/simbols» нет" },
    { "empty_simbols", { { u"data/simbols", "\r\n\r\n" } }, {},
        "Нет символов для генерации пароля: файл «data/simbols» пуст" },
    { "all_excluded", { { u"data/simbols", "ab\r\n\t" }, { u"data/excluds", "ba" } }, {},
        "Нет символов для генерации пароля: все символы файла «data/simbols» исключены файлом "
        "«data/excluds»" },
    { "simbols_unreadable", { { u"data/simbols", "abcdef" } }, u"data/simbols",
        "Не удалось прочитать файл «data/simbols»: Input/output error" },
    // The rest of the excluded set might have kept characters out.
    { "excluds_unreadable", { { u"data/simbols", "abcdef" }, { u"data/excluds", "abc" } },
        u"data/excluds", "Не удалось прочитать файл «data/excluds»: Input/output error" },
};

INSTANTIATE_TEST_SUITE_P(Sets, RunCommandLineRefusalTest, testing::ValuesIn(kRefusals),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(RunCommandLineTest, AGoneReaderEndsTheOutputQuietly)
{
    files.files[u"data/simbols"] = "x";
    out.closeAfter = 1;
    std::size_t draws = 0;
    random.onNext = [&] { ++draws; };
    ASSERT_EQ(Run({ "-n", "1000000", "-l", "999" }), kExitDone);
    // The first call is written and the second learns that the reader is gone; a third would mean
    // the run went on.
    EXPECT_EQ(out.calls, 2u);
    EXPECT_EQ(err.text, "");
    // Two chunks drawn, not a gigabyte for no one: the draws stop with the output.
    EXPECT_LT(draws, 1000000u);
    // A line takes 1000 bytes with its LF, so the one chunk written stays under a million bytes;
    // Lines also checks that it ends on a whole line.
    EXPECT_LT(Lines(out.text).size(), 1000u);
}

TEST_F(RunCommandLineTest, AFailedWriteIsTold)
{
    files.files[u"data/simbols"] = "x";
    out.fail = true;
    EXPECT_EQ(Run({ "-n", "2" }), kExitNoPasswords);
    EXPECT_EQ(
        err.text, "passgen: не удалось записать стандартный вывод: No space left on device\n");
}

TEST_F(RunCommandLineTest, HelpVersionAndUsageErrors)
{
    EXPECT_EQ(Run({ "--help" }), kExitDone);
    EXPECT_EQ(out.text, UsageText());
    out.text.clear();
    EXPECT_EQ(Run({ "--version" }), kExitDone);
    EXPECT_EQ(out.text, VersionText());
    out.text.clear();
    EXPECT_EQ(err.text, "");
    EXPECT_EQ(Run({ "-n", "0" }), kExitUsage);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(err.text,
        "passgen: неверное число паролей «0»: нужно целое от 1 до 1000000 (справка: passgen "
        "--help)\n");
    // Nothing is read for a refusal of the arguments.
    EXPECT_EQ(files.reads, 0u);
}

} // namespace
