#include "qt/QtFiles.h"

#include "qt/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The installed layout's folder of shipped files, seen from its bin/.
constexpr const char* kSharedFromBin = "/../share/passgen";

class QtInputFile final : public platform::InputFile
{
public:
    explicit QtInputFile(const QString& path)
        : file_(path)
    { }

    bool Open(std::u16string& error)
    {
        if (file_.open(QIODevice::ReadOnly))
            return true;
        error = ToU16(file_.errorString());
        return false;
    }

    std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
    {
        const qint64 count = file_.read(buffer, static_cast<qint64>(size));
        if (count < 0)
            error = ToU16(file_.errorString());
        return static_cast<std::ptrdiff_t>(count);
    }

    std::size_t SizeHint() const override { return static_cast<std::size_t>(file_.size()); }

private:
    QFile file_;
};

// Where a save puts its file, or why it may not.
struct SaveTarget
{
    QByteArray path;
    std::optional<mode_t> mode; // of the file it replaces
    QString error;
};

// Only a regular file, or nothing, is replaced; a link to a regular file is followed, so that the
// link stays and its file takes the text. Anything else (a directory, a device, a FIFO, a socket,
// a broken link) is left alone.
SaveTarget FindSaveTarget(const QByteArray& path)
{
    SaveTarget target { path, std::nullopt, {} };
    struct stat status;
    if (lstat(path.constData(), &status) != 0) {
        if (errno != ENOENT)
            target.error = qt_error_string(errno);
        return target;
    }
    if (S_ISLNK(status.st_mode)) {
        char* resolved = realpath(path.constData(), nullptr);
        if (!resolved || stat(resolved, &status) != 0) {
            target.error = qt_error_string(errno);
            std::free(resolved);
            return target;
        }
        target.path = resolved;
        std::free(resolved);
    }
    if (S_ISDIR(status.st_mode))
        target.error = qt_error_string(EISDIR);
    else if (!S_ISREG(status.st_mode))
        target.error = QStringLiteral("это не обычный файл (устройство, канал или сокет)");
    else
        target.mode = status.st_mode & 07777;
    return target;
}

mode_t CurrentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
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

// Makes the rename itself last through a crash. The new file is complete and in place by now;
// a failure here changes nothing the user could act on, so it goes unreported.
void SyncDirectoryOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray(".")
        : slash == 0                 ? QByteArray("/")
                                     : path.left(slash);
    const int fd = open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

bool QtFiles::IsInstalledCopy(const QString& programDir)
{
    return QDir(programDir).dirName() == QLatin1String("bin")
        && QFileInfo(programDir + QLatin1String(kSharedFromBin) + QLatin1String("/simbols"))
               .isFile();
}

QString QtFiles::DataDirectoryFor(const QString& programDir)
{
    const QFileInfo program(programDir);
    if (program.isDir() && program.isWritable() && !IsInstalledCopy(programDir))
        return programDir;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty() || !QDir().mkpath(config))
        return programDir;
    return config;
}

QString QtFiles::ReadPathFor(const QString& programDir, const QString& name)
{
    const QString written = DataDirectoryFor(programDir) + '/' + name;
    if (written == programDir + '/' + name || QFileInfo(written).isFile())
        return written;
    if (IsInstalledCopy(programDir)) {
        const QString shipped = programDir + QLatin1String(kSharedFromBin) + '/' + name;
        return QFileInfo(shipped).isFile() ? shipped : written;
    }
    return programDir + '/' + name;
}

std::u16string QtFiles::DataDirectory()
{
    return ToU16(DataDirectoryFor(QCoreApplication::applicationDirPath()));
}

std::u16string QtFiles::ReadPath(const std::u16string& name)
{
    return ToU16(ReadPathFor(QCoreApplication::applicationDirPath(), ToQString(name)));
}

std::u16string QtFiles::Join(const std::u16string& dir, const std::u16string& name)
{
    // Appended without looking at how dir ends, as the files have always been found.
    return dir + u'/' + name;
}

bool QtFiles::IsOrdinaryFile(const std::u16string& path)
{
    // Follows links: a link to a file counts, a directory, a broken link or a device does not.
    return QFileInfo(ToQString(path)).isFile();
}

std::unique_ptr<platform::InputFile> QtFiles::OpenRead(
    const std::u16string& path, std::u16string& error)
{
    auto file = std::make_unique<QtInputFile>(ToQString(path));
    if (!file->Open(error))
        return nullptr;
    return file;
}

bool QtFiles::WriteAll(const std::u16string& path, std::string_view bytes, std::u16string& error)
{
    const QByteArray name = QFile::encodeName(ToQString(path));
    const SaveTarget target = FindSaveTarget(name);
    if (!target.error.isEmpty()) {
        error = ToU16(target.error);
        return false;
    }
    // Beside the target, so that the rename stays on one file system and is atomic.
    QByteArray temporary = target.path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = ToU16(qt_error_string(errno));
        return false;
    }
    if (target.mode)
        fchmod(fd, *target.mode);
    else
        fchmod(fd, 0666 & ~CurrentUmask());

    int failure = WriteWhole(fd, bytes);
    if (failure == 0 && fsync(fd) != 0)
        failure = errno;
    // A close can report a write the kernel only now failed to complete (NFS, a full quota).
    if (close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && rename(temporary.constData(), target.path.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        unlink(temporary.constData());
        error = ToU16(qt_error_string(failure));
        return false;
    }
    SyncDirectoryOf(target.path);
    return true;
}
