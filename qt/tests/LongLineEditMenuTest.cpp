// The long one-line field's context menu is a line edit's: the same entries in the same order,
// enabled alike, with the same words in Qt's Russian translation (run with LANG=ru_RU.UTF-8).

#include "qt/LongLineEdit.h"
#include "qt/Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Where each entry stands, as in QLineEdit's menu.
enum Entry { kUndo = 0, kRedo = 1, kCut = 3, kCopy = 4, kPaste = 5, kDelete = 6, kSelectAll = 8 };

using Keys = std::function<void(QWidget*)>;

// Relies on the caret standing at the end, where setText leaves it. On "abc" this selects "bc" and
// leaves the caret at 1.
void SelectTwoAtTheEnd(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
}

class Menus : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Checked before the translations are installed, so that a run under another locale is
        // reported as such and not as a row of wrong menu words.
        ASSERT_EQ(QLocale().language(), QLocale::Russian) << "run under LANG=ru_RU.UTF-8";
        ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    }
    // The clipboard outlives the widgets of a test, so what one test puts there would otherwise
    // still be there for the next one.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

struct StateCase
{
    const char* name;
    QString text;
    QString clipboard;
    Keys keys;
};

// Menus already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class LongLineEditMenuStates : public Menus, public testing::WithParamInterface<StateCase>
{ };

TEST_P(LongLineEditMenuStates, AreALineEditsMenu)
{
    const StateCase& c = GetParam();
    // The clipboard, the text and the keys all come before the menus are made, since an entry's
    // enabled state is set when its menu is created.
    QGuiApplication::clipboard()->setText(c.clipboard);
    QLineEdit line;
    LongLineEdit edit;
    line.setText(c.text);
    edit.setText(c.text);
    c.keys(&line);
    c.keys(&edit);
    // The caller owns a menu made by createStandardContextMenu, so both are held in a unique_ptr.
    const std::unique_ptr<QMenu> expected(line.createStandardContextMenu());
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    EXPECT_EQ(menu->objectName(), expected->objectName());
    const QList<QAction*> want = expected->actions();
    const QList<QAction*> got = menu->actions();
    // Separators count as actions too. The sizes must agree before the loop, which indexes both
    // lists by the same i.
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        // Names the entry in the message of any check that fails in this pass.
        SCOPED_TRACE(want[i]->text().toStdString());
        EXPECT_EQ(got[i]->isSeparator(), want[i]->isSeparator());
        EXPECT_EQ(got[i]->text(), want[i]->text());
        EXPECT_EQ(got[i]->isEnabled(), want[i]->isEnabled());
        // Equal texts would also pass if both menus had stayed untranslated, so each entry must
        // hold at least one Cyrillic letter. Separators are left out, as they carry no words.
        if (!got[i]->isSeparator()) {
            EXPECT_TRUE(
                got[i]->text().contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))))
                << got[i]->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, LongLineEditMenuStates,
    testing::Values(StateCase { "Empty", QString(), QString(), [](QWidget*) {} },
        StateCase {
            "TextWithoutSelection", QStringLiteral("abc"), QStringLiteral("x"), [](QWidget*) {} },
        StateCase { "PartSelected", QStringLiteral("abc"), QString(), SelectTwoAtTheEnd },
        StateCase { "AllSelected", QStringLiteral("abc"), QStringLiteral("x"),
            [](QWidget* w) { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); } },
        StateCase { "AfterAnEdit", QStringLiteral("abc"), QString(),
            [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("d")); } },
        StateCase { "AfterAnUndo", QStringLiteral("abc"), QString(),
            [](QWidget* w) {
                // Typing and undoing leaves the text at "abc", as in the other cases, but with a
                // step to redo and none to undo.
                QTest::keyClicks(w, QStringLiteral("d"));
                QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            } }),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

struct ActionCase
{
    const char* name;
    // Brings the field into a state where the entry is enabled; the test requires that before it
    // triggers the entry.
    Keys before;
    Entry entry;
    // This and the next two fields are what the test expects after the entry was triggered, not
    // what it starts from.
    QString text;
    QString selected;
    QString clipboard;
};

