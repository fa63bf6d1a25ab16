#pragma once

#include "platform/SysColors.h"

#include <cstdint>

// Colour values: signed 32 bits, either a plain colour 0x00BBGGRR (bit 31 clear) or bit 31 set
// and the index of a system colour in bits 0-30, looked up only when the colour is used.

namespace platform {

// Indices of the classic system-colour table.
namespace SysIndex {
inline constexpr std::int32_t ScrollBar = 0;
inline constexpr std::int32_t Desktop = 1;
inline constexpr std::int32_t ActiveCaption = 2;
inline constexpr std::int32_t InactiveCaption = 3;
inline constexpr std::int32_t Menu = 4;
inline constexpr std::int32_t Window = 5;
inline constexpr std::int32_t WindowFrame = 6;
inline constexpr std::int32_t MenuText = 7;
inline constexpr std::int32_t WindowText = 8;
inline constexpr std::int32_t CaptionText = 9;
inline constexpr std::int32_t ActiveBorder = 10;
inline constexpr std::int32_t InactiveBorder = 11;
inline constexpr std::int32_t AppWorkspace = 12;
inline constexpr std::int32_t Highlight = 13;
inline constexpr std::int32_t HighlightText = 14;
inline constexpr std::int32_t BtnFace = 15;
inline constexpr std::int32_t BtnShadow = 16;
inline constexpr std::int32_t GrayText = 17;
inline constexpr std::int32_t BtnText = 18;
inline constexpr std::int32_t InactiveCaptionText = 19;
inline constexpr std::int32_t BtnHighlight = 20;
inline constexpr std::int32_t DkShadow3D = 21;
inline constexpr std::int32_t Light3D = 22;
inline constexpr std::int32_t InfoText = 23;
inline constexpr std::int32_t InfoBk = 24;
inline constexpr std::int32_t HotLight = 26;
inline constexpr std::int32_t GradientActiveCaption = 27;
inline constexpr std::int32_t GradientInactiveCaption = 28;
inline constexpr std::int32_t MenuHilight = 29;
inline constexpr std::int32_t MenuBar = 30;
} // namespace SysIndex

inline constexpr std::uint32_t SysColorBit = 0x80000000u;

// The value naming the system colour of the given index.
constexpr std::int32_t SysColor(std::int32_t index)
{
    return static_cast<std::int32_t>(SysColorBit | static_cast<std::uint32_t>(index));
}

constexpr bool IsSysColor(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) & SysColorBit) != 0;
}

// The index a system colour value names: every bit but bit 31, so an index past the table
// (0x8000010F) stays past it and is not folded onto a real one.
constexpr std::int32_t SysColorIndex(std::int32_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & ~SysColorBit);
}

// The plain colour with these channels.
constexpr std::int32_t Rgb(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return red + 256 * green + 65536 * blue;
}

constexpr std::int32_t Red(std::int32_t colour)
{
    return colour & 0xFF;
}
constexpr std::int32_t Green(std::int32_t colour)
{
    return (colour >> 8) & 0xFF;
}
constexpr std::int32_t Blue(std::int32_t colour)
{
    return (colour >> 16) & 0xFF;
}

// A system colour resolved through the scheme as it is now; any other value unchanged.
inline std::int32_t ResolveColor(std::int32_t value, const SysColors& colors)
{
    return IsSysColor(value) ? colors.GetSysColor(SysColorIndex(value)) : value;
}

} // namespace platform
