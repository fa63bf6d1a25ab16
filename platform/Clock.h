#pragma once

#include <cstdint>

namespace platform {

class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since local midnight; changes once a second.
    virtual std::int32_t TimeOfDay() = 0;
};

} // namespace platform
