#pragma once

#include "platform/SysColors.h"

#include <QColor>

#include <cstdint>

// A colour value of the design (plain 0x00BBGGRR, or bit 31 and a system-colour index) as a
// QColor, system colours resolved now.
QColor DesignColor(std::int32_t value, const platform::SysColors& colors);

// The least contrast of a text with what lies behind it: bold text, and any other.
inline constexpr double BoldTextContrast = 3.0;
inline constexpr double TextContrast = 4.5;

// The colour to draw a text of design colour ink in, over the colour behind it (fixed: a fill
// the design fixes rather than one taken from the scheme). The design took some colours from the
// scheme and fixed others, and was tried on a light scheme only, so a dark one can pair a light
// text with a fixed pale fill. Where ink reaches the floor it is kept; on a fixed fill, the
// classic scheme's colour of the same value is taken, the colours the design was made with; else
// ink is moved along ShiftColor away from the background until it reaches the floor.
QColor ReadableInk(std::int32_t ink, const QColor& behind, bool fixed, double floor,
    const platform::SysColors& colors);
