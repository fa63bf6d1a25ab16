#include "qt/XpBWidget.h"

#include "platform/ColorValue.h"
#include "qt/DetectableAutoRepeat.h"
#include "qt/DevicePixelReader.h"
#include "qt/DevicePixels.h"
#include "qt/Fonts.h"
#include "qt/Text.h"
#include "qt/TopWidgetAt.h"
#include "qt/XpBAccessible.h"
#include "qt/XpBKeys.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>

#include <cmath>

namespace {

// The background of a user control.
constexpr std::int32_t ButtonFace = platform::SysColor(platform::SysIndex::BtnFace);

std::int32_t NextHandle()
{
    // 0 stands for "no button window".
    static std::int32_t last = 0;
    return ++last;
}

int RoundEven(double value)
{
    return static_cast<int>(std::lrint(value));
}

std::int32_t PlainColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

XpBWidget::XpBWidget(const QString& displayName, QWidget* parent)
    : QWidget(parent)
    , handle_(NextHandle())
{
    XpBAccessible::Install();
    RequestDetectableAutoRepeat();
    setObjectName(displayName);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The surface covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);

    surface_.SetFont(DesignFont(QStringLiteral("Tahoma"), 8.25, true));
    surface_.SetShowNow([this] { repaint(); });
    UpdateSurfaceColors();
    SyncSurfaces();
    deliveredSize_ = size();
    button_.SetEvents(&clickSignal_);
}

XpBWidget::~XpBWidget()
{
    button_.SetEvents(nullptr);
    button_.Terminate();
}

void XpBWidget::ReadProperties(platform::PropertyBag& bag)
{
    // The button measures the size it has now; only later changes are resizes.
    deliveredSize_ = size();
    DevicePixelReader devicePixels(bag, Scale());
    button_.ReadProperties(devicePixels);
}

bool XpBWidget::Enabled() const
{
    return isEnabled();
}

void XpBWidget::SetEnabled(bool enabled)
{
    setEnabled(enabled);
}

void XpBWidget::SetAccessKeys(const std::u16string& keys)
{
    for (QShortcut* shortcut : accessKeys_)
        delete shortcut;
    accessKeys_.clear();
    for (char16_t key : keys) {
        const QChar upper = QChar(key).toUpper();
        auto* shortcut = new QShortcut(
            QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(upper.unicode()))), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
            [this, key] { button_.AccessKeyPress(static_cast<std::int16_t>(key)); });
        accessKeys_.push_back(shortcut);
    }
}

QList<QKeySequence> XpBWidget::AccessKeySequences() const
{
    QList<QKeySequence> keys;
    for (const QShortcut* shortcut : accessKeys_)
        keys << shortcut->key();
    return keys;
}

std::u16string XpBWidget::DisplayName() const
{
    return ToU16(objectName());
}

qreal XpBWidget::Scale() const
{
    return Ratio() / LinePixels(Ratio());
}

// The surface covers the widget's own device pixels, which at a fractional ratio depend on
// where the widget stands in its window; it counts whole design pixels, as the surface does.
float XpBWidget::ScaleWidth() const
{
    const int units = DeviceRect(*this).width() / LinePixels(Ratio());
    return static_cast<float>(units);
}

float XpBWidget::ScaleHeight() const
{
    const int units = DeviceRect(*this).height() / LinePixels(Ratio());
    return static_cast<float>(units);
}

void XpBWidget::SetOuterWidthTwips(std::int32_t twips)
{
    ResizeTo(RoundEven(twips * logicalDpiX() / 1440.0), height());
}

void XpBWidget::SetOuterHeightTwips(std::int32_t twips)
{
    ResizeTo(width(), RoundEven(twips * logicalDpiY() / 1440.0));
}

void XpBWidget::ResizeTo(int width, int height)
{
    resize(width, height);
    // A hidden widget gets its resize event only when shown; the button must hear of the
    // change before the size write returns.
    DeliverResize();
}

