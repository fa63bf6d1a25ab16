/*
 * Builds the tooltip sentence from a measured strength: the bit count is rounded to tenths, and
 * that integer decides both the digits and the noun form. An impossible set gets a fixed sentence
 * with no numbers.
 */
#include "windows/StrengthText.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Widens char by char, which is right only for ASCII; here it gets nothing but std::to_string
// digits.
std::u16string Ascii(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// Russian noun form after a whole number: 1 символ, 2 символа, 5 символов.
const char16_t* Plural(
    std::uint64_t n, const char16_t* one, const char16_t* few, const char16_t* many)
{
    // The teens go first, as their last digit misleads: 112 gives tens 12 and takes many, while 22
    // gives units 2 and takes few.
    const std::uint64_t tens = n % 100;
    const std::uint64_t units = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    if (units == 1)
        return one;
    if (units >= 2 && units <= 4)
        return few;
    return many;
}

} // namespace

std::u16string StrengthText(const PasswordStrength& strength, char16_t decimalSeparator)
{
    if (!strength.Possible)
        return u"Пароль не составить: в наборе нет ни одного разрешённого символа";

    // Rounding comes before the split, so 35.96 becomes 360 and shows as a whole 36, never as 35
    // with a tenth digit of 10.
    const auto tenths = static_cast<std::uint64_t>(std::llround(strength.Bits * 10));
    std::u16string bits = Ascii(std::to_string(tenths / 10));
    const char16_t* unit;
    if (tenths % 10 != 0) {
        bits += decimalSeparator;
        bits += static_cast<char16_t>(u'0' + tenths % 10);
        unit = u"бита"; // a fraction takes the genitive singular
    } else {
        unit = Plural(tenths / 10, u"бит", u"бита", u"бит");
    }
    return u"Стойкость пароля: " + bits + u" " + unit + u" (в наборе "
        + Ascii(std::to_string(strength.Distinct)) + u" "
        + Plural(strength.Distinct, u"символ", u"символа", u"символов") + u")";
}
