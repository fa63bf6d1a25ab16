#include "qt/CodePageGuard.h"

#include "qt/LongLineEdit.h"
#include "qt/SetTextEdit.h"
#include "qt/Text.h"

#include <QFontMetrics>
#include <QToolTip>

namespace {

// text less what the code page cannot hold; the refused characters go to refused. A line break
// of the multi-line editor is a line end in the file, never a character of its own.
QString Encodable(const QString& text, const platform::CodePage& codePage, QString& refused)
{
    const std::string bytes = codePage.Encode(ToU16(text));
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Encode gives one byte per code unit, '?' for those it cannot hold.
        const bool lineBreak = c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        if (bytes[static_cast<std::size_t>(i)] != '?' || c == u'?' || lineBreak)
            kept += c;
        else if (refused.size() < 20 && !refused.contains(c))
            refused += c;
    }
    return kept;
}

// The note stands above the field: below it, it would lie over the dialog's OK button and take
// the click meant for it. Qt puts a tip a cursor's height below the point it is given.
void SayRefused(QWidget* field, const QString& refused)
{
    const QString note = QStringLiteral("Не принято: «%1». Файл набора хранит только символы "
                                        "кодировки Windows-1251.")
                             .arg(refused);
    constexpr int kCursorHeight = 16;
    const int tipHeight = QFontMetrics(QToolTip::font()).height() + 8;
    QToolTip::showText(field->mapToGlobal(QPoint(0, -tipHeight - kCursorHeight)), note, field);
}

// Both fields check only what the user inserts, before it goes in: they may hold a set of any
// length, and a repair after the change would be a step of its own to undo.
template <typename Field> void Guard(Field* edit, const platform::CodePage& codePage)
{
    edit->setInsertFilter([edit, &codePage](const QString& inserted) {
        QString refused;
        QString kept = Encodable(inserted, codePage, refused);
        if (!refused.isEmpty())
            SayRefused(edit, refused);
        return kept;
    });
}

} // namespace

void RefuseUnencodable(QWidget* field, const platform::CodePage& codePage)
{
    if (auto* text = qobject_cast<SetTextEdit*>(field))
        Guard(text, codePage);
    else if (auto* longLine = qobject_cast<LongLineEdit*>(field))
        Guard(longLine, codePage);
}
