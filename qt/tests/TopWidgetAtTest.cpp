// The widget under the pointer, asked in one round trip, against QApplication::widgetAt: with the
// pointer over each part of two windows of this program, over a window of another client that
// covers part of one of them, and over the bare screen. Run on an X server (the platform's own
// query is what differs); elsewhere both are Qt's.

#include "qt/TopWidgetAt.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// A plain window of another client: its own connection to the server.
class OtherClient
{
public:
    OtherClient(const QRect& geometry)
        : c_(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const std::uint32_t values[] = { screen->white_pixel, 1 };
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root,
            static_cast<std::int16_t>(geometry.x()), static_cast<std::int16_t>(geometry.y()),
            static_cast<std::uint16_t>(geometry.width()),
            static_cast<std::uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c_, window_);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~OtherClient() { xcb_disconnect(c_); }

    bool Connected() const { return !xcb_connection_has_error(c_); }

private:
    xcb_connection_t* c_;
    xcb_window_t window_ = 0;
};

class TopWidgetAtTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server";
        for (int i = 0; i < 2; ++i) {
            auto window = std::make_unique<QWidget>();
            window->setGeometry(40 + i * 260, 60, 240, 160);
            auto* button = new QPushButton(QStringLiteral("b%1").arg(i), window.get());
            button->setGeometry(20, 20, 100, 40);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            windows_[i] = std::move(window);
        }
    }

    // Both answers with the pointer at p.
    void ExpectSameAt(const QPoint& p)
    {
        // The move reaches the server before the query that follows it on the same connection.
        QCursor::setPos(p);
        EXPECT_EQ(TopWidgetAt(p), QApplication::widgetAt(p)) << p.x() << "," << p.y();
    }

    // Points across both windows, the gap between them and beyond.
    void ExpectSameEverywhere()
    {
        for (int y = 50; y <= 240; y += 15) {
            for (int x = 30; x <= 560; x += 20)
                ExpectSameAt(QPoint(x, y));
        }
    }

    std::unique_ptr<QWidget> windows_[2];
};

TEST_F(TopWidgetAtTest, OverThisProgramsWindowsAndTheScreen)
{
    ExpectSameEverywhere();
}

TEST_F(TopWidgetAtTest, AnotherClientsWindowCoversPartOfOne)
{
    // Over the first window's button and the gap beside it.
    OtherClient other(QRect(90, 70, 240, 60));
    ASSERT_TRUE(other.Connected());
    ExpectSameAt(QPoint(100, 90));
    EXPECT_EQ(TopWidgetAt(QPoint(100, 90)), nullptr);
    ExpectSameEverywhere();
}

// Asked of a point the pointer is not at, the answer is still the one for that point.
TEST_F(TopWidgetAtTest, APointThePointerHasLeft)
{
    QCursor::setPos(QPoint(5, 5));
    for (const QPoint p : { QPoint(80, 100), QPoint(340, 100), QPoint(250, 100) })
        EXPECT_EQ(TopWidgetAt(p), QApplication::widgetAt(p));
}

} // namespace
