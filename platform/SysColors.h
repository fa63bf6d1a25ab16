#pragma once

#include <cstdint>

namespace platform {

// The desktop's colour scheme, by the classic system-colour indices (COLOR_BTNFACE is 15 ...).
class SysColors
{
public:
    virtual ~SysColors() = default;
    // A plain colour 0x00BBGGRR.
    virtual std::int32_t GetSysColor(std::int32_t index) const = 0;
};

} // namespace platform
