#pragma once

#include <QString>

// Makes the design's faces findable, before any window is built: registers the Tahoma files of
// Wine's fonts (installed where fontconfig does not look) and maps the faces the system lacks
// to stand-ins with Cyrillic. Returns the number of font files registered; none found is fine.
int SetUpFonts();

// The family a face of the design resolves to at the given size and weight.
QString ResolvedFamily(const QString& face, double points = 9, bool bold = false);
