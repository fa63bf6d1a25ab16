// The set files on Windows: wide paths, bytes as they are, a save that replaces the file it finds,
// and the folder the sets live in.

#include "qt/QtFiles.h"
#include "qt/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string ReadAll(QtFiles& files, const std::u16string& path)
{
    std::u16string error;
    auto file = files.OpenRead(path, error);
    if (!file)
        return "<unreadable: " + ToQString(error).toStdString() + ">";
    std::string bytes;
    char buffer[7]; // small, so that reads come in several chunks
    std::ptrdiff_t count;
    while ((count = file->Read(buffer, sizeof buffer, error)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(count));
    return count < 0 ? "<read failed>" : bytes;
}

class QtFilesWindows : public testing::Test
{
protected:
    QtFiles files;
    QTemporaryDir root;
    // A Cyrillic folder, as a Russian user's profile folder is: the ANSI path cannot name it
    // everywhere.
    QString dir = root.filePath(QStringLiteral("Пользователь ёжик"));
    std::u16string target = ToU16(dir + QStringLiteral("/simbols"));

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir)); }
};

TEST_F(QtFilesWindows, EverySaveReplacesTheLastOneByteForByte)
{
    // CR LF, a Ctrl+Z and Windows-1251 bytes, which a text-mode file would change.
    const std::string texts[] = { std::string("abc\r\n\x1a\xc0\xff\r\n", 10), "x", "" };
    for (const std::string& bytes : texts) {
        std::u16string error;
        ASSERT_TRUE(files.WriteAll(target, bytes, error)) << ToQString(error).toStdString();
        EXPECT_EQ(ReadAll(files, target), bytes);
        EXPECT_EQ(QFileInfo(ToQString(target)).size(), static_cast<qint64>(bytes.size()));
    }
    // No temporary file stays behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList { "simbols" });
}

TEST_F(QtFilesWindows, ASaveOverAFolderFailsAndLeavesIt)
{
    ASSERT_TRUE(QDir(dir).mkdir("simbols"));
    std::u16string error;
    EXPECT_FALSE(files.WriteAll(target, "abc", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(QFileInfo(ToQString(target)).isDir());
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(QtFilesWindows, FailuresComeWithTheSystemsDescription)
{
    std::u16string error;
    EXPECT_FALSE(files.WriteAll(ToU16(dir + "/missing/simbols"), "abc", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_EQ(files.OpenRead(ToU16(dir + "/excluds"), error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.back(), u'\n');
}

TEST_F(QtFilesWindows, OnlyAnOrdinaryFileCounts)
{
    ASSERT_TRUE(QDir(dir).mkdir("folder"));
    std::u16string error;
    ASSERT_TRUE(files.WriteAll(target, "abc", error));
    EXPECT_TRUE(files.IsOrdinaryFile(target));
    EXPECT_FALSE(files.IsOrdinaryFile(ToU16(dir + "/folder")));
    EXPECT_FALSE(files.IsOrdinaryFile(ToU16(dir + "/excluds")));
}

TEST_F(QtFilesWindows, TheSetsLiveBesideAProgramThatCanWriteItsFolder)
{
    EXPECT_EQ(QtFiles::DataDirectoryFor(dir), dir);
    EXPECT_EQ(QtFiles::ReadPathFor(dir, "simbols"), dir + "/simbols");
    // The probe that found the folder writable leaves nothing in it.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(QtFilesWindows, ElseInTheUsersApplicationData)
{
    const QString gone = dir + "/gone";
    const QString user = QtFiles::DataDirectoryFor(gone);
    EXPECT_NE(user, gone);
    EXPECT_TRUE(user.endsWith("/passgen")) << user.toStdString();
    EXPECT_TRUE(QFileInfo(user).isDir());
    // The program's own copy is read until the user has one.
    EXPECT_EQ(QtFiles::ReadPathFor(gone, "no-such-set"), gone + "/no-such-set");
}

} // namespace
