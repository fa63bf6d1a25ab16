/*
 * Checks, down to single bytes, how text is loaded from a file and saved to one, with an in-memory
 * file system in place of the disk. The fixture bundles the fakes into the services that
 * LoadFromFile and SaveToFile receive. A test plants bytes or a failure in them, makes the call,
 * then compares the text, the recorded messages and sometimes the count of yields. Loading cuts
 * the bytes into lines and joins them again, so it does not exactly undo a save; the round trips
 * at the end pin down the differences.
 */
#include "core/CharacterFiles.h"

#include "platform/Cp1251.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {

const std::u16string kPath = u"data/simbols";

class CharacterFiles : public testing::Test
{
protected:
    MemoryFiles files;
    platform::Cp1251 codePage;
    RecordingMessages messages;
    CountingEventLoop events;
    // Declared after the four objects it is built from, because members are initialised in
    // declaration order.
    FileServices services { files, codePage, messages, events };

    std::u16string Load(std::uint8_t joinLines, bool* failed = nullptr)
    {
        return LoadFromFile(kPath, joinLines, services, failed);
    }
};

// --- Reading -------------------------------------------------------------------------------

struct LoadCase
{
    const char* name;
    std::string bytes;
    std::u16string joined; // JoinLines 1
    std::u16string concatenated; // JoinLines 0
};

class LoadCases : public CharacterFiles,
                  public testing::WithParamInterface<std::tuple<LoadCase, std::size_t>>
{ };

TEST_P(LoadCases, BothJoinModes)
{
    const auto& [c, chunk] = GetParam();
    files.files[kPath] = c.bytes;
    files.chunkLimit = chunk;
    // Starts as true, so that the check below proves a good load clears the flag and does not
    // merely leave it alone.
    bool failed = true;
    EXPECT_EQ(Load(1, &failed), c.joined);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Load(0), c.concatenated);
    EXPECT_TRUE(messages.shown.empty());
}

// With JoinLines 1 a CR LF goes in only when text already stands before it: the lines "", "", "a"
// load as "a", while "a", "", "b", "" keep both empty lines as breaks. A lone LF ends no line and
// stays in the text in both modes.
INSTANTIATE_TEST_SUITE_P(Files, LoadCases,
    testing::Combine(
        testing::Values(LoadCase { "Empty", "", u"", u"" },
            LoadCase { "OnlyCrLf", "\r\n", u"", u"" },
            LoadCase { "TwoLines", "a\r\nb\r\n", u"a\r\nb", u"ab" },
            LoadCase { "LeadingEmptyLinesVanish", "\r\n\r\na", u"a", u"a" },
            LoadCase { "LaterEmptyLinesSurvive", "a\r\n\r\nb\r\n\r\n", u"a\r\n\r\nb\r\n", u"ab" },
            LoadCase { "LoneCr", "a\rb", u"a\r\nb", u"ab" },
            LoadCase { "LoneLf", "a\nb", u"a\nb", u"a\nb" },
            LoadCase {
                "Cyrillic", "\xCF\xE0\xF0\xEE\xEB\xFC\r\n\xB8\xA8", u"Пароль\r\nёЁ", u"ПарольёЁ" }),
        // Whole-file reads, and reads that cut every line end apart.
        testing::Values(SIZE_MAX, 1, 2)),
    [](const auto& info) {
        // The chunk size is part of the name because each case runs once per size and test names
        // must differ, as in TwoLines_chunk1 and TwoLines_chunkAll.
        return std::string(std::get<0>(info.param).name) + "_chunk"
            + (std::get<1>(info.param) == SIZE_MAX ? std::string("All")
                                                   : std::to_string(std::get<1>(info.param)));
    });

