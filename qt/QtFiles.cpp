#include "qt/QtFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString ToQString(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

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
        error = file_.errorString().toStdU16String();
        return false;
    }

    std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
    {
        const qint64 count = file_.read(buffer, static_cast<qint64>(size));
        if (count < 0)
            error = file_.errorString().toStdU16String();
        return static_cast<std::ptrdiff_t>(count);
    }

    std::size_t SizeHint() const override { return static_cast<std::size_t>(file_.size()); }

private:
    QFile file_;
};

} // namespace

QString QtFiles::DataDirectoryFor(const QString& programDir)
{
    const QFileInfo program(programDir);
    if (program.isDir() && program.isWritable())
        return programDir;
    // A system-wide install: the files live with the user instead.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty() || !QDir().mkpath(config))
        return programDir;
    return config;
}

std::u16string QtFiles::DataDirectory()
{
    return DataDirectoryFor(QCoreApplication::applicationDirPath()).toStdU16String();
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
    QSaveFile file(ToQString(path));
    // Unbuffered: a failure that only came when commit flushed the buffer goes unnoticed by
    // QSaveFile, which then puts a truncated file in place of the old one (a full disk).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString().toStdU16String();
        return false;
    }
    // A short write carries no description of its cause; writing on at that place gives one.
    const char* next = bytes.data();
    auto left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 count = file.write(next, left);
        if (count <= 0) {
            error = file.errorString().toStdU16String();
            file.cancelWriting();
            return false;
        }
        next += count;
        left -= count;
    }
    if (!file.commit()) {
        error = file.errorString().toStdU16String();
        return false;
    }
    return true;
}
