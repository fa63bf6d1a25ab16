#include "platform/Cp1251.h"
#include "qt/Fonts.h"
#include "qt/FormBuilder.h"
#include "qt/MainWindow.h"
#include "qt/ProcessSafety.h"
#include "qt/QtClipboard.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtMessages.h"
#include "qt/QtSysColors.h"
#include "qt/SessionEnd.h"
#include "qt/Translations.h"
#include "random/SodiumRandom.h"

#include <QApplication>

int main(int argc, char** argv)
{
    DisableCoreDumps();
    QApplication app(argc, argv);
    InstallQtTranslations(app);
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
                          SodiumRandom::Instance(), clock, numbers },
        colors);
    // Load reads the files; a read failure shows its message before the window appears.
    window.Load();
    messages.SetParent(&window);
    FormBuilder::CentreOnScreen(window);
    window.show();
    const SessionEnd sessionEnd(window, [&](bool withoutDisplay) {
        if (withoutDisplay)
            messages.ToStandardError();
        window.Unload();
    });
    return app.exec();
}
