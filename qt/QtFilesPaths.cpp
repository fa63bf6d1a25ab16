#include "qt/QtFiles.h"

#include "qt/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where the sets are found, the same on every system; DataDirectoryFor, which asks the system
// where the user may write, is in the file of each.
namespace {

// The installed layout's folder of shipped files, seen from its bin/.
constexpr const char* kSharedFromBin = "/../share/passgen";

} // namespace

bool QtFiles::IsInstalledCopy(const QString& programDir)
{
    return QDir(programDir).dirName() == QLatin1String("bin")
        && QFileInfo(programDir + QLatin1String(kSharedFromBin) + QLatin1String("/simbols"))
               .isFile();
}

QString QtFiles::ReadPathFor(const QString& programDir, const QString& name)
{
    const QString dataDir = DataDirectoryFor(programDir);
    const QString written = dataDir + '/' + name;
    // A folder that is no absolute path stands for a home there is not: nothing is read there.
    if (dataDir == programDir || (QDir::isAbsolutePath(dataDir) && QFileInfo(written).isFile()))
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
