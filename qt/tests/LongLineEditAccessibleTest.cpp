// What assistive tools read of the long one-line field, as of a QLineEdit: its text, caret,
// selection and character places through the text interfaces, and edits through them. The events
// flow only through a platform's bridge: the end-to-end test reads them over AT-SPI.

#include "qt/LongLineEdit.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Accessible : public testing::Test
{
protected:
    void SetUp() override
    {
        edit_.resize(400, 24);
        edit_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit_));
        edit_.setFocus();
    }

    // QAccessible keeps and owns the interface, so callers must not delete it.
    QAccessibleInterface* Iface() { return QAccessible::queryAccessibleInterface(&edit_); }

    LongLineEdit edit_;
};

TEST_F(Accessible, GivesTheTextInterfacesOfALineEdit)
{
    edit_.setText(QStringLiteral("ab,cd ef"));
    // Takes a start and a length: "cd" is selected and the caret stands after it, at 5. The
    // accessible calls below take a start and an end instead, with the end left out, so text(2, 5)
    // is ",cd".
    edit_.setSelection(3, 2);
    QAccessibleInterface* iface = Iface();
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(2, 5), QStringLiteral(",cd"));
    EXPECT_EQ(text->cursorPosition(), 5);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(3, 5));

    const QRect c = text->characterRect(3);
    ASSERT_FALSE(c.isEmpty());
    // The accessible rectangle is in screen coordinates, so the field's own rectangle is mapped to
    // the screen before the two are compared.
    EXPECT_TRUE(QRect(edit_.mapToGlobal(QPoint(0, 0)), edit_.size()).contains(c));
    EXPECT_EQ(text->offsetAtPoint(c.center()), 3);
    // QRect::right() is the last column inside the rectangle, so this lets the two neighbours
    // share one pixel column but no more.
    EXPECT_LT(text->characterRect(2).right(), c.left() + 1) << "characters from left to right";

    text->setCursorPosition(1);
    EXPECT_EQ(edit_.cursorPosition(), 1);
    EXPECT_EQ(text->selectionCount(), 0);
    // The first argument is the number of the selection, then come start and end.
    text->setSelection(0, 0, 2);
    EXPECT_EQ(edit_.selectedText(), QStringLiteral("ab"));
}

TEST_F(Accessible, EditsThroughTheFilterAsOneStepEach)
{
    edit_.setText(QStringLiteral("abc"));
    edit_.setInsertFilter([](const QString& s) { return QString(s).remove(u'!'); });
    QAccessibleEditableTextInterface* editable = Iface()->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // The filter drops the "!", so only "X" goes in at place 1.
    editable->insertText(1, QStringLiteral("X!"));
    EXPECT_EQ(edit_.text(), QStringLiteral("aXbc"));
    editable->replaceText(0, 2, QStringLiteral("Y"));
    EXPECT_EQ(edit_.text(), QStringLiteral("Ybc"));
    editable->deleteText(1, 2);
    EXPECT_EQ(edit_.text(), QStringLiteral("Yc"));
    // The first undo brings back "Ybc", the second "aXbc". Had the replacement been recorded as a
    // removal and an insertion, the second undo would stop at "bc".
    edit_.undo();
    edit_.undo();
    EXPECT_EQ(edit_.text(), QStringLiteral("aXbc"));
}

} // namespace
