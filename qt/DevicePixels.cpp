#include "qt/DevicePixels.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace {

// qRound as the raster engine rounds the edges of a scaled rectangle.
QPoint Rounded(const QPointF& p)
{
    return { qRound(p.x()), qRound(p.y()) };
}

} // namespace

QRect DeviceRect(const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    const QWidget* window = widget.window();
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    const QPoint end = widget.mapTo(window, QPoint(widget.width(), widget.height()));
    const QPoint first = Rounded(QPointF(origin) * ratio);
    const QPoint last = Rounded(QPointF(end) * ratio);
    return { first, QSize(last.x() - first.x(), last.y() - first.y()) };
}

QRect PaintInDevicePixels(QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    const QPoint first = Rounded(toDevice.map(QPointF(0, 0)));
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const QPoint last
        = widget ? Rounded(toDevice.map(QPointF(widget->width(), widget->height()))) : first;
    // Row vectors: a point goes through the world transform first, then to the device.
    painter.setWorldTransform(
        QTransform::fromTranslate(first.x(), first.y()) * toDevice.inverted());
    return { QPoint(0, 0), QSize(last.x() - first.x(), last.y() - first.y()) };
}

int LinePixels(qreal devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::floor(devicePixelRatio + 1e-6)));
}
