#pragma once

#include "platform/SysColors.h"

#include <QColor>

#include <cstdint>

// A colour value of the design (plain 0x00BBGGRR, or bit 31 and a system-colour index) as a
// QColor, system colours resolved now.
QColor DesignColor(std::int32_t value, const platform::SysColors& colors);
