#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The 8-bit code page of the character-set files.
class CodePage
{
public:
    virtual ~CodePage() = default;
    virtual std::u16string Decode(std::string_view bytes) const = 0;
    // Characters the code page cannot represent become '?'. room: bytes reserved past the end,
    // for what the caller appends without copying the whole text again.
    virtual std::string Encode(std::u16string_view text, std::size_t room = 0) const = 0;
};

} // namespace platform
