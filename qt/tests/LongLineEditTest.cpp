/*
 * Drives LongLineEdit with keys, clipboard actions, input method events and grabs, and holds it to
 * what a QLineEdit does. A table row pairs a starting text with a function that sends keys, and
 * gives the text and caret expected after them. That function sees a bare QWidget, so the undo
 * tests can run one row on the box and on a real QLineEdit and compare the two. The drawing tests
 * put both widgets in one window and compare their images. The clipboard is shared by the whole
 * application, so it is emptied after each table test.
 */
#include "qt/LongLineEdit.h"
#include "qt/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Keys = std::function<void(QWidget*)>;

struct EditCase
{
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    // Goes in through setText, which leaves the caret at the end; rows that need it elsewhere move
    // it by keys first.
    QString start;
    Keys keys;
    QString text;
    // Counted in UTF-16 units: after "a" and a surrogate pair the caret is at 3, not 2.
    int cursor;
};

// The key goes straight to the widget, so the boxes in the key tests need not be shown or hold the
// focus.
void Click(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w, key, modifiers);
}

class LongLineEditEditing : public testing::TestWithParam<EditCase>
{
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_P(LongLineEditEditing, EditsAsALineEdit)
{
    const EditCase& c = GetParam();
    LongLineEdit edit;
    edit.resize(200, 22);
    edit.setText(c.start);
    // Watches only from here on, so that loading the starting text is not counted as a change.
    QSignalSpy changes(&edit, &LongLineEdit::textChanged);
    c.keys(&edit);
    EXPECT_EQ(edit.text(), c.text);
    EXPECT_EQ(edit.cursorPosition(), c.cursor);
    // Every change is reported with the text it left, the last one with the final text.
    if (edit.text() != c.start) {
        // Stops the test when nothing was reported, as last() needs an entry. The count is left
        // open because one row may change the text several times.
        ASSERT_GE(changes.count(), 1);
        EXPECT_EQ(changes.last().at(0).toString(), c.text);
    } else {
        // A row that ends with its starting text must report nothing at all, so a row that edits
        // and then restores the text does not fit this table.
        EXPECT_EQ(changes.count(), 0);
    }
}

const QString kFace = ToQString(u"\U0001F600"); // a surrogate pair

INSTANTIATE_TEST_SUITE_P(Keys, LongLineEditEditing,
    testing::Values(EditCase { "TypeAtTheEnd", QStringLiteral("ab"),
                        [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("cd")); },
                        QStringLiteral("abcd"), 4 },
        EditCase { "BackspaceAtTheEnd", QStringLiteral("abc"),
            [](QWidget* w) { Click(w, Qt::Key_Backspace); }, QStringLiteral("ab"), 2 },
        EditCase { "HomeThenDelete", QStringLiteral("abc"),
            [](QWidget* w) {
                Click(w, Qt::Key_Home);
                Click(w, Qt::Key_Delete);
            },
            QStringLiteral("bc"), 0 },
        EditCase { "TypeInTheMiddle", QStringLiteral("abc"),
            [](QWidget* w) {
                // From 3 the caret goes to 1, so the X lands between "a" and "b" and leaves the
                // caret at 2.
                Click(w, Qt::Key_Left);
                Click(w, Qt::Key_Left);
                QTest::keyClicks(w, QStringLiteral("X"));
            },
            QStringLiteral("aXbc"), 2 },
        EditCase { "TypingReplacesTheSelection", QStringLiteral("abc"),
            [](QWidget* w) {
                // The caret goes to 2 and Shift+Home selects "ab", so "z" replaces two characters
                // and only "c" stays behind it.
                Click(w, Qt::Key_Left);
                Click(w, Qt::Key_Home, Qt::ShiftModifier);
                QTest::keyClicks(w, QStringLiteral("z"));
            },
            QStringLiteral("zc"), 1 },
        EditCase { "SelectAllThenBackspace", QStringLiteral("abc"),
            [](QWidget* w) {
                Click(w, Qt::Key_A, Qt::ControlModifier);
                Click(w, Qt::Key_Backspace);
            },
            QString(), 0 },
        EditCase { "BackspaceTakesAWholePair", QStringLiteral("a") + kFace,
            [](QWidget* w) { Click(w, Qt::Key_Backspace); }, QStringLiteral("a"), 1 },
        EditCase { "DeleteTakesAWholePair", kFace + QStringLiteral("b"),
            [](QWidget* w) {
                Click(w, Qt::Key_Home);
                Click(w, Qt::Key_Delete);
            },
            QStringLiteral("b"), 0 },
        EditCase { "ArrowsStepOverAPair", QStringLiteral("a") + kFace,
            [](QWidget* w) {
                // One Left must go from 3 to 1. A stop at 2 would put the "x" between the halves
                // of the pair.
                Click(w, Qt::Key_Left);
                QTest::keyClicks(w, QStringLiteral("x"));
            },
            QStringLiteral("ax") + kFace, 2 },
        EditCase { "CutThenPasteAtTheStart", QStringLiteral("abc"),
            [](QWidget* w) {
                // Selects "bc" backwards from the end; the cut leaves "a", and the paste at 0
                // gives "bca" with the caret after the pasted two.
                Click(w, Qt::Key_Left, Qt::ShiftModifier);
                Click(w, Qt::Key_Left, Qt::ShiftModifier);
                Click(w, Qt::Key_X, Qt::ControlModifier);
                Click(w, Qt::Key_Home);
                Click(w, Qt::Key_V, Qt::ControlModifier);
            },
            QStringLiteral("bca"), 2 },
        EditCase { "CopyChangesNothing", QStringLiteral("abc"),
            [](QWidget* w) {
                Click(w, Qt::Key_A, Qt::ControlModifier);
                Click(w, Qt::Key_C, Qt::ControlModifier);
                // End drops the selection. With "abc" still selected the paste would replace it
                // with itself, and the row could not tell a working copy from none.
                Click(w, Qt::Key_End);
                Click(w, Qt::Key_V, Qt::ControlModifier);
            },
            QStringLiteral("abcabc"), 6 },
        EditCase { "EnterAndEscAreLeftToTheWindow", QStringLiteral("abc"),
            [](QWidget* w) {
                Click(w, Qt::Key_Return);
                Click(w, Qt::Key_Escape);
            },
            QStringLiteral("abc"), 3 }),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Undo and redo step as a line edit's do: the same keys leave the same text and caret in both.
class LongLineEditUndo : public LongLineEditEditing
{ };

TEST_P(LongLineEditUndo, StepsAsALineEdit)
{
    const EditCase& c = GetParam();
    LongLineEdit edit;
    QLineEdit line;
    edit.setText(c.start);
    line.setText(c.start);
    c.keys(&edit);
    // Text cut or copied by the box must not reach the line edit's run, which has to fill the
    // clipboard itself.
    QGuiApplication::clipboard()->clear();
    c.keys(&line);
    // The row's own values are checked too, so the two widgets cannot pass by agreeing on an
    // unexpected result.
    EXPECT_EQ(edit.text(), c.text);
    EXPECT_EQ(edit.cursorPosition(), c.cursor);
    EXPECT_EQ(edit.text(), line.text());
    EXPECT_EQ(edit.cursorPosition(), line.cursorPosition());
    EXPECT_EQ(edit.selectedText(), line.selectedText());
}

// Has the shape of Keys, so it can stand as a whole row as well as a step within one.
void Undo(QWidget* w)
{
    Click(w, Qt::Key_Z, Qt::ControlModifier);
}

INSTANTIATE_TEST_SUITE_P(Keys, LongLineEditUndo,
    testing::Values(EditCase { "TypedCharactersGoAtOnce", QStringLiteral("ab"),
                        [](QWidget* w) {
                            QTest::keyClicks(w, QStringLiteral("cd"));
                            Undo(w);
                        },
                        QStringLiteral("ab"), 2 },
        EditCase { "AMovedCaretStartsANewStep", QStringLiteral("ab"),
            [](QWidget* w) {
                // The text grows to "abc", then to "abxc" with the caret moved in between. One
                // undo takes back the "x" alone and puts the caret at 2.
                QTest::keyClicks(w, QStringLiteral("c"));
                Click(w, Qt::Key_Left);
                QTest::keyClicks(w, QStringLiteral("x"));
                Undo(w);
            },
            QStringLiteral("abc"), 2 },
        EditCase { "UndoneTwiceBackToTheStart", QStringLiteral("ab"),
            [](QWidget* w) {
                // The text goes "abc", then "bc". The first undo returns the deleted "a", the
                // second takes the typed "c".
                QTest::keyClicks(w, QStringLiteral("c"));
                Click(w, Qt::Key_Home);
                Click(w, Qt::Key_Delete);
                Undo(w);
                Undo(w);
            },
            QStringLiteral("ab"), 2 },
        EditCase { "CtrlYRedoes", QStringLiteral("ab"),
            [](QWidget* w) {
                QTest::keyClicks(w, QStringLiteral("cd"));
                Undo(w);
                Click(w, Qt::Key_Y, Qt::ControlModifier);
            },
            QStringLiteral("abcd"), 4 },
        EditCase { "CtrlShiftZRedoes", QStringLiteral("ab"),
            [](QWidget* w) {
                Click(w, Qt::Key_Backspace);
                Undo(w);
                Click(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            },
            QStringLiteral("a"), 1 },
        EditCase { "UndoingACutSelectsItAgain", QStringLiteral("abc"),
            [](QWidget* w) {
                // The selection runs from 3 back to 1, and undo restores it with the caret at 1
                // rather than after the returned text. The comparison of selectedText checks that
                // "bc" is selected again.
                Click(w, Qt::Key_Left, Qt::ShiftModifier);
                Click(w, Qt::Key_Left, Qt::ShiftModifier);
                Click(w, Qt::Key_X, Qt::ControlModifier);
                Undo(w);
            },
            QStringLiteral("abc"), 1 },
        EditCase { "UndoingTypingOverASelection", QStringLiteral("abc"),
            [](QWidget* w) {
                // Replacing the selection and typing both characters make one step, so a single
                // undo goes from "xy" to "abc".
                Click(w, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(w, QStringLiteral("xy"));
                Undo(w);
            },
            QStringLiteral("abc"), 3 },
        EditCase { "AnEditAfterUndoDropsTheRedo", QStringLiteral("ab"),
            [](QWidget* w) {
                // Typing "d" after the undo discards the undone "c", so Ctrl+Y finds nothing to
                // redo and the text stays "abd".
                QTest::keyClicks(w, QStringLiteral("c"));
                Undo(w);
                QTest::keyClicks(w, QStringLiteral("d"));
                Click(w, Qt::Key_Y, Qt::ControlModifier);
            },
            QStringLiteral("abd"), 3 },
        EditCase { "BackspaceOfAPairUndone", QStringLiteral("a") + kFace,
            [](QWidget* w) {
                Click(w, Qt::Key_Backspace);
                Undo(w);
            },
            QStringLiteral("a") + kFace, 3 },
        // The program's own text is where the history starts.
        EditCase { "NothingBeforeSetText", QStringLiteral("ab"), Undo, QStringLiteral("ab"), 2 }),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(LongLineEditTest, SetTextClearsTheHistory)
{
    LongLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    // Leaves a step to redo, so that setText has something to clear.
    Undo(&edit);
    edit.setText(QStringLiteral("xyz"));
    EXPECT_FALSE(edit.isUndoAvailable());
    EXPECT_FALSE(edit.isRedoAvailable());
    Click(&edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("xyz"));
}

// Undo and redo put back what the filter let in, without asking it again.
TEST(LongLineEditTest, UndoAndRedoKeepTheFiltersWord)
{
    LongLineEdit edit;
    int asked = 0;
    // Returns the part of the inserted text that may go in, and counts its calls.
    edit.setInsertFilter([&asked](const QString& s) {
        ++asked;
        return QString(s).remove(u'x');
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("axbx"));
    Click(&edit, Qt::Key_V, Qt::ControlModifier);
    // The filter leaves nothing of this "x", and it must not become an undo step: the single undo
    // below has to remove the pasted "ab".
    QTest::keyClicks(&edit, QStringLiteral("x"));
    ASSERT_EQ(edit.text(), QStringLiteral("ab"));
    Undo(&edit);
    EXPECT_EQ(edit.text(), QString());
    Click(&edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    // One call for the paste and one for the typed "x"; undo and redo add none.
    EXPECT_EQ(asked, 2);
    QGuiApplication::clipboard()->clear();
}

TEST(LongLineEditTest, SettingTheSameTextRaisesNoChange)
{
    LongLineEdit edit;
    edit.setText(QStringLiteral("abc"));
    QSignalSpy changes(&edit, &LongLineEdit::textChanged);
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(changes.count(), 0);
    edit.setText(QString());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toString().isEmpty());
}

// A line edit and the box side by side in one window, alike but for their kind.
struct SideBySide
{
    // Declared first so that it is destroyed last: the two children leave their parent before it
    // goes, and it never tries to delete members of this struct.
    QWidget window;
    QLineEdit line { &window };
    LongLineEdit box { &window };

    explicit SideBySide(const QString& text)
    {
        window.resize(300, 80);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        for (QWidget* w : { static_cast<QWidget*>(&line), static_cast<QWidget*>(&box) }) {
            w->setFont(font);
            w->resize(280, 24);
            // A focused line edit draws its frame in the highlight colour.
            w->setFocusPolicy(Qt::NoFocus);
        }
        line.setText(text);
        box.setText(text);
        // The line edit takes the rows 0 to 23, so at 40 the box lies clear of it.
        box.move(0, 40);
        window.show();
        QApplication::processEvents();
    }
    // Both widgets get the same event object in turn. sendEvent does not take ownership, so the
    // event may live on the caller's stack.
    void Send(QEvent* event)
    {
        QApplication::sendEvent(&line, event);
        QApplication::sendEvent(&box, event);
    }
};

// With a short text the box looks exactly like a line edit of the same size, font and colours.
TEST(LongLineEditTest, DrawsAsALineEdit)
{
    SideBySide both(QStringLiteral("Ab1 жё"));
    EXPECT_EQ(both.box.grab().toImage(), both.line.grab().toImage());
}

// An input method's text in the making shows at the caret in its own format, as in a line edit,
// and only what it commits goes into the text.
TEST(LongLineEditTest, ShowsPreeditTextAsALineEdit)
{
    SideBySide both(QStringLiteral("Ab1"));
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The underline covers both characters of the composed text, and the caret stands between
    // them; its length of 1 makes it visible.
    const QList<QInputMethodEvent::Attribute> attributes {
        { QInputMethodEvent::TextFormat, 0, 2, underline },
        { QInputMethodEvent::Cursor, 1, 1 },
    };
    const QImage before = both.box.grab().toImage();
    QInputMethodEvent composing(QStringLiteral("жё"), attributes);
    both.Send(&composing);
    EXPECT_EQ(both.box.text(), QStringLiteral("Ab1"));
    const QImage shown = both.box.grab().toImage();
    // Without this, two widgets that both ignored the composed text would still match each other.
    EXPECT_NE(shown, before);
    EXPECT_EQ(shown, both.line.grab().toImage());
    // An empty preedit string ends the composition, so only the committed "ж" remains of the two
    // characters shown.
    QInputMethodEvent committed(QString(), {});
    committed.setCommitString(QStringLiteral("ж"));
    both.Send(&committed);
    EXPECT_EQ(both.box.text(), QStringLiteral("Ab1ж"));
    EXPECT_EQ(both.box.grab().toImage(), both.line.grab().toImage());
}

} // namespace
