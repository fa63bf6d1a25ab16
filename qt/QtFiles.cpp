#include "qt/QtFiles.h"

#include "qt/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the user's copy would be when there is no home to keep it in. Not absolute, so that no
// file operation ever takes it for a place on disk.
constexpr const char* kNoHome = "~/.config/passgen";
// A folder with either bit set may be written by someone but its owner.
constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;
// A temporary file of a save this old is no save in progress (a save that runs keeps it locked
// anyway; the age covers the moments before the lock and after the close).
constexpr std::time_t kStaleAfterSeconds = 10;
// The length of the random part of a temporary file's name, after the set's name and a dot.
constexpr int kTemporarySuffix = 6;

// A file descriptor that closes with its owner.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : fd_(fd)
    { }
    Fd(Fd&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    { }
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now; a close can report a write the kernel only now failed to complete.
    int Close() { return fd_ < 0 ? 0 : ::close(std::exchange(fd_, -1)); }

private:
    void Reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_;
};

QString ForeignLinkError()
{
    return QStringLiteral(
        "это ссылка другого пользователя в папке, куда пишут и другие; программа по ней не идёт");
}

QString NoHomeError()
{
    return QStringLiteral("нет домашнего каталога (переменная HOME не задана): набору негде "
                          "храниться");
}

// The kernel's protected-links rule, checked here because the kernel's own check may be off: in
// a folder others may write, a link is followed only when it belongs to the running user or to
// the folder's owner. Anyone else's link there may point at the user's files.
bool MayFollow(const struct stat& link, const struct stat& folder)
{
    return (folder.st_mode & kWritableByOthers) == 0 || link.st_uid == geteuid()
        || link.st_uid == folder.st_uid;
}

// What stands at the last part of a path, seen from its folder without following a link there.
struct Entry
{
    Fd folder;
    struct stat folderStatus = {};
    QByteArray name;
    Fd at; // an O_PATH descriptor of what stands at name; invalid when nothing does
    struct stat status = {};
    int error = 0; // of opening the folder or the name; a missing name is no error
    QString message; // what stops the program from using the name, for the user
    bool foreignLink = false; // a link at name that MayFollow refuses

    bool IsLink() const { return at.Valid() && S_ISLNK(status.st_mode); }
};

