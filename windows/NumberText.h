#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing the numbers of the settings dialog's count fields, in the user's locale.
//
// A text is numeric when all of it reads as one number: optional blanks (U+0020), an optional
// sign, decimal digits with at most one decimal separator (at least one digit), an optional
// exponent (E or e, an optional sign, at least one digit), optional blanks. No other form is
// accepted: no group separators, no exponent letter D, no bare exponent letter. A number too
// large for a single is not numeric either, so that every numeric text has a finite single
// value and the conversions below never fail on a numeric text.

bool IsNumeric(std::u16string_view text, char16_t decimalSeparator);

// The number the text denotes, rounded once to the nearest single (halves to even); nothing
// when the text is not numeric. A number too small for a single reads as a zero of its sign.
std::optional<float> SingleValue(std::u16string_view text, char16_t decimalSeparator);

// The single value truncated toward zero, written as the count fields show it: in full below
// 10 000 000 in magnitude ('-12', '9000000'), else as mantissa, 'E', sign and two-digit exponent
// ('1E+07', '1.5E+07' with the locale's separator in the mantissa). A zero of either sign is
// "0". The empty text when the text is not numeric.
std::u16string CountText(std::u16string_view text, char16_t decimalSeparator);

// The number the text denotes (exactly, not its single value) rounded to the nearest integer,
// halves to even, saturated to the 32-bit range; nothing when the text is not numeric.
std::optional<std::int32_t> IntegerValue(std::u16string_view text, char16_t decimalSeparator);

// The plain signed decimal form: '-5', '0', '12'.
std::u16string DecimalText(std::int64_t value);