TEST_F(CharacterFiles, NoFileGivesEmptyTextSilently)
{
    // A missing file is not a failure: the flag must end up false, no message appears and no line
    // is there to yield after.
    bool failed = true;
    EXPECT_EQ(Load(1, &failed), u"");
    EXPECT_FALSE(failed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(events.yields, 0);
}

TEST_F(CharacterFiles, LetsEventsRunAfterEachLine)
{
    files.files[kPath] = "a\r\n\r\nb\rc";
    Load(1);
    // The four lines are "a", "", "b" and "c": an empty line yields too, and so does the last one,
    // which has no line end.
    EXPECT_EQ(events.yields, 4);
}

TEST_F(CharacterFiles, ReadsInLargeBlocks)
{
    // CR as the last byte of the first 64 KiB block, its LF the first byte of the next.
    std::string line(65535, 'a');
    files.files[kPath] = line + "\r\nb";
    EXPECT_EQ(Load(0), std::u16string(line.size(), u'a') + u"b");
    EXPECT_EQ(Load(1), std::u16string(line.size(), u'a') + u"\r\nb");
    EXPECT_GE(files.smallestRequest, 4096u);
    // Both loads together may take six reads, three each: the full block, the two bytes left over
    // and the read that finds the end.
    EXPECT_LE(files.reads, 6u);
}

TEST_F(CharacterFiles, OpenFailureIsShownAndGivesEmptyText)
{
    // The file has to exist here, since a missing one would load silently as empty text.
    files.files[kPath] = "abc\r\n";
    files.failOpen.insert(kPath);
    bool failed = false;
    EXPECT_EQ(Load(1, &failed), u"");
    EXPECT_TRUE(failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text, u"Не удалось прочитать файл «" + kPath + u"»:\nPermission denied");
    EXPECT_EQ(messages.shown[0].title, u"Error");
}

struct ReadFailureCase
{
    const char* name;
    std::size_t failAfter;
    std::u16string joined;
};

class ReadFailureCases : public CharacterFiles, public testing::WithParamInterface<ReadFailureCase>
{ };

TEST_P(ReadFailureCases, KeepsTheLinesReadAndShowsTheError)
{
    files.files[kPath] = "a\r\nb\r\ncd\r\n";
    // Reads of three bytes deliver "a" CR LF, then "b" CR LF. With failAfter 6 the next read
    // fails; with 7 a lone "c" still arrives before the failure.
    files.chunkLimit = 3;
    files.failReadAfter[kPath] = GetParam().failAfter;
    bool failed = false;
    EXPECT_EQ(Load(1, &failed), GetParam().joined);
    EXPECT_TRUE(failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text, u"Не удалось прочитать файл «" + kPath + u"»:\nInput/output error");
    EXPECT_EQ(messages.shown[0].title, u"Error");
}

INSTANTIATE_TEST_SUITE_P(Files, ReadFailureCases,
    testing::Values(ReadFailureCase { "AtOnce", 0, u"" },
        ReadFailureCase { "AfterWholeLines", 6, u"a\r\nb" },
        // "c" has no line end yet when the read fails: it was never read as a line.
        ReadFailureCase { "InsideALine", 7, u"a\r\nb" }),
    [](const auto& info) { return info.param.name; });

// --- Writing -------------------------------------------------------------------------------

struct SaveCase
{
    const char* name;
    std::u16string text;
    std::string bytes;
};

class SaveCases : public CharacterFiles, public testing::WithParamInterface<SaveCase>
{ };

TEST_P(SaveCases, WritesTextThenCrLf)
{
    // Longer than any text saved below, so a save that left the old tail in place would show.
    files.files[kPath] = "old content that is longer\r\n";
    EXPECT_TRUE(SaveToFile(GetParam().text, kPath, services));
    EXPECT_EQ(files.files[kPath], GetParam().bytes);
    EXPECT_TRUE(messages.shown.empty());
}

// The closing CR LF is added whatever the text ends with: "z" CR is stored as "z" CR CR LF, and
// empty text as a bare CR LF.
INSTANTIATE_TEST_SUITE_P(Files, SaveCases,
    testing::Values(SaveCase { "ThreeChars", u"abc", "abc\r\n" }, SaveCase { "Empty", u"", "\r\n" },
        SaveCase { "LineBreaksAsTheyStand", u"x\r\ny\nz\r", "x\r\ny\nz\r\r\n" },
        SaveCase { "Cyrillic", u"Пароль№", "\xCF\xE0\xF0\xEE\xEB\xFC\xB9\r\n" },
        SaveCase { "UnrepresentableBecomesQuestionMark", u"a\u2713b", "a?b\r\n" }),
    [](const auto& info) { return info.param.name; });

TEST_F(CharacterFiles, FailedSaveKeepsOldContentAndIsShown)
{
    files.files[kPath] = "old\r\n";
    files.failWrite.insert(kPath);
    EXPECT_FALSE(SaveToFile(u"new", kPath, services));
    EXPECT_EQ(files.files[kPath], "old\r\n");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
        u"Не удалось записать файл «" + kPath + u"»:\nNo space left on device");
    EXPECT_EQ(messages.shown[0].title, u"Error");
}

// --- Save then load ------------------------------------------------------------------------

struct RoundTripCase
{
    const char* name;
    std::u16string saved;
    std::u16string loaded; // JoinLines 1
};

class RoundTripCases : public CharacterFiles, public testing::WithParamInterface<RoundTripCase>
{ };

TEST_P(RoundTripCases, SaveThenLoadJoined)
{
    ASSERT_TRUE(SaveToFile(GetParam().saved, kPath, services));
    EXPECT_EQ(Load(1), GetParam().loaded);
}

// The CR LF that a save adds only ends the last line, so a break at the end of the text survives
// as an empty last line. A break at the start becomes an empty first line, which the joined load
// drops.
INSTANTIATE_TEST_SUITE_P(Files, RoundTripCases,
    testing::Values(RoundTripCase { "TrailingBreakSurvives", u"x\r\ny\r\n", u"x\r\ny\r\n" },
        RoundTripCase { "Cyrillic", u"абв\r\nГДЕ", u"абв\r\nГДЕ" },
        RoundTripCase { "LeadingBreakIsLost", u"\r\nx", u"x" },
        RoundTripCase { "LoneCrComesBackAsCrLf", u"a\rb", u"a\r\nb" }),
    [](const auto& info) { return info.param.name; });

} // namespace
