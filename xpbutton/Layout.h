#pragma once

#include "platform/Geometry.h"

#include <cstdint>

// The button's arrangement arithmetic, free of any surface so that it can be checked (and fuzzed)
// on its own. Every sum is formed wide and every result saturates to 32 bits, so extreme sizes give
// clipped coordinates instead of an overflow.

// Rounds to the nearest integer, halves to the even neighbour, saturating to 32 bits.
std::int32_t RoundHalfEven(double value);

// The centred coordinate start + d / 2, rounded half to even.
std::int32_t Centred(std::int32_t start, std::int32_t d);

// The inset rectangle (4, 4, width - 4, height - 4) of both the content and the focus indicator.
platform::Rect InsetRect(std::int32_t width, std::int32_t height);

// A width x height box centred in content.
platform::Rect CentreIn(const platform::Rect& content, std::int64_t width, std::int64_t height);

// Caption and picture placed together.
struct CaptionAndPicture
{
    platform::Rect Caption;
    platform::Rect Picture;
};

// Places a measured caption (already centred alone in content) and a pictureWidth x
// pictureHeight picture by position 0 (picture above), 1 (left), 2 (right) or 3 (below), with a
// 4-pixel gap. Any other position leaves both rectangles as given.
CaptionAndPicture ArrangeCaptionAndPicture(const platform::Rect& content,
    const platform::Rect& caption, const platform::Rect& picture, std::int32_t position,
    std::int32_t pictureWidth, std::int32_t pictureHeight);
