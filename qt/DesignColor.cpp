#include "qt/DesignColor.h"

QColor DesignColor(std::int32_t value, const platform::SysColors& colors)
{
    auto bits = static_cast<std::uint32_t>(value);
    if (bits & 0x80000000u)
        bits = static_cast<std::uint32_t>(
            colors.GetSysColor(static_cast<std::int32_t>(bits & 0xFFu)));
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
        static_cast<int>((bits >> 16) & 0xFF));
}
