#pragma once

#include "platform/SysColors.h"

#include <QWidget>

#include <cstdint>
#include <optional>

// A filled shape of a window's design: a rectangle with an optional one-pixel border, or a
// circle whose diameter is the smaller side, centred in its box.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    // Colours are design colour values, resolved at every paint.
    ShapeWidget(Kind kind, std::int32_t fill, std::optional<std::int32_t> border,
        const platform::SysColors& colors, QWidget* parent);

    Kind ShapeKind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    std::int32_t fill_;
    std::optional<std::int32_t> border_;
    const platform::SysColors& colors_;
};
