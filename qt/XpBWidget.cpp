#include "qt/XpBWidget.h"

#include "platform/ColorValue.h"
#include "qt/DetectableAutoRepeat.h"
#include "qt/Fonts.h"
#include "qt/Text.h"
#include "qt/XpBAccessible.h"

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
#include <iterator>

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

std::int16_t ShiftMask(Qt::KeyboardModifiers m)
{
    std::int16_t shift = 0;
    if (m & Qt::ShiftModifier)
        shift |= 1;
    if (m & Qt::ControlModifier)
        shift |= 2;
    if (m & Qt::AltModifier)
        shift |= 4;
    return shift;
}

std::int16_t ButtonMask(Qt::MouseButtons b)
{
    std::int16_t mask = 0;
    if (b & Qt::LeftButton)
        mask |= 1;
    if (b & Qt::RightButton)
        mask |= 2;
    if (b & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

// The classic virtual-key code of the physical letter and punctuation keys, from the X11 key
// code (evdev code + 8): under a Cyrillic layout Qt reports the Cyrillic letter, while the key
// code is the same as under a Latin one.
std::int16_t VirtualKeyFromScanCode(quint32 scanCode)
{
    constexpr quint32 First = 24;
    static constexpr std::int16_t fromKey[] = {
        'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221, // 24..35
        0, 0, // Return, Control
        'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222, 192, // 38..49
        0, 220, // Shift, backslash
        'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191, // 52..61
    };
    if (scanCode < First || scanCode - First >= std::size(fromKey))
        return 0;
    return fromKey[scanCode - First];
}

// The classic virtual-key code of a Qt key event (0 when it has none).
std::int16_t VirtualKey(const QKeyEvent& e)
{
    const int key = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>(96 + key - Qt::Key_0);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Asterisk:
        if (keypad)
            return 106;
        break;
    case Qt::Key_Plus:
        if (keypad)
            return 107;
        break;
    case Qt::Key_Minus:
        return keypad ? 109 : 189;
    case Qt::Key_Period:
        return keypad ? 110 : 190;
    case Qt::Key_Slash:
        return keypad ? 111 : 191;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_Apostrophe:
        return 222;
    default:
        break;
    }
    // Letters of another layout, and shifted punctuation: the physical key decides.
    return VirtualKeyFromScanCode(e.nativeScanCode());
}

// A stored set as the button reads it on this screen: the picture size is stored in pixels of a
// standard screen and laid out in the surface's device pixels, so that on a high-density screen
// the picture keeps its size beside the caption and is painted whole.
class DevicePixelReader final : public platform::PropertyBag
{
public:
    DevicePixelReader(platform::PropertyBag& stored, qreal ratio)
        : stored_(stored)
        , ratio_(ratio)
    { }

    platform::PropertyValue ReadProperty(
        std::u16string_view key, const platform::PropertyValue& defaultValue) override
    {
        platform::PropertyValue value = stored_.ReadProperty(key, defaultValue);
        if (IsPictureSize(key))
            if (const auto* pixels = std::get_if<std::int32_t>(&value))
                value = static_cast<std::int32_t>(std::lround(*pixels * ratio_));
        return value;
    }

    // Only read through: the widget never writes its set back.
    void WriteProperty(std::u16string_view key, const platform::PropertyValue& value,
        const platform::PropertyValue& defaultValue) override
    {
        stored_.WriteProperty(key, value, defaultValue);
    }

private:
    static bool IsPictureSize(std::u16string_view key)
    {
        const QString name = ToQString(key);
        return name.compare(u"PictureWidth", Qt::CaseInsensitive) == 0
            || name.compare(u"PictureHeight", Qt::CaseInsensitive) == 0;
    }

    platform::PropertyBag& stored_;
    qreal ratio_;
};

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
    button_.SetEvents(&relay_);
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
    DevicePixelReader devicePixels(bag, Ratio());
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

float XpBWidget::ScaleWidth() const
{
    return static_cast<float>(width() * Ratio());
}

float XpBWidget::ScaleHeight() const
{
    return static_cast<float>(height() * Ratio());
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
    return hiMetric * static_cast<float>(logicalDpiX() * Ratio()) / 2540.0f;
}

float XpBWidget::HiMetricToPixelsY(float hiMetric) const
{
    return hiMetric * static_cast<float>(logicalDpiY() * Ratio()) / 2540.0f;
}

platform::Point XpBWidget::CursorPos() const
{
    const QPoint p = QCursor::pos();
    return { p.x(), p.y() };
}

std::int32_t XpBWidget::WindowFromPoint(platform::Point p) const
{
    const XpBWidget* button = ButtonAt(QPoint(p.X, p.Y));
    return button ? button->WindowHandle() : 0;
}

XpBWidget* XpBWidget::ButtonAt(const QPoint& global)
{
    // widgetAt gives the topmost window's widget, so a window over the button is outside it.
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget()) {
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
    const int w = RoundEven(width() * ratio);
    const int h = RoundEven(height() * ratio);
    if (surface_.Width() == w && surface_.Height() == h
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
    std::int16_t keyCode = VirtualKey(*e);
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
    std::int16_t keyCode = VirtualKey(*e);
    std::int16_t shift = ShiftMask(e->modifiers());
    button_.KeyUp(keyCode, shift);
    e->accept();
}

void XpBWidget::MouseNotification(QMouseEvent* e, std::int16_t button,
    void (XpB::*handler)(std::int16_t&, std::int16_t&, float&, float&))
{
    std::int16_t shift = ShiftMask(e->modifiers());
    // In the surface's own pixels, as the button measures itself.
    float x = static_cast<float>(e->position().x() * Ratio());
    float y = static_cast<float>(e->position().y() * Ratio());
    (button_.*handler)(button, shift, x, y);
}

void XpBWidget::mousePressEvent(QMouseEvent* e)
{
    // Buttons beyond the three the classic host knows are not reported at all.
    if (const std::int16_t button = ButtonMask(e->button()))
        MouseNotification(e, button, &XpB::MouseDown);
}

void XpBWidget::mouseMoveEvent(QMouseEvent* e)
{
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
        const QPointF local = mapFromGlobal(QPointF(QCursor::pos())) * Ratio();
        float x = static_cast<float>(local.x());
        float y = static_cast<float>(local.y());
        button_.MouseMove(button, shift, x, y);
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
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_.Image());
}

void XpBWidget::Relay::Click()
{
    emit owner_.Click();
    if (owner_.extra_)
        owner_.extra_->Click();
}

void XpBWidget::Relay::KeyDown(std::int16_t& KeyCode, std::int16_t& Shift)
{
    if (owner_.extra_)
        owner_.extra_->KeyDown(KeyCode, Shift);
}

void XpBWidget::Relay::KeyUp(std::int16_t& KeyCode, std::int16_t& Shift)
{
    if (owner_.extra_)
        owner_.extra_->KeyUp(KeyCode, Shift);
}

void XpBWidget::Relay::MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    if (owner_.extra_)
        owner_.extra_->MouseDown(Button, Shift, X, Y);
}

void XpBWidget::Relay::MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    if (owner_.extra_)
        owner_.extra_->MouseMove(Button, Shift, X, Y);
}

void XpBWidget::Relay::MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    if (owner_.extra_)
        owner_.extra_->MouseUp(Button, Shift, X, Y);
}

void XpBWidget::Relay::MouseIn(std::int16_t& Shift)
{
    if (owner_.extra_)
        owner_.extra_->MouseIn(Shift);
}

void XpBWidget::Relay::MouseOut(std::int16_t& Shift)
{
    if (owner_.extra_)
        owner_.extra_->MouseOut(Shift);
}
