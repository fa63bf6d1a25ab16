#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/ListBox.h"
#include "qt/LongLineEdit.h"
#include "qt/MainWindow.h"
#include "qt/QtClipboard.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"
#include "tests/support/FakeMainView.h"
#include "tests/support/FakePlatform.h"
#include "windows/InfoLine.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QLineEdit* LineEdit(const BuiltForm& form, const char* name)
{
    return form.Get<QLineEdit>(QString::fromLatin1(name));
}

void ShowActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

LongLineEdit* Excluded(const BuiltForm& form)
{
    return form.Get<LongLineEdit>(QStringLiteral("txtIskl"));
}

// Types into a one-line field as a user does: select all, then the keys one by one.
template <class Edit> void Retype(Edit* edit, const QString& keys)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

// A left click on OK, the pointer resting over it: the button clicks only when the window under
// the pointer is its own.
void PressOk(const BuiltForm& form)
{
    auto* ok = form.Get<XpBWidget>(QStringLiteral("XpB1"));
    const QPoint centre = ok->rect().center();
    QCursor::setPos(ok->mapToGlobal(centre));
    QTest::mouseMove(ok, centre);
    QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, centre);
}

class SetupDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PassSettings = PassSettingsRecord {};
        PassSettings.Simbols = u"abc";
        PassSettings.Excluds = u"b";
        QGuiApplication::clipboard()->clear();
    }

    std::unique_ptr<SetupDialog> Make()
    {
        return std::make_unique<SetupDialog>(
            numbers_, [this](const std::u16string& text) { info_.push_back(text); }, colors_);
    }

    QtLocaleNumbers numbers_;
    QtSysColors colors_;
    std::vector<std::u16string> info_;
};

