#include "xpbutton/Layout.h"
#include "xpbutton/XpB.h"

namespace {

// 10 pixels at 15 twips a pixel.
constexpr std::int32_t MinimumTwips = 150;
constexpr std::int32_t MinimumPixels = 10;

constexpr std::uint32_t MeasureFlags
    = platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_VCENTER | platform::DT_CENTER;

} // namespace

void XpB::UpdateMetrics()
{
    // The surface is always in pixels: there is no scale mode to set.
    f_.ScaleW = RoundHalfEven(host_.ScaleWidth());
    f_.ScaleH = RoundHalfEven(host_.ScaleHeight());
    // Each size change re-enters through the resize notification, which stores the new scale;
    // so the checks and the focus rectangle read the fields again, not copies.
    if (f_.ScaleW < MinimumPixels)
        host_.SetOuterWidthTwips(MinimumTwips);
    if (f_.ScaleH < MinimumPixels)
        host_.SetOuterHeightTwips(MinimumTwips);
    f_.FocusRect = InsetRect(f_.ScaleW, f_.ScaleH);
    Refresh();
}

void XpB::CalcLayout()
{
    f_.ContentRect = InsetRect(f_.ScaleW, f_.ScaleH);
    if (f_.Caption.empty()) {
        // Placed even without a picture: the rectangle follows PictureWidth and PictureHeight.
        f_.PictureRect = CentreIn(f_.ContentRect, f_.PictureWidth, f_.PictureHeight);
        return;
    }
    f_.CaptionRect = f_.ContentRect;
    CalcCaptionRect();
    if (!f_.Picture)
        return;
    const CaptionAndPicture placed = ArrangeCaptionAndPicture(f_.ContentRect, f_.CaptionRect,
        f_.PictureRect, f_.PicturePosition, f_.PictureWidth, f_.PictureHeight);
    f_.CaptionRect = placed.Caption;
    f_.PictureRect = placed.Picture;
}

void XpB::CalcCaptionRect()
{
    // Length drawn is the layout call's output and is left as it is.
    f_.TextParams.cbSize = 20;
    f_.TextParams.iTabLength = 1;
    f_.TextParams.iLeftMargin = 1;
    f_.TextParams.iRightMargin = 1;
    host_.DrawingSurface().DrawTextEx(f_.Caption, f_.CaptionRect, MeasureFlags, f_.TextParams);
    const platform::Rect measured = f_.CaptionRect;
    f_.CaptionRect = CentreIn(f_.ContentRect, std::int64_t { measured.Right } - measured.Left,
        std::int64_t { measured.Bottom } - measured.Top);
}
