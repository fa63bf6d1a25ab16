#include "platform/qt/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>

int SetUpFonts()
{
    int registered = 0;
    // Only the two Tahoma files: registering the whole folder (sixty mostly bitmap fonts)
    // would cost far more at every start.
    const QStringList dirs = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
        QStringLiteral("wine/fonts"), QStandardPaths::LocateDirectory);
    for (const QString& name : { QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf") }) {
        for (const QString& dir : dirs) {
            const QString path = QDir(dir).filePath(name);
            if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                ++registered;
                break;
            }
        }
    }

    const QString tahoma = QStringLiteral("Tahoma");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    // Without Wine's fonts Tahoma itself needs a stand-in.
    QFont::insertSubstitution(tahoma, dejaVuSans);
    // Wine's "MS Sans Serif" and "Courier" are bitmap fonts that fontconfig rejects.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), { tahoma, dejaVuSans });
    QFont::insertSubstitution(QStringLiteral("Verdana"), dejaVuSans);
    QFont::insertSubstitutions(QStringLiteral("Courier"),
        { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
    return registered;
}

QString ResolvedFamily(const QString& face, double points, bool bold)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFontInfo(font).family();
}
