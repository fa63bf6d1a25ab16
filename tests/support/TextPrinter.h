#pragma once

// Test output for UTF-16 text: lossless UTF-8, so that two different texts never print alike,
// and Cyrillic stays readable in a failure message.

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

// Unpaired surrogates become U+FFFD: they are shown, not hidden.
using platform::Utf8;

// A literal as it would be written: u"..." with control characters, quotes and backslashes
// escaped, so that "a\r\nb" and "a\nb" differ on the screen too.
inline std::string Quoted(std::u16string_view text)
{
    std::string out = "u\"";
    for (char c : Utf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// GoogleTest's own printer shows each non-ASCII code unit as a number.
template <> class testing::internal::UniversalPrinter<std::u16string>
{
public:
    static void Print(const std::u16string& value, std::ostream* os) { *os << Quoted(value); }
};
