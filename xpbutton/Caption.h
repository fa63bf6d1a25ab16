#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A caption's '&' rules, read once for the key, the drawing and the accessible name alike.
struct CaptionChar
{
    char16_t Char = 0;
    bool Marked = false; // a lone '&' stood before it
    bool LineBreak = false; // CR, LF or CR LF, with Char its first character
    friend bool operator==(const CaptionChar&, const CaptionChar&) = default;
};

// The characters a caption shows, and its line breaks: "&&" is one ampersand, a lone '&' marks
// the character after it and vanishes, and an '&' at the end shows nothing.
std::vector<CaptionChar> ParseCaption(std::u16string_view caption);

// The character the control answers to as its access key. Only the first '&' counts, or when it
// is an "&&", the next '&' after it: a caption with the key further on has none, as in the
// original control.
std::optional<char16_t> CaptionAccessKey(std::u16string_view caption);
