// What the real file layer refuses to do for another local user: follow a link planted in a
// folder others can write, leave the user's files open to others, write outside a real home, or
// keep what killed saves left behind.

#include "qt/QtFiles.h"
#include "qt/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
// Paths in failure messages as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr uid_t kOtherUser = 65534;

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

mode_t ModeOf(const QString& path)
{
    struct stat status;
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// An environment variable set or removed while the object lives.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : name_(name)
        , old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

class SharedFolder : public testing::Test
{
protected:
    QTemporaryDir root;
    QString folder = root.filePath("shared");
    QString victim = root.filePath("victim");
    QString config = root.filePath("config");
    std::optional<ScopedEnv> configHome;
    QtFiles files;

    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "a link of another user can only be made by root";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(victim));
        ASSERT_TRUE(Put(victim + "/.profile", "export PATH\n"));
        configHome.emplace("XDG_CONFIG_HOME", QFile::encodeName(config));
    }

    // A link at name in the shared folder to target, owned by owner.
    void Plant(const QString& name, const QString& target, uid_t owner)
    {
        const QByteArray link = QFile::encodeName(folder + '/' + name);
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), link.constData()), 0);
        ASSERT_EQ(lchown(link.constData(), owner, owner), 0);
    }
    void FolderMode(mode_t mode)
    {
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), mode), 0);
    }
    std::u16string Path(const QString& name) const { return ToU16(folder + '/' + name); }
};

struct LinkCase
{
    const char* name;
    mode_t folderMode;
    uid_t linkOwner;
    bool followed;
};

class LinkRule : public SharedFolder, public testing::WithParamInterface<LinkCase>
{ };

// Load, save and the choice of the data folder all keep to one rule.
TEST_P(LinkRule, ALinkIsFollowedOnlyWhenOthersCannotHavePlantedIt)
{
    const LinkCase& c = GetParam();
    const QString target = victim + "/.profile";
    Plant("simbols", target, c.linkOwner);
    FolderMode(c.folderMode);

    EXPECT_EQ(files.IsOrdinaryFile(Path("simbols")), c.followed);
    std::u16string error;
    const auto input = files.OpenRead(Path("simbols"), error);
    EXPECT_EQ(input != nullptr, c.followed) << ToQString(error).toStdString();
    EXPECT_EQ(QtFiles::DataDirectoryFor(folder) == folder, c.followed)
        << QtFiles::DataDirectoryFor(folder).toStdString();

    error.clear();
    EXPECT_EQ(files.WriteAll(Path("simbols"), "set\r\n", error), c.followed);
    EXPECT_EQ(Get(target), c.followed ? QByteArray("set\r\n") : QByteArray("export PATH\n"));
    if (!c.followed) {
        EXPECT_NE(ToQString(error).indexOf("ссылка другого пользователя"), -1)
            << ToQString(error).toStdString();
        EXPECT_TRUE(QFileInfo(folder + "/simbols").isSymLink()) << "the link stays as it was";
    }
    EXPECT_EQ(QDir(victim).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { ".profile" })
        << "nothing left beside the victim's file";
}

INSTANTIATE_TEST_SUITE_P(Links, LinkRule,
    testing::Values(LinkCase { "OthersLinkInAStickyWorldWritableFolder", 01777, kOtherUser, false },
        LinkCase { "OthersLinkInAWorldWritableFolder", 0777, kOtherUser, false },
        LinkCase { "OthersLinkInAGroupWritableFolder", 0775, kOtherUser, false },
        LinkCase { "OwnLinkInAStickyWorldWritableFolder", 01777, 0, true },
        // The user's own folder: anyone's link there is one the user let in.
        LinkCase { "OthersLinkInTheUsersOwnFolder", 0755, kOtherUser, true }),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// The link of the folder's owner is the folder's own.
TEST_F(SharedFolder, TheFolderOwnersLinkIsFollowed)
{
    const QString target = root.filePath("owners-set");
    ASSERT_TRUE(Put(target, "ab\r\n"));
    Plant("excluds", target, kOtherUser);
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser), 0);
    FolderMode(01777);
    EXPECT_TRUE(files.IsOrdinaryFile(Path("excluds")));
    EXPECT_EQ(QtFiles::DataDirectoryFor(folder), folder);
}

// The user's own link may lead into a shared folder: the link planted there is still refused.
TEST_F(SharedFolder, AForeignLinkFurtherDownAChainIsRefusedToo)
{
    Plant("simbols", victim + "/.profile", kOtherUser);
    FolderMode(01777);
    const QString own = root.filePath("own");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QFile::link(folder + "/simbols", own + "/simbols"));
    const std::u16string path = ToU16(own + "/simbols");

    EXPECT_FALSE(files.IsOrdinaryFile(path));
    std::u16string error;
    EXPECT_EQ(files.OpenRead(path, error), nullptr);
    EXPECT_FALSE(files.WriteAll(path, "set\r\n", error));
    EXPECT_EQ(Get(victim + "/.profile"), "export PATH\n");
    EXPECT_TRUE(QFileInfo(own + "/simbols").isSymLink());
    EXPECT_NE(QtFiles::DataDirectoryFor(own), own);
}

// The per-user rules of a folder the program cannot write: the other set is still read beside
// the program, both are written to the user's folder.
TEST_F(SharedFolder, AFolderWithAForeignLinkIsOneTheProgramCannotWrite)
{
    Plant("simbols", victim + "/.profile", kOtherUser);
    ASSERT_TRUE(Put(folder + "/excluds", "0O\r\n"));
    FolderMode(01777);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    EXPECT_EQ(QtFiles::DataDirectoryFor(folder), user);
    EXPECT_EQ(QtFiles::ReadPathFor(folder, "excluds"), folder + "/excluds");
    // Read where it stands, which loads nothing: the link is not followed.
    EXPECT_FALSE(files.IsOrdinaryFile(ToU16(QtFiles::ReadPathFor(folder, "simbols"))));
}

