/*
 * Exercises QtFiles against a real temporary directory: whole-file replacement, opening and
 * chunked reading, telling ordinary files from other entries, and choosing the data directory. The
 * base fixture owns the directory and offers helpers that write and read through QFile, so that
 * the state before and after a call is judged apart from the class under test. A derived fixture
 * points XDG_CONFIG_HOME at a second temporary directory for the tests where the program directory
 * cannot be used. The last test sends a large text through SaveToFile and LoadFromFile on top of
 * the same object.
 */
#include "qt/QtFiles.h"
#include "qt/Text.h"

#include "core/CharacterFiles.h"
#include "platform/Cp1251.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PermissionBitsEnforced.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class QtFilesTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QtFiles files;

    std::u16string Path(const QString& name) const { return ToU16(dir.filePath(name)); }

    // A failed assertion in here returns from this helper only; the calling test goes on.
    static void Put(const std::u16string& path, const QByteArray& bytes)
    {
        QFile file(ToQString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker text keeps a file that cannot be opened distinct from an empty one.
    static QByteArray Get(const std::u16string& path)
    {
        QFile file(ToQString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Reads through OpenRead in pieces of at most chunk bytes until Read gives 0 for the end or a
    // negative count for an error. An error is recorded as a failure, and what was read so far is
    // returned.
    std::string ReadAll(const std::u16string& path, std::size_t chunk)
    {
        std::u16string error;
        auto input = files.OpenRead(path, error);
        EXPECT_TRUE(input) << ToQString(error).toStdString();
        if (!input)
            return {};
        std::string bytes(chunk, '\0');
        std::string all;
        for (;;) {
            std::ptrdiff_t count = input->Read(bytes.data(), bytes.size(), error);
            EXPECT_GE(count, 0);
            if (count <= 0)
                return all;
            all.append(bytes.data(), static_cast<std::size_t>(count));
        }
    }

    // Hidden and system entries are included, so a leftover temporary file with a leading dot, or
    // a broken link, would be listed too.
    QStringList Entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(QtFilesTest, WriteAllReplacesTheWholeContent)
{
    const auto path = Path("simbols");
    Put(path, "a much longer old content\r\n");
    std::string bytes;
    // Each byte value occurs once, among them NUL, CR, LF and 0x1A, so any text translation or
    // stop at a NUL would show. Read in sevens, the 256 bytes take 36 full pieces and one of 4.
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    std::u16string error;
    ASSERT_TRUE(files.WriteAll(path, bytes, error));
    EXPECT_EQ(ReadAll(path, 7), bytes);
    EXPECT_EQ(Entries(), QStringList { "simbols" }) << "no temporary file left behind";
}

TEST_F(QtFilesTest, WriteAllOverADirectoryFailsAndLeavesItAlone)
{
    const auto path = Path("simbols");
    // The inner directory makes the target non-empty, and finding it afterwards shows that the
    // failed save did not clear the target away.
    ASSERT_TRUE(QDir(dir.path()).mkpath("simbols/inner"));
    std::u16string error;
    EXPECT_FALSE(files.WriteAll(path, "abc\r\n", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(QDir(dir.filePath("simbols/inner")).exists());
    EXPECT_EQ(Entries(), QStringList { "simbols" });
}

// The temporary file's name is longer than the target's: a target name at the limit can only be
// replaced by writing to it directly, which WriteAll refuses to do, so the old content stays.
TEST_F(QtFilesTest, WriteAllNeverWritesTheTargetInPlace)
{
    // 250 one-byte characters still fit the usual limit of 255 bytes for a name, so Put can create
    // the file, but little room is left for a longer name beside it.
    const auto path = Path(QString(250, QChar('s')));
    Put(path, "old\r\n");
    std::u16string error;
    EXPECT_FALSE(files.WriteAll(path, "new\r\n", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get(path), "old\r\n");
}

TEST_F(QtFilesTest, WriteAllInAReadOnlyDirectoryKeepsTheOldContent)
{
    const PermissionBitsEnforced permissionBits;
    if (!permissionBits.Active())
        GTEST_SKIP() << "permission bits do not stop root that may not lower its capabilities";
    const auto path = Path("excluds");
    Put(path, "old\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    std::u16string error;
    const bool written = files.WriteAll(path, "new\r\n", error);
    // Write permission comes back before anything is checked, so that QTemporaryDir can delete the
    // file whatever the outcome.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Get(path), "old\r\n");
}

TEST_F(QtFilesTest, WriteAllIntoAMissingDirectoryFails)
{
    std::u16string error;
    EXPECT_FALSE(files.WriteAll(Path("missing/simbols"), "x\r\n", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(QtFilesTest, OpenReadOfAMissingFileFailsWithADescription)
{
    std::u16string error;
    EXPECT_EQ(files.OpenRead(Path("simbols"), error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(QtFilesTest, OnlyAnOrdinaryFileCounts)
{
    Put(Path("file"), "x");
    Put(Path("empty"), "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("directory"));
    ASSERT_TRUE(QFile::link(dir.filePath("file"), dir.filePath("link")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("broken")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0644), 0);

    // A link counts as what it points to: "link" leads to a file and passes, "broken" leads
    // nowhere and fails. An empty file is still ordinary.
    const std::pair<const char*, bool> cases[]
        = { { "file", true }, { "empty", true }, { "link", true }, { "directory", false },
              { "broken", false }, { "fifo", false }, { "missing", false } };
    for (const auto& [name, ordinary] : cases)
        EXPECT_EQ(files.IsOrdinaryFile(Path(name)), ordinary) << name;
}

TEST_F(QtFilesTest, DataDirectoryIsTheProgramDirectoryWhenWritable)
{
    EXPECT_EQ(QtFiles::DataDirectoryFor(dir.path()), dir.path());
}

class DataDirectoryFallback : public QtFilesTest
{
protected:
    // Read while the fixture is constructed, which is before SetUp replaces the variable. A null
    // array means it was not set at all, as opposed to set to nothing, and TearDown restores the
    // two cases differently.
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir config;

    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }
    void TearDown() override
    {
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void ExpectConfigDirectory(const QString& programDir)
    {
        const QString chosen = QtFiles::DataDirectoryFor(programDir);
        // The slash keeps a sibling whose name merely begins with the same characters from
        // matching, and demands a directory below the configured one rather than that one itself.
        EXPECT_TRUE(chosen.startsWith(config.path() + '/')) << chosen.toStdString();
        EXPECT_TRUE(QFileInfo(chosen).isDir()) << "created when missing";
    }
};

TEST_F(DataDirectoryFallback, UsedWhenTheProgramDirectoryIsNoDirectory)
{
    Put(Path("file"), "x");
    ExpectConfigDirectory(dir.filePath("missing"));
    ExpectConfigDirectory(dir.filePath("file"));
}

TEST_F(DataDirectoryFallback, UsedWhenTheProgramDirectoryIsReadOnly)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("bin"));
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("bin")).constData(), 0555), 0);
    // Open to whoever runs the check, which is nobody when the tests run as root.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // The check may run as another user, who must be able to create the chosen directory in here.
    ASSERT_EQ(chmod(QFile::encodeName(config.path()).constData(), 0777), 0);
    const bool ran = RunAsUnprivileged([&] { ExpectConfigDirectory(dir.filePath("bin")); });
    chmod(QFile::encodeName(dir.filePath("bin")).constData(), 0755);
    if (!ran)
        GTEST_SKIP() << "permission bits do not stop root that may not change its user";
}

// A few megabytes of lines of every length, so that line ends fall on and around the read
// blocks' boundaries, through the real files.
TEST_F(QtFilesTest, CharacterFilesSurviveSaveAndLoad)
{
    platform::Cp1251 codePage;
    CountingEventLoop events;
    RecordingMessages messages;
    FileServices services { files, codePage, messages, events };

    std::u16string text;
    const std::u16string alphabet = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяABC123!@#";
    // Lengths go up by one from 1. The loop ends after the line of 2447 characters, when the text
    // with its line ends holds 3,000,020.
    for (std::size_t length = 1; text.size() < 3'000'000; length = length % 5000 + 1) {
        if (!text.empty())
            text += u"\r\n";
        // Adding length shifts the start, so neighbouring lines begin with different characters
        // and a swapped or lost line would show.
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[(i + length) % alphabet.size()];
    }
    const auto path = Path("simbols");
    ASSERT_TRUE(SaveToFile(text, path, services));
    // Starts as true, so the check below passes only if LoadFromFile itself clears it.
    bool failed = true;
    EXPECT_EQ(LoadFromFile(path, 1, services, &failed), text);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
