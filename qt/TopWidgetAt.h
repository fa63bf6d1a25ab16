#pragma once

#include <QPoint>

class QWidget;

// The widget of this program at a point of the screen, as the window system stacks the windows: a
// window of another program over the point hides this program's there. What
// QApplication::widgetAt answers; but on X11, for the point the pointer is at, one round trip to
// the server answers it where Qt's takes one for each level of windows down from the screen's
// root (three or four under a window manager), and a button asks at every release and move.
QWidget* TopWidgetAt(const QPoint& global);
