#include "qt/SetTextEdit.h"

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
    if (HoldsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
