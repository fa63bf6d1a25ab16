/*
 * Passes property reads and writes through to the stored set, scaling an integer picture width or
 * height by the screen's ratio as it is read.
 */
#include "qt/DevicePixelReader.h"

#include "qt/Text.h"

#include <cmath>
#include <variant>

namespace {

bool IsPictureSize(std::u16string_view key)
{
    const QString name = ToQString(key);
    return name.compare(u"PictureWidth", Qt::CaseInsensitive) == 0
        || name.compare(u"PictureHeight", Qt::CaseInsensitive) == 0;
}

} // namespace

platform::PropertyValue DevicePixelReader::ReadProperty(
    std::u16string_view key, const platform::PropertyValue& defaultValue)
{
    platform::PropertyValue value = stored_.ReadProperty(key, defaultValue);
    // A stored 32 at a ratio of 1.5 reads as 48; a value of another type passes unchanged.
    if (IsPictureSize(key))
        if (const auto* pixels = std::get_if<std::int32_t>(&value))
            value = static_cast<std::int32_t>(std::lround(*pixels * ratio_));
    return value;
}

void DevicePixelReader::WriteProperty(std::u16string_view key, const platform::PropertyValue& value,
    const platform::PropertyValue& defaultValue)
{
    stored_.WriteProperty(key, value, defaultValue);
}