TEST_F(SetupDialogTest, OpensWithTheStoredSettingsAndTheFocusInTheLengthField)
{
    auto dialog = Make();
    const BuiltForm& form = dialog->Form();
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(LineEdit(form, "txtLenPass")->text(), QStringLiteral("6"));
    EXPECT_EQ(LineEdit(form, "txtNPass")->text(), QStringLiteral("1"));
    EXPECT_EQ(
        form.Get<QPlainTextEdit>(QStringLiteral("txtSim"))->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(Excluded(form)->text(), QStringLiteral("b"));
    ShowActive(*dialog);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtLenPass"));
}

TEST_F(SetupDialogTest, AFullNumericFieldRefusesAFourthCharacter)
{
    auto dialog = Make();
    ShowActive(*dialog);
    for (const char* name : { "txtLenPass", "txtNPass" }) {
        QLineEdit* edit = LineEdit(dialog->Form(), name);
        Retype(edit, QStringLiteral("123"));
        EXPECT_EQ(edit->text(), QStringLiteral("123")) << name;
        QTest::keyClick(edit, Qt::Key_4);
        EXPECT_EQ(edit->text(), QStringLiteral("123")) << name;
        // Put in by the program, a longer text keeps its first three characters.
        dialog->SetText(name[3] == 'L' ? SetupField::txtLenPass : SetupField::txtNPass, u"98765");
        EXPECT_EQ(edit->text(), QStringLiteral("987")) << name;
    }
}

// The "1" put in for an emptied or zero field is selected, so the next keystroke replaces it;
// "\b" stands for Backspace, typed at the end of the field's text.
TEST_F(SetupDialogTest, TheNextKeystrokeReplacesASubstitutedOne)
{
    struct Case
    {
        const char16_t* start;
        const char16_t* keys;
        bool selectAll;
        const char16_t* result;
    };
    const Case cases[] = {
        { u"6", u"\b20", false, u"20" },
        { u"6", u"007", true, u"7" },
        { u"12", u"\b\b5", false, u"5" },
        { u"6", u"-", true, u"1" },
        { u"6", u"1e", true, u"1" },
        { u"6", u"1e5", true, u"15" },
    };
    auto dialog = Make();
    ShowActive(*dialog);
    QLineEdit* edit = LineEdit(dialog->Form(), "txtLenPass");
    for (const Case& c : cases) {
        edit->setFocus();
        edit->setText(ToQString(c.start));
        if (c.selectAll)
            edit->selectAll();
        else
            edit->end(false);
        for (const char16_t* k = c.keys; *k; ++k) {
            if (*k == u'\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(QChar(*k)));
        }
        EXPECT_EQ(edit->text(), ToQString(c.result)) << ToQString(c.keys).toStdString();
    }
}

TEST_F(SetupDialogTest, TypedTextIsCorrectedAsItChanges)
{
    auto dialog = Make();
    ShowActive(*dialog);
    QLineEdit* edit = LineEdit(dialog->Form(), "txtNPass");
    Retype(edit, QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    Retype(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // Typed key by key, "1e3" never reads as one number ("1e" is cut back to "1"); pasted whole,
    // it is the count 1000, cut to its first three characters.
    Retype(edit, QStringLiteral("1e3"));
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1e3"));
    edit->selectAll();
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("100"));
    QGuiApplication::clipboard()->clear();
}

TEST_F(SetupDialogTest, OkStoresAllFourSettingsAndRebuildsTheInfoLine)
{
    auto dialog = Make();
    ShowActive(*dialog);
    const BuiltForm& form = dialog->Form();
    // A lone "-" would become "1": the sign goes in front of the digit.
    QLineEdit* len = LineEdit(form, "txtLenPass");
    Retype(len, QStringLiteral("5"));
    QTest::keyClick(len, Qt::Key_Home);
    QTest::keyClick(len, Qt::Key_Minus);
    EXPECT_EQ(len->text(), QStringLiteral("-5"));
    Retype(LineEdit(form, "txtNPass"), QStringLiteral("999"));
    auto* sim = form.Get<QPlainTextEdit>(QStringLiteral("txtSim"));
    sim->setFocus();
    sim->moveCursor(QTextCursor::End);
    QTest::keyClick(sim, Qt::Key_Return);
    QTest::keyClicks(sim, QStringLiteral("xy"));
    Retype(Excluded(form), QStringLiteral("xq"));

    PressOk(form);
    EXPECT_EQ(PassSettings.LenPass, -5);
    EXPECT_EQ(PassSettings.NPass, 999);
    EXPECT_EQ(PassSettings.Simbols, u"abc\r\nxy");
    EXPECT_EQ(PassSettings.Excluds, u"xq");
    EXPECT_EQ(info_, (std::vector<std::u16string> { InfoLine(999, -5) }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SetupDialogTest, OkWithNothingChangedStillRebuildsTheInfoLine)
{
    PassSettings.NPass = 12;
    PassSettings.LenPass = 8;
    auto dialog = Make();
    ShowActive(*dialog);
    PressOk(dialog->Form());
    EXPECT_EQ(
        info_, (std::vector<std::u16string> { u"Генерировать паролей: 12   Длина пароля: 8" }));
    EXPECT_EQ(PassSettings.Simbols, u"abc");
    EXPECT_EQ(PassSettings.Excluds, u"b");
}

TEST_F(SetupDialogTest, CloseBoxStoresNothingAndTheNextOpeningShowsTheStoredValues)
{
    {
        auto dialog = Make();
        ShowActive(*dialog);
        const BuiltForm& form = dialog->Form();
        Retype(LineEdit(form, "txtLenPass"), QStringLiteral("42"));
        Retype(LineEdit(form, "txtNPass"), QStringLiteral("7"));
        form.Get<QPlainTextEdit>(QStringLiteral("txtSim"))->setPlainText(QStringLiteral("zz"));
        Retype(Excluded(form), QStringLiteral("q"));
        EXPECT_TRUE(dialog->close());
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(PassSettings.LenPass, 6);
    EXPECT_EQ(PassSettings.NPass, 1);
    EXPECT_EQ(PassSettings.Simbols, u"abc");
    EXPECT_EQ(PassSettings.Excluds, u"b");
    EXPECT_TRUE(info_.empty());

    auto again = Make();
    EXPECT_EQ(LineEdit(again->Form(), "txtLenPass")->text(), QStringLiteral("6"));
    EXPECT_EQ(LineEdit(again->Form(), "txtNPass")->text(), QStringLiteral("1"));
    EXPECT_EQ(again->Text(SetupField::txtSim), u"abc");
    EXPECT_EQ(again->Text(SetupField::txtIskl), u"b");
}

TEST_F(SetupDialogTest, EscAndEnterLeaveTheDialogOpen)
{
    auto dialog = Make();
    ShowActive(*dialog);
    dialog->Form().Get<QPlainTextEdit>(QStringLiteral("txtSim"))->moveCursor(QTextCursor::End);
    for (const char* name : { "txtLenPass", "txtIskl", "XpB1", "txtSim" }) {
        QWidget* w = dialog->Form().Control(QString::fromLatin1(name));
        w->setFocus();
        for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter }) {
            QTest::keyClick(w, key);
            EXPECT_TRUE(dialog->isVisible()) << name << " key " << key;
        }
    }
    EXPECT_TRUE(info_.empty());
    EXPECT_EQ(PassSettings.LenPass, 6);
    // In the multi-line field Enter starts a new line, CR LF to the logic.
    EXPECT_EQ(dialog->Text(SetupField::txtSim), u"abc\r\n\r\n");
}

class SimbolsRoundTripTest : public SetupDialogTest,
                             public testing::WithParamInterface<std::u16string>
{ };

TEST_P(SimbolsRoundTripTest, OkStoresTheSetExactlyAsLoaded)
{
    PassSettings.Simbols = GetParam();
    auto dialog = Make();
    ShowActive(*dialog);
    PressOk(dialog->Form());
    EXPECT_EQ(PassSettings.Simbols, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sets, SimbolsRoundTripTest,
    testing::Values(u"", u"ab", u"ab\r\ncd", u"\r\n", u"a\r\n\r\nb\r\n", u"a\u00A0b c", u"АБВ\tгд",
        // The editor makes a line break of a lone LF or CR; unedited, the set comes back whole.
        u"a\nb", u"a\rb\r\nc\n"));

// Once the user edits the set, every line break is CR LF, as the editor shows them all alike.
TEST_F(SetupDialogTest, AnEditedSetGivesEveryLineBreakAsCrLf)
{
    PassSettings.Simbols = u"a\nb\rc\r\nd";
    auto dialog = Make();
    ShowActive(*dialog);
    auto* sim = dialog->Form().Get<QPlainTextEdit>(QStringLiteral("txtSim"));
    sim->setFocus();
    QTest::keyClick(sim, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(sim, Qt::Key_X);
    PressOk(dialog->Form());
    EXPECT_EQ(PassSettings.Simbols, u"a\r\nb\r\nc\r\ndx");
}

class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PassSettings = PassSettingsRecord {};
        QGuiApplication::clipboard()->clear();
        files_.dataDirectory = u"program";
        files_.files[u"program/simbols"] = "ab\r\n";
        window_ = std::make_unique<MainWindow>(MainServices { files_, codePage_, messages_, events_,
                                                   clipboard_, random_, clock_, numbers_ },
            colors_);
        window_->Load();
    }
    void TearDown() override
    {
        window_.reset();
        QGuiApplication::clipboard()->clear();
    }

    void Click(const char* name)
    {
        emit window_->Form().Get<XpBWidget>(QString::fromLatin1(name))->Click();
    }
    ListBox* List() const { return window_->Form().Get<ListBox>(QStringLiteral("lstPass")); }

    MemoryFiles files_;
    platform::Cp1251 codePage_;
    RecordingMessages messages_;
    CountingEventLoop events_;
    QtClipboard clipboard_;
    FakeRandom random_ { 7 };
    FixedClock clock_ { 12 * 3600 };
    QtLocaleNumbers numbers_;
    QtSysColors colors_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, LoadFillsTheInfoLabelWhichGrowsWithItsText)
{
    auto* info = window_->Form().Get<QLabel>(QStringLiteral("lbInfo"));
    EXPECT_EQ(info->text(), QStringLiteral("Генерировать паролей: 1   Длина пароля: 6"));
    EXPECT_EQ(info->size(), info->sizeHint());
    EXPECT_GT(info->width(), 200);
    EXPECT_EQ(PassSettings.Simbols, u"ab");
}

TEST_F(MainWindowTest, GenerateAddCopyPutThePasswordOnTheClipboard)
{
    ShowActive(*window_);
    Click("xpGenerate");
    const QString password = LineEdit(window_->Form(), "txtPass")->text();
    EXPECT_EQ(password.size(), 6);
    Click("xpAdd");
    EXPECT_TRUE(LineEdit(window_->Form(), "txtPass")->text().isEmpty());
    Click("xpPCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), password + QStringLiteral("  "));
    EXPECT_EQ(
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")),
        QByteArray("secret"));
}

TEST_F(MainWindowTest, DeleteRemovesTheCurrentItemOnly)
{
    for (const char* text : { "one", "two", "three" })
        window_->ListAdd(ToU16(QString::fromLatin1(text)));
    EXPECT_EQ(window_->ListIndex(), -1);
    Click("xpPDelete");
    EXPECT_EQ(window_->ListCount(), 3);
    List()->setCurrentIndex(List()->model()->index(1, 0));
    List()->selectionModel()->select(List()->model()->index(2, 0), QItemSelectionModel::Select);
    Click("xpPDelete");
    ASSERT_EQ(window_->ListCount(), 2);
    EXPECT_EQ(window_->ListItem(0), u"one");
    EXPECT_EQ(window_->ListItem(1), u"three");
}

// Counts the paint and layout events that reach the watched widgets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    int layouts = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        layouts += e->type() == QEvent::LayoutRequest;
        return false;
    }
};

TEST_F(MainWindowTest, ALongGenerateFillsTheListWithoutRepaintingPerPass)
{
    ShowActive(*window_);
    QApplication::processEvents();
    PassSettings.NPass = 999;
    PaintCounter counter;
    for (QWidget* w : { static_cast<QWidget*>(List()), List()->viewport(),
             window_->Form().Control(QStringLiteral("txtPass")),
             static_cast<QWidget*>(window_.get()) })
        w->installEventFilter(&counter);
    Click("xpGenerate");
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(counter.layouts, 0);
    QApplication::processEvents();
    EXPECT_EQ(window_->ListCount(), 999);
    EXPECT_TRUE(window_->PassText().empty());
    EXPECT_EQ(window_->ListItem(998).size(), 6u);
}

// A press after an idle moment writes its items into strings made beforehand, as many and as
// long as the last press's; a press of another length or count cannot use them all. The items are
// exactly what the generator gave, as the same presses give them with no window.
TEST_F(MainWindowTest, ItemsWrittenIntoStringsMadeWhileIdleAreWhatTheGeneratorGave)
{
    ShowActive(*window_);
    const std::vector<std::pair<std::int32_t, std::int32_t>> presses { { 3, 4 }, { 3, 6 }, { 3, 6 },
        { 5, 6 }, { 2, 6 }, { 1, 4 } };
    for (const auto& [count, length] : presses) {
        PassSettings.NPass = count;
        PassSettings.LenPass = length;
        Click("xpGenerate");
        // Longer than the window waits before it makes them.
        QTest::qWait(120);
    }
    std::vector<std::u16string> shown;
    for (int i = 0; i < window_->ListCount(); ++i)
        shown.push_back(window_->ListItem(i));

    PassSettings = PassSettingsRecord {};
    PassSettings.Simbols = u"ab";
    FakeMainView view;
    MemoryFiles files;
    FakeRandom random { 7 };
    frmMain logic(view,
        MainServices {
            files, codePage_, messages_, events_, clipboard_, random, clock_, numbers_ });
    for (const auto& [count, length] : presses) {
        PassSettings.NPass = count;
        PassSettings.LenPass = length;
        logic.xpGenerate_Click();
    }
    EXPECT_EQ(shown, view.items);
    EXPECT_EQ(shown.size(), 16u);
}

// The password box and the new items are held while Generate runs; a message box in the middle
// of a press lets the window paint, and it must show what the press has done so far.
TEST_F(MainWindowTest, AMessageInTheMiddleOfAPressSeesTheItemsSoFar)
{
    ShowActive(*window_);
    PassSettings.NPass = 3;
    // The first pass draws from the pool it built; the second meets an empty set.
    random_.onNext = [] { PassSettings.Simbols.clear(); };
    int shownItems = -1;
    QString shownPass = QStringLiteral("unread");
    messages_.onShow = [&](const RecordingMessages::Shown&) {
        shownItems = List()->Count();
        shownPass = LineEdit(window_->Form(), "txtPass")->text();
        random_.onNext = {};
        PassSettings.Simbols = u"ab";
        // The guard opens the settings dialog next: close it once it runs.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    };
    Click("xpGenerate");
    EXPECT_EQ(shownItems, 1);
    EXPECT_TRUE(shownPass.isEmpty());
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(List()->Count(), 2);
    EXPECT_TRUE(LineEdit(window_->Form(), "txtPass")->text().isEmpty());
}

TEST_F(MainWindowTest, ClosingWritesBothFilesOnceWhicheverWayItCloses)
{
    ShowActive(*window_);
    // A changed set, and one with no file yet: both are written.
    PassSettings.Simbols = u"cd";
    Click("xpExit");
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(
        files_.writes, (std::vector<std::u16string> { u"program/simbols", u"program/excluds" }));
    window_->close();
    EXPECT_EQ(files_.writes.size(), 2u);
    EXPECT_EQ(files_.files[u"program/simbols"], "cd\r\n");
    EXPECT_EQ(files_.files[u"program/excluds"], "\r\n");
}

TEST_F(MainWindowTest, SetupOpensAFreshModalDialogThatSetsTheInfoLabel)
{
    ShowActive(*window_);
    std::vector<QString> seen;
    auto answer = [&](const QString& count) {
        QTimer::singleShot(0, [&, count] {
            auto* dialog = qobject_cast<SetupDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen.push_back(LineEdit(dialog->Form(), "txtNPass")->text());
            Retype(LineEdit(dialog->Form(), "txtNPass"), count);
            PressOk(dialog->Form());
        });
    };
    answer(QStringLiteral("12"));
    Click("xpSetup");
    EXPECT_EQ(window_->Form().Get<QLabel>(QStringLiteral("lbInfo"))->text(),
        QStringLiteral("Генерировать паролей: 12   Длина пароля: 6"));
    answer(QStringLiteral("3"));
    Click("xpSetup");
    EXPECT_EQ(seen, (std::vector<QString> { QStringLiteral("1"), QStringLiteral("12") }));
    EXPECT_EQ(PassSettings.NPass, 3);
    // Each dialog is gone once it has closed.
    EXPECT_TRUE(window_->findChildren<SetupDialog*>().isEmpty());
}

} // namespace
