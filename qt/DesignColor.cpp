#include "qt/DesignColor.h"

#include "platform/ColorValue.h"

QColor DesignColor(std::int32_t value, const platform::SysColors& colors)
{
    const std::int32_t plain = platform::ResolveColor(value, colors);
    return QColor(platform::Red(plain), platform::Green(plain), platform::Blue(plain));
}
