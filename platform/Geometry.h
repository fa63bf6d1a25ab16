#pragma once

#include <cstdint>

namespace platform {

// Pixels of a surface; right and bottom are exclusive.
struct Rect
{
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Screen coordinates in pixels.
struct Point
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace platform
