#include "qt/SessionEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

// Windows asks every program whether the session may end (WM_QUERYENDSESSION, which Qt passes
// on as commitDataRequest) and then ends it (WM_ENDSESSION, a quit): a program that has not saved
// by the time it answers the question may be terminated before it gets the chance.
SessionEnd::SessionEnd(QWidget& mainWindow, Unload unload, Save save)
    : mainWindow_(mainWindow)
    , unload_(std::move(unload))
{
    // The session may still be cancelled by another program: save, but keep the window, and
    // let its close save again what changed after a cancelled end.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [save = std::move(save)](QSessionManager&) { save(); }, Qt::DirectConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::Close);
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::Close()
{
    // A quit that did not come through the window's own close: the session's end.
    unload_(true);
    mainWindow_.close();
    QCoreApplication::quit();
}
