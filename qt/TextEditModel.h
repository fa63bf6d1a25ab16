#pragma once

#include <QString>
#include <QTextLayout>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The text of a one-line field apart from its widget, as Qt's line control sits under QLineEdit:
// the text, the caret and the anchor, and the steps to undo and redo, grouped as a line edit
// groups them (a run of typing, of Backspace or of Delete is one step). What the user inserts
// passes the filter first, so a refused character never enters the text nor its history.
// Caret moves follow Qt's own grapheme and word boundaries, found in a window of the text around
// the caret, so that a move costs the same in a text of any length.
class TextEditModel
{
public:
    // Whose edit: a run of one kind, with the caret not moved in between, is one step to undo.
    enum class Kind { Typed, Backspace, Delete, Other };
    // Sees every text the user inserts and gives back what goes in.
    using Filter = std::function<QString(const QString&)>;
    // After each change of the text: at position, removed was replaced by inserted.
    using Changed
        = std::function<void(int position, const QString& removed, const QString& inserted)>;

    const QString& Text() const { return text_; }
    int Cursor() const { return cursor_; }
    int Anchor() const { return anchor_; }
    int SelectionStart() const { return std::min(anchor_, cursor_); }
    int SelectionEnd() const { return std::max(anchor_, cursor_); }
    bool HasSelection() const { return anchor_ != cursor_; }
    QString SelectedText() const;
    int Size() const { return static_cast<int>(text_.size()); }

    void SetFilter(Filter filter) { filter_ = std::move(filter); }
    void SetChanged(Changed changed) { changed_ = std::move(changed); }

    // Replaces the whole text, caret at its end, with nothing to undo; raises no change.
    void SetText(const QString& text);
    // Moves the caret; with select the anchor stays. Ends a run of typing.
    void MoveTo(int position, bool select);
    void Select(int anchor, int cursor);
    void SelectAll() { Select(0, Size()); }

    // Replaces the selection by what the filter leaves of s, as one step to undo (or part of the
    // run of typing before it).
    void Insert(const QString& s, Kind kind = Kind::Other);
    void RemoveSelection() { Insert(QString()); }
    // Removes the selection or the code point before the caret.
    void Backspace();
    // Removes the selection or the grapheme after the caret.
    void Delete();
    // Removes from the caret to position, selected first, so that undo brings it back selected.
    void DeleteTo(int position);

    void Undo();
    void Redo();
    bool IsUndoAvailable() const { return done_ > 0; }
    bool IsRedoAvailable() const { return done_ < history_.size(); }

    // Qt's boundaries: the next and previous caret stops by grapheme and by word.
    int NextCharacter(int position) const;
    int PreviousCharacter(int position) const;
    int NextWord(int position) const;
    int PreviousWord(int position) const;
    // The word a double click at position selects, as a line edit selects it.
    std::pair<int, int> WordAt(int position) const;

private:
    int Next(int position, QTextLayout::CursorMode mode) const;
    int Previous(int position, QTextLayout::CursorMode mode) const;
    // Replaces length code units at from by s as a step of kind, merged into the run before.
    void Change(int from, int length, const QString& s, Kind kind);
    // Replaces without a step; caret and anchor go where given.
    void Replace(int from, int length, const QString& s, int cursor, int anchor);

    struct Edit
    {
        int position;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
        Kind kind;
    };

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Edit> history_;
    std::size_t done_ = 0; // steps of history_ in effect; those after it are to redo
    bool run_ = false; // the last step may grow: the caret has not moved since
    Filter filter_;
    Changed changed_;
};
