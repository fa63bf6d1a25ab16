#pragma once

#include "platform/Surface.h"
#include "platform/SysColors.h"

#include <cstdint>

// Colour values of the button: a plain colour 0x00BBGGRR, or bit 31 set and a system-colour
// index in the low bits.

// System colours the button paints with.
inline constexpr std::int32_t COLOR_HIGHLIGHT = static_cast<std::int32_t>(0x8000000Du);
inline constexpr std::int32_t COLOR_BTNFACE = static_cast<std::int32_t>(0x8000000Fu);
inline constexpr std::int32_t COLOR_BTNSHADOW = static_cast<std::int32_t>(0x80000010u);
inline constexpr std::int32_t COLOR_BTNHIGHLIGHT = static_cast<std::int32_t>(0x80000014u);
inline constexpr std::int32_t COLOR_3DDKSHADOW = static_cast<std::int32_t>(0x80000015u);
inline constexpr std::int32_t COLOR_3DLIGHT = static_cast<std::int32_t>(0x80000016u);

// The plain colour with these channels.
constexpr std::int32_t RGB(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return red + 256 * green + 65536 * blue;
}

// A system colour resolved through the current scheme; any other value unchanged.
std::int32_t TranslateColor(std::int32_t colour, const platform::SysColors& sysColors);

// Adds delta to each channel of a plain colour, clamping each channel to 0..255.
std::int32_t ShiftColor(std::int32_t colour, std::int32_t delta);

// Mixes a plain colour with white in the proportion amount / 255, rounded down.
std::int32_t LightenColor(std::int32_t colour, std::int32_t amount);

// The channel-wise mean of two plain colours, rounded down.
std::int32_t MixColors(std::int32_t first, std::int32_t second);

// Fills the half-open rectangle when fill is exactly 1, otherwise frames it, in one colour.
void DrawRect(platform::Surface& surface, std::int32_t left, std::int32_t top, std::int32_t right,
    std::int32_t bottom, std::int32_t colour, std::uint8_t fill,
    const platform::SysColors& sysColors);
