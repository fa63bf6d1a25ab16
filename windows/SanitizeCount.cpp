#include "windows/SanitizeCount.h"

#include "windows/NumberText.h"

namespace {

// What a count field holds at most.
constexpr std::size_t kFieldLength = 3;

} // namespace

std::u16string SanitizeCount(std::u16string_view text, char16_t decimalSeparator)
{
    std::u16string t(text);
    for (;;) {
        while (!t.empty() && !IsNumeric(t, decimalSeparator))
            t.pop_back();
        if (t.empty())
            return u"1";
        std::u16string count = CountText(t, decimalSeparator);
        // The first 3 characters of a count text ('100', '-12', '1.5', '1E+') have a count
        // text of at most 3 characters, so this goes round once at most.
        if (count.size() > kFieldLength) {
            t = count.substr(0, kFieldLength);
            continue;
        }
        return count == u"0" ? u"1" : count;
    }
}
