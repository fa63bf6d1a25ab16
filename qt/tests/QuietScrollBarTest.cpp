// A scroll bar that repaints from pictures of its looks shows exactly what Qt's own bar shows,
// given the same steps beside it in one window: ranges that leave its look alone and
// ranges that change it, both orientations, right to left, disabled, hovered and pressed.

#include "qt/QuietScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using Step = std::function<void(QScrollBar&)>;

struct BarCase
{
    const char* name;
    Qt::Orientation orientation;
    Qt::LayoutDirection direction;
    std::vector<Step> steps;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

Step Range(int maximum, int page = 20)
{
    return [=](QScrollBar& bar) {
        bar.setPageStep(page);
        bar.setRange(0, maximum);
    };
}

Step Value(double share)
{
    return [=](QScrollBar& bar) { bar.setValue(static_cast<int>(bar.maximum() * share)); };
}

Step Enabled(bool enabled)
{
    return [=](QScrollBar& bar) { bar.setEnabled(enabled); };
}

QStyle* Fusion()
{
    static QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    return style;
}

class QuietScrollBarCases : public testing::TestWithParam<BarCase>
{
protected:
    void SetUp() override
    {
        const BarCase& c = GetParam();
        window_.setLayoutDirection(c.direction);
        const bool vertical = c.orientation == Qt::Vertical;
        const QSize size = vertical ? QSize(14, 226) : QSize(505, 14);
        // Side by side, or one above the other.
        const QPoint step = vertical ? QPoint(size.width() + 10, 0) : QPoint(0, size.height() + 10);
        for (int i = 0; i < 2; ++i) {
            QScrollBar* bar = i == 0 ? new QuietScrollBar(c.orientation, &window_)
                                     : new QScrollBar(c.orientation, &window_);
            // A style the bar keeps pictures for, on every platform: the Windows one animates
            // its bars, and the bar paints each frame of that as Qt's bar does.
            bar->setStyle(Fusion());
            bar->setGeometry(QRect(QPoint(10, 10) + i * step, size));
            bars_[i] = bar;
        }
        window_.resize(
            QSize(size.width(), size.height()) + QSize(20, 20) + QSize(step.x(), step.y()));
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Each bar's part of the window as its widgets paint it, each bar from its pictures or its
    // style as a repaint of the screen would.
    QImage Drawn(int i)
    {
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        const QPixmap shown = window_.grab();
        const qreal ratio = shown.devicePixelRatio();
        const QRect area = bars_[i]->geometry();
        return shown.toImage().copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    }

    void ExpectSame(const char* when)
    {
        const QImage quiet = Drawn(0);
        const QImage plain = Drawn(1);
        ASSERT_FALSE(quiet.isNull());
        EXPECT_TRUE(quiet == plain) << GetParam().name << ": " << when;
    }

    QWidget window_;
    QScrollBar* bars_[2] {};
};

TEST_P(QuietScrollBarCases, ShowsWhatQtsBarShows)
{
    ExpectSame("shown");
    for (const Step& step : GetParam().steps) {
        for (QScrollBar* bar : bars_)
            step(*bar);
        ExpectSame("after a step");
    }
}

// The bar keeps no picture of a hovered or pressed part: it would not know when the part changes.
TEST_P(QuietScrollBarCases, HoveredAndPressedThenLeft)
{
    // Scaled, the test's pointer does not hover two of Qt's own bars alike either.
    if (window_.devicePixelRatio() != 1)
        GTEST_SKIP()
            << "the hover of the test's pointer differs between two plain bars when scaled";
    for (const Step& step : GetParam().steps) {
        for (QScrollBar* bar : bars_)
            step(*bar);
    }
    // Qt's first entry into a new window hovers no part yet: both bars are entered once before.
    for (QScrollBar* bar : bars_) {
        QTest::mouseMove(bar, bar->rect().center());
        QTest::mouseMove(&window_, QPoint(2, 2));
    }
    std::vector<QImage> seen[2];
    for (int i = 0; i < 2; ++i) {
        QScrollBar& bar = *bars_[i];
        const QPoint middle = bar.rect().center();
        QTest::mouseMove(&bar, middle);
        seen[i].push_back(Drawn(i));
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, middle);
        seen[i].push_back(Drawn(i));
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseMove(&window_, QPoint(2, 2));
        seen[i].push_back(Drawn(i));
    }
    const char* when[] = { "hovered", "pressed", "left" };
    for (std::size_t k = 0; k < seen[0].size(); ++k) {
        EXPECT_TRUE(seen[0][k] == seen[1][k]) << GetParam().name << ": " << when[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, QuietScrollBarCases,
    testing::Values(
        // A list growing below its end: the slider shrinks to its least length and stays.
        BarCase { "GrowingAtTheTop", Qt::Vertical, Qt::LeftToRight,
            { Range(100), Range(1000), Range(20000), Range(21000), Range(22000) } },
        BarCase { "GrowingAtTheEnd", Qt::Vertical, Qt::LeftToRight,
            { Range(1000), Value(1), Range(2000), Value(1), Range(2000, 40) } },
        BarCase { "WideRowsInTheMiddle", Qt::Horizontal, Qt::LeftToRight,
            { Range(5000, 500), Value(0.5), Range(5010, 500), Range(5010, 505) } },
        // Looks met again, and one met again after more new ones than the bar keeps.
        BarCase { "LooksComingBack", Qt::Horizontal, Qt::LeftToRight,
            { Range(5000, 500), Range(7000, 500), Range(5000, 500), Range(7000, 500),
                Range(9000, 500), Range(11000, 500), Range(13000, 500), Range(15000, 500),
                Range(5000, 500) } },
        BarCase { "RightToLeft", Qt::Horizontal, Qt::RightToLeft,
            { Range(5000, 500), Value(0.3), Range(5004, 500) } },
        BarCase {
            "NothingToScroll", Qt::Vertical, Qt::LeftToRight, { Range(0), Range(10), Range(0) } },
        BarCase { "Disabled", Qt::Vertical, Qt::LeftToRight,
            { Range(1000), Enabled(false), Range(1100), Enabled(true), Range(1200) } }));

} // namespace
