#include "qt/QtClock.h"

#include <QDateTime>

std::int32_t QtClock::TimeOfDay()
{
    // The local time of day changes only when the system clock's second does. That second is read
    // as precisely as Qt reads it: time() lags it by up to a clock tick after each second begins.
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != second_) {
        second_ = now.tv_sec;
        timeOfDay_ = QDateTime::fromSecsSinceEpoch(now.tv_sec).time().msecsSinceStartOfDay() / 1000;
    }
    return timeOfDay_;
}
