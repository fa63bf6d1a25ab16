#pragma once

#include "platform/ControlHost.h"
#include "platform/PropertyBag.h"
#include "qt/QtSurface.h"
#include "qt/QtSysColors.h"
#include "xpbutton/XpB.h"

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QShortcut;

// The Qt host of one owner-drawn button: a child widget that owns an XpB, turns Qt's focus,
// key, pointer, size and style events into the button's notifications, and shows its surface.
// The button's Click is a Qt signal.
class XpBWidget : public QWidget, public platform::ControlHost
{
    Q_OBJECT

public:
    // displayName is the instance's name in its window ("xpAdd"), also the object name.
    explicit XpBWidget(const QString& displayName, QWidget* parent = nullptr);
    ~XpBWidget() override;

    // Hands the instance's stored set to the button; it measures and paints itself.
    void ReadProperties(platform::PropertyBag& bag);
    XpB& Button() { return button_; }
    // The key combinations of the button's access keys (Alt and the key), for assistive tools.
    QList<QKeySequence> AccessKeySequences() const;

    // ControlHost
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    std::int32_t WindowHandle() const override { return handle_; }
    void SetAccessKeys(const std::u16string& keys) override;
    std::u16string DisplayName() const override;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetOuterWidthTwips(std::int32_t twips) override;
    void SetOuterHeightTwips(std::int32_t twips) override;
    float HiMetricToPixelsX(float hiMetric) const override;
    float HiMetricToPixelsY(float hiMetric) const override;
    platform::Point CursorPos() const override;
    std::int32_t WindowFromPoint(platform::Point p) const override;
    void SetCapture() override;
    void ReleaseCapture() override;
    platform::Surface& DrawingSurface() override;
    platform::Surface& Picture1() override;
    const platform::SysColors& Colors() const override { return colors_; }

signals:
    void Click();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The button's Click as the widget's signal; its other events concern only the button.
    class ClickSignal final : public XpBEvents
    {
    public:
        explicit ClickSignal(XpBWidget& owner)
            : owner_(owner)
        { }
        void Click() override;

    private:
        XpBWidget& owner_;
    };

    qreal Ratio() const { return devicePixelRatioF(); }
    // The surface's pixels per logical pixel: a design pixel of its lines is whole device pixels.
    qreal Scale() const;
    // Keeps both surfaces at the widget's size in device pixels.
    void SyncSurfaces();
    void UpdateSurfaceColors();
    // Runs the button's resize notification once per size it has not yet seen.
    void DeliverResize();
    void ResizeTo(int width, int height);
    void MouseNotification(QMouseEvent* e, std::int16_t button,
        void (XpB::*handler)(std::int16_t&, std::int16_t&, float&, float&));
    // The owner-drawn button under a screen position, in the topmost window there.
    static XpBWidget* ButtonAt(const QPoint& global);

    const std::int32_t handle_;
    QtSurface surface_;
    QtSurface picture1_;
    QtSysColors colors_;
    ClickSignal clickSignal_ { *this };
    std::vector<QShortcut*> accessKeys_;
    QSize deliveredSize_;
    // The pointer's place while a mouse event is handed to the button: where that event says it
    // was, with no round trip to the window system to ask again.
    std::optional<QPoint> eventPointer_;
    XpB button_ { *this };
};
