#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QFontMetricsF;

// Makes the design's faces findable, before any window is built: registers the Tahoma files of
// Wine's fonts (installed where fontconfig does not look) and maps the faces the system lacks
// to stand-ins with Cyrillic. Returns the number of font files registered; none found is fine.
int SetUpFonts();

// The installed face that stands in for Tahoma when its files are missing: the first of the
// likest faces in which every caption and label of both windows fits its box, else the one that
// overflows least.
QString TahomaStandIn(const QStringList& installed);

// The family a face of the design resolves to at the given size and weight.
QString ResolvedFamily(const QString& face, double points = 9, bool bold = false);

// The family to ask for in place of a design face: the face when it is among the installed
// families (QFontDatabase::families()), else its first installed stand-in, else the face itself.
// Asking for an installed family spares Qt a fontconfig fallback search for every missing face.
QString InstalledFamily(const QString& face, const QStringList& installed);

// A design font as the classic system drew it. Tahoma (and what stands in with it) comes from
// the face's embedded bitmap strikes: Qt uses them only without anti-aliasing, and takes the
// strikes' whole-pixel advances only with full hinting. Other faces keep Qt's rendering.
QFont DesignFont(const QString& family, double points, bool bold);

// Whether a font draws from bitmap strikes (see DesignFont).
bool DrawsFromStrikes(const QFont& font);
