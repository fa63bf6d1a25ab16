#pragma once

#include "platform/ColorValue.h"
#include "platform/Surface.h"
#include "platform/SysColors.h"

#include <cstdint>

using platform::Rgb;

// System colours the button paints with, as colour values.
inline constexpr std::int32_t COLOR_HIGHLIGHT = platform::SysColor(platform::SysIndex::Highlight);
inline constexpr std::int32_t COLOR_BTNFACE = platform::SysColor(platform::SysIndex::BtnFace);
inline constexpr std::int32_t COLOR_BTNSHADOW = platform::SysColor(platform::SysIndex::BtnShadow);
inline constexpr std::int32_t COLOR_BTNHIGHLIGHT
    = platform::SysColor(platform::SysIndex::BtnHighlight);
inline constexpr std::int32_t COLOR_3DDKSHADOW = platform::SysColor(platform::SysIndex::DkShadow3D);
inline constexpr std::int32_t COLOR_3DLIGHT = platform::SysColor(platform::SysIndex::Light3D);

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
