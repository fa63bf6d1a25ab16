// The judge of "as Qt's list widget does": the same keys and clicks go to a QListWidget and to the
// list box, both holding the same texts in extended selection as the password list is; after
// every step both have the same current row, the same selected rows, and read the same to a
// screen reader.

#include "qt/ListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using Step = std::function<void(QAbstractItemView&)>;

// The modifiers and key are captured by value, because the step runs long after this call has
// returned, when the test walks its row.
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](QAbstractItemView& view) { QTest::keyClick(&view, key, modifiers); };
}

// The place of the row is looked up when the step runs, in the view it is handed, so one step
// serves both views and follows each one's own scrolling. The row has to be in view at that moment
// for the click to hit it.
Step Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](QAbstractItemView& view) {
        const QRect rect = view.visualRect(view.model()->index(row, 0));
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the view, whose frame would shift it.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, rect.center());
    };
}

struct Row
{
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument lookup and names a case by it, instead of dumping the bytes of
// the struct.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

QStringList Texts()
{
    QStringList texts;
    // Row 3 is "p3-xxxx" and row 8 is "p8-xx", since 8 % 7 + 1 = 2. Every text begins with "p", so
    // typing "p" fits all rows, and "p3" fits only row 3 and rows 30 to 39.
    for (int i = 0; i < 40; ++i)
        texts.append(QStringLiteral("p%1-%2").arg(i).arg(QString(i % 7 + 1, QChar(u'x'))));
    return texts;
}

struct Seen
{
    // Stays -1 when the view has no current row, as before the first step.
    int current = -1;
    std::vector<int> selected;
    QString accessibleCurrent;

    // Compares all three fields, so one EXPECT_EQ in the test covers the current row, the
    // selection and the accessible name.
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    os << "current " << s.current << ", selected {";
    for (int row : s.selected)
        os << ' ' << row;
    return os << " }, read as \"" << s.accessibleCurrent.toStdString() << '"';
}

Seen SeenIn(QAbstractItemView& view)
{
    Seen seen;
    seen.current = view.currentIndex().isValid() ? view.currentIndex().row() : -1;
    const QModelIndexList rows = view.selectionModel()->selectedIndexes();
    for (const QModelIndex& index : rows)
        seen.selected.push_back(index.row());
    // The selection model lists its indexes range by range, in an order that depends on how the
    // selection came about. Sorting makes equal sets of rows compare equal.
    std::sort(seen.selected.begin(), seen.selected.end());
    // Where an interface or the cell is missing, the name stays empty, so a list box that offers
    // none differs from a list widget that does.
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view)) {
        if (QAccessibleTableInterface* table = list->tableInterface()) {
            if (seen.current >= 0) {
                if (QAccessibleInterface* cell = table->cellAt(seen.current, 0))
                    seen.accessibleCurrent = cell->text(QAccessible::Name);
            }
        }
    }
    return seen;
}

class ListBoxDifferential : public testing::TestWithParam<Row>
{ };

TEST_P(ListBoxDifferential, KeysAndClicksDoWhatTheyDoInAListWidget)
{
    QListWidget widget;
    ListBox box;
    widget.addItems(Texts());
    box.Append(Texts());
    for (QListView* view : { static_cast<QListView*>(&widget), static_cast<QListView*>(&box) }) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setUniformItemSizes(true);
        // Both need the same height, since Page Up, Page Down and the scroll range depend on how
        // many rows fit. At 120 pixels the 40 rows do not, so the views have to scroll.
        view->resize(200, 120);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        view->setFocus();
    }
    std::size_t n = 0;
    for (const Step& step : GetParam().steps) {
        ++n;
        step(widget);
        step(box);
        // Lets posted work such as a delayed layout finish in both views before they are read.
        QApplication::processEvents();
        EXPECT_EQ(SeenIn(box), SeenIn(widget)) << GetParam().name << ", after step " << n;
        EXPECT_EQ(box.verticalScrollBar()->value(), widget.verticalScrollBar()->value())
            << GetParam().name << ", after step " << n;
    }
}

// The steps of a row build on one another: in ShiftExtends the click sets row 2, two Shift+Down
// steps extend to row 4, and Shift+End goes on to the last row, 39.
INSTANTIATE_TEST_SUITE_P(Steps, ListBoxDifferential,
    testing::Values(Row { "Arrows", { Key(Qt::Key_Down), Key(Qt::Key_Down), Key(Qt::Key_Up) } },
        Row { "HomeEndPages",
            { Key(Qt::Key_End), Key(Qt::Key_PageUp), Key(Qt::Key_Home), Key(Qt::Key_PageDown) } },
        Row { "ShiftExtends",
            { Click(2), Key(Qt::Key_Down, Qt::ShiftModifier), Key(Qt::Key_Down, Qt::ShiftModifier),
                Key(Qt::Key_End, Qt::ShiftModifier) } },
        Row { "CtrlClicks",
            { Click(1), Click(4, Qt::ControlModifier), Click(6, Qt::ShiftModifier),
                Click(4, Qt::ControlModifier) } },
        Row { "CtrlMovesAndSpace",
            { Click(0), Key(Qt::Key_Down, Qt::ControlModifier),
                Key(Qt::Key_Down, Qt::ControlModifier), Key(Qt::Key_Space, Qt::ControlModifier) } },
        Row { "SelectAll", { Click(3), Key(Qt::Key_A, Qt::ControlModifier) } },
        Row { "TypingFindsARow", { Key(Qt::Key_P), Key(Qt::Key_3) } }));

} // namespace
