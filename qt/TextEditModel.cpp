/*
 * Edits one line of UTF-16 text and keeps the steps that undo and redo replay. Insert, Backspace,
 * Delete and DeleteTo end in Change, which records a step or extends the last one, then has
 * Replace alter the text, place the caret and report. Undo and Redo hand a recorded step straight
 * to Replace, so they add nothing to the history.
 */
#include "qt/TextEditModel.h"

#include <algorithm>

namespace {

// Context enough on either side of a position for Qt's grapheme and word rules, which look only
// a few characters around; a move that reaches the window's end looks again in a wider one.
constexpr int kContext = 32;
constexpr int kReach = 256;

bool InsidePair(const QString& text, int position)
{
    // The ends of the text are ruled out first, which keeps both at() calls in range.
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate();
}

// The window [from, to) of text, never cutting a surrogate pair.
std::pair<int, int> Window(const QString& text, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(text.size()));
    // Both ends move outwards, so the window still covers the range asked for.
    if (InsidePair(text, from))
        --from;
    if (InsidePair(text, to))
        ++to;
    return { from, to };
}

} // namespace

QString TextEditModel::SelectedText() const
{
    return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditModel::SetText(const QString& text)
{
    text_ = text;
    history_.clear();
    done_ = 0;
    run_ = false;
    cursor_ = anchor_ = Size();
}

void TextEditModel::MoveTo(int position, bool select)
{
    cursor_ = std::clamp(position, 0, Size());
    if (!select)
        anchor_ = cursor_;
    run_ = false;
}

void TextEditModel::Select(int anchor, int cursor)
{
    anchor_ = std::clamp(anchor, 0, Size());
    MoveTo(cursor, true);
}

void TextEditModel::Insert(const QString& given, Kind kind)
{
    // An empty text skips the filter, so removals cannot be refused. If the filter leaves nothing
    // of a text, the selection still goes.
    const QString s = filter_ && !given.isEmpty() ? filter_(given) : given;
    Change(SelectionStart(), SelectionEnd() - SelectionStart(), s, kind);
}

void TextEditModel::Backspace()
{
    if (HasSelection()) {
        Insert(QString(), Kind::Backspace);
        return;
    }
    // A code point, as a line edit removes it: the marks of a grapheme go one by one.
    int from = cursor_ - 1;
    // At the start of the text from is -1, which is inside no pair and fails the test below.
    if (InsidePair(text_, from))
        --from;
    if (from >= 0)
        Change(from, cursor_ - from, QString(), Kind::Backspace);
}

void TextEditModel::Delete()
{
    if (HasSelection())
        Insert(QString(), Kind::Delete);
    else if (const int to = NextCharacter(cursor_); to > cursor_)
        Change(cursor_, to - cursor_, QString(), Kind::Delete);
}

void TextEditModel::DeleteTo(int position)
{
    if (!HasSelection())
        Select(cursor_, position);
    if (HasSelection())
        Insert(QString(), Kind::Other);
}

void TextEditModel::Change(int from, int length, const QString& s, Kind kind)
{
    // Returns before the resize, so an edit without effect keeps the steps to redo.
    if (s.isEmpty() && length == 0)
        return;
    history_.resize(done_);
    Edit* last = run_ && !history_.empty() && history_.back().kind == kind && kind != Kind::Other
        ? &history_.back()
        : nullptr;
    const QString removed = text_.mid(from, length);
    if (last && kind == Kind::Typed && length == 0
        && last->position + last->inserted.size() == from) {
        // Typing "a" at 3 and then "b" at 4 meets 3 + 1 == 4, and the step becomes "ab" at 3.
        last->inserted += s;
    } else if (last && kind == Kind::Backspace && s.isEmpty() && from + length == last->position) {
        // Backspace runs leftwards: in "abc", removing "c" at 2 and then "b" at 1 leaves one step
        // at 1 with "bc" removed.
        last->position = from;
        last->removed.prepend(removed);
    } else if (last && kind == Kind::Delete && s.isEmpty() && from == last->position) {
        // The text after the caret slides up to it, so a run of Delete stays at one position.
        last->removed += removed;
    } else {
        // The caret and anchor must be stored before Replace moves them, as Undo restores them
        // from here.
        history_.push_back(Edit { from, removed, s, cursor_, anchor_, kind });
    }
    done_ = history_.size();
    const int end = from + static_cast<int>(s.size());
    Replace(from, length, s, end, end);
    // Set after Replace, which clears the flag.
    run_ = kind != Kind::Other;
}

void TextEditModel::Replace(int from, int length, const QString& s, int cursor, int anchor)
{
    // Copied before the removal, and just when a listener wants it.
    const QString removed = changed_ ? text_.mid(from, length) : QString();
    // Not QString::replace: that moves the whole tail, where remove and insert at the start
    // only move where the text begins.
    text_.remove(from, length);
    text_.insert(from, s);
    cursor_ = cursor;
    anchor_ = anchor;
    run_ = false;
    if (changed_)
        changed_(from, removed, s);
}

void TextEditModel::Undo()
{
    if (!IsUndoAvailable())
        return;
    // The step stays in history_ past done_, where Redo finds it.
    const Edit& edit = history_[--done_];
    Replace(edit.position, static_cast<int>(edit.inserted.size()), edit.removed, edit.cursorBefore,
        edit.anchorBefore);
}

void TextEditModel::Redo()
{
    if (!IsRedoAvailable())
        return;
    const Edit& edit = history_[done_++];
    const int end = edit.position + static_cast<int>(edit.inserted.size());
    Replace(edit.position, static_cast<int>(edit.removed.size()), edit.inserted, end, end);
}

int TextEditModel::Next(int position, QTextLayout::CursorMode mode) const
{
    for (int reach = kReach;; reach *= 2) {
        const auto [from, to] = Window(text_, position - kContext, position + reach);
        QTextLayout layout(text_.mid(from, to - from));
        const int next = from + layout.nextCursorPosition(position - from, mode);
        // A stop at the window's end may come from the cut, not from a real boundary, so the reach
        // doubles. From 1000 the window ends at 1256, then at 1512, unless the text ends sooner.
        if (next < to || to == Size())
            return next;
    }
}

int TextEditModel::Previous(int position, QTextLayout::CursorMode mode) const
{
    for (int reach = kReach;; reach *= 2) {
        const auto [from, to] = Window(text_, position - reach, position + kContext);
        QTextLayout layout(text_.mid(from, to - from));
        const int previous = from + layout.previousCursorPosition(position - from, mode);
        if (previous > from || from == 0)
            return previous;
    }
}

int TextEditModel::NextCharacter(int position) const
{
    return Next(position, QTextLayout::SkipCharacters);
}

int TextEditModel::PreviousCharacter(int position) const
{
    return Previous(position, QTextLayout::SkipCharacters);
}

int TextEditModel::NextWord(int position) const
{
    return Next(position, QTextLayout::SkipWords);
}

int TextEditModel::PreviousWord(int position) const
{
    return Previous(position, QTextLayout::SkipWords);
}

// In "ab cd", position 3 looks back from 4 and finds 3; looking back from 3 itself would find 0.
// Position 0 gives the end 3, trimmed to 2.
std::pair<int, int> TextEditModel::WordAt(int position) const
{
    // As QLineEdit: back to the start of the word the position is in or after, then on to its
    // end, less the blanks there.
    const int start = PreviousWord(std::min(position + 1, Size()));
    int end = NextWord(start);
    // Blanks before position stay in the range, since trimming stops there.
    while (end > position && end > start && text_.at(end - 1).isSpace())
        --end;
    return { start, end };
}