float XpBWidget::HiMetricToPixelsX(float hiMetric) const
{
    return hiMetric * static_cast<float>(logicalDpiX() * Scale()) / 2540.0f;
}

float XpBWidget::HiMetricToPixelsY(float hiMetric) const
{
    return hiMetric * static_cast<float>(logicalDpiY() * Scale()) / 2540.0f;
}

platform::Point XpBWidget::CursorPos() const
{
    const QPoint p = eventPointer_ ? *eventPointer_ : QCursor::pos();
    return { p.x(), p.y() };
}

std::int32_t XpBWidget::WindowFromPoint(platform::Point p) const
{
    const XpBWidget* button = ButtonAt(QPoint(p.X, p.Y));
    return button ? button->WindowHandle() : 0;
}

XpBWidget* XpBWidget::ButtonAt(const QPoint& global)
{
    // The topmost window's widget, so a window over the button is outside it.
    for (QWidget* w = TopWidgetAt(global); w; w = w->parentWidget()) {
        if (auto* button = qobject_cast<XpBWidget*>(w))
            return button;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// No pointer grab: one taken while no mouse button is held would keep every other program's
// clicks from reaching them. What the capture is for, seeing the pointer leave, comes from the
// leave notification and from the move the widget under the pointer is sent; while a button is
// held, Qt's implicit grab sends every move and the release to the button that took the press,
// so a release over another button never clicks that one.
void XpBWidget::SetCapture() { }

void XpBWidget::ReleaseCapture() { }

platform::Surface& XpBWidget::DrawingSurface()
{
    SyncSurfaces();
    // Every repaint of the button starts here; show its result once the handler is done.
    update();
    return surface_;
}

platform::Surface& XpBWidget::Picture1()
{
    SyncSurfaces();
    return picture1_;
}

void XpBWidget::SyncSurfaces()
{
    const qreal ratio = Ratio();
    const QSize device = DeviceRect(*this).size();
    const int w = device.width();
    const int h = device.height();
    if (surface_.BufferWidth() == w && surface_.BufferHeight() == h
        && surface_.Image().devicePixelRatio() == ratio)
        return;
    surface_.Resize(w, h, ratio);
    // The holder of a bitmap picture: a picture can show no more than the button's face.
    picture1_.Resize(w, h, ratio);
}

void XpBWidget::UpdateSurfaceColors()
{
    const std::int32_t fore = PlainColor(palette().color(QPalette::ButtonText));
    surface_.SetColors(fore, ButtonFace, colors_);
    picture1_.SetColors(fore, ButtonFace, colors_);
}

void XpBWidget::DeliverResize()
{
    if (size() == deliveredSize_)
        return;
    deliveredSize_ = size();
    button_.Resize();
}

bool XpBWidget::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        // The focus moved elsewhere while the window was inactive: that is the focus leaving.
        // (The focus itself is restored only after this event.)
        if (window()->focusWidget() != this && button_.Fields().IsFocused)
            button_.ExitFocus();
        break;
    case QEvent::ScreenChangeInternal:
        // Another screen may have another pixel ratio: re-measure the surface.
        button_.AmbientChanged();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void XpBWidget::changeEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::PaletteChange:
        UpdateSurfaceColors();
        button_.AmbientChanged();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        button_.AmbientChanged();
        break;
    default:
        break;
    }
    QWidget::changeEvent(e);
}

// A window losing and regaining activation, or a popup opening over it, is not the focus
// moving between the controls of the window: the button keeps its focused look and its state.
void XpBWidget::focusInEvent(QFocusEvent* e)
{
    const bool returning
        = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if (!(returning && button_.Fields().IsFocused))
        button_.EnterFocus();
    QWidget::focusInEvent(e);
}

void XpBWidget::focusOutEvent(QFocusEvent* e)
{
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        button_.ExitFocus();
    QWidget::focusOutEvent(e);
}

