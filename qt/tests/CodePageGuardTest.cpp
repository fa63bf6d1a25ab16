// The set fields refuse what the set files' code page cannot hold, typed or pasted, and say so.

#include "qt/CodePageGuard.h"
#include "platform/Cp1251.h"
#include "qt/LongLineEdit.h"
#include "qt/SetTextEdit.h"
#include "qt/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// One paste and what must be left of it. Both field tests run over the same cases, so the
// single-line and the multi-line field are held to one result.
struct PasteCase
{
    const char* name;
    QString pasted;
    // Equal to pasted when nothing is refused; an empty string means the whole paste is.
    QString kept;
};

class Guarded : public testing::TestWithParam<PasteCase>
{
protected:
    // The tooltip is shared by the whole application, so one left showing by an earlier case would
    // pass for a refusal in this one.
    void SetUp() override { QToolTip::hideText(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Puts "xy" in place, the cursor between the two, then pastes there.
    template <typename Edit> void PasteBetween(Edit& edit)
    {
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        QGuiApplication::clipboard()->setText(GetParam().pasted);
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("xy"));
        // Moves the cursor from 2 to 1. With a letter on either side, a paste that lands elsewhere
        // or eats its neighbours shows in the text.
        QTest::keyClick(&edit, Qt::Key_Left);
        edit.paste();
    }

    void ExpectToldWhenRefused()
    {
        // The expected tooltip follows from the data: "a?b" comes through whole and must stay
        // silent, while "a✓b" loses a character and must name the code page.
        const bool refused = GetParam().pasted != GetParam().kept;
        EXPECT_EQ(QToolTip::isVisible(), refused);
        if (refused) {
            EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Windows-1251")))
                << QToolTip::text().toStdString();
        }
    }

    // A member, so it outlives the field that each test body creates as a local.
    platform::Cp1251 codePage;
};

TEST_P(Guarded, LongLineFieldKeepsWhatTheFileCanHold)
{
    LongLineEdit edit;
    RefuseUnencodable(&edit, codePage);
    PasteBetween(edit);
    EXPECT_EQ(edit.text(), 'x' + GetParam().kept + 'y');
    // Counted in UTF-16 units of the kept text: "Ёжик№" leaves the cursor at 6, the emoji case at
    // 2, and the fully refused Greek at 1, where it was.
    EXPECT_EQ(edit.cursorPosition(), 1 + GetParam().kept.size()) << "the cursor after the paste";
    ExpectToldWhenRefused();
}

TEST_P(Guarded, MultiLineFieldKeepsWhatTheFileCanHold)
{
    SetTextEdit edit;
    RefuseUnencodable(&edit, codePage);
    PasteBetween(edit);
    QString kept = GetParam().kept;
    EXPECT_EQ(edit.toPlainText(), 'x' + kept.replace(QChar::ParagraphSeparator, u'\n') + 'y');
    ExpectToldWhenRefused();
}

// The question mark case tells a real "?" from one that a conversion puts in for a character it
// cannot encode.
INSTANTIATE_TEST_SUITE_P(Pastes, Guarded,
    testing::Values(PasteCase { "Cyrillic", QStringLiteral("Ёжик№"), QStringLiteral("Ёжик№") },
        PasteCase { "QuestionMarkItself", QStringLiteral("a?b"), QStringLiteral("a?b") },
        PasteCase { "CheckMark", ToQString(u"a\u2713b"), QStringLiteral("ab") },
        // Both halves of a surrogate pair go.
        PasteCase { "Emoji", ToQString(u"\U0001F511k"), QStringLiteral("k") },
        PasteCase { "Greek", ToQString(u"αβγ"), QString() }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuardedLines, APastedTextKeepsItsLineBreaks)
{
    platform::Cp1251 codePage;
    SetTextEdit edit;
    edit.setPlainText(QStringLiteral("x"));
    RefuseUnencodable(&edit, codePage);
    // Setting the text leaves the cursor at the start, where the paste would give "a\nb\ncx".
    edit.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(ToQString(u"a\n✓b\nc"));
    edit.paste();
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("xa\nb\nc"));
    // Three blocks, "xa", "b" and "c", show that the breaks became real paragraphs and that
    // dropping the check mark took no break with it.
    EXPECT_EQ(edit.document()->blockCount(), 3);
}

// The refusal acts before the insert: one undo takes back just the paste, with the caret where
// it was, and what was typed before stays; a refused key leaves nothing to undo.
TEST(GuardedUndo, UndoTakesBackJustWhatWentIn)
{
    platform::Cp1251 codePage;
    SetTextEdit edit;
    RefuseUnencodable(&edit, codePage);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(ToQString(u"c✓d"));
    edit.paste();
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(edit.toPlainText(), QStringLiteral("abcd"));
    // Two typed letters and the two kept of "c✓d".
    EXPECT_EQ(edit.textCursor().position(), 4);
    // Sent between the paste and the undo on purpose: had the refused key left an undo step, the
    // undo below would take that back and the text would stay "abcd".
    QTest::sendKeyEvent(
        QTest::KeyAction::Click, &edit, Qt::Key_unknown, ToQString(u"ω"), Qt::NoModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abcd"));
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(edit.textCursor().position(), 2);
    edit.redo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abcd"));
}

// What an input method commits passes the same filter, in both fields.
TEST(GuardedTyping, AnInputMethodsCommitIsFiltered)
{
    platform::Cp1251 codePage;
    SetTextEdit multiLine;
    LongLineEdit oneLine;
    for (QWidget* field : { static_cast<QWidget*>(&multiLine), static_cast<QWidget*>(&oneLine) }) {
        RefuseUnencodable(field, codePage);
        QInputMethodEvent commit;
        commit.setCommitString(ToQString(u"ж✓z"));
        // The event goes straight to the field, so neither needs to be shown or focused.
        QApplication::sendEvent(field, &commit);
    }
    EXPECT_EQ(multiLine.toPlainText(), ToQString(u"жz"));
    EXPECT_EQ(oneLine.text(), ToQString(u"жz"));
}

TEST(GuardedTyping, ARefusedKeyLeavesTheTextAsItWas)
{
    platform::Cp1251 codePage;
    LongLineEdit edit;
    RefuseUnencodable(&edit, codePage);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    // Non-Latin text is sent as an event with its text: keyClicks asserts on it.
    QTest::sendKeyEvent(
        QTest::KeyAction::Click, &edit, Qt::Key_unknown, ToQString(u"€"), Qt::NoModifier);
    // The euro sign before it arrives the same way and is kept, so the omega is missing because it
    // was refused, not because such events fail to type.
    QTest::sendKeyEvent(
        QTest::KeyAction::Click, &edit, Qt::Key_unknown, ToQString(u"ω"), Qt::NoModifier);
    EXPECT_EQ(edit.text(), ToQString(u"ab€"));
    EXPECT_TRUE(QToolTip::isVisible());
}

} // namespace
