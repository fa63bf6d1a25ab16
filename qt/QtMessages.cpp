#include "qt/QtMessages.h"

#include "qt/Text.h"

#include <QMessageBox>

#include <cstdio>

void QtMessages::Information(const std::u16string& text, const std::u16string& title)
{
    if (toStandardError_) {
        std::fprintf(stderr, "%s: %s\n", ToQString(title).toLocal8Bit().constData(),
            ToQString(text).toLocal8Bit().constData());
        return;
    }
    QMessageBox box(
        QMessageBox::Information, ToQString(title), ToQString(text), QMessageBox::Ok, parent_);
    // Plain text: a file error may contain characters that look like markup.
    box.setTextFormat(Qt::PlainText);
    // A file error is something to look up or pass on: its text can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
