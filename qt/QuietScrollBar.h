#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QRect>
#include <QScrollBar>

#include <array>

// A scroll bar that repaints from a picture of a look it has had. Every relayout of a scroll area
// raises both its bars' containers in turn, and each raise marks the raised one for repainting
// whole: a press that adds 999 rows below a full list repainted both bars, mostly unchanged, at
// more cost than the rest of the list's repaint. The last few looks are kept: the width of the
// list's rows, which the newest row sets, moves the horizontal slider's length back and forth
// by a pixel from press to press.
class QuietScrollBar final : public QScrollBar
{
public:
    explicit QuietScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Puts a quiet bar in place of each of the area's bars, keeping their settings.
    static void Install(QAbstractScrollArea& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws the bar from, while no part of it is hovered or pressed: its state,
    // colours and the places of its parts. The range and the steps reach the pixels only through
    // these.
    struct Look
    {
        QRect rect;
        int state = 0;
        QRect slider;
        QRect groove;
        QRect addLine;
        QRect subLine;
        bool atMinimum = false;
        bool atMaximum = false;
        qint64 palette = 0;
        qreal scale = 1;

        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const;
    // A style that draws the bar from its look alone, with no animation of its own; and no part
    // of the bar under the pointer or pressed, which the bar keeps to itself.
    bool Repeatable() const;

    struct Picture
    {
        Look look;
        QPixmap pixels;
    };
    // The most recently shown first.
    std::array<Picture, 4> pictures_;
};
