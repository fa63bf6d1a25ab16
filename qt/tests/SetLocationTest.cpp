// Where the sets are read and written, by the program's layout, and what a save may replace.

#include "qt/QtFiles.h"
#include "qt/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to live in the
// namespace of QString. When Qt is built without a namespace of its own, the macros leave it
// global.
QT_BEGIN_NAMESPACE
// Paths in failure messages as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Makes missing parent folders first and cuts an existing file to nothing. The result is true only
// if every byte was taken, and the file is closed on return, before the tested code looks at it.
bool Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

// A failed open gives a marker instead of an empty array, so a missing file can't pass for an
// empty one.
QByteArray Get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class SetLocation : public testing::Test
{
protected:
    // Read while the fixture is constructed, before SetUp changes the variable. Null means it was
    // not set at all.
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir root;
    // Must stay declared after root, whose path its initialiser uses. The folder itself is not
    // created here; Put makes it when a test needs a user's file.
    QString config = root.filePath("config");
    QString user; // the per-user folder

    void SetUp() override
    {
        // Has to come before the query below, which takes the per-user folder from this variable.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // A fatal failure here keeps the test body from running, so no test writes into the real
        // configuration of whoever runs it.
        ASSERT_TRUE(user.startsWith(config + '/'));
    }
    void TearDown() override
    {
        // An unset variable and an empty one both have length zero; only isNull tells them apart.
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // The layout an install makes under prefix: bin/ beside share/passgen/ with the default set.
    QString Install(const QString& prefix)
    {
        EXPECT_TRUE(QDir().mkpath(root.filePath(prefix + "/bin")));
        EXPECT_TRUE(Put(root.filePath(prefix + "/share/passgen/simbols"), "abc\r\n"));
        return root.filePath(prefix + "/bin");
    }
};

TEST_F(SetLocation, AWritablePortableCopyKeepsItsSetsBesideItself)
{
    const QString program = root.filePath("portable");
    ASSERT_TRUE(Put(program + "/simbols", "x\r\n"));
    // The user has a set as well, so the checks below show that the one beside the program wins.
    ASSERT_TRUE(Put(user + "/simbols", "user\r\n"));
    EXPECT_FALSE(QtFiles::IsInstalledCopy(program));
    EXPECT_EQ(QtFiles::DataDirectoryFor(program), program);
    // No "excluds" exists beside the program, yet its path is still given there: a writable
    // portable copy does not fall back to the user's folder.
    for (const char* name : { "simbols", "excluds" })
        EXPECT_EQ(QtFiles::ReadPathFor(program, name), program + '/' + name) << name;
}

// Even writable (root's run of a packaged copy, a prefix of the user's own): the user's sets are
// kept with the user, and nothing is left in the program's folder for a purge to miss.
TEST_F(SetLocation, AnInstalledCopyReadsTheDefaultSetUntilTheUserHasOne)
{
    for (const char* prefix : { "usr", "opt/relocated/deep" }) {
        const QString bin = Install(prefix);
        EXPECT_TRUE(QtFiles::IsInstalledCopy(bin)) << prefix;
        EXPECT_EQ(QtFiles::DataDirectoryFor(bin), user) << prefix;
        // Paths are compared as plain strings, so the expected one keeps the "/bin/../" step.
        EXPECT_EQ(QtFiles::ReadPathFor(bin, "simbols"),
            root.filePath(QString(prefix) + "/bin/../share/passgen/simbols"))
            << prefix;
        // No default for the excluded characters: the user's, which is not there yet.
        EXPECT_EQ(QtFiles::ReadPathFor(bin, "excluds"), user + "/excluds") << prefix;
    }
    ASSERT_TRUE(Put(user + "/simbols", "mine\r\n"));
    // Install only writes the same default again; the user's new file is what changes the answer.
    EXPECT_EQ(QtFiles::ReadPathFor(Install("usr"), "simbols"), user + "/simbols");
}

TEST_F(SetLocation, ABinWithoutTheSharedSetIsNoInstall)
{
    const QString bin = root.filePath("tools/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // The shared folder exists but holds no "simbols", so the folder alone must not count as an
    // install.
    ASSERT_TRUE(QDir().mkpath(root.filePath("tools/share/passgen")));
    EXPECT_FALSE(QtFiles::IsInstalledCopy(bin));
    EXPECT_EQ(QtFiles::DataDirectoryFor(bin), bin);
}

TEST_F(SetLocation, AReadOnlyPortableCopyReadsTheUsersCopyElseItsOwn)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root; the end-to-end test runs as a user";
    const QString program = root.filePath("media");
    ASSERT_TRUE(Put(program + "/simbols", "beside\r\n"));
    ASSERT_TRUE(Put(program + "/excluds", "0O\r\n"));
    // Taken away only after both files are in place, since nothing can be created in the folder
    // from here on.
    ASSERT_EQ(chmod(QFile::encodeName(program).constData(), 0555), 0);
    ASSERT_TRUE(Put(user + "/excluds", "mine\r\n"));

    EXPECT_EQ(QtFiles::DataDirectoryFor(program), user);
    // "simbols" exists only beside the program and is read there; "excluds" exists in both places,
    // and the user's copy wins.
    EXPECT_EQ(QtFiles::ReadPathFor(program, "simbols"), program + "/simbols");
    EXPECT_EQ(QtFiles::ReadPathFor(program, "excluds"), user + "/excluds");
    // Without write permission on the folder its files can't be unlinked, and the temporary
    // directory could not be removed.
    chmod(QFile::encodeName(program).constData(), 0755);
}

// --- What a save replaces ----------------------------------------------------------------

class SaveTarget : public testing::Test
{
protected:
    QTemporaryDir dir;
    QtFiles files;

    QString Path(const QString& name) const { return dir.filePath(name); }
    bool Save(const QString& name, std::u16string& error)
    {
        return files.WriteAll(ToU16(Path(name)), "new\r\n", error);
    }
    // System brings in fifos, devices and broken links, and Hidden any dot-named leftover of a
    // save. Sorting by name lets two listings be compared directly.
    QStringList Entries() const
    {
        return QDir(dir.path())
            .entryList(
                QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(SaveTarget, AnythingButARegularFileIsLeftAloneAndTheSaveFails)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("directory"));
    ASSERT_TRUE(QFile::link(Path("fifo"), Path("linkToFifo")));
    // Nothing is ever made at "nowhere", so this link has no target.
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("broken")));
    ASSERT_TRUE(QFile::link("/dev/null", Path("linkToDevice")));
    QStringList names { "fifo", "directory", "linkToFifo", "broken", "linkToDevice" };
    // Only root may make a device node; the link to /dev/null stands for it otherwise.
    if (mknod(QFile::encodeName(Path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        names << "device";
    const QStringList before = Entries();

    for (const QString& name : names) {
        // Fresh for each name, so a message left by an earlier failure can't satisfy the check.
        std::u16string error;
        EXPECT_FALSE(Save(name, error)) << name.toStdString();
        EXPECT_FALSE(error.empty()) << name.toStdString();
        const QFileInfo info(Path(name));
        // isFile follows links, so the link test is needed to single out a regular file put in the
        // entry's own place.
        EXPECT_FALSE(info.isFile() && !info.isSymLink()) << name.toStdString() << " was replaced";
    }
    // Compares names only; it would catch a leftover temporary file or a "nowhere" created through
    // the broken link.
    EXPECT_EQ(Entries(), before) << "nothing added or taken away";
}

TEST_F(SaveTarget, ALinkToARegularFileStaysAndItsFileTakesTheText)
{
    ASSERT_TRUE(Put(Path("real"), "old\r\n"));
    ASSERT_EQ(chmod(QFile::encodeName(Path("real")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(Path("real"), Path("simbols")));
    std::u16string error;
    ASSERT_TRUE(Save("simbols", error)) << ToQString(error).toStdString();
    EXPECT_TRUE(QFileInfo(Path("simbols")).isSymLink());
    EXPECT_EQ(Get(Path("real")), "new\r\n");
    // Qt keeps each permission group in a hex digit, so octal 0640 reads as 0x0640; the mask drops
    // the separate owner digit above them.
    EXPECT_EQ(QFileInfo(Path("real")).permissions() & 0x0777, QFileDevice::Permissions(0x0640))
        << "the replaced file keeps its mode";
    EXPECT_EQ(Entries(), (QStringList { "real", "simbols" }));
}

TEST_F(SaveTarget, NothingAtThePathMakesANewFile)
{
    std::u16string error;
    ASSERT_TRUE(Save("excluds", error));
    EXPECT_EQ(Get(Path("excluds")), "new\r\n");
    EXPECT_EQ(Entries(), QStringList { "excluds" });
}

} // namespace
