#pragma once

#include "platform/ColorValue.h"
#include "platform/PropertyBag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Position and size in twips, relative to the container's inner area.
struct TwipsRect
{
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// A font of the design; never italic, underlined or struck out.
struct FontDesign
{
    std::u16string Face;
    double Points = 0;
    bool Bold = false;
    std::int32_t Charset = 204;
    friend bool operator==(const FontDesign&, const FontDesign&) = default;
};

// One key of a button's stored property set; keys are lower case.
struct StoredProperty
{
    std::u16string Key;
    platform::PropertyValue Value;
};

enum class ControlKind { XpB, Shape, Label, ListBox, TextBox, Frame };
enum class ShapeKind { Rectangle, Circle };

// One control of a window's design. Settings that do not apply to its kind stay at their
// defaults; colours left empty are the platform's standard for the kind.
struct ControlDesign
{
    ControlKind Kind = ControlKind::Label;
    std::u16string Name;
    std::u16string Container; // empty: the window itself
    std::u16string Caption; // caption or initial text
    TwipsRect Rect;
    std::optional<std::int32_t> TabIndex; // empty for shapes, which have none
    std::optional<FontDesign> Font; // empty: the window's font (buttons: their own)

    std::optional<std::int32_t> BackColor; // also a shape's fill
    std::optional<std::int32_t> ForeColor; // text, or a frame's caption
    std::optional<std::int32_t> BorderColor;

    ShapeKind Shape = ShapeKind::Rectangle;
    bool BorderVisible = true; // shapes: solid one-pixel border, or none

    bool MultiLine = false; // text boxes: long lines wrap, no scroll bars
    bool Centred = false;
    bool ReadOnly = false;
    std::int32_t MaxLength = 0; // 0: no limit
    bool ExtendedSelection = false;
    bool TransparentBackground = false;
    bool AutoSize = false;
    std::u16string ToolTip;
    // What assistive tools announce. Empty name: the caption or text names the control; empty
    // description: the tooltip describes it, also one the window sets while it runs.
    std::u16string AccessibleName;
    std::u16string AccessibleDescription;

    std::vector<StoredProperty> Properties; // buttons: the stored set, without the picture
    std::u16string Picture; // buttons: the picture's name
};

// A top-level window: its own settings and its controls, in design order.
struct FormDesign
{
    std::u16string Name;
    std::u16string Caption;
    std::int32_t InnerWidth = 0; // twips
    std::int32_t InnerHeight = 0;
    FontDesign Font;
    std::u16string Icon;
    bool Modal = false;
    // Fixed single border, no maximise box; minimise and close boxes stay; opens centred.
    bool FixedSize = true;
    std::vector<ControlDesign> Controls;
    // The drawn elements (shapes and labels), bottom to top; windowed controls lie above them.
    std::vector<std::u16string> DrawnStacking;

    const ControlDesign* Find(std::u16string_view name) const;
};

// HiMetric length (0.01 mm) of a twips length, rounded: the host's record of a control's size.
constexpr std::int32_t TwipsToHiMetric(std::int32_t twips)
{
    return static_cast<std::int32_t>((static_cast<std::int64_t>(twips) * 2540 + 720) / 1440);
}

const FormDesign& frmMainDesign();
const FormDesign& frmSetupDesign();
