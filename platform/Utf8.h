#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 text as UTF-8, the encoding of the terminal and of Qt's 8-bit text on this system. A
// lone surrogate, which no set file can hold, becomes U+FFFD.
void AppendUtf8(std::u16string_view text, std::string& out);
std::string Utf8(std::u16string_view text);

} // namespace platform
