#include "qt/StrikeText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

bool IsBlank(QChar c)
{
    return c.isSpace();
}

// Ink columns of a letter relative to its origin, as [left, right).
std::pair<int, int> InkOf(const QFontMetrics& metrics, QChar c)
{
    const QRect ink = metrics.boundingRect(c);
    return { ink.left(), ink.left() + ink.width() };
}

} // namespace

int WidestLetterSpace(const QFontMetrics& metrics, const QString& word)
{
    int widest = 0;
    for (QChar c : word)
        if (!IsBlank(c))
            widest = std::max(widest, metrics.horizontalAdvance(c) - InkOf(metrics, c).second);
    return widest;
}

StrikeLayout LayOutStrikeText(const QFontMetrics& metrics, const QString& text)
{
    StrikeLayout layout;
    layout.X.reserve(static_cast<std::size_t>(text.size()));
    int x = 0;
    int wordStart = 0;
    int letterSpace = 0;
    int previousInkRight = 0; // of the letter before, in layout coordinates
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsBlank(c) && (i == 0 || IsBlank(text[i - 1]))) {
            wordStart = i;
            int end = i;
            while (end < text.size() && !IsBlank(text[end]))
                ++end;
            letterSpace = WidestLetterSpace(metrics, text.mid(i, end - i));
        }
        const auto [inkLeft, inkRight] = InkOf(metrics, c);
        if (!IsBlank(c) && i > wordStart) {
            const int gap = x + inkLeft - previousInkRight;
            if (gap > letterSpace)
                x -= gap - letterSpace;
        }
        layout.X.push_back(x);
        previousInkRight = x + inkRight;
        x += metrics.horizontalAdvance(c);
    }
    layout.Width = x;
    return layout;
}

void DrawStrikeText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text,
    int accessKey, const QColor& colour, qreal devicePixelRatio)
{
    const QImage designSize(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(font, &designSize);
    const StrikeLayout layout = LayOutStrikeText(metrics, text);
    if (layout.Width <= 0)
        return;
    // One glyph run with the layout's positions: far cheaper than a drawText per letter.
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const auto paint = [&](QPainter& p, QPointF origin) {
        p.save();
        p.setFont(font);
        p.setPen(colour);
        const QPointF baseline = origin + QPointF(0, metrics.ascent());
        if (glyphs.size() == text.size()) {
            QList<QPointF> positions;
            positions.reserve(text.size());
            for (int x : layout.X)
                positions.append(baseline + QPointF(x, 0));
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            p.drawGlyphRun(QPointF(0, 0), run);
        } else {
            // Surrogate pairs: no glyph per code unit.
            for (int i = 0; i < text.size(); ++i)
                p.drawText(baseline + QPointF(layout.X[static_cast<std::size_t>(i)], 0), text[i]);
        }
        if (accessKey >= 0 && accessKey < text.size()) {
            const QPointF at = baseline
                + QPointF(layout.X[static_cast<std::size_t>(accessKey)], metrics.underlinePos());
            p.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(text[accessKey]), 1)), colour);
        }
        p.restore();
    };
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    if (ratio == 1) {
        paint(painter, topLeft);
        return;
    }
    // The strikes exist at the design size only. Repeating their pixels by the ratio gives blocky
    // letters at 2x and stems of uneven width at a fractional ratio, so the letters come from the
    // outlines at the device size instead, each at its place in the design-size layout (no gap
    // opens inside a word, the line is as long as the box measured for it).
    const QFont outline = OutlineFont(font);
    const QFontMetricsF outlineMetrics(outline);
    QPainterPath path;
    const QPointF baseline = topLeft + QPointF(0, metrics.ascent());
    for (int i = 0; i < text.size(); ++i) {
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString letter = text.mid(i, length);
        // The outline letter's ink centred on the strike letter's, so the gaps between letters
        // stay those of the strikes.
        const QRect strikeInk = metrics.boundingRect(letter);
        const QRectF outlineInk = outlineMetrics.boundingRect(letter);
        const qreal shift = length == 1 && !text[i].isSpace()
            ? (strikeInk.left() + strikeInk.width() / 2.0) - outlineInk.center().x()
            : 0;
        path.addText(
            baseline + QPointF(layout.X[static_cast<std::size_t>(i)] + shift, 0), outline, letter);
        i += length - 1;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, colour);
    if (font.bold()) {
        // Wine's bold outline is barely heavier than the regular one: embolden the regular
        // outline by stroking it, as a synthetic bold does.
        painter.strokePath(
            path, QPen(colour, EmboldenWidth(outline), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (accessKey >= 0 && accessKey < text.size()) {
        const QPointF at = baseline
            + QPointF(layout.X[static_cast<std::size_t>(accessKey)], metrics.underlinePos());
        painter.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(text[accessKey]), 1)), colour);
    }
    painter.restore();
}

QFont OutlineFont(const QFont& font)
{
    QFont outline = font;
    outline.setStyleStrategy(QFont::PreferAntialias);
    outline.setHintingPreference(QFont::PreferNoHinting);
    // Emboldened by hand (EmboldenWidth): the regular outline.
    outline.setBold(false);
    return outline;
}

qreal EmboldenWidth(const QFont& outline)
{
    // In pixels of the font's size. Measured on Tahoma at 22 pixels (mean stem of a caption
    // line): regular outline 2.95, Wine's bold outline 2.87, the regular stroked with an 18th of
    // the em 4.82 (1.64 times), as the 11-pixel strikes stand (2.65 to 1.60: 1.66 times). A true
    // bold of another face would not keep the strikes' widths: Liberation Sans Bold sets the
    // line 10 % longer (stems 1.36 times), DejaVu Sans Bold 28 % (1.86 times).
    return QFontInfo(outline).pixelSize() / EmboldenDivisor;
}
