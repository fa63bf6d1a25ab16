#pragma once

#include "platform/SysColors.h"

#include <QGroupBox>

// A frame of a window's design, drawn as the classic frame: an etched line whose top runs
// through the middle of the caption's line, broken for the caption, which starts 8 pixels in.
// The controls inside sit below that line, as the design places them from the frame's top.
class FrameWidget : public QGroupBox
{
    Q_OBJECT
public:
    FrameWidget(const QString& caption, const platform::SysColors& colors, QWidget* parent);

    // The row of the etched line's top (its dark half), in the frame's pixels.
    int LineTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::SysColors& colors_;
};