Entry OpenEntry(const QByteArray& path)
{
    Entry entry;
    if (!path.startsWith('/')) {
        entry.error = ENOENT;
        entry.message = NoHomeError();
        return entry;
    }
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
    entry.name = path.mid(slash + 1);
    entry.folder = Fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that may be passed but not listed still holds the sets.
    if (!entry.folder.Valid() && errno == EACCES)
        entry.folder = Fd(open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!entry.folder.Valid() || fstat(entry.folder.Get(), &entry.folderStatus) != 0) {
        entry.error = errno;
        entry.message = qt_error_string(entry.error);
        return entry;
    }
    entry.at
        = Fd(openat(entry.folder.Get(), entry.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.at.Valid()) {
        if (errno != ENOENT) {
            entry.error = errno;
            entry.message = qt_error_string(entry.error);
        }
        return entry;
    }
    if (fstat(entry.at.Get(), &entry.status) != 0) {
        entry.error = errno;
        entry.message = qt_error_string(entry.error);
    } else if (entry.IsLink() && !MayFollow(entry.status, entry.folderStatus)) {
        entry.foreignLink = true;
        entry.error = EACCES;
        entry.message = ForeignLinkError();
    }
    return entry;
}

// The text of the very link the entry holds: a link swapped in after the check is never the one
// followed.
std::optional<QByteArray> LinkText(const Entry& entry)
{
    QByteArray text(PATH_MAX, '\0');
    const ssize_t count = readlinkat(entry.at.Get(), "", text.data(), text.size());
    if (count < 0 || count >= text.size())
        return std::nullopt;
    text.resize(count);
    return text;
}

// What stands at the end of the links at path's last part, each one followed only as MayFollow
// allows in its own folder (a link may lead into a folder that others write). A broken link ends
// in an error, so that a save never makes a file where a link merely points.
Entry ResolveEntry(QByteArray path)
{
    // As many links as the kernel follows in one path.
    constexpr int kMostLinks = 40;
    for (int links = 0;; ++links) {
        Entry entry = OpenEntry(path);
        if (entry.error == 0 && !entry.at.Valid() && links > 0) {
            entry.error = ENOENT;
            entry.message = qt_error_string(ENOENT);
        }
        if (entry.error != 0 || !entry.IsLink())
            return entry;
        const std::optional<QByteArray> text = LinkText(entry);
        if (!text || links == kMostLinks) {
            entry.error = text ? ELOOP : ENAMETOOLONG;
            entry.message = qt_error_string(entry.error);
            return entry;
        }
        // A relative target is taken from the link's folder, as the kernel takes it.
        path = text->startsWith('/') ? *text : path.left(path.lastIndexOf('/') + 1) + *text;
    }
}

// Opens what path names with flags, following links as ResolveEntry does. status is what was
// opened; message says why nothing was.
Fd OpenFollowing(const QByteArray& path, int flags, struct stat& status, QString& message)
{
    const Entry entry = ResolveEntry(path);
    if (entry.error != 0) {
        message = entry.message;
        return Fd();
    }
    if (!entry.at.Valid()) {
        message = qt_error_string(ENOENT);
        return Fd();
    }
    // A link put here since the check makes this fail rather than be followed.
    Fd file(openat(entry.folder.Get(), entry.name.constData(), flags | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid() || fstat(file.Get(), &status) != 0) {
        message = qt_error_string(errno);
        return Fd();
    }
    return file;
}

class FdInputFile final : public platform::InputFile
{
public:
    FdInputFile(Fd file, std::size_t size)
        : file_(std::move(file))
        , size_(size)
    { }

    std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
    {
        for (;;) {
            const ssize_t count = ::read(file_.Get(), buffer, size);
            if (count >= 0)
                return count;
            if (errno != EINTR) {
                error = ToU16(qt_error_string(errno));
                return -1;
            }
        }
    }

    std::size_t SizeHint() const override { return size_; }

private:
    Fd file_;
    std::size_t size_;
};

// Where a save puts its file: a name in a folder, with no link at it, or why it may not.
struct SaveTarget
{
    Entry entry;
    std::optional<mode_t> mode; // of the file it replaces
    QString error;
};

// Only a regular file, or nothing, is replaced; a link to a regular file is followed (as
// MayFollow allows), so that the link stays and its file takes the text. Anything else (a
// directory, a device, a FIFO, a socket, a broken link) is left alone.
SaveTarget FindSaveTarget(const QByteArray& path)
{
    SaveTarget target { ResolveEntry(path), std::nullopt, {} };
    if (target.entry.error != 0)
        target.error = target.entry.message;
    else if (!target.entry.at.Valid())
        return target;
    else if (S_ISDIR(target.entry.status.st_mode))
        target.error = qt_error_string(EISDIR);
    else if (!S_ISREG(target.entry.status.st_mode))
        target.error = QStringLiteral("это не обычный файл (устройство, канал или сокет)");
    else
        target.mode = target.entry.status.st_mode & 07777;
    return target;
}

// 0, or the errno of the write that failed.
int WriteWhole(int fd, std::string_view bytes)
{
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t count = write(fd, next, left);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += count;
        left -= static_cast<std::size_t>(count);
    }
    return 0;
}

// True for the name a save of the set gives its temporary file.
bool IsTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    if (entry.size() != name.size() + 1 + kTemporarySuffix || !entry.startsWith(name + '.'))
        return false;
    for (const char c : entry.right(kTemporarySuffix)) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// A new temporary file in the folder, open for writing and locked, so that no start-up takes it
// for a left-over while the save runs. Its name is the set's, a dot and six letters or digits.
Fd CreateTemporary(const Entry& target, QByteArray& name)
{
    static constexpr char kLetters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.name + '.';
        for (int i = 0; i < kTemporarySuffix; ++i)
            name += kLetters[QRandomGenerator::system()->bounded(int { sizeof kLetters - 1 })];
        Fd fd(openat(target.folder.Get(), name.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.Valid()) {
            flock(fd.Get(), LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return Fd();
}

// A directory made for the user's sets is theirs alone (0700), as the XDG base-directory rules
// ask; directories that are there keep their modes.
bool MakePrivatePath(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
    const int slash = clean.lastIndexOf('/');
    if (slash > 0 && !MakePrivatePath(clean.left(slash)))
        return false;
    return mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
}

// The user's configuration folder for the program, or none when the user has no real home to keep
// it in (HOME unset, relative, the root or missing, as for a service started without one): Qt
// would then choose a folder under the root of the file system.
QString ConfigDirectory()
{
    if (!qgetenv("XDG_CONFIG_HOME").startsWith('/')) {
        const QString home = QFile::decodeName(qgetenv("HOME"));
        if (!home.startsWith('/') || QDir::cleanPath(home) == QLatin1String("/")
            || !QFileInfo(home).isDir())
            return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// A link at either set's name in the program's folder, or further down its chain, that MayFollow
// refuses: the folder is then treated as one the program cannot write.
bool HoldsForeignLink(const QString& programDir)
{
    for (const char* name : { "simbols", "excluds" }) {
        const Entry entry = ResolveEntry(QFile::encodeName(programDir + '/' + QLatin1String(name)));
        if (entry.foreignLink)
            return true;
    }
    return false;
}

} // namespace

QString QtFiles::DataDirectoryFor(const QString& programDir)
{
    const QFileInfo program(programDir);
    if (program.isDir() && program.isWritable() && !IsInstalledCopy(programDir)
        && !HoldsForeignLink(programDir))
        return programDir;
    const QString config = ConfigDirectory();
    if (config.isEmpty())
        return QLatin1String(kNoHome);
    if (!MakePrivatePath(config))
        return programDir;
    return config;
}

bool QtFiles::IsOrdinaryFile(const std::u16string& path)
{
    // Follows links as OpenRead does: a link to a file counts, a directory, a broken link, a
    // device or a link others may not plant does not.
    struct stat status;
    QString message;
    const Fd file = OpenFollowing(QFile::encodeName(ToQString(path)), O_PATH, status, message);
    return file.Valid() && S_ISREG(status.st_mode);
}

std::unique_ptr<platform::InputFile> QtFiles::OpenRead(
    const std::u16string& path, std::u16string& error)
{
    struct stat status;
    QString message;
    // Not blocked by a FIFO put in place of the file since it was looked at.
    Fd file
        = OpenFollowing(QFile::encodeName(ToQString(path)), O_RDONLY | O_NONBLOCK, status, message);
    if (!file.Valid()) {
        error = ToU16(message);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        error = ToU16(S_ISDIR(status.st_mode)
                ? qt_error_string(EISDIR)
                : QStringLiteral("это не обычный файл (устройство, канал или сокет)"));
        return nullptr;
    }
    fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<FdInputFile>(std::move(file), static_cast<std::size_t>(status.st_size));
}

bool QtFiles::WriteAll(const std::u16string& path, std::string_view bytes, std::u16string& error)
{
    const SaveTarget target = FindSaveTarget(QFile::encodeName(ToQString(path)));
    if (!target.error.isEmpty()) {
        error = ToU16(target.error);
        return false;
    }
    const int folder = target.entry.folder.Get();
    // Beside the target, so that the rename stays on one file system and is atomic.
    QByteArray temporary;
    Fd fd = CreateTemporary(target.entry, temporary);
    if (!fd.Valid()) {
        error = ToU16(qt_error_string(errno));
        return false;
    }
    // A new set file is the user's alone; a replaced one keeps what its owner chose.
    fchmod(fd.Get(), target.mode.value_or(0600));

    int failure = WriteWhole(fd.Get(), bytes);
    if (failure == 0 && fsync(fd.Get()) != 0)
        failure = errno;
    if (fd.Close() != 0 && failure == 0)
        failure = errno;
    // Relative to the folder opened above: a link put in place of the set since is replaced
    // by the file, never written through.
    if (failure == 0
        && renameat(folder, temporary.constData(), folder, target.entry.name.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        unlinkat(folder, temporary.constData(), 0);
        error = ToU16(qt_error_string(failure));
        return false;
    }
    // Makes the rename itself last through a crash. The new file is complete and in place by
    // now; a failure here changes nothing the user could act on, so it goes unreported.
    fsync(folder);
    return true;
}

void QtFiles::RemoveStaleSaves(const std::u16string& path)
{
    const SaveTarget target = FindSaveTarget(QFile::encodeName(ToQString(path)));
    if (target.entry.error != 0 || !target.entry.folder.Valid())
        return;
    const int listing = openat(target.entry.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* item = readdir(dir)) {
        const QByteArray name(item->d_name);
        struct stat status;
        if (!IsTemporaryOf(name, target.entry.name)
            || fstatat(dirfd(dir), item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode) || status.st_uid != geteuid()
            || now - status.st_mtime < kStaleAfterSeconds)
            continue;
        // Another copy's save in progress holds its lock; this one waits for nothing.
        const Fd file(
            openat(dirfd(dir), item->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened;
        if (file.Valid() && flock(file.Get(), LOCK_EX | LOCK_NB) == 0
            && fstat(file.Get(), &opened) == 0 && opened.st_ino == status.st_ino
            && opened.st_dev == status.st_dev)
            unlinkat(dirfd(dir), item->d_name, 0);
    }
    closedir(dir);
}
