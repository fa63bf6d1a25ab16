#pragma once

#include "platform/Clock.h"

// The local time of day from Qt.
class QtClock final : public platform::Clock
{
public:
    std::int32_t TimeOfDay() override;
};
