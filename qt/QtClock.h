#pragma once

#include "platform/Clock.h"

#include <ctime>

// The local time of day from Qt.
class QtClock final : public platform::Clock
{
public:
    std::int32_t TimeOfDay() override;

private:
    // The local time is looked up once per second of the system clock: the lookup reads the time
    // zone from the file system, and a Generate of 999 passes asks 999 times within a second.
    std::time_t second_ = -1;
    std::int32_t timeOfDay_ = 0;
};
