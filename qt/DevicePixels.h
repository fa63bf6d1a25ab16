#pragma once

#include <QRect>

class QPainter;
class QWidget;

// Whole device pixels for widgets that draw their own pixels. Qt's backing store rounds each edge
// of a widget's scaled rectangle to the nearest device pixel, so at a fractional ratio neighbours
// tile without gap or overlap only when a widget covers exactly those pixels.

// The widget's pixels in its window's backing store (in device pixels of that window).
QRect DeviceRect(const QWidget& widget);

// Sets the painter's transform so that one unit is one device pixel and the origin is the first
// pixel of the widget's device rectangle; returns that rectangle moved to the origin.
QRect PaintInDevicePixels(QPainter& painter);

// Device pixels of one design pixel of a line, inset or gap: whole pixels only, so 1 below 2x, 2
// at 2x; a fractional ratio keeps its lines one device pixel thin rather than uneven.
int LinePixels(qreal devicePixelRatio);
