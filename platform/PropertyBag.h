#pragma once

#include "platform/Picture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A stored value: an integer (numbers, colours and booleans), a text, or a picture (null: none).
using PropertyValue = std::variant<std::int32_t, std::u16string, PicturePtr>;

// The stored property set of one control instance. Keys match without regard to case.
class PropertyBag
{
public:
    virtual ~PropertyBag() = default;
    // The stored value, or defaultValue when the key is missing.
    virtual PropertyValue ReadProperty(std::u16string_view key, const PropertyValue& defaultValue)
        = 0;
    // A value equal to defaultValue may be left out.
    virtual void WriteProperty(
        std::u16string_view key, const PropertyValue& value, const PropertyValue& defaultValue)
        = 0;
};

} // namespace platform
