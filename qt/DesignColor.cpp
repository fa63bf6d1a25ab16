/*
 * Turns colour values of the design into QColor through the given system colours, and replaces an
 * ink that contrasts too little with its background.
 */
#include "qt/DesignColor.h"

#include "platform/ClassicSysColors.h"
#include "platform/ColorValue.h"
#include "xpbutton/Colors.h"

namespace {

QColor ToQColor(std::int32_t plain)
{
    return QColor(platform::Red(plain), platform::Green(plain), platform::Blue(plain));
}

} // namespace

QColor DesignColor(std::int32_t value, const platform::SysColors& colors)
{
    return ToQColor(platform::ResolveColor(value, colors));
}

QColor ReadableInk(std::int32_t ink, const QColor& behind, bool fixed, double floor,
    const platform::SysColors& colors)
{
    const std::int32_t text = platform::ResolveColor(ink, colors);
    const std::int32_t back = platform::Rgb(behind.red(), behind.green(), behind.blue());
    if (ContrastRatio(text, back) >= floor)
        return ToQColor(text);
    // Tries the same ink in the classic scheme before changing it. A plain colour resolves alike
    // in both schemes, so this step can only help a system colour.
    if (fixed) {
        const std::int32_t classic
            = platform::ResolveColor(ink, platform::ClassicSysColors::Instance());
        if (ContrastRatio(classic, back) >= floor)
            return ToQColor(classic);
    }
    return ToQColor(ReadableColor(text, back, floor));
}
