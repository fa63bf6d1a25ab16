/*
 * Registers a factory with Qt's accessibility layer that builds the interface for the main window
 * alone.
 */
#include "qt/MainWindowAccessible.h"

#include "qt/MainWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* Create(const QString& className, QObject* object)
{
    // Null declines the class, which leaves Qt to try its other factories.
    if (className != QLatin1StringView(MainWindow::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<MainWindow*>(object);
    // Qt's Window role is the frame of the accessibility bus.
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

} // namespace

void InstallMainWindowAccessible()
{
    // The static's initializer runs once, so repeated calls install no second factory.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&Create);
        return true;
    }();
}
