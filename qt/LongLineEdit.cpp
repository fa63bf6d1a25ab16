/*
 * Edits one very long line of text by shaping only the slice of it that can show. The model holds
 * the text, caret, anchor and undo steps; the widget holds first_, the index of the leftmost
 * character in view, and painting, hit tests and scrolling each lay out a fresh slice. Most
 * handlers take one path: note the caret and anchor, change the model, then call Changed, which
 * scrolls, repaints and tells assistive tools. Edits come back from the model through a callback
 * that emits textChanged.
 */
#include "qt/LongLineEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

// QLineEdit's margins between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// What assistive tools see: an editable text with its value, caret, selection and character
// places, as for QLineEdit.
class LongLineEditAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface
{
public:
    explicit LongLineEditAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText)
    { }
    LongLineEdit* Edit() const { return static_cast<LongLineEdit*>(widget()); }

    // Each interface is a base at its own address within the object, so the cast to that base has
    // to come before the pointer turns into void*.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // With nothing selected both ends come back as 0. The end is exclusive: 3 characters
        // selected from 5 give 5 and 8.
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        // Moving the caret to where it already is, without selecting, drops the selection and
        // leaves the caret in place.
        if (index == 0)
            Edit()->setCursorPosition(Edit()->cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const QString& all = Edit()->text();
        // Offsets from outside may not fit the text. start is clamped first, as it is then the
        // lower bound for end: in 10 characters, 8 to 20 reads 8 to 10, and an end before the
        // start reads nothing.
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect r = Edit()->characterRect(offset);
        // An empty rectangle means a character out of view and is passed on as it is, without a
        // place on the screen.
        return r.isEmpty() ? r : QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // Points come in screen coordinates. Those outside the widget give -1, because positionAt
        // goes by x alone and would find a character for them too.
        const QPoint local = Edit()->mapFromGlobal(point);
        return Edit()->rect().contains(local) ? Edit()->positionAt(local) : -1;
    }
    // Placing the caret at the start is enough, since Changed scrolls until the caret shows.
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { Edit()->replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override
    {
        Edit()->replaceText(offset, offset, text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        Edit()->replaceText(start, end, text);
    }
};

QAccessibleInterface* CreateAccessible(const QString& key, QObject* object)
{
    // The key is the class name from the meta-object, so the string has to change along with the
    // class name. Null tells Qt that this factory has nothing for the object, and it asks
    // elsewhere.
    if (key == QLatin1String("LongLineEdit") && object && object->isWidgetType())
        return new LongLineEditAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Ctrl+Y and Ctrl+Shift+Z redo whatever the desktop's own binding is.
bool IsRedo(const QKeyEvent* key)
{
    // The keypad flag says only where the key sits, and would spoil the exact comparisons below.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return key->matches(QKeySequence::Redo)
        || (key->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        || (key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

// Text a key types: printable, without Ctrl or Alt (AltGr gives no Alt).
bool IsTyping(const QKeyEvent* key)
{
    // Enter, Tab and Escape carry control characters as their text, which isPrint turns down.
    // Shift is allowed, as it only changes which character the key gives.
    return !key->text().isEmpty() && key->text().at(0).isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsBackspace(const QKeyEvent* key)
{
    // Shift+Backspace deletes as Backspace does. With Ctrl or Alt the key is left to the bindings,
    // such as deleting to the start of a word.
    return key->key() == Qt::Key_Backspace
        && !(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

// position, or beside it when it falls inside a surrogate pair.
int OffPair(const QString& text, int position, int direction)
{
    // Positions count UTF-16 code units. In a letter followed by an emoji, the emoji takes units 1
    // and 2, so position 2 is inside the pair: it becomes 3 going forward and 1 going back, while
    // 1 and 3 stay. The bounds are tested first so that at() is never called outside the text.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        position += direction > 0 ? 1 : -1;
    return position;
}

// An arrow over a selection goes to the selection's edge, except under the Windows keyboard
// scheme, where it moves from the caret, as a line edit does in each. Qt tells the scheme only by
// its bindings: the X11 ones (and so KDE's and GNOME's) delete to the end of the line with
// Ctrl+K; the Windows one has no such key.
bool ArrowsCollapseTheSelection()
{
    return !QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

bool HasPrimarySelection()
{
    // The primary selection is a second clipboard, filled by selecting and pasted with the middle
    // button. Platforms without it make the callers skip that work.
    return QGuiApplication::clipboard()->supportsSelection();
}

// The keys of Qt's bindings that a line edit carries out.
constexpr QKeySequence::StandardKey kEditKeys[] = {
    QKeySequence::Undo,
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
};

} // namespace

LongLineEdit::LongLineEdit(QWidget* parent)
    : QWidget(parent)
{
    // The static's initialiser runs once, when the first field is built, so the factory is in
    // place before an assistive tool can ask about that field.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute a plain QWidget is sent no input method events, and composed text
    // would not arrive.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAcceptDrops(true);
    // Edits are reported back through this callback, so the handlers that make them need not emit
    // textChanged themselves.
    model_.SetChanged([this](int position, const QString& removed, const QString& inserted) {
        TextChanged(position, removed, inserted);
    });
}

LongLineEdit::~LongLineEdit() = default;

void LongLineEdit::setText(const QString& text)
{
    // Compared before the model takes the new text. Setting an equal text still goes to the model
    // and resets the scroll position, but emits no signal from here.
    const bool changed = text != model_.Text();
    const QString old = QAccessible::isActive() && changed ? model_.Text() : QString();
    model_.SetText(text);
    // The old offset may lie past the end of the new text. Scrolling starts again from 0 and moves
    // right only if the caret would be out of view.
    first_ = 0;
    ScrollToCursor();
    update();
    if (changed) {
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent event(this, 0, old, text);
            QAccessible::updateAccessibility(&event);
        }
        // Emitted last, when the scroll position already fits the new text, because a slot may
        // query the field at once.
        emit textChanged(model_.Text());
    }
}

void LongLineEdit::selectAll()
{
    // The caret and anchor are noted before the change because Changed compares them with the new
    // ones to decide what to announce. The other editing methods follow the same pattern.
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.SelectAll();
    Changed(cursor, anchor);
}

void LongLineEdit::setCursorPosition(int position)
{
    MoveTo(position, false);
}

void LongLineEdit::setSelection(int start, int length)
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.Select(start, start + length);
    Changed(cursor, anchor);
}

QString LongLineEdit::selectedText() const
{
    return model_.SelectedText();
}

void LongLineEdit::replaceText(int start, int end, const QString& text)
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    // Selecting the range makes the insertion replace it: an empty text only deletes, and equal
    // ends only insert. The old caret and anchor are read before this, so the passing selection is
    // not taken for the user's own.
    model_.Select(start, end);
    model_.Insert(text);
    Changed(cursor, anchor);
}

QStyleOptionFrame LongLineEdit::FrameOption() const
{
    // The size hints, the text rectangle and the painting all use this one option, so the frame
    // drawn and the room left for the text agree in whatever style is set.
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

QSize LongLineEdit::sizeHint() const
{
    const QFontMetrics fm(font());
    const QStyleOptionFrame option = FrameOption();
    // Room for 17 times the width of an x, and a line at least 14 pixels high, before the style
    // adds its frame. A font 12 pixels high whose x is 6 wide gives 106 by 16.
    const int h = std::max(fm.height(), 14) + 2 * kVerticalMargin;
    const int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize LongLineEdit::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    const QStyleOptionFrame option = FrameOption();
    const int h = fm.height() + 2 * kVerticalMargin;
    // The least useful width is that of the font's widest character. The floor of 14 pixels in
    // sizeHint is left out here, so a small font may give a lower box.
    const int w = fm.maxWidth() + 2 * kHorizontalMargin;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QRect LongLineEdit::TextRect() const
{
    const QStyleOptionFrame option = FrameOption();
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

QPointF LongLineEdit::Origin() const
{
    // An odd spare pixel goes above the line: 20 pixels of height and a font of 15 put the text 3
    // pixels down. A font taller than the box gives a negative offset, and the line sticks out on
    // both sides.
    const QRect r = TextRect();
    const QFontMetrics fm(font());
    // Whole pixels, as QLineEdit centres its line.
    const int top = r.y() + (r.height() - fm.height() + 1) / 2;
    return QPointF(r.x(), top);
}

int LongLineEdit::SliceLength(int start) const
{
    // No visible character is narrower than a pixel: twice the box's width in code units, for
    // the halves of pairs and the marks that take no width, is more than it can show.
    const int most = 2 * std::max(TextRect().width(), 1) + 16;
    // A box 200 pixels wide takes at most 416 code units, and fewer near the end: from 4900 in a
    // text of 5000 it takes 100. The cost of a layout thus follows the width of the box and not
    // the length of the text.
    return std::min(most, model_.Size() - start);
}

// Leaves the layout with a single line at 0, 0 whose positions count from start, so callers
// subtract the slice's start before asking and add it to what they get. The composed text of an
// input method goes in only on request, as paintEvent does, and only if the caret is within the
// slice.
void LongLineEdit::LayOut(QTextLayout& layout, int start, int length, bool withPreedit) const
{
    layout.setText(model_.Text().mid(start, length));
    layout.setFont(font());
    const int cursor = model_.Cursor();
    if (withPreedit && !preedit_.isEmpty() && cursor >= start && cursor - start <= length) {
        layout.setPreeditArea(cursor - start, preedit_);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        // The stored ranges count from the start of the composed text, but the layout counts from
        // the start of the slice: with the slice from 100 and the caret at 105, a range at 0 moves
        // to 5.
        for (QTextLayout::FormatRange& range : formats)
            range.start += cursor - start;
        layout.setFormats(formats);
    }
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    // Keeps the shaping after endLayout, so that the many cursorToX calls and the drawing that
    // follow need not do it again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough never to wrap, small enough for the layout's fixed-point arithmetic.
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 256;
    line.setLineWidth(kUnbounded);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

// Finds the smallest start from which the text up to position fits in the box, which puts position
// at the right edge. If not even the last character fits, the result is position itself.
int LongLineEdit::FirstShowing(int position) const
{
    // The pixel held back is room for a caret standing after the last character. ScrollToCursor
    // tests against the same width, and the two must stay equal, or a caret it finds out of view
    // might not be brought in.
    const int width = TextRect().width() - 1;
    // One slice back is more than the box can show, so the start sought cannot lie before it.
    // Stepping back off a pair keeps its character whole in the layout.
    const int from = OffPair(model_.Text(), std::max(position - SliceLength(0), 0), -1);
    QTextLayout layout;
    LayOut(layout, from, position - from);
    const QTextLine line = layout.lineAt(0);
    const qreal end = line.cursorToX(position - from);
    // The width from i to the end only shrinks as i grows: the smallest i that fits, halving.
    int lo = 0;
    // With characters 10 pixels wide and 100 pixels to fill, position 50 narrows 0 to 50 down to
    // 40: from 40 the text is exactly 100 wide, from 39 it is 110.
    int hi = position - from;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (end - line.cursorToX(mid) <= width)
            hi = mid;
        else
            lo = mid + 1;
    }
    // Rounded forward, because starting a unit earlier could push position past the right edge
    // again.
    return OffPair(model_.Text(), from + lo, 1);
}

// Restores the rule that the caret lies between first_ and the right edge, so it runs after
// changes to the text, the caret or the font. The clamp that comes first also brings first_ back
// inside a text that has just become shorter.
void LongLineEdit::ScrollToCursor()
{
    // No room left empty at the right while text is scrolled out at the left.
    first_ = std::min(first_, FirstShowing(model_.Size()));
    const int cursor = model_.Cursor();
    if (cursor < first_) {
        first_ = cursor;
        return;
    }
    const int shown = SliceLength(first_);
    // A caret more than a slice away cannot be in view. Testing this first avoids laying out the
    // whole distance, which may be thousands of characters after a jump to the end.
    if (cursor - first_ > shown) {
        first_ = FirstShowing(cursor);
        return;
    }
    QTextLayout layout;
    LayOut(layout, first_, cursor - first_);
    if (layout.lineAt(0).cursorToX(cursor - first_) > TextRect().width() - 1)
        first_ = FirstShowing(cursor);
}

int LongLineEdit::PositionAt(int x) const
{
    QTextLayout layout;
    LayOut(layout, first_, SliceLength(first_));
    // Origin turns the widget's x into the line's, and first_ turns the slice's index into the
    // text's. xToCursor takes the nearest caret place, so a click on the right half of a character
    // lands after it.
    const int inSlice = layout.lineAt(0).xToCursor(x - Origin().x());
    return OffPair(model_.Text(), first_ + std::max(inSlice, 0), 1);
}

void LongLineEdit::MoveTo(int position, bool select)
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.MoveTo(position, select);
    Changed(cursor, anchor);
}

// Takes the caret and anchor as they were before the change. Scrolling and repainting happen in
// each case; the early return spares only the events for assistive tools. Restarting the blink
// shows the caret at once, so it does not vanish while the user types or moves it.
void LongLineEdit::Changed(int cursorBefore, int anchorBefore)
{
    ScrollToCursor();
    RestartBlink();
    update();
    const int cursor = model_.Cursor();
    const bool selectionMoved = model_.Anchor() != anchorBefore || cursor != cursorBefore;
    if (!QAccessible::isActive())
        return;
    if (cursor != cursorBefore) {
        QAccessibleTextCursorEvent event(this, cursor);
        QAccessible::updateAccessibility(&event);
    }
    // Sent if there is a selection now or was one before, so that clearing it is announced but a
    // plain caret move is not. Anchor 3 and caret 7 becoming 7 and 7 sends the event; 7 and 7
    // becoming 8 and 8 does not.
    if (selectionMoved && (model_.HasSelection() || anchorBefore != cursorBefore)) {
        QAccessibleTextSelectionEvent event(this, model_.SelectionStart(), model_.SelectionEnd());
        // The event takes the caret to be at the end of the selection, but a selection made
        // backwards has it at the start.
        event.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&event);
    }
}

void LongLineEdit::TextChanged(int position, const QString& removed, const QString& inserted)
{
    if (QAccessible::isActive()) {
        // Typing over a selection both removes and inserts, and goes out as one update, so that a
        // tool does not see a state in between that the text never had.
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(this, position, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, position, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, position, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    emit textChanged(model_.Text());
}

void LongLineEdit::paste()
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.Insert(QGuiApplication::clipboard()->text());
    Changed(cursor, anchor);
}

void LongLineEdit::cut()
{
    if (!HasSelection())
        return;
    // The copy has to come first, since removing the selection takes away the text to be copied.
    copy();
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.RemoveSelection();
    Changed(cursor, anchor);
}

void LongLineEdit::copy()
{
    // With nothing selected the clipboard keeps what it had.
    if (HasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LongLineEdit::OfferSelection() const
{
    // Called when a key has been handled or the left button is released, not at each step of a
    // drag. With nothing selected the old primary selection stays, so a click that clears the
    // selection does not empty it before a middle click pastes.
    if (HasSelection() && HasPrimarySelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void LongLineEdit::undo()
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.Undo();
    Changed(cursor, anchor);
}

void LongLineEdit::redo()
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    model_.Redo();
    Changed(cursor, anchor);
}

// Has to match what EditKey carries out. A key missing here could be taken by a shortcut of the
// window; one listed only here would be kept from the shortcuts and then do nothing.
bool LongLineEdit::IsEditKey(const QKeyEvent* key)
{
    if (IsTyping(key) || IsRedo(key) || IsBackspace(key))
        return true;
    return std::any_of(std::begin(kEditKeys), std::end(kEditKeys),
        [key](QKeySequence::StandardKey k) { return key->matches(k); });
}

bool LongLineEdit::event(QEvent* event)
{
    // The field's keys come before any shortcut of the window, as a line edit's do.
    if (event->type() == QEvent::ShortcutOverride && IsEditKey(static_cast<QKeyEvent*>(event))) {
        // Qt sends this event before it looks for a shortcut. Accepting it makes the same key
        // arrive as an ordinary key press.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void LongLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    if (!EditKey(event)) {
        // An ignored press goes on to the parent widget, which is how Enter and Escape reach the
        // window.
        event->ignore();
        return;
    }
    Changed(cursor, anchor);
    OfferSelection();
}

// Carries out the key on the model and the clipboard and leaves scrolling and repainting to
// keyPressEvent. The result tells whether the key belongs to the field, not whether it changed
// something: cutting without a selection still returns true, so the key is not passed on.
bool LongLineEdit::EditKey(QKeyEvent* event)
{
    TextEditModel& m = model_;
    const int at = m.Cursor();
    // In the order QLineEdit tries them, so a key bound twice does what it does there.
    if (event == QKeySequence::Undo) {
        m.Undo();
    } else if (IsRedo(event)) {
        m.Redo();
    } else if (event == QKeySequence::SelectAll) {
        m.SelectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Paste) {
        m.Insert(QGuiApplication::clipboard()->text());
    } else if (event == QKeySequence::Cut) {
        if (HasSelection()) {
            copy();
            m.RemoveSelection();
        }
    } else if (event == QKeySequence::DeleteEndOfLine) {
        // As a line edit: what is cut at the end goes to the clipboard.
        m.Select(at, m.Size());
        // At the end of the text nothing is selected, and copy then leaves the clipboard alone.
        copy();
        m.RemoveSelection();
    } else if (event == QKeySequence::MoveToStartOfLine
        || event == QKeySequence::MoveToStartOfBlock) {
        m.MoveTo(0, false);
    } else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::MoveToEndOfBlock) {
        m.MoveTo(m.Size(), false);
    } else if (event == QKeySequence::SelectStartOfLine
        || event == QKeySequence::SelectStartOfBlock) {
        m.MoveTo(0, true);
    } else if (event == QKeySequence::SelectEndOfLine || event == QKeySequence::SelectEndOfBlock) {
        m.MoveTo(m.Size(), true);
    } else if (event == QKeySequence::MoveToNextChar) {
        // With 3 to 7 selected and the caret at 3, the right arrow goes to 7 where arrows collapse
        // the selection. Under the Windows scheme it goes one character on from the caret, to 4.
        const bool collapse = m.HasSelection() && ArrowsCollapseTheSelection();
        m.MoveTo(collapse ? m.SelectionEnd() : m.NextCharacter(at), false);
    } else if (event == QKeySequence::SelectNextChar) {
        m.MoveTo(m.NextCharacter(at), true);
    } else if (event == QKeySequence::MoveToPreviousChar) {
        const bool collapse = m.HasSelection() && ArrowsCollapseTheSelection();
        m.MoveTo(collapse ? m.SelectionStart() : m.PreviousCharacter(at), false);
    } else if (event == QKeySequence::SelectPreviousChar) {
        m.MoveTo(m.PreviousCharacter(at), true);
    } else if (event == QKeySequence::MoveToNextWord) {
        m.MoveTo(m.NextWord(at), false);
    } else if (event == QKeySequence::MoveToPreviousWord) {
        m.MoveTo(m.PreviousWord(at), false);
    } else if (event == QKeySequence::SelectNextWord) {
        m.MoveTo(m.NextWord(at), true);
    } else if (event == QKeySequence::SelectPreviousWord) {
        m.MoveTo(m.PreviousWord(at), true);
    } else if (event == QKeySequence::Delete) {
        m.Delete();
    } else if (event == QKeySequence::DeleteEndOfWord) {
        m.DeleteTo(m.NextWord(at));
    } else if (event == QKeySequence::DeleteStartOfWord) {
        m.DeleteTo(m.PreviousWord(at));
    } else if (event == QKeySequence::DeleteCompleteLine) {
        // As with deleting to the end, the removed text goes to the clipboard.
        m.SelectAll();
        copy();
        m.RemoveSelection();
    } else if (IsBackspace(event)) {
        m.Backspace();
    } else if (IsTyping(event)) {
        // Tried last, so a binding wins over the character its key would type. The kind marks this
        // insertion as typed, which the pastes do not do.
        m.Insert(event->text(), TextEditModel::Kind::Typed);
    } else {
        return false;
    }
    return true;
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    // As a line edit: what the input method starts composing replaces the selection.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        model_.Insert(event->commitString(), TextEditModel::Kind::Typed);
    // Composed text stays out of the model until it is committed, so text() and textChanged do not
    // see it. It is held here for painting and replaced whole by each event, an empty one ending
    // the composition.
    preedit_ = event->preeditString();
    // Holds unless the event brings a cursor attribute: the caret then stands at the end of the
    // composed text.
    preeditCursor_ = static_cast<int>(preedit_.size());
    preeditFormats_.clear();
    // The input method says how its text looks, as it does to a line edit.
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(a.start, 0, static_cast<int>(preedit_.size()));
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid())
                preeditFormats_.append({ a.start, a.length, format });
        }
    }
    // Needed even when the model is unchanged, since a new composition has to be repainted.
    Changed(cursor, anchor);
    event->accept();
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int cursor = model_.Cursor();
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        QTextLayout layout;
        // The input method places its own window by this rectangle. Only the text before the caret
        // is laid out, as nothing after it moves the caret.
        LayOut(layout, first_, std::min(cursor - first_, SliceLength(first_)));
        const qreal x = Origin().x() + layout.lineAt(0).cursorToX(cursor - first_);
        return QRectF(x, Origin().y(), 1, QFontMetrics(font()).height());
    }
    case Qt::ImCursorPosition:
        return cursor;
    case Qt::ImAnchorPosition:
        return model_.Anchor();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// Takes an index into the whole text and answers in the widget's coordinates. The result is empty
// for a character out of view: before first_, past the slice, or starting beyond the right edge.
QRect LongLineEdit::characterRect(int position) const
{
    const int length = SliceLength(first_);
    if (position < first_ || position >= first_ + length)
        return QRect();
    QTextLayout layout;
    LayOut(layout, first_, length);
    const QTextLine line = layout.lineAt(0);
    const qreal left = line.cursorToX(position - first_);
    // Measured to the next character and not to position + 1, so that a character of several code
    // units gives its whole width.
    const qreal right = line.cursorToX(model_.NextCharacter(position) - first_);
    const QPointF origin = Origin();
    if (left > TextRect().width())
        return QRect();
    // A character without width still gets one pixel, because an empty rectangle would tell the
    // callers that it is out of view.
    return QRectF(
        origin.x() + left, origin.y(), std::max(right - left, 1.0), QFontMetrics(font()).height())
        .toAlignedRect();
}

// A right press is accepted but moves nothing, so the context menu acts on the selection as it
// stands.
void LongLineEdit::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int at = PositionAt(point.x());
    // The clock runs from the double click. A press soon after it and close by is the third click
    // and selects everything; a late or distant one is an ordinary click.
    if (event->button() == Qt::LeftButton && tripleClick_.isValid()
        && tripleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (point - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        // Stopped so that a fourth quick press places the caret and does not count as another
        // third click.
        tripleClick_.invalidate();
        selectAll();
    } else if (event->button() == Qt::LeftButton) {
        MoveTo(at, event->modifiers() & Qt::ShiftModifier);
    } else if (event->button() == Qt::MiddleButton && HasPrimarySelection()) {
        MoveTo(at, false); // the primary selection goes in where the click was
    } else if (event->button() != Qt::RightButton) {
        event->ignore();
    }
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OfferSelection();
    } else if (event->button() == Qt::MiddleButton && HasPrimarySelection()
        && rect().contains(event->position().toPoint())) {
        // The press has already put the caret where the text goes in. Releasing outside the field
        // cancels the paste.
        const int cursor = model_.Cursor();
        const int anchor = model_.Anchor();
        model_.Insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
        Changed(cursor, anchor);
    } else {
        event->ignore();
    }
}

void LongLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup returns at once, so the menu has to delete itself on closing. If the field goes first,
    // the menu goes with it as its child.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu* LongLineEdit::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // The captions are QLineEdit's own, so Qt's translation of them applies here too.
    const auto add = [this, menu](const char* caption, QKeySequence::StandardKey key,
                         const char* icon, bool enabled, auto slot) {
        QString text = QLineEdit::tr(caption);
        // What follows a tab is shown in the menu's shortcut column. It is only a label and
        // registers no shortcut, so the keys still come to EditKey.
        if (key != QKeySequence::UnknownKey
            && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        if (const QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
            action->setIcon(themed);
        connect(action, &QAction::triggered, this, slot);
    };
    // What is enabled is settled when the menu is built, so a menu serves for one showing.
    const bool selection = HasSelection();
    add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), &LongLineEdit::undo);
    add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), &LongLineEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", selection, &LongLineEdit::cut);
    add("&Copy", QKeySequence::Copy, "edit-copy", selection, &LongLineEdit::copy);
    add("&Paste", QKeySequence::Paste, "edit-paste",
        !QGuiApplication::clipboard()->text().isEmpty(), &LongLineEdit::paste);
    // No key is passed, so the caption stands alone. Unlike Cut, this leaves the clipboard as it
    // was.
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selection, [this] {
        const int cursor = model_.Cursor();
        const int anchor = model_.Anchor();
        model_.RemoveSelection();
        Changed(cursor, anchor);
    });
    menu->addSeparator();
    const bool allSelected = model_.SelectionStart() == 0 && model_.SelectionEnd() == model_.Size();
    add("Select All", QKeySequence::SelectAll, "edit-select-all", model_.Size() > 0 && !allSelected,
        &LongLineEdit::selectAll);
    return menu;
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button of its own, so the held buttons are tested. The press set the
    // anchor, and each move takes only the caret along.
    if (event->buttons() & Qt::LeftButton)
        MoveTo(PositionAt(event->position().toPoint().x()), true);
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The end is exclusive: a word from 4 to 9 selects 5 characters.
    const auto [start, end] = model_.WordAt(PositionAt(point.x()));
    setSelection(start, end - start);
    // Qt delivers the second press as this event, so the wait for a third click starts here.
    tripleClick_.start();
    tripleClickAt_ = point;
}

void LongLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt sends the field neither the drag's moves nor its drop.
    if (event->mimeData() && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void LongLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // paintEvent draws a second caret here while the drag lasts; the caret of the model stays
    // where it is. The value -1 means that no drag is over the field, and as first_ is not
    // negative it fails the range test there.
    dropAt_ = PositionAt(event->position().toPoint().x());
    event->acceptProposedAction();
    update();
}

void LongLineEdit::dragLeaveEvent(QDragLeaveEvent*)
{
    dropAt_ = -1;
    update();
}

void LongLineEdit::dropEvent(QDropEvent* event)
{
    // Cleared first, so the drop marker goes away whether or not the data is taken. The refusal
    // below has to call update itself, as it does not reach Changed.
    dropAt_ = -1;
    const QMimeData* data = event->mimeData();
    if (!data || data->formats().isEmpty() || !data->hasText()) {
        event->ignore();
        update();
        return;
    }
    const int cursor = model_.Cursor();
    const int anchor = model_.Anchor();
    // As a line edit: the text goes in where it was dropped, through the same filter as typing.
    model_.MoveTo(PositionAt(event->position().toPoint().x()), false);
    // The move just before has dropped the selection, so the text is added and replaces nothing.
    model_.Insert(data->text());
    Changed(cursor, anchor);
    event->acceptProposedAction();
    // The mouse reason is not one of those for which focusInEvent selects the whole text, so the
    // caret stays as the drop left it.
    setFocus(Qt::MouseFocusReason);
}

void LongLineEdit::focusInEvent(QFocusEvent* event)
{
    // As a line edit: reached by the keyboard, the whole text is selected.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason)
        selectAll();
    RestartBlink();
    update();
    QWidget::focusInEvent(event);
}

void LongLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The selection is kept when the window loses activation or a popup opens, as the context menu
    // needs it for Cut and Copy. Other reasons drop it by moving the caret to its own place.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        model_.MoveTo(model_.Cursor(), false);
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

void LongLineEdit::RestartBlink()
{
    caretShown_ = true;
    // The flash time is one full cycle, shown and hidden: 1000 ms flips the caret every 500. At 0
    // blinking is turned off and the caret stays shown; asking for more than 1 keeps the halved
    // interval above 0.
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 1)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void LongLineEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    update();
}

void LongLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // New widths may move the caret out of view even though neither the text nor the caret has
        // changed.
        ScrollToCursor();
        update();
    }
    QWidget::changeEvent(event);
}

void LongLineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionFrame option = FrameOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect r = TextRect();
    // The slice is laid out longer than the box can show; the clip keeps its tail off the frame.
    painter.setClipRect(r);
    const int length = SliceLength(first_);
    QTextLayout layout;
    LayOut(layout, first_, length, true);

    QList<QTextLayout::FormatRange> selections;
    // The selection is moved into the slice's coordinates and cut to it. With first_ at 100 and a
    // slice of 416, a selection from 90 to 130 gives 0 to 30. One wholly out of the slice ends no
    // later than it starts and is not drawn.
    const int selStart = std::max(model_.SelectionStart() - first_, 0);
    const int selEnd = std::min(model_.SelectionEnd() - first_, length);
    if (HasSelection() && selEnd > selStart) {
        QTextLayout::FormatRange range;
        range.start = selStart;
        range.length = selEnd - selStart;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(range);
    }
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, Origin(), selections);
    const int cursor = model_.Cursor();
    // Composed text sits in the layout at the model's caret, so the caret drawn moves on by its
    // place within that text: 5 into the slice and 2 into the composition draws it at 7.
    if (hasFocus() && caretShown_ && cursor >= first_ && cursor - first_ <= length)
        layout.drawCursor(&painter, Origin(),
            cursor - first_ + (preedit_.isEmpty() ? 0 : preeditCursor_),
            style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this));
    // Where a dragged text would go in.
    if (dropAt_ >= first_ && dropAt_ - first_ <= length)
        layout.drawCursor(&painter, Origin(), dropAt_ - first_,
            style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this));
}
