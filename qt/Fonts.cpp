#include "qt/Fonts.h"

#include "qt/FontsStandIn.h"
#include "windows/FormDesign.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>

#include <array>

namespace {

struct StandIns
{
    QLatin1String Face;
    std::array<QLatin1String, 2> Families; // best first; an empty one is unused
};

// Wine's "MS Sans Serif" and "Courier" are bitmap fonts that fontconfig rejects. Without Wine's
// fonts Tahoma itself needs a stand-in, chosen by measuring (see TahomaCandidates); these are the
// stand-ins of last resort.
constexpr std::array standIns {
    StandIns { QLatin1String("Tahoma"), { QLatin1String("DejaVu Sans"), QLatin1String() } },
    StandIns {
        QLatin1String("MS Sans Serif"), { QLatin1String("Tahoma"), QLatin1String("DejaVu Sans") } },
    StandIns { QLatin1String("Verdana"), { QLatin1String("DejaVu Sans"), QLatin1String() } },
    StandIns { QLatin1String("Courier"),
        { QLatin1String("Liberation Mono"), QLatin1String("DejaVu Sans Mono") } },
};

// The faces that may stand in for Tahoma, the likest first. Each is wider or narrower than Tahoma
// at the same size, so the one taken is the first in which every caption and label of both
// windows fits its box.
const QStringList& TahomaCandidates()
{
    static const QStringList candidates { QStringLiteral("Liberation Sans"),
        QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans") };
    return candidates;
}

} // namespace

QString TahomaStandIn(const QStringList& installed)
{
    std::vector<DesignText> texts = StandInTexts(frmMainDesign());
    const std::vector<DesignText> setup = StandInTexts(frmSetupDesign());
    texts.insert(texts.end(), setup.begin(), setup.end());
    return FittingFamily(TahomaCandidates(), installed, texts);
}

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

    // Only for the faces that are missing: Qt looks up fontconfig's fallbacks for every font it
    // loads of a family that has substitutes, even when the family itself is there.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QLatin1String("Tahoma"), Qt::CaseInsensitive)) {
        const QString standIn = TahomaStandIn(installed);
        if (!standIn.isEmpty()) {
            QFont::insertSubstitution(QStringLiteral("Tahoma"), standIn);
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), standIn);
        }
    }
    for (const StandIns& s : standIns) {
        if (installed.contains(s.Face, Qt::CaseInsensitive))
            continue;
        for (QLatin1String family : s.Families)
            if (!family.isEmpty())
                QFont::insertSubstitution(s.Face, family);
    }
    return registered;
}

QString ResolvedFamily(const QString& face, double points, bool bold)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFontInfo(font).family();
}

QString InstalledFamily(const QString& face, const QStringList& installed)
{
    if (installed.contains(face, Qt::CaseInsensitive))
        return face;
    // The stand-in SetUpFonts measured, where it did.
    for (const QString& family : QFont::substitutes(face))
        if (const QString name = InstalledName(family, installed); !name.isEmpty())
            return name;
    for (const StandIns& s : standIns) {
        if (face.compare(s.Face, Qt::CaseInsensitive) != 0)
            continue;
        for (QLatin1String family : s.Families)
            if (!family.isEmpty() && installed.contains(family, Qt::CaseInsensitive))
                return family;
    }
    return face;
}

QFont DesignFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    if (QFontInfo(font).family().compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) {
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

bool DrawsFromStrikes(const QFont& font)
{
    return font.styleStrategy() & QFont::NoAntialias;
}
