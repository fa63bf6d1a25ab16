#include "qt/ShapeWidget.h"

#include "qt/DesignColor.h"
#include "qt/DevicePixels.h"

#include <QPainter>

#include <algorithm>

ShapeWidget::ShapeWidget(Kind kind, std::int32_t fill, std::optional<std::int32_t> border,
    const platform::SysColors& colors, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , fill_(fill)
    , border_(border)
    , colors_(colors)
{
    // A shape is drawn on its window, never a target of the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor fill = DesignColor(fill_, colors_);
    if (kind_ == Kind::Rectangle) {
        // In whole device pixels, fill and border alike, so the border encloses the fill at
        // every ratio; the border is as thick as the window's other lines.
        const QRect box = PaintInDevicePixels(p);
        p.fillRect(box, fill);
        if (border_) {
            const QColor border = DesignColor(*border_, colors_);
            const int t
                = std::min({ LinePixels(devicePixelRatioF()), box.width() / 2, box.height() / 2 });
            p.fillRect(QRect(box.left(), box.top(), box.width(), t), border);
            p.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), border);
            p.fillRect(QRect(box.left(), box.top(), t, box.height()), border);
            p.fillRect(QRect(box.right() - t + 1, box.top(), t, box.height()), border);
        }
        return;
    }
    const int d = std::min(width(), height());
    const QRectF box((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    if (border_) {
        p.setPen(QPen(DesignColor(*border_, colors_), 1));
        p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        p.setPen(Qt::NoPen);
        p.drawEllipse(box);
    }
}
