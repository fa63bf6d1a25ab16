#include "platform/ClassicSysColors.h"

#include "platform/ColorValue.h"

#include <array>

namespace platform {

namespace {

// By index: scroll bar, desktop, active caption, inactive caption, menu, window, window frame,
// menu text, window text, caption text, active border, inactive border, app workspace,
// highlight, highlight text, button face, button shadow, grey text, button text, inactive
// caption text, button highlight, 3D dark shadow, 3D light, info text, info background, (unused),
// hot light, active and inactive caption gradients, menu highlight, menu bar.
constexpr std::array<std::int32_t, 31> Table = {
    Rgb(212, 208, 200),
    Rgb(58, 110, 165),
    Rgb(10, 36, 106),
    Rgb(128, 128, 128),
    Rgb(212, 208, 200),
    Rgb(255, 255, 255),
    Rgb(0, 0, 0),
    Rgb(0, 0, 0),
    Rgb(0, 0, 0),
    Rgb(255, 255, 255),
    Rgb(212, 208, 200),
    Rgb(212, 208, 200),
    Rgb(128, 128, 128),
    Rgb(10, 36, 106),
    Rgb(255, 255, 255),
    Rgb(212, 208, 200),
    Rgb(128, 128, 128),
    Rgb(128, 128, 128),
    Rgb(0, 0, 0),
    Rgb(212, 208, 200),
    Rgb(255, 255, 255),
    Rgb(64, 64, 64),
    Rgb(212, 208, 200),
    Rgb(0, 0, 0),
    Rgb(255, 255, 225),
    Rgb(181, 181, 181),
    Rgb(0, 0, 128),
    Rgb(166, 202, 240),
    Rgb(192, 192, 192),
    Rgb(10, 36, 106),
    Rgb(212, 208, 200),
};

} // namespace

std::int32_t ClassicSysColors::GetSysColor(std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(Table.size()))
        return 0;
    return Table[static_cast<std::size_t>(index)];
}

const ClassicSysColors& ClassicSysColors::Instance()
{
    static const ClassicSysColors instance;
    return instance;
}

} // namespace platform
