#include "qt/QtClock.h"

#include <QTime>

std::int32_t QtClock::TimeOfDay()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}
