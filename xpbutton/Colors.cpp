/*
 * Does the button's colour arithmetic on packed values with red in the low byte, then green and
 * blue. Shifting, mixing and luminance take single bytes through Channel, and ReadableColor
 * combines shifting with the contrast ratio to search for a legible text colour. These functions
 * expect plain colours, so a system colour must go through TranslateColor first; DrawRect does
 * that itself.
 */
#include "xpbutton/Colors.h"

#include <algorithm>
#include <cmath>

namespace {

std::int64_t Channel(std::int32_t colour, int byte)
{
    // The mask removes the sign bits that the shift copies in, so a negative value also gives 0 to
    // 255.
    return (colour >> (8 * byte)) & 0xFF;
}

std::int32_t Clamp255(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, 255));
}

} // namespace

std::int32_t TranslateColor(std::int32_t colour, const platform::SysColors& sysColors)
{
    return platform::ResolveColor(colour, sysColors);
}

std::int32_t ShiftColor(std::int32_t colour, std::int32_t delta)
{
    // Wide sums: any delta gives the clamped colour rather than an overflow.
    return Rgb(Clamp255(Channel(colour, 0) + delta), Clamp255(Channel(colour, 1) + delta),
        Clamp255(Channel(colour, 2) + delta));
}

std::int32_t LightenColor(std::int32_t colour, std::int32_t amount)
{
    // Division and remainder truncate towards zero, so a value with bit 31 set gives negative
    // green and blue: outside the contract, kept as the formula has it (capped above only).
    const std::int64_t value = colour;
    const std::int64_t channels[3] = { value & 255, (value / 256) % 256, (value / 65536) % 256 };
    std::int64_t result = 0;
    std::int64_t weight = 1;
    for (std::int64_t c : channels) {
        // With amount 51, a channel of 100 becomes 51 + 204 * 100 / 255 = 131; 0 becomes 51 and
        // 255 stays 255.
        const std::int64_t lightened
            = std::min<std::int64_t>(amount + ((255 - std::int64_t { amount }) * c) / 255, 255);
        result += lightened * weight;
        weight *= 256;
    }
    return static_cast<std::int32_t>(result);
}

std::int32_t MixColors(std::int32_t first, std::int32_t second)
{
    const auto mean = [&](int byte) {
        return static_cast<std::int32_t>((Channel(first, byte) + Channel(second, byte)) / 2);
    };
    return Rgb(mean(0), mean(1), mean(2));
}

double RelativeLuminance(std::int32_t colour)
{
    const auto linear = [colour](int byte) {
        const double c = static_cast<double>(Channel(colour, byte)) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(0) + 0.7152 * linear(1) + 0.0722 * linear(2);
}

double ContrastRatio(std::int32_t first, std::int32_t second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::int32_t ReadableColor(std::int32_t text, std::int32_t back, double floor)
{
    if (ContrastRatio(text, back) >= floor)
        return text;
    // Black and white contrast alike with a background of this luminance.
    constexpr double Balance = 0.1791;
    // Black and white tie where (L + 0.05) squared is 1.05 * 0.05, so L is about 0.1791. Above
    // that black gives the higher ratio, below it white.
    const std::int32_t direction = RelativeLuminance(back) > Balance ? -1 : 1;
    for (std::int32_t shift = 1; shift < 256; ++shift) {
        const std::int32_t moved = ShiftColor(text, direction * shift);
        if (ContrastRatio(moved, back) >= floor)
            return moved;
    }
    // Reached when even black or white misses the floor. Near the balance point the best possible
    // ratio is only about 4.58.
    return ShiftColor(text, direction * 255);
}

void DrawRect(platform::Surface& surface, std::int32_t left, std::int32_t top, std::int32_t right,
    std::int32_t bottom, std::int32_t colour, std::uint8_t fill,
    const platform::SysColors& sysColors)
{
    const std::int32_t c = TranslateColor(colour, sysColors);
    const platform::Rect r { left, top, right, bottom };
    if (fill == 1)
        surface.FillRect(r, c);
    else
        surface.FrameRect(r, c);
}
