#pragma once

#include "qt/TextEditModel.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWidget>

#include <functional>

class QMenu;

// A one-line text box for a text of any length, drawn as a line edit. QLineEdit lays out its
// whole text at every change and every paint, which freezes the window for minutes with a
// text of 100 MB; this box lays out only the few hundred characters around what it shows, so
// setting, pasting and painting stay linear in the text's size or independent of it.
// It edits as a plain line edit does, through Qt's key bindings and Qt's word boundaries: typing,
// the character, word and line deletes, the moves with Shift to select, cut, copy and paste,
// undo and redo in the same steps, clicks, double and triple clicks and drags, drops of text,
// the context menu, the primary selection of X11 and an input method's pre-edit text; and it
// gives assistive tools its text, caret and selection as a line edit does.
class LongLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit LongLineEdit(QWidget* parent = nullptr);
    ~LongLineEdit() override;

    QString text() const { return model_.Text(); }
    // Replaces the text, caret at its end; raises textChanged when it differs.
    void setText(const QString& text);
    void selectAll();
    QString selectedText() const;
    int cursorPosition() const { return model_.Cursor(); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return model_.HasSelection(); }
    // As QLineEdit's: the start of the selection, or -1 without one.
    int selectionStart() const { return model_.HasSelection() ? model_.SelectionStart() : -1; }
    void setSelection(int start, int length);
    // Inserts the clipboard's text at the caret, as Ctrl+V does.
    void paste();
    void cut();
    void copy();
    void undo();
    void redo();
    bool isUndoAvailable() const { return model_.IsUndoAvailable(); }
    bool isRedoAvailable() const { return model_.IsRedoAvailable(); }
    // The menu QLineEdit shows, in its words and so in its translations; the caller owns it.
    QMenu* createStandardContextMenu();
    // Sees every text the user inserts (typed, pasted, dropped) and gives back what goes in.
    void setInsertFilter(TextEditModel::Filter filter) { model_.SetFilter(std::move(filter)); }
    // The accessible editing of the text: through the filter, one step to undo each.
    void replaceText(int start, int end, const QString& text);
    // Where position's character is drawn, in widget coordinates; empty when not shown.
    QRect characterRect(int position) const;
    // The position whose character lies under a point of the widget.
    int positionAt(QPoint point) const { return PositionAt(point.x()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Whenever the text changes, by the user or by setText.
    void textChanged(const QString& text);

protected:
    // Takes its editing keys before any shortcut of the window can.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QStyleOptionFrame FrameOption() const;
    // The area the text is drawn in, inside the frame and its margins.
    QRect TextRect() const;
    // The baseline origin of the shown slice.
    QPointF Origin() const;
    // How many code units from start can fill the box at most.
    int SliceLength(int start) const;
    // The first position from which the text up to position fits the box.
    int FirstShowing(int position) const;
    bool HasSelection() const { return model_.HasSelection(); }
    // Carries out a key of Qt's bindings; false for a key that is not the field's.
    bool EditKey(QKeyEvent* event);
    // Whether the key is one EditKey takes.
    static bool IsEditKey(const QKeyEvent* event);
    // The slice of the text from first_ that can fill the box, laid out; with the pre-edit
    // text at the caret when it falls in the slice and withPreedit.
    void LayOut(QTextLayout& layout, int start, int length, bool withPreedit = false) const;
    // Position of the text under x (widget coordinates).
    int PositionAt(int x) const;
    // Moves the caret (and with select, keeps the anchor); scrolls it into view.
    void MoveTo(int position, bool select);
    // After the text, the caret or the selection may have changed: scrolls, repaints, tells
    // assistive tools.
    void Changed(int cursorBefore, int anchorBefore);
    // The model's report of a change of the text.
    void TextChanged(int position, const QString& removed, const QString& inserted);
    // Offers the selection to other programs as the primary selection, where there is one.
    void OfferSelection() const;
    void ScrollToCursor();
    void RestartBlink();

    TextEditModel model_;
    int first_ = 0; // first shown code unit
    bool caretShown_ = true;
    QBasicTimer blink_;
    // A press this soon after a double click, near it, selects the whole text.
    QElapsedTimer tripleClick_;
    QPoint tripleClickAt_;
    int dropAt_ = -1; // where a dragged text would go in, while it is over the field
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_; // in the pre-edit text's positions
};
