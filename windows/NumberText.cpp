#include "windows/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// A numeric text reduced to 0.digits × 10^exponent, digits without leading or trailing zeros
// (none for a zero).
struct Decimal
{
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Far beyond any single, yet small enough that adding a text's digit count cannot overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<Decimal> Read(std::u16string_view text, char16_t separator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i] == u' ')
            ++i;
    };

    skipBlanks();
    Decimal d;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        d.negative = text[i++] == u'-';

    std::string mantissa;
    std::size_t integerDigits = 0;
    while (i < n && IsDigit(text[i]))
        mantissa.push_back(static_cast<char>(text[i++]));
    integerDigits = mantissa.size();
    if (i < n && text[i] == separator) {
        ++i;
        while (i < n && IsDigit(text[i]))
            mantissa.push_back(static_cast<char>(text[i++]));
    }
    if (mantissa.empty())
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            negativeExponent = text[i++] == u'-';
        if (i == n || !IsDigit(text[i]))
            return std::nullopt;
        while (i < n && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i++] - u'0'), kExponentLimit);
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    skipBlanks();
    if (i != n)
        return std::nullopt;

    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos)
        return d; // a zero, keeping its sign
    const std::size_t last = mantissa.find_last_not_of('0');
    d.digits = mantissa.substr(first, last - first + 1);
    d.exponent
        = exponent + static_cast<std::int64_t>(integerDigits) - static_cast<std::int64_t>(first);
    return d;
}

// Nothing when the magnitude is beyond the largest single.
std::optional<float> ToSingle(const Decimal& d)
{
    float magnitude = 0;
    if (!d.digits.empty()) {
        // 0.1e40 is already beyond the largest single, 0.99e-46 below half the smallest one.
        if (d.exponent > 40)
            return std::nullopt;
        if (d.exponent >= -46) {
            const std::string s = "0." + d.digits + "e" + std::to_string(d.exponent);
            const auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
            if (r.ec == std::errc::result_out_of_range) {
                // Reported for an overflow and for an underflow to zero alike.
                if (d.exponent > 0)
                    return std::nullopt;
                magnitude = 0;
            } else if (std::isinf(magnitude)) {
                return std::nullopt;
            }
        }
    }
    return d.negative ? -magnitude : magnitude;
}

std::optional<Decimal> ReadNumeric(std::u16string_view text, char16_t separator)
{
    std::optional<Decimal> d = Read(text, separator);
    if (d && !ToSingle(*d))
        return std::nullopt;
    return d;
}

std::u16string Ascii(std::string_view s)
{
    return std::u16string(s.begin(), s.end());
}

// Significant digits and decimal exponent (d.ddd × 10^exponent) of a whole single of at least
// 10 000 000, at most 7 digits. The shortest digits that read back as the same single come
// first, so that 9e9 (stored as 8999999488) is written '9E+09' as typed; only a value that needs
// more than 7 digits is rounded, from its exact value, halves to even.
std::pair<std::string, int> Mantissa(float magnitude)
{
    char buffer[64];
    auto r
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view shortest(buffer, static_cast<std::size_t>(r.ptr - buffer));
    const std::size_t e = shortest.find('e');
    std::string digits;
    for (char c : shortest.substr(0, e))
        if (c != '.')
            digits.push_back(c);
    int exponent = 0;
    std::from_chars(shortest.data() + e + 1 + (shortest[e + 1] == '+'),
        shortest.data() + shortest.size(), exponent);

    if (digits.size() > 7) {
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
            std::chars_format::fixed, 0);
        const std::string exact(buffer, r.ptr);
        exponent = static_cast<int>(exact.size()) - 1;
        digits = exact.substr(0, 7);
        const std::string_view rest = std::string_view(exact).substr(7);
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string_view::npos;
        const bool odd = (digits.back() - '0') % 2 != 0;
        if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || odd))) {
            int k = 6;
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
                digits[static_cast<std::size_t>(k--)] = '0';
            if (k < 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[static_cast<std::size_t>(k)];
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return { digits, exponent };
}

} // namespace

bool IsNumeric(std::u16string_view text, char16_t decimalSeparator)
{
    return ReadNumeric(text, decimalSeparator).has_value();
}

std::optional<float> SingleValue(std::u16string_view text, char16_t decimalSeparator)
{
    const std::optional<Decimal> d = Read(text, decimalSeparator);
    if (!d)
        return std::nullopt;
    return ToSingle(*d);
}

std::u16string CountText(std::u16string_view text, char16_t decimalSeparator)
{
    const std::optional<float> value = SingleValue(text, decimalSeparator);
    if (!value)
        return {};
    const float whole = std::trunc(*value);
    if (whole == 0)
        return u"0"; // also for a negative zero, which the fields then turn into "1"
    const float magnitude = std::fabs(whole);
    if (magnitude < 10'000'000)
        return DecimalText(static_cast<std::int64_t>(whole));

    const auto [digits, exponent] = Mantissa(magnitude);
    std::u16string out;
    if (whole < 0)
        out += u'-';
    out += static_cast<char16_t>(digits[0]);
    if (digits.size() > 1) {
        out += decimalSeparator;
        out += Ascii(std::string_view(digits).substr(1));
    }
    out += u"E+";
    // A single's decimal exponent is at most 38: always two digits.
    out += static_cast<char16_t>(u'0' + exponent / 10);
    out += static_cast<char16_t>(u'0' + exponent % 10);
    return out;
}

std::optional<std::int32_t> IntegerValue(std::u16string_view text, char16_t decimalSeparator)
{
    const std::optional<Decimal> d = ReadNumeric(text, decimalSeparator);
    if (!d)
        return std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

    std::int64_t whole = 0;
    if (!d->digits.empty() && d->exponent > 10) {
        whole = kMax + 1; // beyond 32 bits either way
    } else if (!d->digits.empty()) {
        const std::size_t integerDigits
            = static_cast<std::size_t>(std::max<std::int64_t>(d->exponent, 0));
        std::string_view fraction = d->digits;
        for (std::size_t k = 0; k < integerDigits; ++k) {
            const int digit = k < d->digits.size() ? d->digits[k] - '0' : 0;
            whole = whole * 10 + digit;
        }
        fraction.remove_prefix(std::min(integerDigits, fraction.size()));
        // Leading zeros of the fraction lie in the exponent: below 0.1 it cannot reach a half.
        if (!fraction.empty() && d->exponent >= 0) {
            const bool beyondHalf = fraction.size() > 1; // digits carry no trailing zeros
            if (fraction[0] > '5' || (fraction[0] == '5' && (beyondHalf || whole % 2 != 0)))
                ++whole;
        }
    }
    if (d->negative)
        whole = -whole;
    return static_cast<std::int32_t>(std::clamp(whole, kMin, kMax));
}

std::u16string DecimalText(std::int64_t value)
{
    return Ascii(std::to_string(value));
}
