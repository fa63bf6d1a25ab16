// The password list's item painter shows what Qt's own shows: the window's list, filled and
// shown, is grabbed with its painter and again with a plain QStyledItemDelegate, and the two
// pictures must be the same to the pixel: texts, elision, selection, the focus frame, scroll bars.

#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/MainWindow.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/tests/ShownMainWindow.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// count texts of length code units, each cycling through alphabet from its own place.
QStringList Texts(int count, int length, const QString& alphabet)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        // Text i starts at place i * 7, and j * (j % 5 + 1) then jumps unevenly: 0, 2, 6, 12, 20,
        // 5 and so on. With kAscii, text 1 takes places 7, 9, 13 and 19 and begins "(*.4". The
        // same arguments give the same texts on every run.
        for (int j = 0; j < length; ++j)
            text += alphabet.at((i * 7 + j * (j % 5 + 1)) % alphabet.size());
        texts.append(text);
    }
    return texts;
}

const QString kAscii = [] {
    QString s;
    // The 94 printable characters from "!" to "~"; the space, 32, is left out.
    for (char16_t c = 33; c < 127; ++c)
        s += QChar(c);
    return s;
}();
const QString kCyrillicAndLatin = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяЁЖЩWAVfiflTo.,");

struct PainterCase
{
    const char* name;
    // Appended to the list before act runs, so act may address rows by number.
    QStringList items;
    // Selection, current item, scrolling: what the user did before the picture.
    std::function<void(ListBox&)> act;
};

void PrintTo(const PainterCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case gets a new window, so no selection, scroll position or delegate carries over to the
// next.
class ListItemPainterCases : public testing::TestWithParam<PainterCase>
{
protected:
    void SetUp() override { shown_ = std::make_unique<ShownMainWindow>(); }
    void TearDown() override { shown_.reset(); }

    ListBox* List() const { return &shown_->List(); }

    // Marks the whole viewport for painting and lets pending layout and paint events run first.
    // The grab then renders the list together with its frame and scroll bars.
    static QImage Picture(ListBox& list)
    {
        list.viewport()->update();
        QApplication::processEvents();
        return list.grab().toImage();
    }

    std::unique_ptr<ShownMainWindow> shown_;
};

TEST_P(ListItemPainterCases, ShowsWhatQtsOwnItemPainterShows)
{
    ListBox& list = *List();
    // A list with no delegate, or with one of another kind, ends the test here, before anything is
    // compared.
    ASSERT_NE(qobject_cast<QStyledItemDelegate*>(list.itemDelegate()), nullptr);
    list.Append(GetParam().items);
    // The scroll ranges are known only after the layout has run, and act may read them.
    QApplication::processEvents();
    if (GetParam().act)
        GetParam().act(list);
    const QImage painted = Picture(list);
    // Taken before the delegate is swapped, because the range follows from the item widths that
    // the delegate reports.
    const int range = list.horizontalScrollBar()->maximum();

    QStyledItemDelegate plain;
    list.setItemDelegate(&plain);
    const QImage reference = Picture(list);
    // A view does not own its delegate, and plain dies at the end of this function, before
    // TearDown destroys the window. The list has to let go of it first.
    list.setItemDelegate(nullptr);

    EXPECT_EQ(range, list.horizontalScrollBar()->maximum()) << "the items keep their width";
    // The loop below takes its bounds from painted alone, so a smaller reference would be read
    // outside its edges.
    ASSERT_EQ(painted.size(), reference.size());
    // Each unequal pixel adds one, so a failure tells how much of the picture differs and not just
    // that it does.
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            differing += painted.pixel(x, y) != reference.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

void SelectSome(ListBox& list)
{
    list.setFocus();
    list.selectionModel()->select(list.model()->index(1, 0), QItemSelectionModel::Select);
    list.selectionModel()->select(list.model()->index(2, 0), QItemSelectionModel::Select);
    // NoUpdate moves the current item without selecting it. The picture then holds two selected
    // rows that are not current, 1 and 2, and a current row that is not selected, 4.
    list.selectionModel()->setCurrentIndex(
        list.model()->index(4, 0), QItemSelectionModel::NoUpdate);
}

// The maximum is read when the step runs, not when the case is built. A fraction of 0.25 with a
// maximum of 4000 scrolls to 1000, and the cast drops any remainder. Vertically the list goes to
// its middle whatever the fraction is.
std::function<void(ListBox&)> ScrollTo(double fraction)
{
    return [fraction](ListBox& list) {
        QScrollBar* bar = list.horizontalScrollBar();
        bar->setValue(static_cast<int>(bar->maximum() * fraction));
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    };
}

INSTANTIATE_TEST_SUITE_P(Lists, ListItemPainterCases,
    testing::Values(PainterCase { "LongPrintableAscii", Texts(40, 999, kAscii), {} },
        PainterCase { "LongCyrillicAndLatin", Texts(40, 999, kCyrillicAndLatin), {} },
        PainterCase { "SelectedAndCurrent", Texts(40, 999, kAscii), SelectSome },
        PainterCase { "ScrolledAQuarter", Texts(40, 999, kCyrillicAndLatin), ScrollTo(0.25) },
        PainterCase { "ScrolledToTheEnd", Texts(40, 999, kAscii), ScrollTo(1.0) },
        PainterCase { "AroundTheShortLimit",
            Texts(3, 63, kAscii) + Texts(3, 64, kAscii) + Texts(3, 65, kAscii)
                + Texts(3, 120, kCyrillicAndLatin),
            {} },
        PainterCase { "RightToLeftLayout", Texts(20, 999, kAscii),
            [](ListBox& list) { list.setLayoutDirection(Qt::RightToLeft); } },
        PainterCase { "RightToLeftLayoutScrolled", Texts(20, 999, kAscii),
            [](ListBox& list) {
                list.setLayoutDirection(Qt::RightToLeft);
                // The changed direction has to be laid out before the maximum is read on the next
                // line, or the value could come from the old layout.
                QApplication::processEvents();
                list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
            } },
        PainterCase { "RightToLeftPassedWhole",
            Texts(10, 300, QStringLiteral("אבגדהוזחטabc")) + Texts(10, 300, kAscii), {} }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
