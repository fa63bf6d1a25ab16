#pragma once

#include <cstdint>
#include <string>

// The generator's settings. Only the two character sets are stored (in their files).
struct PassSettingsRecord
{
    std::u16string Simbols; // candidate characters; may hold CR LF line breaks
    std::u16string Excluds; // characters never used
    std::int32_t LenPass = 6;
    std::int32_t NPass = 1;
};

// The one process-wide record, read and written by both windows and the generator.
extern PassSettingsRecord PassSettings;
