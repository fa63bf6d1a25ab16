/*
 * Turns a FormDesign into live Qt widgets inside a given window and returns them in a BuiltForm,
 * by name and in focus order. Build sets up the window, then sends each control through
 * BuildControl, which has MakeControl create the widget and then applies font, texts and geometry.
 * Frames come before the rest because they can be parents; stacking, text contrast and tab order
 * come last because they look up finished widgets by name. Design measures are twips, turned into
 * pixels by PixelRect, and design colours are resolved against colors_.
 */
#include "qt/FormBuilder.h"

#include "platform/ColorValue.h"
#include "platform/MemoryPropertyBag.h"
#include "qt/DesignColor.h"
#include "qt/Fonts.h"
#include "qt/FrameWidget.h"
#include "qt/ListBox.h"
#include "qt/LongLineEdit.h"
#include "qt/Pictures.h"
#include "qt/SetTextEdit.h"
#include "qt/ShapeWidget.h"
#include "qt/StrikeLabel.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// Text and shape borders left unset in a design.
constexpr std::int32_t WindowText = platform::SysColor(platform::SysIndex::WindowText);

QScreen* ScreenOf(const QWidget& w)
{
    QScreen* s = w.screen();
    return s ? s : QGuiApplication::primaryScreen();
}

// Labels, shapes and frames stay out of the tab chain even when the design gives them a TabIndex.
bool TakesFocus(ControlKind kind)
{
    return kind == ControlKind::XpB || kind == ControlKind::ListBox || kind == ControlKind::TextBox;
}

// Without a colour group, setColor covers the active, inactive and disabled groups alike, so the
// colour does not change with the window's state.
void SetRole(QWidget& w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w.palette();
    p.setColor(role, colour);
    w.setPalette(p);
}

template <class Sender, class Signal>
void Connect(Sender* sender, const QString& name,
    const std::map<QString, std::function<void()>>& table, Signal signal)
{
    auto it = table.find(name);
    if (it == table.end())
        return;
    // The handler is copied into the lambda, so the table need not outlive the build. The sender
    // is also the context, which ends the connection with the widget. The signal's arguments are
    // dropped.
    QObject::connect(sender, signal, sender, [handler = it->second] { handler(); });
}

// Shared edges count as inside: an outer rectangle at 100 with width 500 holds an inner one that
// ends at exactly 600.
bool Contains(const TwipsRect& outer, const TwipsRect& inner)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top
        && inner.Left + inner.Width <= outer.Left + outer.Width
        && inner.Top + inner.Height <= outer.Top + outer.Height;
}

// The nearest shape below a drawn label in the stacking that holds the whole label.
const ControlDesign* ShapeBehind(const ControlDesign& label, const FormDesign& design)
{
    const auto& stack = design.DrawnStacking;
    const auto at = std::find(stack.begin(), stack.end(), label.Name);
    // A reverse iterator made from a position starts at the element before it, so the search
    // begins directly beneath the label and goes down. A label that is not in the stacking gives
    // end, and the whole stack is searched from the top.
    for (auto it = std::make_reverse_iterator(at); it != stack.rend(); ++it)
        for (const ControlDesign& c : design.Controls)
            if (c.Name == *it && c.Kind == ControlKind::Shape && c.Container == label.Container
                && Contains(c.Rect, label.Rect))
                return &c;
    return nullptr;
}

} // namespace

int FormBuilder::TwipsToPixels(std::int32_t twips, double dpi)
{
    // An inch is 1440 twips, so at 96 DPI 1000 twips are 66.67 and give 67. Under the default
    // rounding mode ties go to the even pixel: at 120 DPI 30 twips are 2.5 and give 2.
    return static_cast<int>(std::nearbyint(twips * dpi / 1440.0));
}

QFont FormBuilder::MakeFont(const FontDesign& f)
{
    return DesignFont(
        InstalledFamily(ToQString(f.Face), QFontDatabase::families()), f.Points, f.Bold);
}