class LongLineEditMenuActions : public Menus, public testing::WithParamInterface<ActionCase>
{ };

// On "abc" with the clipboard holding "XY", each entry does what its key does.
TEST_P(LongLineEditMenuActions, DoWhatTheySay)
{
    const ActionCase& c = GetParam();
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    LongLineEdit edit;
    edit.setText(QStringLiteral("abc"));
    c.before(&edit);
    // Made after the keys, because the menu reflects the selection and the undo state at the time
    // of its creation.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // value() gives null for a place beyond the end, which the next check reports, where
    // operator[] would go out of range.
    QAction* action = menu->actions().value(c.entry);
    ASSERT_NE(action, nullptr);
    // Triggering a disabled action does nothing, so without this check a wrongly disabled entry
    // would show up only as an unchanged text.
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(edit.text(), c.text);
    EXPECT_EQ(edit.selectedText(), c.selected);
    // Checked for every entry: Cut and Copy must replace "XY" by "bc", and the others must leave
    // it alone.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
}

// Undo takes back both typed letters at once, as a run of typing is one step. Paste replaces the
// selected "bc", so "abc" becomes "aXY" with nothing selected. Delete removes the same two letters
// as Cut but keeps them off the clipboard.
INSTANTIATE_TEST_SUITE_P(Entries, LongLineEditMenuActions,
    testing::Values(
        ActionCase { "Undo", [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("de")); }, kUndo,
            QStringLiteral("abc"), QString(), QStringLiteral("XY") },
        ActionCase { "Redo",
            [](QWidget* w) {
                // After the undo the text is "abc" again, and the entry has to bring the "d" back.
                QTest::keyClicks(w, QStringLiteral("d"));
                QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            },
            kRedo, QStringLiteral("abcd"), QString(), QStringLiteral("XY") },
        ActionCase {
            "Cut", SelectTwoAtTheEnd, kCut, QStringLiteral("a"), QString(), QStringLiteral("bc") },
        ActionCase { "Copy", SelectTwoAtTheEnd, kCopy, QStringLiteral("abc"), QStringLiteral("bc"),
            QStringLiteral("bc") },
        ActionCase { "Paste", SelectTwoAtTheEnd, kPaste, QStringLiteral("aXY"), QString(),
            QStringLiteral("XY") },
        ActionCase { "Delete", SelectTwoAtTheEnd, kDelete, QStringLiteral("a"), QString(),
            QStringLiteral("XY") },
        ActionCase { "SelectAll", [](QWidget*) {}, kSelectAll, QStringLiteral("abc"),
            QStringLiteral("abc"), QStringLiteral("XY") }),
    [](const testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

// What goes in by the menu passes the insert filter too.
TEST_F(Menus, PasteFromTheMenuIsFiltered)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("aЖb"));
    LongLineEdit edit;
    // Removes one letter from what is inserted, so "aЖb" on the clipboard has to arrive as "ab".
    edit.setInsertFilter([](const QString& s) { return QString(s).remove(u'Ж'); });
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    menu->actions().value(kPaste)->trigger();
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
}

// A right click opens the menu, and its popup keeps the selection.
TEST_F(Menus, ARightClickOpensIt)
{
    LongLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    edit.setText(QStringLiteral("abc"));
    SelectTwoAtTheEnd(&edit);
    // The event is built by hand and carries the same point twice, in the field's coordinates and
    // in the screen's.
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(10, 10), edit.mapToGlobal(QPoint(10, 10)));
    // sendEvent has to return with the menu still open, since the lines below look at it and close
    // it. A handler that waited for the menu to close would hold the test here.
    QApplication::sendEvent(&edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("qt_edit_menu"));
    // Cut needs a selection, so this shows that the selection was still there when the menu was
    // made.
    EXPECT_TRUE(menu->actions().value(kCut)->isEnabled());
    menu->close();
    // Lets the events that follow the closing, such as focus changes, reach the field before the
    // selection is read again.
    QApplication::processEvents();
    EXPECT_EQ(edit.selectedText(), QStringLiteral("bc"));
}

} // namespace
