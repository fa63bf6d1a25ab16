#include "qt/QtClock.h"

#include <QDateTime>

std::int32_t QtClock::TimeOfDay()
{
    // The local time of day changes only when the system clock's second does.
    const std::time_t now = std::time(nullptr);
    if (now != second_) {
        second_ = now;
        timeOfDay_ = QDateTime::fromSecsSinceEpoch(now).time().msecsSinceStartOfDay() / 1000;
    }
    return timeOfDay_;
}