// --- Modes of what the program makes -----------------------------------------------------

TEST(CreatedModes, ANewSetIsTheUsersAloneAndAnOldOneKeepsItsMode)
{
    QTemporaryDir dir;
    QtFiles files;
    const mode_t oldMask = umask(0);
    std::u16string error;
    const QString fresh = dir.filePath("simbols");
    const bool written = files.WriteAll(ToU16(fresh), "a\r\n", error);
    umask(oldMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(fresh), mode_t { 0600 });

    const QString old = dir.filePath("excluds");
    ASSERT_TRUE(Put(old, "old\r\n"));
    ASSERT_EQ(chmod(QFile::encodeName(old).constData(), 0664), 0);
    ASSERT_TRUE(files.WriteAll(ToU16(old), "new\r\n", error));
    EXPECT_EQ(ModeOf(old), mode_t { 0664 });
}

TEST(CreatedModes, TheConfigurationFoldersMadeAreTheUsersAlone)
{
    QTemporaryDir root;
    const QString home = root.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    const ScopedEnv homeVar("HOME", QFile::encodeName(home));
    const ScopedEnv configVar("XDG_CONFIG_HOME", std::nullopt);
    const mode_t oldMask = umask(0);
    // A program folder that is no folder sends the sets to the user's.
    const QString chosen = QtFiles::DataDirectoryFor(root.filePath("missing"));
    umask(oldMask);
    ASSERT_EQ(chosen, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    ASSERT_TRUE(chosen.startsWith(home + "/.config/")) << chosen.toStdString();
    EXPECT_EQ(ModeOf(home + "/.config"), mode_t { 0700 });
    EXPECT_EQ(ModeOf(chosen), mode_t { 0700 });
    EXPECT_EQ(ModeOf(home), mode_t { 0700 } | (ModeOf(home) & 0077)) << "the home is left alone";
}

// HOME unset (a service, a cron job) or pointing at no home: Qt would place the user's folder
// under the root of the file system.
TEST(NoHome, NothingIsWrittenAndTheSaveSaysWhy)
{
    QTemporaryDir root;
    const ScopedEnv configVar("XDG_CONFIG_HOME", std::nullopt);
    const bool rootConfigExisted = QFileInfo::exists("/.config");
    QtFiles files;
    for (const std::optional<QByteArray>& home :
        { std::optional<QByteArray>(), std::optional<QByteArray>(""),
            std::optional<QByteArray>("/"), std::optional<QByteArray>("relative"),
            std::optional<QByteArray>(QFile::encodeName(root.filePath("gone"))) }) {
        const ScopedEnv homeVar("HOME", home);
        const char* which = home ? home->constData() : "(unset)";
        const QString chosen = QtFiles::DataDirectoryFor(root.filePath("missing"));
        EXPECT_FALSE(QDir::isAbsolutePath(chosen)) << which << ": " << chosen.toStdString();
        std::u16string error;
        EXPECT_FALSE(files.WriteAll(ToU16(chosen + "/simbols"), "a\r\n", error)) << which;
        EXPECT_NE(ToQString(error).indexOf("HOME"), -1) << which;
        EXPECT_FALSE(files.IsOrdinaryFile(ToU16(chosen + "/simbols"))) << which;
    }
    EXPECT_EQ(QFileInfo::exists("/.config"), rootConfigExisted);
    EXPECT_FALSE(QFileInfo::exists(root.filePath("gone")));
}

// --- Left-overs of killed saves ----------------------------------------------------------

TEST(StaleSaves, OnlyTheUsersOwnOldUnlockedTemporariesOfThatSetGo)
{
    QTemporaryDir dir;
    QtFiles files;
    const QString simbols = dir.filePath("simbols");
    ASSERT_TRUE(Put(simbols, "set\r\n"));
    const auto make = [&](const QString& name, bool old) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Put(path, "part"));
        if (old) {
            const timespec times[2]
                = { { std::time(nullptr) - 60, 0 }, { std::time(nullptr) - 60, 0 } };
            EXPECT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
        return path;
    };
    make("simbols.Ab3dE9", true); // removed
    make("simbols.young1", false); // a save that may have just begun
    make("simbols.Ab3dE", true); // not the program's pattern
    make("simbols.Ab3dE90", true);
    make("simbols.Ab-dE9", true);
    make("excluds.Ab3dE9", true); // the other set's, left to its own clean-up
    make("notes.Ab3dE9", true);
    const QString locked = make("simbols.lock01", true);
    const int held = open(QFile::encodeName(locked).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0); // another copy's save in progress
    QStringList expected { "excluds.Ab3dE9", "notes.Ab3dE9", "simbols", "simbols.Ab-dE9",
        "simbols.Ab3dE", "simbols.Ab3dE90", "simbols.lock01", "simbols.young1" };
    if (geteuid() == 0) {
        const QString foreign = make("simbols.other1", true);
        ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), kOtherUser, kOtherUser), 0);
        expected << "simbols.other1";
        ASSERT_EQ(
            symlink("simbols", QFile::encodeName(dir.filePath("simbols.link01")).constData()), 0);
        expected << "simbols.link01";
    }
    expected.sort();

    files.RemoveStaleSaves(ToU16(simbols));
    close(held);
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        expected);
    EXPECT_EQ(Get(simbols), "set\r\n");
}

} // namespace
