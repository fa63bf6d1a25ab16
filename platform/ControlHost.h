#pragma once

#include "platform/Geometry.h"
#include "platform/Surface.h"
#include "platform/SysColors.h"

#include <cstdint>
#include <string>

namespace platform {

// What the owner-drawn button needs of the window that hosts it.
class ControlHost
{
public:
    virtual ~ControlHost() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Identifies the control's own window; compared with WindowFromPoint.
    virtual std::int32_t WindowHandle() const = 0;
    // The access-key characters (empty: none).
    virtual void SetAccessKeys(const std::u16string& keys) = 0;
    // The instance's name in its window, such as "xpAdd".
    virtual std::u16string DisplayName() const = 0;

    // Inner size of the surface in pixels.
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    // Outer size in twips. A change delivers the resize notification before it returns; a size
    // that does not change delivers none.
    virtual void SetOuterWidthTwips(std::int32_t twips) = 0;
    virtual void SetOuterHeightTwips(std::int32_t twips) = 0;
    // HiMetric length (0.01 mm) to screen pixels.
    virtual float HiMetricToPixelsX(float hiMetric) const = 0;
    virtual float HiMetricToPixelsY(float hiMetric) const = 0;

    virtual Point CursorPos() const = 0;
    virtual std::int32_t WindowFromPoint(Point p) const = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;

    virtual Surface& DrawingSurface() = 0;
    // The hidden scratch surface on which bitmap pictures are rendered.
    virtual Surface& Picture1() = 0;
    virtual const SysColors& Colors() const = 0;
};

} // namespace platform
