#include "qt/TopWidgetAt.h"

#include <QApplication>
#include <QWidget>

#if QT_CONFIG(xcb) && defined(PASSGEN_X11)
#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QScreen>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Each of this program's windows with the window of the screen's root it stands in: itself, or
// the frame a window manager put it in. Kept until a window of this program is reparented.
class Frames final : public QAbstractNativeEventFilter
{
public:
    static Frames& Instance()
    {
        static Frames* frames = [] {
            auto* f = new Frames;
            qApp->installNativeEventFilter(f);
            return f;
        }();
        return *frames;
    }

    xcb_window_t Of(xcb_connection_t* c, xcb_window_t window)
    {
        if (const auto found = frames_.constFind(window); found != frames_.constEnd())
            return *found;
        xcb_window_t at = window;
        for (;;) {
            const Owned<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr), &std::free);
            if (!tree)
                return XCB_WINDOW_NONE;
            if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
                break;
            at = tree->parent;
        }
        frames_.insert(window, at);
        return at;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t"
            && (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7F)
                == XCB_REPARENT_NOTIFY)
            frames_.clear();
        return false;
    }

private:
    QHash<xcb_window_t, xcb_window_t> frames_;
};

// The screen's pixels are Qt's: no scale between the server's coordinates and the widgets'.
bool Unscaled()
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->devicePixelRatio() != 1.0)
            return false;
    }
    return !screens.isEmpty();
}

// The answer from the root's child under the pointer; found is false where it takes Qt's way.
QWidget* FromPointer(xcb_connection_t* c, const QPoint& global, bool& found)
{
    found = false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Owned<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr), &std::free);
    // Asked of a point the pointer has left, or on another screen of the server.
    if (!pointer || !pointer->same_screen || QPoint(pointer->root_x, pointer->root_y) != global)
        return nullptr;
    found = true;
    if (pointer->child == XCB_WINDOW_NONE)
        return nullptr;
    Frames& frames = Frames::Instance();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->testAttribute(Qt::WA_WState_Created))
            continue;
        if (frames.Of(c, static_cast<xcb_window_t>(window->winId())) != pointer->child)
            continue;
        // Within the frame but off the window: its title or border.
        if (!window->geometry().contains(global))
            return nullptr;
        // Qt looks through a window that lets the mouse pass by asking again without it.
        if (window->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            found = false;
            return nullptr;
        }
        QWidget* child = window->childAt(window->mapFromGlobal(global));
        return child ? child : window;
    }
    return nullptr;
}

} // namespace

QWidget* TopWidgetAt(const QPoint& global)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c && Unscaled()) {
        bool found = false;
        QWidget* widget = FromPointer(c, global, found);
        if (found)
            return widget;
    }
    return QApplication::widgetAt(global);
}

#else

QWidget* TopWidgetAt(const QPoint& global)
{
    return QApplication::widgetAt(global);
}

#endif
