#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QFontMetrics;
class QPainter;

// Text in a face drawn from its bitmap strikes (DesignFont), set letter by letter at the strikes'
// whole-pixel advances. Some letters of Wine's Tahoma strikes carry a blank column on both
// sides, which would open a gap inside a word ("Установк и"): a letter is moved left until its gap
// to the one before is no wider than the widest blank any letter of the word carries on its right.
// Sizes are pixels of the design size (device pixel ratio 1).
struct StrikeLayout
{
    std::vector<int> X; // left of each character
    int Width = 0;
};

StrikeLayout LayOutStrikeText(const QFontMetrics& metrics, const QString& text);

// The widest blank a letter of the word carries on its right: the letter space of the word.
int WidestLetterSpace(const QFontMetrics& metrics, const QString& word);

// Draws text with its top-left at topLeft (logical pixels of the painter). The strikes exist
// only at the design size: at a device pixel ratio other than 1 the letters come from the
// outlines at the device size, anti-aliased, each at its place in the design-size layout, and a
// bold font's regular outline is emboldened (see EmboldenWidth). accessKey underlines that
// character (-1: none).
// The font drawn from outlines where its strikes do not serve: anti-aliased, unhinted, regular.
QFont OutlineFont(const QFont& font);

// The pen width, in the font's pixels, that emboldens a regular outline into the bold look.
inline constexpr qreal EmboldenDivisor = 18;
qreal EmboldenWidth(const QFont& outline);

void DrawStrikeText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text,
    int accessKey, const QColor& colour, qreal devicePixelRatio);
