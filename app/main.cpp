#include "platform/Cp1251.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtLocaleNumbers.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtSysColors.h"
#include "platform/qt/SodiumRandom.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("passgen"));
    QApplication::setDesktopFileName(QStringLiteral("app.passgen.Passgen"));
    // Before any window: the design's faces must resolve when the first font is made.
    SetUpFonts();

    QtFiles files;
    platform::Cp1251 codePage;
    QtMessages messages;
    QtEventLoop events;
    QtClipboard clipboard;
    QtClock clock;
    QtLocaleNumbers numbers;
    QtSysColors colors;

    MainWindow window(MainServices { files, codePage, messages, events, clipboard,
                          SodiumRandom::Instance(), clock, numbers, {} },
        numbers, colors);
    // Load reads the files; a read failure shows its message before the window appears.
    window.Load();
    messages.SetParent(&window);
    FormBuilder::CentreOnScreen(window);
    window.show();
    return app.exec();
}
