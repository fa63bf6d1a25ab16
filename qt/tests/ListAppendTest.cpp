// Items added to the shown password list in one batch appear on the screen as a full repaint
// would show them: the picture is read back from what the window has drawn, then the list is
// repainted whole and read again. A list that keeps the rows in view unpainted must still paint new
// rows that show, and every row when the rows move.

#include "qt/ListAppend.h"
#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/MainWindow.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/Text.h"
#include "qt/tests/ShownMainWindow.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::u16string Text(int i, int length)
{
    std::u16string text;
    for (int j = 0; j < length; ++j)
        text += static_cast<char16_t>(33 + (i * 7 + j * (j % 5 + 1)) % 94);
    return text;
}

QStringList Texts(int first, int count, int length)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts.append(ToQString(Text(i, length)));
    return texts;
}

struct AppendCase
{
    const char* name;
    int before;
    int beforeLength;
    // What the user did before the new items came: selection, scrolling.
    std::function<void(ListBox&)> act;
    int added;
    int addedLength;
};

void PrintTo(const AppendCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListAppendCases : public testing::TestWithParam<AppendCase>
{
protected:
    void SetUp() override { shown_ = std::make_unique<ShownMainWindow>(); }
    void TearDown() override { shown_.reset(); }

    ListBox& List() const { return shown_->List(); }

    // The list's part of what the window has drawn.
    QImage OnScreen() const
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QWidget& list = List();
        const QPixmap shown
            = shown_->Window().windowHandle()->screen()->grabWindow(shown_->Window().winId());
        const qreal ratio = shown.devicePixelRatio();
        const QRect area(list.mapTo(&shown_->Window(), QPoint(0, 0)), list.size());
        return shown.toImage().copy(QRect((area.topLeft() * ratio), area.size() * ratio));
    }

    std::unique_ptr<ShownMainWindow> shown_;
};

TEST_P(ListAppendCases, ShowsWhatAFullRepaintShows)
{
    const AppendCase& c = GetParam();
    AppendItems(List(), Texts(0, c.before, c.beforeLength));
    QApplication::processEvents();
    if (c.act)
        c.act(List());
    const QImage before = OnScreen();

    // One batch, as a press adds its items.
    AppendItems(List(), Texts(c.before, c.added, c.addedLength));
    ASSERT_EQ(List().Count(), c.before + c.added);
    const QImage shown = OnScreen();
    List().viewport()->update();
    List().update();
    const QImage repainted = OnScreen();

    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), repainted.size());
    EXPECT_TRUE(shown == repainted) << "the screen shows what a full repaint shows";
    // The picture reads the screen, not a fresh rendering: a list that gained rows in view has
    // changed.
    if (c.before < 15) {
        EXPECT_FALSE(before == repainted);
    }
}

std::function<void(ListBox&)> Select(int row)
{
    return [row](ListBox& list) { list.setCurrentIndex(list.model()->index(row, 0)); };
}

std::function<void(ListBox&)> ScrollTo(double vertical, double horizontal)
{
    return [vertical, horizontal](ListBox& list) {
        QScrollBar* v = list.verticalScrollBar();
        QScrollBar* h = list.horizontalScrollBar();
        v->setValue(static_cast<int>(v->maximum() * vertical));
        h->setValue(static_cast<int>(h->maximum() * horizontal));
    };
}

INSTANTIATE_TEST_SUITE_P(Appends, ListAppendCases,
    testing::Values(AppendCase { "FullListMoreBelow", 40, 999, nullptr, 30, 999 },
        AppendCase { "FullListSelectedRow", 40, 999, Select(3), 30, 999 },
        AppendCase { "ScrolledToTheEnd", 40, 999, ScrollTo(1, 0.5), 30, 999 },
        AppendCase { "ScrolledToTheMiddle", 60, 999, ScrollTo(0.5, 1), 1, 999 },
        AppendCase { "PartlyFilledNewRowsInView", 4, 999, nullptr, 3, 999 },
        AppendCase { "OneRowThenMany", 1, 999, nullptr, 40, 999 },
        AppendCase { "NoScrollBarsYet", 3, 10, nullptr, 40, 10 },
        AppendCase { "ShortRowsThenLongOnes", 40, 10, nullptr, 5, 999 },
        // The last item sets every row's width: the long rows in view become short, elided ones.
        AppendCase { "LongRowsThenShortOnes", 40, 999, Select(2), 5, 10 },
        // Shorter rows that still scroll: the scroll position is pulled back to their end.
        AppendCase { "ScrolledRightThenShorterRows", 40, 999, ScrollTo(0, 0.9), 5, 200 },
        AppendCase { "ShortRowsFullList", 40, 10, Select(0), 5, 12 }),
    [](const testing::TestParamInfo<AppendCase>& info) { return info.param.name; });

} // namespace
