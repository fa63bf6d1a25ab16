#pragma once

#include <QBasicTimer>
#include <QString>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWidget>

#include <functional>
#include <vector>

class QMenu;

// A one-line text box for a text of any length, drawn as a line edit. QLineEdit lays out its
// whole text at every change and every paint, which freezes the window for minutes with a
// text of 100 MB; this box lays out only the few hundred characters around what it shows, so
// setting, pasting and painting stay linear in the text's size or independent of it.
// It edits as a plain line edit does: typing, Backspace and Delete, the arrows, Home and End
// with Shift to select, Ctrl+A, cut, copy and paste, undo and redo, clicks and drags, the
// context menu, the primary selection of X11 and an input method's pre-edit text.
class LongLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit LongLineEdit(QWidget* parent = nullptr);
    ~LongLineEdit() override;

    QString text() const { return text_; }
    // Replaces the text, caret at its end; raises textChanged when it differs.
    void setText(const QString& text);
    void selectAll();
    QString selectedText() const;
    int cursorPosition() const { return cursor_; }
    // Inserts the clipboard's text at the caret, as Ctrl+V does.
    void paste();
    void cut();
    void copy();
    void undo();
    void redo();
    bool isUndoAvailable() const { return done_ > 0; }
    bool isRedoAvailable() const { return done_ < history_.size(); }
    // The menu QLineEdit shows, in its words and so in its translations; the caller owns it.
    QMenu* createStandardContextMenu();
    // Sees every text the user inserts (typed, pasted, dropped) and gives back what goes in.
    void setInsertFilter(std::function<QString(const QString&)> filter)
    {
        insertFilter_ = std::move(filter);
    }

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
    // Start of the word at or before position, end of the word at or after it.
    int WordStart(int position) const;
    int WordEnd(int position) const;
    bool HasSelection() const { return anchor_ != cursor_; }
    // The slice of the text from first_ that can fill the box, laid out; with the pre-edit
    // text at the caret when it falls in the slice and withPreedit.
    void LayOut(QTextLayout& layout, int start, int length, bool withPreedit = false) const;
    // Position of the text under x (widget coordinates).
    int PositionAt(int x) const;
    // Moves the caret (and with select, keeps the anchor); scrolls it into view.
    void MoveTo(int position, bool select);
    // Replaces the selection by what the insert filter leaves of s, as one step to undo;
    // typed characters following each other make one step.
    void Insert(const QString& s, bool typed = false);
    // Replaces length code units at from by s as one step to undo.
    void Change(int from, int length, const QString& s, bool typed = false);
    // Replaces without a step to undo; the caret and the anchor go where given.
    void Replace(int from, int length, const QString& s, int cursor, int anchor);
    // Offers the selection to other programs as the primary selection, where there is one.
    void OfferSelection() const;
    void ScrollToCursor();
    void RestartBlink();
    // Never inside a surrogate pair.
    int Boundary(int position, int direction) const;

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    int first_ = 0; // first shown code unit
    bool caretShown_ = true;
    QBasicTimer blink_;
    std::function<QString(const QString&)> insertFilter_;

    // One step to undo: the text removed at position and the text put there instead.
    struct Edit
    {
        int position;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
    };
    std::vector<Edit> history_;
    std::size_t done_ = 0; // steps of history_ in effect; those after it are to redo
    bool typing_ = false; // the last step was typed and the caret has not moved since
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_; // in the pre-edit text's positions
};
