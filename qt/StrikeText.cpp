#include "qt/StrikeText.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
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
    // The strikes exist at the design size only: set the line there and repeat each pixel.
    QImage line(
        layout.Width + metrics.maxWidth(), metrics.height(), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    {
        QPainter p(&line);
        paint(p, QPointF(0, 0));
    }
    line = line.scaled(static_cast<int>(std::lround(line.width() * ratio)),
        static_cast<int>(std::lround(line.height() * ratio)), Qt::IgnoreAspectRatio,
        Qt::FastTransformation);
    line.setDevicePixelRatio(ratio);
    painter.drawImage(topLeft, line);
}
