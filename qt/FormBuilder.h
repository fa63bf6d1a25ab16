#pragma once

#include "platform/SysColors.h"
#include "windows/FormDesign.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

// The handlers of one window's control events, by control name.
struct FormHandlers
{
    std::map<QString, std::function<void()>> Click; // a button's Click
    std::map<QString, std::function<void()>> Change; // a text box's change notification
};

// The widgets built from one design, found by their design names.
class BuiltForm
{
public:
    QWidget* Control(const QString& name) const { return controls_.value(name, nullptr); }
    template <class W> W* Get(const QString& name) const { return qobject_cast<W*>(Control(name)); }
    // The controls that take the focus, in tab order.
    const std::vector<QWidget*>& FocusOrder() const { return focusOrder_; }

private:
    friend class FormBuilder;
    QHash<QString, QWidget*> controls_;
    std::vector<QWidget*> focusOrder_;
};

// Creates a window's real widgets from its design: caption, font, icon, fixed inner size and
// window buttons, every control with its place, font, colours and settings, the buttons with
// their stored sets and pictures, the stacking, the focus order and the event wiring.
class FormBuilder
{
public:
    // colors resolves the design's system colours.
    explicit FormBuilder(const platform::SysColors& colors)
        : colors_(colors)
    { }

    // Builds into window, which must have no children yet, and puts the focus on the first
    // control of the tab order. The window is not shown nor placed.
    BuiltForm Build(const FormDesign& design, QWidget& window, const FormHandlers& handlers) const;

    // Places a top-level window so that its inner area is centred on its screen.
    static void CentreOnScreen(QWidget& window);

    // Twips to pixels at the given logical resolution (15 twips a pixel at 96 DPI).
    static int TwipsToPixels(std::int32_t twips, double dpi);
    static QFont MakeFont(const FontDesign& font);

private:
    // One control: made by the maker of its kind, then named, described and placed.
    QWidget* BuildControl(
        const ControlDesign& c, QWidget& parent, const FormHandlers& handlers) const;
    QWidget* MakeControl(
        const ControlDesign& c, QWidget& parent, const FormHandlers& handlers) const;
    QWidget* MakeShape(const ControlDesign& c, QWidget& parent) const;
    QWidget* MakeLabel(const ControlDesign& c, QWidget& parent) const;
    QWidget* MakeListBox(const ControlDesign& c, QWidget& parent) const;
    QWidget* MakeTextBox(
        const ControlDesign& c, QWidget& parent, const FormHandlers& handlers) const;
    QWidget* MakeFrame(const ControlDesign& c, QWidget& parent) const;
    // A label's or a frame's caption colour, readable against what lies behind it.
    void MakeReadable(
        const ControlDesign& c, const FormDesign& design, const BuiltForm& built) const;
    // The field colours of a list or text box, where the design sets them.
    void SetTextColours(QWidget& w, const ControlDesign& c) const;
    QRect PixelRect(const TwipsRect& r, const QWidget& window) const;

    const platform::SysColors& colors_;
};
