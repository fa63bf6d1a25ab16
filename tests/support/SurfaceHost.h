/*
 * Gives a control two Qt surfaces of equal size and pixel ratio to paint on and answers the rest
 * of the host interface with constants or empty bodies. Requests for a new size, mouse capture or
 * access keys are dropped, so what a control paints shows only in the two public surfaces.
 */
#pragma once

#include "platform/ControlHost.h"
#include "qt/QtSurface.h"
#include "xpbutton/Colors.h"

#include <QFont>

// The least a button needs of its window: two Qt surfaces of a fixed size, a font and a colour
// scheme (which must outlive the host). The pointer is always over the button.
class SurfaceHost : public platform::ControlHost
{
public:
    SurfaceHost(int w, int h, qreal ratio, const QFont& font, const platform::SysColors& colors)
        : colors_(colors)
    {
        // Both surfaces get the same colours, size and font, so text measures alike on either.
        for (QtSurface* s : { &Surface, &Scratch }) {
            s->SetColors(platform::SysColor(platform::SysIndex::BtnText), COLOR_BTNFACE, colors);
            s->Resize(w, h, ratio);
            s->SetFont(font);
        }
    }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override { }
    std::int32_t WindowHandle() const override { return 1; }
    void SetAccessKeys(const std::u16string&) override { }
    std::u16string DisplayName() const override { return u"xpTest"; }
    float ScaleWidth() const override { return static_cast<float>(Surface.Width()); }
    float ScaleHeight() const override { return static_cast<float>(Surface.Height()); }
    void SetOuterWidthTwips(std::int32_t) override { }
    void SetOuterHeightTwips(std::int32_t) override { }
    // 2540 HiMetric units make an inch, taken as 96 pixels: 254 gives 9.6, left unrounded.
    float HiMetricToPixelsX(float hiMetric) const override { return hiMetric * 96 / 2540; }
    float HiMetricToPixelsY(float hiMetric) const override { return hiMetric * 96 / 2540; }
    platform::Point CursorPos() const override { return {}; }
    // Must equal WindowHandle, so that comparing the two finds the pointer over this window.
    std::int32_t WindowFromPoint(platform::Point) const override { return 1; }
    void SetCapture() override { }
    void ReleaseCapture() override { }
    platform::Surface& DrawingSurface() override { return Surface; }
    platform::Surface& Picture1() override { return Scratch; }
    const platform::SysColors& Colors() const override { return colors_; }

    QtSurface Surface;
    QtSurface Scratch;

private:
    const platform::SysColors& colors_;
};
