#pragma once

#include "platform/CodePage.h"

namespace platform {

// Windows-1251, the ANSI code page of a system set up for Russian. Byte 0x98, which the code page
// leaves unassigned, maps to U+0098 and back, so every byte survives a load and a save.
class Cp1251 final : public CodePage
{
public:
    std::u16string Decode(std::string_view bytes) const override;
    // Each code unit is one character: a surrogate pair becomes "??".
    std::string Encode(std::u16string_view text, std::size_t room = 0) const override;
};

} // namespace platform
