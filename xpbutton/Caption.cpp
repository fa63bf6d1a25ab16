/*
 * Turns a caption into its shown characters in one pass, then picks the access key from that list,
 * so both follow the same '&' rules.
 */
#include "xpbutton/Caption.h"

std::vector<CaptionChar> ParseCaption(std::u16string_view caption)
{
    std::vector<CaptionChar> shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        bool marked = false;
        if (caption[i] == u'&') {
            if (++i == caption.size())
                break;
            marked = caption[i] != u'&';
        }
        const char16_t c = caption[i];
        const bool lineBreak = c == u'\r' || c == u'\n';
        // CR LF becomes one entry, so it breaks the line once.
        if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n')
            ++i;
        shown.push_back({ c, marked, lineBreak });
    }
    return shown;
}

std::optional<char16_t> CaptionAccessKey(std::u16string_view caption)
{
    int ampersands = 0; // the "&&" pairs met so far
    for (const CaptionChar& c : ParseCaption(caption)) {
        if (c.Marked)
            return c.Char;
        // An unmarked '&' can only come from a pair: "&&a&b" gives b, "&&a&&&b" gives none.
        if (c.Char == u'&' && ++ampersands == 2)
            break;
    }
    return std::nullopt;
}
