/*
 * Filters a plain text box's input where it enters: mime data, key presses and input method
 * commits. Each handler passes the original on to the base class when Filtered changes nothing,
 * and otherwise a copy holding only the kept text.
 */
#include "qt/SetTextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

bool HoldsText(const QMimeData* source)
{
    return source && !source->formats().isEmpty() && source->hasText();
}

} // namespace

SetTextEdit::SetTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{ }

bool SetTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void SetTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!HoldsText(source))
        return;
    const QString given = source->text();
    const QString kept = Filtered(given);
    // When the filter keeps nothing, the base class isn't called at all, so a selected passage
    // isn't replaced by an empty insert.
    if (kept == given) {
        QPlainTextEdit::insertFromMimeData(source);
    } else if (!kept.isEmpty()) {
        QMimeData filtered;
        filtered.setText(kept);
        QPlainTextEdit::insertFromMimeData(&filtered);
    }
}

void SetTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Only text the box would type: its own keys (Ctrl+V among them) find their way here too.
    const QString typed = event->text();
    // Backspace, whose text isn't printable, and chords with Ctrl, Alt or Meta go on unfiltered;
    // Shift isn't in the mask, so capitals are filtered.
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString kept = typing ? Filtered(typed) : typed;
    if (kept == typed) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (kept.isEmpty()) {
        // Accepted though nothing goes in, so that the refused key doesn't travel on to the parent
        // widget.
        event->accept();
    } else {
        QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept,
            event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&filtered);
        event->setAccepted(filtered.isAccepted());
    }
}

void SetTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString kept = Filtered(event->commitString());
    if (kept == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Sent on even when nothing is kept, since the preedit text and the replacement range still
    // have to reach the box. The range counts in text already there, so a shorter commit leaves it
    // valid.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}
