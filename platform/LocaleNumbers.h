#pragma once

namespace platform {

// Number formatting of the user's locale.
class LocaleNumbers
{
public:
    virtual ~LocaleNumbers() = default;
    virtual char16_t DecimalSeparator() const = 0;
};

} // namespace platform
