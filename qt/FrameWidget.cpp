#include "qt/FrameWidget.h"

#include "platform/ColorValue.h"
#include "qt/DesignColor.h"
#include "qt/Fonts.h"
#include "qt/StrikeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

constexpr int CaptionLeft = 8;
// The line stops this far before and after the caption.
constexpr int CaptionGap = 2;

// Metrics as the caption is drawn: strikes at their design size.
QFontMetrics CaptionMetrics(const QFont& font)
{
    static const QImage designSize(1, 1, QImage::Format_RGB32);
    return DrawsFromStrikes(font) ? QFontMetrics(font, &designSize) : QFontMetrics(font);
}

} // namespace

FrameWidget::FrameWidget(const QString& caption, const platform::SysColors& colors, QWidget* parent)
    : QGroupBox(caption, parent)
    , colors_(colors)
{ }

int FrameWidget::LineTop() const
{
    return CaptionMetrics(font()).height() / 2;
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor shadow = DesignColor(platform::SysColor(platform::SysIndex::BtnShadow), colors_);
    const QColor light = DesignColor(platform::SysColor(platform::SysIndex::BtnHighlight), colors_);
    const int top = LineTop();
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QFontMetrics metrics = CaptionMetrics(font());
    const QString caption = title();
    int breakLeft = right;
    int breakRight = right;
    if (!caption.isEmpty()) {
        const int captionWidth = DrawsFromStrikes(font()) ? LayOutStrikeText(metrics, caption).Width
                                                          : metrics.horizontalAdvance(caption);
        breakLeft = CaptionLeft - CaptionGap;
        breakRight = std::min(right, CaptionLeft + captionWidth + CaptionGap);
    }

    // Etched: a dark line with a light one inside it, and a light one outside at the bottom and
    // right.
    // Each line a run of whole design pixels (end points included), so that at 2x a design
    // pixel of the line is two device pixels, as the buttons' borders are.
    const auto line = [&](int x1, int y1, int x2, int y2, const QColor& colour) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), colour);
    };
    const auto etch = [&](int inset, const QColor& colour) {
        const int t = top + inset;
        line(inset, t, inset, bottom - 1 + inset, colour);
        line(inset, bottom - 1 + inset, right - 1 + inset, bottom - 1 + inset, colour);
        line(right - 1 + inset, t, right - 1 + inset, bottom - 1 + inset, colour);
        line(inset, t, std::min(breakLeft, right - 1 + inset), t, colour);
        if (breakRight < right - 1 + inset)
            line(breakRight, t, right - 1 + inset, t, colour);
    };
    etch(0, shadow);
    etch(1, light);

    if (caption.isEmpty())
        return;
    const QColor ink = palette().color(QPalette::WindowText);
    if (DrawsFromStrikes(font())) {
        DrawStrikeText(
            painter, font(), QPointF(CaptionLeft, 0), caption, -1, ink, devicePixelRatioF());
    } else {
        painter.setPen(ink);
        painter.drawText(QPoint(CaptionLeft, metrics.ascent()), caption);
    }
}
