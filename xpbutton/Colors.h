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

// Relative luminance of a plain colour (sRGB, 0 black to 1 white).
double RelativeLuminance(std::int32_t colour);

// The contrast ratio of two plain colours, 1 to 21: (lighter + 0.05) / (darker + 0.05).
double ContrastRatio(std::int32_t first, std::int32_t second);

// A text colour that reaches the contrast floor against back: text itself when it does, else
// text moved with ShiftColor away from back (darker on a light background, lighter on a dark
// one) by the smallest shift that reaches the floor; black or white at the end of the shift.
std::int32_t ReadableColor(std::int32_t text, std::int32_t back, double floor);

// Fills the half-open rectangle when fill is exactly 1, otherwise frames it, in one colour.
void DrawRect(platform::Surface& surface, std::int32_t left, std::int32_t top, std::int32_t right,
    std::int32_t bottom, std::int32_t colour, std::uint8_t fill,
    const platform::SysColors& sysColors);
