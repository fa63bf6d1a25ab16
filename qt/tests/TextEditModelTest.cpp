// The one-line field's text, caret and history without a widget: the steps to undo and redo,
// the filter before the insert, and Qt's boundaries found in a window of a long text.

#include "qt/TextEditModel.h"

#include <gtest/gtest.h>

namespace {

using Kind = TextEditModel::Kind;

TEST(TextEditModelTest, ANewEditAfterAnUndoDropsWhatWasToRedo)
{
    TextEditModel m;
    m.SetText(QStringLiteral("ab"));
    m.Insert(QStringLiteral("c"), Kind::Typed);
    // The move ends the typed run, so "d" is a step apart from "c" and the first undo takes back
    // "d" alone.
    m.MoveTo(0, false);
    m.Insert(QStringLiteral("d"), Kind::Typed);
    m.Undo();
    ASSERT_EQ(m.Text(), QStringLiteral("abc"));
    // The undo left the caret at 0, so "e" goes in front: "eabc". The steps are now "c" and "e",
    // and "d" is gone.
    m.Insert(QStringLiteral("e"), Kind::Typed);
    EXPECT_FALSE(m.IsRedoAvailable());
    m.Undo();
    m.Undo();
    EXPECT_EQ(m.Text(), QStringLiteral("ab")) << "the undone edit must not come back";
    EXPECT_FALSE(m.IsUndoAvailable());
    m.Redo();
    m.Redo();
    EXPECT_EQ(m.Text(), QStringLiteral("eabc"));
    EXPECT_FALSE(m.IsRedoAvailable());
}

TEST(TextEditModelTest, ARunOfOneKindIsOneStepAndAMoveEndsIt)
{
    TextEditModel m;
    m.SetText(QStringLiteral("abcdef"));
    m.Backspace();
    m.Backspace();
    m.Insert(QStringLiteral("x"), Kind::Typed);
    m.Insert(QStringLiteral("y"), Kind::Typed);
    m.MoveTo(1, false);
    m.Delete();
    m.Delete();
    // Three steps so far: two Backspaces leave "abcd", typing gives "abcdxy", and two Deletes at 1
    // take "bc". Each undo below reverts one whole run and puts the caret back where that run
    // began.
    ASSERT_EQ(m.Text(), QStringLiteral("adxy"));
    m.Undo();
    EXPECT_EQ(m.Text(), QStringLiteral("abcdxy"));
    EXPECT_EQ(m.Cursor(), 1);
    m.Undo();
    EXPECT_EQ(m.Text(), QStringLiteral("abcd"));
    m.Undo();
    EXPECT_EQ(m.Text(), QStringLiteral("abcdef"));
    EXPECT_EQ(m.Cursor(), 6);
}

TEST(TextEditModelTest, TheFilterActsBeforeTheInsertSoUndoNeverBringsARefusedCharacter)
{
    TextEditModel m;
    std::vector<QString> seen;
    m.SetFilter([&seen](const QString& s) {
        seen.push_back(s);
        QString kept = s;
        return kept.remove(u'!');
    });
    m.Insert(QStringLiteral("a"), Kind::Typed);
    m.Insert(QStringLiteral("b!c"));
    m.Insert(QStringLiteral("!"), Kind::Typed);
    EXPECT_EQ(m.Text(), QStringLiteral("abc"));
    // The filter sees each insert once, as given. The lone "!" comes out empty and must add no
    // step, or the first undo below would leave "abc" unchanged.
    EXPECT_EQ(seen.size(), 3u);
    m.Undo();
    EXPECT_EQ(m.Text(), QStringLiteral("a"));
    m.Redo();
    EXPECT_EQ(m.Text(), QStringLiteral("abc"));
}

TEST(TextEditModelTest, TheChangeReportSaysWhatWentWhere)
{
    TextEditModel m;
    m.SetText(QStringLiteral("abcd"));
    QString report;
    m.SetChanged([&report](int position, const QString& removed, const QString& inserted) {
        report += QStringLiteral("%1:%2>%3;").arg(position).arg(removed, inserted);
    });
    m.Select(1, 3);
    m.Insert(QStringLiteral("X"));
    m.Undo();
    // Replacing a selection is one report, not a removal and an insert; its undo reports the same
    // position with the texts swapped.
    EXPECT_EQ(report, QStringLiteral("1:bc>X;1:X>bc;"));
}

// Far into a long text and across a run of blanks longer than the window first looked at.
TEST(TextEditModelTest, WordMovesReachAsFarAsTheWordsAreInALongText)
{
    const QString blanks(1000, u' ');
    const QString text = QStringLiteral("ab ").repeated(100'000) + QStringLiteral("cd") + blanks
        + QStringLiteral("ef");
    TextEditModel m;
    m.SetText(text);
    // 100,000 repeats of three characters put "cd" at 300,000. After its two letters and 1,000
    // blanks "ef" starts at 301,002, two before the end.
    const int cd = 300'000;
    EXPECT_EQ(m.NextWord(cd), cd + 2 + 1000);
    EXPECT_EQ(m.PreviousWord(cd + 2 + 1000), cd);
    EXPECT_EQ(m.NextWord(0), 3);
    EXPECT_EQ(m.PreviousWord(m.Size()), m.Size() - 2);
    // The end is exclusive: the word covers 300,000 and 300,001.
    EXPECT_EQ(m.WordAt(cd + 1), std::make_pair(cd, cd + 2));
}

TEST(TextEditModelTest, ACharacterStepKeepsPairsAndMarksWhole)
{
    TextEditModel m;
    // A key emoji (a surrogate pair), then e with a combining acute accent.
    m.SetText(QString::fromUtf16(u"\U0001F511e\u0301x"));
    // Positions count UTF-16 units: the emoji takes 0 and 1, "e" is 2, its accent 3 and "x" 4, so
    // the caret may stop at 0, 2 and 4 but not at 1 or 3.
    EXPECT_EQ(m.NextCharacter(0), 2);
    EXPECT_EQ(m.NextCharacter(2), 4);
    EXPECT_EQ(m.PreviousCharacter(4), 2);
    m.MoveTo(2, false);
    m.Backspace();
    EXPECT_EQ(m.Text(), QString::fromUtf16(u"e\u0301x")) << "Backspace takes the whole pair";
    m.MoveTo(0, false);
    m.Delete();
    EXPECT_EQ(m.Text(), QStringLiteral("x")) << "Delete takes the letter with its mark";
}

} // namespace
