// How the program ends: the session manager's quit saves the sets without the window being
// closed, and the offer to try a failed save again is a box with the two choices users expect.

#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/MainWindow.h"
#include "qt/QtMessages.h"
#include "qt/QtSysColors.h"
#include "qt/SessionEnd.h"
#include "tests/support/FakePlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The quit of a session manager: the event loop ends with the main window still open.
TEST(Shutdown, TheApplicationsQuitSavesTheSets)
{
    PassSettings = PassSettingsRecord {};
    MemoryFiles files;
    files.files[u"data/simbols"] = "ab\r\n";
    platform::Cp1251 codePage;
    RecordingMessages messages;
    CountingEventLoop events;
    RecordingClipboard clipboard;
    FakeRandom random;
    FixedClock clock;
    FixedLocale numbers;
    QtSysColors colors;
    MainWindow window(
        MainServices { files, codePage, messages, events, clipboard, random, clock, numbers },
        colors);
    window.Load();
    window.show();
    bool unattended = false;
    const SessionEnd sessionEnd(
        window,
        [&](bool how) {
            unattended = how;
            window.Unload();
        },
        [&] { window.SaveSets(); });
    PassSettings.Simbols = u"changed";

    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QApplication::exec();

    EXPECT_EQ(files.files[u"data/simbols"], "changed\r\n");
    EXPECT_EQ(files.files[u"data/excluds"], "\r\n");
    EXPECT_TRUE(unattended) << "a session's end must wait for nobody";
    EXPECT_TRUE(messages.shown.empty());
}

struct Answer
{
    const char* name;
    int key; // pressed in the box; 0: the button named is clicked
    const char* button;
    bool retry;
};

class RetryBox : public testing::TestWithParam<Answer>
{ };

TEST_P(RetryBox, OffersToTryAgainOrToGiveUp)
{
    const Answer& answer = GetParam();
    QtMessages messages;
    QStringList captions;
    QString defaultCaption;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
        title = box->windowTitle();
        icon = box->icon();
        if (answer.key != 0) {
            QTest::keyClick(box, static_cast<Qt::Key>(answer.key));
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QString::fromUtf8(answer.button))
                button->click();
        }
    });
    const bool retry = messages.AskRetry(u"Не удалось записать файл «simbols»", u"Error");
    EXPECT_EQ(retry, answer.retry);
    captions.sort();
    EXPECT_EQ(captions, (QStringList { "Не сохранять", "Повторить" }));
    EXPECT_EQ(defaultCaption, "Повторить");
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

INSTANTIATE_TEST_SUITE_P(Answers, RetryBox,
    testing::Values(Answer { "Enter", Qt::Key_Return, nullptr, true },
        Answer { "Escape", Qt::Key_Escape, nullptr, false },
        Answer { "RetryButton", 0, "Повторить", true },
        Answer { "GiveUpButton", 0, "Не сохранять", false }),
    [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

// With nobody to answer (the display gone, the session ending), no box is shown and nothing waits.
TEST(RetryBoxUnattended, GivesUpAtOnce)
{
    QtMessages messages;
    messages.ToStandardError();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(messages.AskRetry(u"Не удалось записать файл «simbols»", u"Error"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("simbols"), std::string::npos) << printed;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
