#pragma once

#include "platform/PropertyBag.h"

#include <QtGlobal>

// A stored set as the button reads it on this screen: the picture size is stored in pixels of a
// standard screen and laid out in the surface's device pixels, so that on a high-density screen
// the picture keeps its size beside the caption and is painted whole.
class DevicePixelReader final : public platform::PropertyBag
{
public:
    DevicePixelReader(platform::PropertyBag& stored, qreal ratio)
        : stored_(stored)
        , ratio_(ratio)
    { }

    platform::PropertyValue ReadProperty(
        std::u16string_view key, const platform::PropertyValue& defaultValue) override;
    // Only read through: the widget never writes its set back.
    void WriteProperty(std::u16string_view key, const platform::PropertyValue& value,
        const platform::PropertyValue& defaultValue) override;

private:
    platform::PropertyBag& stored_;
    qreal ratio_;
};
