#include "qt/SessionEnd.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#if QT_CONFIG(xcb) && defined(PASSGEN_X11)
#include <xcb/xcb.h>
#endif

namespace {

// The write end is all a signal handler may touch.
int signalPipe[2] = { -1, -1 };
// The unload of the running instance, for the exit handler; null once main has left it behind.
SessionEnd::Unload* exitUnload = nullptr;

extern "C" void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void UnloadAtExit()
{
    if (exitUnload)
        (*exitUnload)(true);
}

#if QT_CONFIG(xcb) && defined(PASSGEN_X11)
// The main window destroyed by another client (as a "close window" tool does): Qt carries on
// with no window, so this ends the program as the window's own close would.
class DestroyWatch final : public QAbstractNativeEventFilter
{
public:
    DestroyWatch(WId window, std::function<void()> destroyed)
        : window_(window)
        , destroyed_(std::move(destroyed))
    { }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_)
            destroyed_();
        return false;
    }

private:
    const WId window_;
    std::function<void()> destroyed_;
};
std::unique_ptr<DestroyWatch> destroyWatch;
#endif

} // namespace

SessionEnd::SessionEnd(QWidget& mainWindow, Unload unload, Save)
    : mainWindow_(mainWindow)
    , unload_(std::move(unload))
{
    exitUnload = &unload_;
    static const bool registered = std::atexit(&UnloadAtExit) == 0;
    (void)registered;

    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    if (signalPipe[0] >= 0) {
        signals_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(signals_, &QSocketNotifier::activated, this, [this] {
            char byte;
            [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
            Close();
        });
        struct sigaction action = {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : { SIGTERM, SIGHUP, SIGINT })
            sigaction(signal, &action, nullptr);
    }
    // The session manager's quit (and any other quit) ends the event loop without closing it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::Close);
#if QT_CONFIG(xcb) && defined(PASSGEN_X11)
    destroyWatch = std::make_unique<DestroyWatch>(mainWindow.winId(),
        [this] { QMetaObject::invokeMethod(this, &SessionEnd::Close, Qt::QueuedConnection); });
    qApp->installNativeEventFilter(destroyWatch.get());
#endif
}

SessionEnd::~SessionEnd()
{
#if QT_CONFIG(xcb) && defined(PASSGEN_X11)
    if (destroyWatch) {
        qApp->removeNativeEventFilter(destroyWatch.get());
        destroyWatch.reset();
    }
#endif
    for (int signal : { SIGTERM, SIGHUP, SIGINT })
        std::signal(signal, SIG_DFL);
    exitUnload = nullptr;
}

void SessionEnd::Close()
{
    // A window already gone from the screen closes no further; unload and quit all the same.
    // Nobody is asked to try a failed save again, nor waited for to read of it: a logout would
    // hang on the box. A box the user's own close has open is ended by the quit.
    unload_(true);
    mainWindow_.close();
    QCoreApplication::quit();
}
