#pragma once

#include <cstdint>

// The faces ButtonStyle picks. The property keeps any integer: every value not named here
// paints as HoverBorder3D.
namespace XpBStyle {
// 3D border, raised at rest and when hovered, sunken when pressed.
inline constexpr std::int32_t Border3D = 0;
// 3D border only when hovered (raised) or pressed (sunken).
inline constexpr std::int32_t HoverBorder3D = 1;
// Highlight frame with a pale fill when focused or hovered, grey fill when pressed.
inline constexpr std::int32_t Flat = 2;
// Gradient, dark outer frame, rounded corners, coloured inner ring; no focus rectangle.
inline constexpr std::int32_t XP = 3;
} // namespace XpBStyle
