#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;
class QWidget;

// Ends the program as its close box does when the session ends it: SIGTERM (logout, kill),
// SIGHUP, SIGINT and the session manager's quit close the main window, and so run its Unload;
// so does the window being destroyed from outside. When the display connection breaks, Qt ends
// the process at once; unload then still runs, as the process exits.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    // unload runs the window's Unload once, however often it is called; unattended is true when
    // nothing may wait for a person: the session ends the program (a signal, the session
    // manager's quit, the window destroyed from outside) or the display connection is gone.
    // Messages then go to the standard error stream.
    using Unload = std::function<void(bool unattended)>;
    // save writes the sets and leaves the program running, where the system asks first whether
    // the session may end (Windows) and another program may still cancel it.
    using Save = std::function<void()>;
    SessionEnd(QWidget& mainWindow, Unload unload, Save save);
    ~SessionEnd() override;

private:
    void Close();

    QWidget& mainWindow_;
    Unload unload_;
    QSocketNotifier* signals_ = nullptr;
};