QRect FormBuilder::PixelRect(const TwipsRect& r, const QWidget& window) const
{
    const QScreen* screen = ScreenOf(window);
    const double dx = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dy = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Position and size are rounded separately, so a right edge can differ from its own rounded
    // twips: at 96 DPI a left of 22 and a width of 22 give 1 and 1, ending at 2, while 44 twips
    // alone give 3.
    return QRect(TwipsToPixels(r.Left, dx), TwipsToPixels(r.Top, dy), TwipsToPixels(r.Width, dx),
        TwipsToPixels(r.Height, dy));
}

void FormBuilder::CentreOnScreen(QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    // Uses the window's present size, so call it after Build has set that. The available geometry
    // leaves out panels and taskbars.
    window.setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

BuiltForm FormBuilder::Build(
    const FormDesign& design, QWidget& window, const FormHandlers& handlers) const
{
    BuiltForm built;

    window.setObjectName(ToQString(design.Name));
    window.setWindowTitle(ToQString(design.Caption));
    window.setFont(MakeFont(design.Font));
    window.setWindowIcon(LoadWindowIcon(ToQString(design.Icon)));
    // CustomizeWindowHint turns off the default title bar hints, so each wanted button has to be
    // named here; the maximise button is added only for a window that can be resized.
    Qt::WindowFlags flags = (design.Modal ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint;
    if (!design.FixedSize)
        flags |= Qt::WindowMaximizeButtonHint;
    // Changing the flags hides a window that is already visible, so the window is to be shown
    // after Build.
    window.setWindowFlags(flags);
    const QRect inner = PixelRect({ 0, 0, design.InnerWidth, design.InnerHeight }, window);
    if (design.FixedSize)
        window.setFixedSize(inner.size());
    else
        window.resize(inner.size());

    // Frames first: they are the containers of the rest.
    for (const ControlDesign& c : design.Controls)
        if (c.Kind == ControlKind::Frame)
            built.controls_.insert(ToQString(c.Name), BuildControl(c, window, handlers));
    for (const ControlDesign& c : design.Controls) {
        if (c.Kind == ControlKind::Frame)
            continue;
        QWidget* parent = &window;
        if (!c.Container.empty()) {
            parent = built.Control(ToQString(c.Container));
            // The widgets made so far are children of the window and go with it when this throws.
            if (!parent)
                throw std::logic_error(
                    "design: a control's container is not a frame of the window");
        }
        built.controls_.insert(ToQString(c.Name), BuildControl(c, *parent, handlers));
    }

    // Drawn elements bottom to top, then every windowed control above them.
    for (const std::u16string& name : design.DrawnStacking)
        if (QWidget* w = built.Control(ToQString(name)))
            w->raise();
    // Each raise puts a control above its siblings, so among windowed controls the later one in
    // the design ends on top. Every control was inserted above, so the lookup needs no null check
    // here.
    for (const ControlDesign& c : design.Controls)
        if (c.Kind != ControlKind::Shape && c.Kind != ControlKind::Label)
            built.Control(ToQString(c.Name))->raise();

    // Waits until all controls exist, as the colour behind a text depends on its parent and on the
    // shapes below it. A frame without a ForeColor keeps its inherited caption colour.
    for (const ControlDesign& c : design.Controls)
        if (c.Kind == ControlKind::Label || (c.Kind == ControlKind::Frame && c.ForeColor))
            MakeReadable(c, design, built);

    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& c : design.Controls)
        if (c.TabIndex && TakesFocus(c.Kind))
            focusable.push_back(&c);
    // Stable, so controls with an equal TabIndex keep their design order.
    std::stable_sort(focusable.begin(), focusable.end(),
        [](const ControlDesign* a, const ControlDesign* b) { return *a->TabIndex < *b->TabIndex; });
    for (const ControlDesign* c : focusable)
        built.focusOrder_.push_back(built.Control(ToQString(c->Name)));
    // Links neighbours pair by pair from the front, so that each call extends the chain the one
    // before it made.
    for (std::size_t i = 1; i < built.focusOrder_.size(); ++i)
        QWidget::setTabOrder(built.focusOrder_[i - 1], built.focusOrder_[i]);
    if (!built.focusOrder_.empty())
        built.focusOrder_.front()->setFocus(Qt::OtherFocusReason);
    return built;
}

QWidget* FormBuilder::BuildControl(
    const ControlDesign& c, QWidget& parent, const FormHandlers& handlers) const
{
    // Creates the widget with its kind's own settings; what follows applies to every kind, up to
    // the button's properties.
    QWidget* w = MakeControl(c, parent, handlers);
    const QString name = ToQString(c.Name);
    w->setObjectName(name);
    if (c.Font)
        w->setFont(MakeFont(*c.Font));
    if (!c.ToolTip.empty())
        w->setToolTip(ToQString(c.ToolTip));
    // Left unset, Qt's accessible interfaces fall back to the caption and to the tooltip.
    if (!c.AccessibleName.empty())
        w->setAccessibleName(ToQString(c.AccessibleName));
    if (!c.AccessibleDescription.empty())
        w->setAccessibleDescription(ToQString(c.AccessibleDescription));

    // After the font: an auto-sized label measures its text in it.
    const QRect r = PixelRect(c.Rect, parent);
    // An auto-sized label takes only its position from the design; its width and height come from
    // the text.
    if (c.Kind == ControlKind::Label && c.AutoSize) {
        w->move(r.topLeft());
        w->adjustSize();
    } else {
        w->setGeometry(r);
    }

    // The button measures the size it has when it reads its set.
    if (auto* button = qobject_cast<XpBWidget*>(w)) {
        platform::MemoryPropertyBag bag;
        for (const StoredProperty& p : c.Properties)
            bag.Set(p.Key, p.Value);
        if (!c.Picture.empty())
            bag.Set(u"picture", LoadPicture(ToQString(c.Picture)));
        button->ReadProperties(bag);
        // Only buttons are connected here; MakeTextBox connects the Change handlers itself.
        Connect(button, name, handlers.Click, &XpBWidget::Click);
    }
    return w;
}

QWidget* FormBuilder::MakeControl(
    const ControlDesign& c, QWidget& parent, const FormHandlers& handlers) const
{
    switch (c.Kind) {
    case ControlKind::XpB:
        return new XpBWidget(ToQString(c.Name), &parent);
    case ControlKind::Shape:
        return MakeShape(c, parent);
    case ControlKind::Label:
        return MakeLabel(c, parent);
    case ControlKind::ListBox:
        return MakeListBox(c, parent);
    case ControlKind::TextBox:
        return MakeTextBox(c, parent, handlers);
    case ControlKind::Frame:
        return MakeFrame(c, parent);
    }
    // Reached only by a value outside the cases above, each of which returns.
    throw std::logic_error("design: a control of no known kind");
}

QWidget* FormBuilder::MakeShape(const ControlDesign& c, QWidget& parent) const
{
    auto kind
        = c.Shape == ShapeKind::Circle ? ShapeWidget::Kind::Circle : ShapeWidget::Kind::Rectangle;
    // Left empty for an invisible border; a visible one without a colour takes the window text
    // colour.
    std::optional<std::int32_t> border;
    if (c.BorderVisible)
        border = c.BorderColor.value_or(WindowText);
    return new ShapeWidget(kind, c.BackColor.value_or(0x00FFFFFF), border, colors_, &parent);
}

QWidget* FormBuilder::MakeLabel(const ControlDesign& c, QWidget& parent) const
{
    auto* label = new StrikeLabel(&parent);
    // Set before the text, so that a caption with angle brackets is not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(c.Caption));
    label->setFocusPolicy(Qt::NoFocus);
    // Set explicitly, so that a frame's caption colour does not pass on to its labels.
    SetRole(*label, QPalette::WindowText, DesignColor(c.ForeColor.value_or(WindowText), colors_));
    label->setAutoFillBackground(!c.TransparentBackground);
    // An opaque label without a BackColor is filled with the window colour of its inherited
    // palette.
    if (!c.TransparentBackground && c.BackColor)
        SetRole(*label, QPalette::Window, DesignColor(*c.BackColor, colors_));
    return label;
}

void FormBuilder::MakeReadable(
    const ControlDesign& c, const FormDesign& design, const BuiltForm& built) const
{
    QWidget* w = built.Control(ToQString(c.Name));
    if (!w || !w->parentWidget())
        return;
    // Stays empty when the text lies directly on its parent, whose window colour is then used. A
    // shape without a BackColor counts as white, the same default MakeShape paints it with.
    std::optional<std::int32_t> fill;
    if (c.Kind == ControlKind::Label) {
        if (!c.TransparentBackground)
            fill = c.BackColor;
        else if (const ControlDesign* shape = ShapeBehind(c, design))
            fill = shape->BackColor.value_or(0x00FFFFFF);
    }
    const QColor behind
        = fill ? DesignColor(*fill, colors_) : w->parentWidget()->palette().color(QPalette::Window);
    const bool bold = c.Font ? c.Font->Bold : design.Font.Bold;
    // The ink is taken from the design again, not from the palette. A fill counts as fixed only
    // when it is a plain colour: white 0x00FFFFFF is fixed, a system colour follows the scheme,
    // and so does the parent's colour.
    SetRole(*w, QPalette::WindowText,
        ReadableInk(c.ForeColor.value_or(WindowText), behind, fill && !platform::IsSysColor(*fill),
            bold ? BoldTextContrast : TextContrast, colors_));
}

QWidget* FormBuilder::MakeListBox(const ControlDesign& c, QWidget& parent) const
{
    auto* list = new ListBox(&parent);
    list->setSelectionMode(c.ExtendedSelection ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    // One line per item: lets a long Generate add items without measuring each one.
    list->setUniformItemSizes(true);
    SetTextColours(*list, c);
    return list;
}

QWidget* FormBuilder::MakeTextBox(
    const ControlDesign& c, QWidget& parent, const FormHandlers& handlers) const
{
    const QString name = ToQString(c.Name);
    QWidget* w = nullptr;
    // Three widgets share this kind: multi-line boxes, editable single-line fields with neither
    // limit nor centring, and QLineEdit for the other single-line ones.
    if (c.MultiLine) {
        auto* edit = new SetTextEdit(&parent);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves the focus, as in every other field of the window.
        edit->setTabChangesFocus(true);
        edit->setReadOnly(c.ReadOnly);
        edit->setPlainText(ToQString(c.Caption));
        // Connected after the text is set, here and in the branches below, so the design's initial
        // text does not call the Change handler.
        Connect(edit, name, handlers.Change, &QPlainTextEdit::textChanged);
        w = edit;
    } else if (!c.ReadOnly && c.MaxLength <= 0 && !c.Centred) {
        // A field without a length limit may hold a whole character set of 100 MB.
        auto* edit = new LongLineEdit(&parent);
        edit->setText(ToQString(c.Caption));
        Connect(edit, name, handlers.Change, &LongLineEdit::textChanged);
        w = edit;
    } else {
        auto* edit = new QLineEdit(&parent);
        // QLineEdit has a default limit of 32767 characters, so a design without a limit must
        // raise it. The limit comes before the text because setText cuts to it.
        edit->setMaxLength(c.MaxLength > 0 ? c.MaxLength : std::numeric_limits<int>::max());
        edit->setAlignment(c.Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        edit->setReadOnly(c.ReadOnly);
        edit->setText(ToQString(c.Caption));
        Connect(edit, name, handlers.Change, &QLineEdit::textChanged);
        w = edit;
    }
    SetTextColours(*w, c);
    return w;
}

QWidget* FormBuilder::MakeFrame(const ControlDesign& c, QWidget& parent) const
{
    auto* frame = new FrameWidget(ToQString(c.Caption), colors_, &parent);
    frame->setFocusPolicy(Qt::NoFocus);
    if (c.ForeColor)
        SetRole(*frame, QPalette::WindowText, DesignColor(*c.ForeColor, colors_));
    return frame;
}

// Base and Text are the roles that lists and text fields draw with. A colour the design leaves
// unset stays with the inherited palette, and MakeReadable does not adjust these controls.
void FormBuilder::SetTextColours(QWidget& w, const ControlDesign& c) const
{
    if (c.BackColor)
        SetRole(w, QPalette::Base, DesignColor(*c.BackColor, colors_));
    if (c.ForeColor)
        SetRole(w, QPalette::Text, DesignColor(*c.ForeColor, colors_));
}
