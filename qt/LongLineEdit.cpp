#include "qt/LongLineEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

// QLineEdit's margins between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// What assistive tools see: an editable text with its value, as for QLineEdit.
class LongLineEditAccessible : public QAccessibleWidget
{
public:
    explicit LongLineEditAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<LongLineEdit*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        return s;
    }
};

QAccessibleInterface* CreateAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("LongLineEdit") && object && object->isWidgetType())
        return new LongLineEditAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Ctrl+Y and Ctrl+Shift+Z redo whatever the desktop's own binding is.
bool IsRedo(const QKeyEvent* key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return key->matches(QKeySequence::Redo)
        || (key->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        || (key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

bool HasPrimarySelection()
{
    return QGuiApplication::clipboard()->supportsSelection();
}

} // namespace

LongLineEdit::LongLineEdit(QWidget* parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

LongLineEdit::~LongLineEdit() = default;

void LongLineEdit::setText(const QString& text)
{
    const bool changed = text != text_;
    text_ = text;
    history_.clear();
    done_ = 0;
    typing_ = false;
    cursor_ = anchor_ = static_cast<int>(text_.size());
    first_ = 0;
    ScrollToCursor();
    update();
    if (changed)
        emit textChanged(text_);
}

void LongLineEdit::selectAll()
{
    anchor_ = 0;
    cursor_ = static_cast<int>(text_.size());
    typing_ = false;
    ScrollToCursor();
    update();
}

QString LongLineEdit::selectedText() const
{
    const int from = std::min(anchor_, cursor_);
    return text_.mid(from, std::abs(cursor_ - anchor_));
}

QStyleOptionFrame LongLineEdit::FrameOption() const
{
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
    const int h = std::max(fm.height(), 14) + 2 * kVerticalMargin;
    const int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize LongLineEdit::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    const QStyleOptionFrame option = FrameOption();
    const int h = fm.height() + 2 * kVerticalMargin;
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
    return std::min(most, static_cast<int>(text_.size()) - start);
}

void LongLineEdit::LayOut(QTextLayout& layout, int start, int length, bool withPreedit) const
{
    layout.setText(text_.mid(start, length));
    layout.setFont(font());
    if (withPreedit && !preedit_.isEmpty() && cursor_ >= start && cursor_ - start <= length) {
        layout.setPreeditArea(cursor_ - start, preedit_);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        for (QTextLayout::FormatRange& range : formats)
            range.start += cursor_ - start;
        layout.setFormats(formats);
    }
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough never to wrap, small enough for the layout's fixed-point arithmetic.
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 256;
    line.setLineWidth(kUnbounded);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

int LongLineEdit::Boundary(int position, int direction) const
{
    position = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (position > 0 && position < text_.size() && text_.at(position).isLowSurrogate()
        && text_.at(position - 1).isHighSurrogate())
        position += direction > 0 ? 1 : -1;
    return position;
}

int LongLineEdit::FirstShowing(int position) const
{
    const int width = TextRect().width() - 1;
    const int start = Boundary(position - SliceLength(0), -1);
    const int from = std::max(start, 0);
    QTextLayout layout;
    LayOut(layout, from, position - from);
    const QTextLine line = layout.lineAt(0);
    const qreal end = line.cursorToX(position - from);
    // The width from i to the end only shrinks as i grows: the smallest i that fits, halving.
    int lo = 0;
    int hi = position - from;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (end - line.cursorToX(mid) <= width)
            hi = mid;
        else
            lo = mid + 1;
    }
    return Boundary(from + lo, 1);
}

void LongLineEdit::ScrollToCursor()
{
    // No room left empty at the right while text is scrolled out at the left.
    first_ = std::min(first_, FirstShowing(static_cast<int>(text_.size())));
    if (cursor_ < first_) {
        first_ = cursor_;
        return;
    }
    const int shown = SliceLength(first_);
    if (cursor_ - first_ > shown) {
        first_ = FirstShowing(cursor_);
        return;
    }
    QTextLayout layout;
    LayOut(layout, first_, cursor_ - first_);
    if (layout.lineAt(0).cursorToX(cursor_ - first_) > TextRect().width() - 1)
        first_ = FirstShowing(cursor_);
}

int LongLineEdit::PositionAt(int x) const
{
    QTextLayout layout;
    LayOut(layout, first_, SliceLength(first_));
    const int inSlice = layout.lineAt(0).xToCursor(x - Origin().x());
    return Boundary(first_ + std::max(inSlice, 0), 1);
}

void LongLineEdit::MoveTo(int position, bool select)
{
    cursor_ = Boundary(position, 1);
    if (!select)
        anchor_ = cursor_;
    typing_ = false;
    ScrollToCursor();
    RestartBlink();
    update();
}

void LongLineEdit::paste()
{
    Insert(QGuiApplication::clipboard()->text());
}

void LongLineEdit::cut()
{
    copy();
    Insert(QString());
}

void LongLineEdit::copy()
{
    if (HasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LongLineEdit::OfferSelection() const
{
    if (HasSelection() && HasPrimarySelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void LongLineEdit::Insert(const QString& given, bool typed)
{
    const QString s = insertFilter_ && !given.isEmpty() ? insertFilter_(given) : given;
    const int from = std::min(anchor_, cursor_);
    Change(from, std::abs(cursor_ - anchor_), s, typed);
}

void LongLineEdit::Change(int from, int length, const QString& s, bool typed)
{
    if (s.isEmpty() && length == 0)
        return;
    history_.resize(done_);
    // What the user types in a row is undone at once, as by a line edit.
    if (typed && typing_ && length == 0 && !history_.empty()
        && history_.back().position + history_.back().inserted.size() == from) {
        history_.back().inserted += s;
    } else {
        history_.push_back(Edit { from, text_.mid(from, length), s, cursor_, anchor_ });
    }
    done_ = history_.size();
    const int end = from + static_cast<int>(s.size());
    Replace(from, length, s, end, end);
    typing_ = typed;
}

void LongLineEdit::Replace(int from, int length, const QString& s, int cursor, int anchor)
{
    // Not QString::replace: that moves the whole tail, where remove and insert at the start
    // only move where the text begins.
    text_.remove(from, length);
    text_.insert(from, s);
    cursor_ = cursor;
    anchor_ = anchor;
    typing_ = false;
    ScrollToCursor();
    RestartBlink();
    update();
    emit textChanged(text_);
}

void LongLineEdit::undo()
{
    if (!isUndoAvailable())
        return;
    const Edit& edit = history_[--done_];
    Replace(edit.position, static_cast<int>(edit.inserted.size()), edit.removed, edit.cursorBefore,
        edit.anchorBefore);
}

void LongLineEdit::redo()
{
    if (!isRedoAvailable())
        return;
    const Edit& edit = history_[done_++];
    const int end = edit.position + static_cast<int>(edit.inserted.size());
    Replace(edit.position, static_cast<int>(edit.removed.size()), edit.inserted, end, end);
}

int LongLineEdit::WordStart(int position) const
{
    while (position > 0 && !IsWordCharacter(text_.at(position - 1)))
        --position;
    while (position > 0 && IsWordCharacter(text_.at(position - 1)))
        --position;
    return position;
}

int LongLineEdit::WordEnd(int position) const
{
    const int size = static_cast<int>(text_.size());
    while (position < size && IsWordCharacter(text_.at(position)))
        ++position;
    while (position < size && !IsWordCharacter(text_.at(position)))
        ++position;
    return position;
}

bool LongLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool editing = key == QKeySequence::Copy || key == QKeySequence::Cut
            || key == QKeySequence::Paste || key == QKeySequence::SelectAll
            || key == QKeySequence::Undo || IsRedo(key) || key == QKeySequence::MoveToNextChar
            || key == QKeySequence::MoveToPreviousChar || key == QKeySequence::SelectNextChar
            || key == QKeySequence::SelectPreviousChar || key->key() == Qt::Key_Home
            || key->key() == Qt::Key_End || key->key() == Qt::Key_Backspace
            || key->key() == Qt::Key_Delete;
        if (typed || editing) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LongLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int size = static_cast<int>(text_.size());
    const int selStart = std::min(anchor_, cursor_);
    const int selEnd = std::max(anchor_, cursor_);
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Undo) {
        undo();
    } else if (IsRedo(event)) {
        redo();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Cut) {
        if (HasSelection())
            cut();
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (event == QKeySequence::MoveToNextChar) {
        MoveTo(HasSelection() ? selEnd : Boundary(cursor_ + 1, 1), false);
    } else if (event == QKeySequence::MoveToPreviousChar) {
        MoveTo(HasSelection() ? selStart : Boundary(cursor_ - 1, -1), false);
    } else if (event == QKeySequence::SelectNextChar) {
        MoveTo(Boundary(cursor_ + 1, 1), true);
    } else if (event == QKeySequence::SelectPreviousChar) {
        MoveTo(Boundary(cursor_ - 1, -1), true);
    } else if (event == QKeySequence::MoveToNextWord || event == QKeySequence::SelectNextWord) {
        MoveTo(WordEnd(cursor_), event == QKeySequence::SelectNextWord);
    } else if (event == QKeySequence::MoveToPreviousWord
        || event == QKeySequence::SelectPreviousWord) {
        MoveTo(WordStart(cursor_), event == QKeySequence::SelectPreviousWord);
    } else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::MoveToStartOfBlock
        || event->key() == Qt::Key_Home) {
        MoveTo(0, event->modifiers() & Qt::ShiftModifier);
    } else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::MoveToEndOfBlock
        || event->key() == Qt::Key_End) {
        MoveTo(size, event->modifiers() & Qt::ShiftModifier);
    } else if (event == QKeySequence::SelectStartOfLine
        || event == QKeySequence::SelectStartOfBlock) {
        MoveTo(0, true);
    } else if (event == QKeySequence::SelectEndOfLine || event == QKeySequence::SelectEndOfBlock) {
        MoveTo(size, true);
    } else if (event->key() == Qt::Key_Backspace) {
        if (HasSelection())
            Insert(QString());
        else if (const int from = Boundary(cursor_ - 1, -1); from < cursor_)
            Change(from, cursor_ - from, QString());
    } else if (event == QKeySequence::Delete || event->key() == Qt::Key_Delete) {
        if (HasSelection())
            Insert(QString());
        else if (const int to = Boundary(cursor_ + 1, 1); to > cursor_)
            Change(cursor_, to - cursor_, QString());
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & Qt::ControlModifier)) {
        Insert(event->text(), true);
    } else {
        event->ignore();
        return;
    }
    OfferSelection();
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // As a line edit: what the input method starts composing replaces the selection.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        Insert(event->commitString(), true);
    preedit_ = event->preeditString();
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
    update();
    event->accept();
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        QTextLayout layout;
        LayOut(layout, first_, std::min(cursor_ - first_, SliceLength(first_)));
        const qreal x = Origin().x() + layout.lineAt(0).cursorToX(cursor_ - first_);
        return QRectF(x, Origin().y(), 1, QFontMetrics(font()).height());
    }
    case Qt::ImCursorPosition:
        return cursor_;
    case Qt::ImAnchorPosition:
        return anchor_;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LongLineEdit::mousePressEvent(QMouseEvent* event)
{
    const int at = PositionAt(event->position().toPoint().x());
    if (event->button() == Qt::LeftButton)
        MoveTo(at, event->modifiers() & Qt::ShiftModifier);
    else if (event->button() == Qt::MiddleButton && HasPrimarySelection())
        MoveTo(at, false); // the primary selection goes in where the click was
    else if (event->button() != Qt::RightButton)
        event->ignore();
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OfferSelection();
    else if (event->button() == Qt::MiddleButton && HasPrimarySelection()
        && rect().contains(event->position().toPoint()))
        Insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
    else
        event->ignore();
}

void LongLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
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
        if (key != QKeySequence::UnknownKey
            && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        if (const QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
            action->setIcon(themed);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selection = HasSelection();
    add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), &LongLineEdit::undo);
    add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), &LongLineEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", selection, &LongLineEdit::cut);
    add("&Copy", QKeySequence::Copy, "edit-copy", selection, &LongLineEdit::copy);
    add("&Paste", QKeySequence::Paste, "edit-paste",
        !QGuiApplication::clipboard()->text().isEmpty(), &LongLineEdit::paste);
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selection,
        [this] { Insert(QString()); });
    menu->addSeparator();
    const bool allSelected
        = std::min(anchor_, cursor_) == 0 && std::max(anchor_, cursor_) == text_.size();
    add("Select All", QKeySequence::SelectAll, "edit-select-all", !text_.isEmpty() && !allSelected,
        &LongLineEdit::selectAll);
    return menu;
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveTo(PositionAt(event->position().toPoint().x()), true);
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int at = PositionAt(event->position().toPoint().x());
    int start = at;
    while (start > 0 && IsWordCharacter(text_.at(start - 1)))
        --start;
    int end = at;
    while (end < text_.size() && IsWordCharacter(text_.at(end)))
        ++end;
    anchor_ = start;
    MoveTo(end, true);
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
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        anchor_ = cursor_;
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

void LongLineEdit::RestartBlink()
{
    caretShown_ = true;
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
    painter.setClipRect(r);
    const int length = SliceLength(first_);
    QTextLayout layout;
    LayOut(layout, first_, length, true);

    QList<QTextLayout::FormatRange> selections;
    const int selStart = std::max(std::min(anchor_, cursor_) - first_, 0);
    const int selEnd = std::min(std::max(anchor_, cursor_) - first_, length);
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
    if (hasFocus() && caretShown_ && cursor_ >= first_ && cursor_ - first_ <= length)
        layout.drawCursor(&painter, Origin(),
            cursor_ - first_ + (preedit_.isEmpty() ? 0 : preeditCursor_),
            style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this));
}
