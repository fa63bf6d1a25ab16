#include "cli/CommandLine.h"
#include "cli/RunCommandLine.h"
#include "cli/StdioOutput.h"
#include "platform/Cp1251.h"
#include "qt/FontEngine.h"
#include "qt/Fonts.h"
#include "qt/FormBuilder.h"
#include "qt/FrameTransport.h"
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
#include <QCoreApplication>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// The command-line mode: a core application only, for the program's folder, the user's
// configuration folder and Qt's wording of file errors. No GUI platform starts, so no display is
// needed.
int RunWithoutWindow(int argc, char** argv, const CommandLine& commandLine)
{
    QCoreApplication app(argc, argv);
    InstallQtTranslations(app);
    QCoreApplication::setApplicationName(QStringLiteral("passgen"));
    QtFiles files;
    platform::Cp1251 codePage;
    QtClock clock;
    QtLocaleNumbers numbers;
    StdioOutput out(stdout);
    StdioOutput err(stderr);
    CommandLineServices services { files, codePage, SodiumRandom::Instance(), clock, numbers, out,
        err };
    return RunCommandLine(commandLine, services);
}

} // namespace

int main(int argc, char** argv)
{
    DisableCoreDumps();
    // Decided before any application object: the window's would start the GUI platform.
    const CommandLine commandLine
        = ParseCommandLine(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (commandLine.mode != CommandLine::Mode::Window)
        return RunWithoutWindow(argc, argv, commandLine);

    ChooseFontEngine();
    ChooseFrameTransport();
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
    const SessionEnd sessionEnd(
        window,
        [&](bool unattended) {
            if (unattended)
                messages.ToStandardError();
            window.Unload();
        },
        [&] { window.SaveSets(); });
    return app.exec();
}
