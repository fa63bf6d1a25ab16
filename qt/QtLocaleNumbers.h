#pragma once

#include "platform/LocaleNumbers.h"

// Number formatting of the user's locale (QLocale's default).
class QtLocaleNumbers : public platform::LocaleNumbers
{
public:
    char16_t DecimalSeparator() const override;
};
