#pragma once

#include <QLabel>

// A label of a window's design. In a font drawn from bitmap strikes it sets its text as the
// buttons do (DrawStrikeText), so that it stays bold and whole at every device pixel ratio;
// in any other font it is a plain QLabel.
class StrikeLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
