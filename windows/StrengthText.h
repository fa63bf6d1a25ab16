#pragma once

#include "core/PasswordStrength.h"

#include <string>

// The info label's tooltip: "Стойкость пароля: 35,7 бита (в наборе 62 символа)", the number
// written with the locale's decimal separator.
std::u16string StrengthText(const PasswordStrength& strength, char16_t decimalSeparator);
