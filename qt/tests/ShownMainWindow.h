/*
 * Owns the window together with the services passed to it, so one local variable sets up a test.
 * Constructing it resets the global PassSettings before Load, so settings left by an earlier test
 * don't carry over. The references it hands out last only as long as the object.
 */
#pragma once

// The main window over the test fakes, loaded from empty files and shown: what the tests of the
// password list start from.

#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/MainWindow.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "tests/support/FakePlatform.h"

#include "qt/ListBox.h"
#include <QApplication>

#include <memory>

class ShownMainWindow
{
public:
    ShownMainWindow()
    {
        PassSettings = PassSettingsRecord {};
        window_ = std::make_unique<MainWindow>(MainServices { files_, codePage_, messages_, events_,
                                                   clipboard_, random_, clock_, numbers_ },
            colors_);
        window_->Load();
        window_->show();
        QApplication::processEvents();
    }

    MainWindow& Window() const { return *window_; }
    ListBox& List() const { return *window_->Form().Get<ListBox>(QStringLiteral("lstPass")); }

private:
    MemoryFiles files_;
    platform::Cp1251 codePage_;
    RecordingMessages messages_;
    CountingEventLoop events_;
    RecordingClipboard clipboard_;
    FakeRandom random_ { 7 };
    FixedClock clock_ { 12 * 3600 };
    QtLocaleNumbers numbers_;
    QtSysColors colors_;
    // Declared last so that it is destroyed first, while the services above still exist.
    std::unique_ptr<MainWindow> window_;
};
