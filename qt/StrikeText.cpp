#include "qt/StrikeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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
    // Set at the design size with no device pixel ratio, so that the strikes are used.
    QImage line(
        layout.Width + metrics.maxWidth(), metrics.height(), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    {
        QPainter p(&line);
        p.setFont(font);
        p.setPen(colour);
        for (int i = 0; i < text.size(); ++i)
            p.drawText(QPoint(layout.X[static_cast<std::size_t>(i)], metrics.ascent()), text[i]);
        if (accessKey >= 0 && accessKey < text.size()) {
            const int x = layout.X[static_cast<std::size_t>(accessKey)];
            const int y = metrics.ascent() + metrics.underlinePos();
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(text[accessKey]), 1), colour);
        }
    }
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    if (ratio != 1) {
        line = line.scaled(static_cast<int>(std::lround(line.width() * ratio)),
            static_cast<int>(std::lround(line.height() * ratio)), Qt::IgnoreAspectRatio,
            Qt::FastTransformation);
        line.setDevicePixelRatio(ratio);
    }
    painter.drawImage(topLeft, line);
}