void XpBWidget::keyPressEvent(QKeyEvent* e)
{
    std::int16_t keyCode = VirtualKey(e->key(), e->modifiers(), e->nativeScanCode());
    std::int16_t shift = ShiftMask(e->modifiers());
    button_.KeyDown(keyCode, shift);
    e->accept();
}

void XpBWidget::keyReleaseEvent(QKeyEvent* e)
{
    // Where the server still sends a held key as release and press pairs (see
    // RequestDetectableAutoRepeat), a held Space must click only once.
    if (e->isAutoRepeat()) {
        e->accept();
        return;
    }
    std::int16_t keyCode = VirtualKey(e->key(), e->modifiers(), e->nativeScanCode());
    std::int16_t shift = ShiftMask(e->modifiers());
    button_.KeyUp(keyCode, shift);
    e->accept();
}

void XpBWidget::MouseNotification(QMouseEvent* e, std::int16_t button,
    void (XpB::*handler)(std::int16_t&, std::int16_t&, float&, float&))
{
    std::int16_t shift = ShiftMask(e->modifiers());
    // In the surface's own pixels, as the button measures itself.
    float x = static_cast<float>(e->position().x() * Scale());
    float y = static_cast<float>(e->position().y() * Scale());
    eventPointer_ = e->globalPosition().toPoint();
    (button_.*handler)(button, shift, x, y);
    eventPointer_.reset();
}

void XpBWidget::mousePressEvent(QMouseEvent* e)
{
    // Buttons beyond the three the classic host knows are not reported at all.
    if (const std::int16_t button = ButtonMask(e->button()))
        MouseNotification(e, button, &XpB::MouseDown);
}

void XpBWidget::mouseMoveEvent(QMouseEvent* e)
{
    // Qt's implicit grab keeps sending the moves of a held button after the pointer has left.
    // Once the button has seen it leave (and given up its capture), those moves belong to the
    // window under the pointer: handed to the button, each one would count as a new entry and
    // the next as a leave, flipping the face at every move.
    if (!button_.Fields().IsOver && ButtonAt(e->globalPosition().toPoint()) != this)
        return;
    MouseNotification(e, ButtonMask(e->buttons()), &XpB::MouseMove);
}

void XpBWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (const std::int16_t button = ButtonMask(e->button()))
        MouseNotification(e, button, &XpB::MouseUp);
}

void XpBWidget::leaveEvent(QEvent* e)
{
    // The pointer went to another widget or out of the window: the move a capture would have
    // brought is delivered here.
    if (button_.Fields().IsOver) {
        std::int16_t button = ButtonMask(QApplication::mouseButtons());
        std::int16_t shift = ShiftMask(QApplication::keyboardModifiers());
        const QPoint pointer = QCursor::pos();
        const QPointF local = mapFromGlobal(QPointF(pointer)) * Scale();
        float x = static_cast<float>(local.x());
        float y = static_cast<float>(local.y());
        // A leave during a handler's modal loop must not read the place of the event that started
        // the handler.
        eventPointer_ = pointer;
        button_.MouseMove(button, shift, x, y);
        eventPointer_.reset();
    }
    QWidget::leaveEvent(e);
}

void XpBWidget::resizeEvent(QResizeEvent* e)
{
    DeliverResize();
    QWidget::resizeEvent(e);
}

void XpBWidget::paintEvent(QPaintEvent*)
{
    SyncSurfaces();
    // The widget or one of its parents moved to where its device pixels are more or fewer:
    // measure again before showing.
    const XpBFields& fields = button_.Fields();
    if (fields.ScaleW != surface_.Width() || fields.ScaleH != surface_.Height())
        button_.Resize();
    QPainter painter(this);
    // Pixel for pixel at a whole device pixel: never resampled, so no row is lost or doubled.
    PaintInDevicePixels(painter);
    painter.drawImage(QPoint(0, 0), surface_.DeviceImage());
}

void XpBWidget::ClickSignal::Click()
{
    emit owner_.Click();
}
