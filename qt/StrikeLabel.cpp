/*
 * Sizes and paints a label whose font draws from bitmap strikes through the shared strike layout,
 * leaving other fonts to QLabel.
 */
#include "qt/StrikeLabel.h"

#include "qt/Fonts.h"
#include "qt/StrikeText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

QSize StrikeLabel::sizeHint() const
{
    if (!DrawsFromStrikes(font()))
        return QLabel::sizeHint();
    // A fresh image has device pixel ratio 1, so the width is measured in design pixels.
    const QImage designSize(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font(), &designSize);
    return { LayOutStrikeText(metrics, text()).Width, metrics.height() };
}

void StrikeLabel::paintEvent(QPaintEvent* event)
{
    if (!DrawsFromStrikes(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    DrawStrikeText(painter, font(), QPointF(0, 0), text(), -1,
        palette().color(QPalette::WindowText), devicePixelRatioF());
}
