#include "qt/QuietScrollBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

QuietScrollBar::QuietScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{ }

void QuietScrollBar::Install(QAbstractScrollArea& area)
{
    for (const Qt::Orientation orientation : { Qt::Vertical, Qt::Horizontal }) {
        const QScrollBar* old
            = orientation == Qt::Vertical ? area.verticalScrollBar() : area.horizontalScrollBar();
        auto* bar = new QuietScrollBar(orientation);
        bar->setRange(old->minimum(), old->maximum());
        bar->setSingleStep(old->singleStep());
        bar->setPageStep(old->pageStep());
        bar->setValue(old->value());
        if (orientation == Qt::Vertical)
            area.setVerticalScrollBar(bar);
        else
            area.setHorizontalScrollBar(bar);
    }
}

QuietScrollBar::Look QuietScrollBar::CurrentLook() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle& s = *style();
    auto part = [&](QStyle::SubControl sc) {
        return s.subControlRect(QStyle::CC_ScrollBar, &option, sc, this);
    };
    return { option.rect, static_cast<int>(option.state), part(QStyle::SC_ScrollBarSlider),
        part(QStyle::SC_ScrollBarGroove), part(QStyle::SC_ScrollBarAddLine),
        part(QStyle::SC_ScrollBarSubLine), option.sliderValue <= option.minimum,
        option.sliderValue >= option.maximum, option.palette.cacheKey(), devicePixelRatioF() };
}

bool QuietScrollBar::Repeatable() const
{
    if (underMouse() || isSliderDown())
        return false;
    const QStyle& s = *style();
    if (s.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
        return false;
    const QByteArray name = s.metaObject()->className();
    return name == "QFusionStyle" || name == "QWindowsStyle";
}

void QuietScrollBar::paintEvent(QPaintEvent* event)
{
    if (!Repeatable()) {
        QScrollBar::paintEvent(event);
        return;
    }
    const Look look = CurrentLook();
    auto found = std::find_if(pictures_.begin(), pictures_.end(),
        [&](const Picture& p) { return !p.pixels.isNull() && p.look == look; });
    if (found == pictures_.end()) {
        found = pictures_.end() - 1;
        QPixmap& pixels = found->pixels;
        pixels = QPixmap(size() * look.scale);
        pixels.setDevicePixelRatio(look.scale);
        // Drawn over what is behind the bar, as the bar itself is.
        pixels.fill(Qt::transparent);
        // As QScrollBar paints itself with no part hovered or pressed, with the painter a widget
        // gives.
        QPainter painter(&pixels);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
        painter.setLayoutDirection(layoutDirection());
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        found->look = look;
    }
    std::rotate(pictures_.begin(), found, found + 1);
    QPainter(this).drawPixmap(0, 0, pictures_.front().pixels);
}
