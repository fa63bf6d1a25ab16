// The count fields' correction over arbitrary texts: never crashes, always leaves a whole number
// from -99 to 999 other than 0 that is its own correction, and agrees with the number reading.
#include "windows/NumberText.h"
#include "windows/SanitizeCount.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char16_t separator = (data[0] & 1) ? u',' : u'.';
    std::u16string text;
    // Pairs of bytes are code units; a lone last byte is a Latin-1 character.
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (size % 2 == 0)
        text += static_cast<char16_t>(data[size - 1]);

    // Exercised for crashes and overflow: every reading of arbitrary text.
    const bool numeric = IsNumeric(text, separator);
    Check(SingleValue(text, separator).has_value() == numeric);
    Check(IntegerValue(text, separator).has_value() == numeric);
    Check(CountText(text, separator).empty() == !numeric);

    const std::u16string result = SanitizeCount(text.substr(0, 3), separator);
    Check(!result.empty() && result.size() <= 3);
    const std::optional<std::int32_t> value = IntegerValue(result, separator);
    Check(value.has_value() && *value != 0 && *value >= -99 && *value <= 999);
    Check(DecimalText(*value) == result);
    Check(SanitizeCount(result, separator) == result);
    return 0;
}
