#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A picture object: its kind and its pixels (0xAARRGGBB, not premultiplied, row by row).
// Shared by reference between whoever supplies it and the button that shows it.
struct Picture
{
    enum Kind : std::int32_t { None = 0, Bitmap = 1, Icon = 3 };

    std::int32_t Type = Icon;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint32_t> Pixels;
    // The same picture drawn at twice the resolution, for screens of twice the density; or none.
    std::shared_ptr<const Picture> Dense;

    // Size in HiMetric units (0.01 mm), the image taken at 96 pixels per inch.
    std::int32_t HiMetricWidth() const { return ToHiMetric(Width); }
    std::int32_t HiMetricHeight() const { return ToHiMetric(Height); }

    static std::int32_t ToHiMetric(std::int32_t pixels)
    {
        return static_cast<std::int32_t>((static_cast<std::int64_t>(pixels) * 2540 + 48) / 96);
    }
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace platform
