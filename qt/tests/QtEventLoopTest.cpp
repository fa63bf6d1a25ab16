/*
 * Checks how Yield limits event processing: with an interval of an hour the first call runs what
 * is pending and the next one does not, while an interval of zero lets each call run it.
 */
#include "qt/QtEventLoop.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtEventLoop, RunsPendingEventsAtMostOncePerInterval)
{
    QtEventLoop events(std::chrono::hours(1));
    int ran = 0;
    QTimer::singleShot(0, qApp, [&] { ++ran; });
    events.Yield();
    EXPECT_EQ(ran, 1);

    QTimer::singleShot(0, qApp, [&] { ++ran; });
    events.Yield();
    EXPECT_EQ(ran, 1) << "within the interval nothing runs";
    // The second timer was held back, not lost.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2);
}

TEST(QtEventLoop, ZeroIntervalRunsEventsAtEveryYield)
{
    QtEventLoop events(std::chrono::milliseconds(0));
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
        QTimer::singleShot(0, qApp, [&] { ++ran; });
        events.Yield();
    }
    EXPECT_EQ(ran, 3);
}

} // namespace
