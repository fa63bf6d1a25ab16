#pragma once

#include <QString>
#include <QStringList>

// Makes the design's faces findable, before any window is built: registers the Tahoma files of
// Wine's fonts (installed where fontconfig does not look) and maps the faces the system lacks
// to stand-ins with Cyrillic. Returns the number of font files registered; none found is fine.
int SetUpFonts();

// The family a face of the design resolves to at the given size and weight.
QString ResolvedFamily(const QString& face, double points = 9, bool bold = false);

// The family to ask for in place of a design face: the face when it is among the installed
// families (QFontDatabase::families()), else its first installed stand-in, else the face itself.
// Asking for an installed family spares Qt a fontconfig fallback search for every missing face.
QString InstalledFamily(const QString& face, const QStringList& installed);
