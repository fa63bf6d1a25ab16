#include "qt/QtMessages.h"

#include "qt/Text.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// Plain text: a file error may contain characters that look like markup. A file error is
// something to look up or pass on: its text can be selected and copied.
void ShowsText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void PrintToStandardError(const std::u16string& text, const std::u16string& title)
{
    std::fprintf(stderr, "%s: %s\n", ToQString(title).toLocal8Bit().constData(),
        ToQString(text).toLocal8Bit().constData());
}

} // namespace

void QtMessages::Information(const std::u16string& text, const std::u16string& title)
{
    if (toStandardError_) {
        PrintToStandardError(text, title);
        return;
    }
    QMessageBox box(
        QMessageBox::Information, ToQString(title), ToQString(text), QMessageBox::Ok, parent_);
    ShowsText(box);
    box.exec();
}

bool QtMessages::AskRetry(const std::u16string& text, const std::u16string& title)
{
    if (toStandardError_) {
        PrintToStandardError(text, title);
        return false;
    }
    QMessageBox box(
        QMessageBox::Warning, ToQString(title), ToQString(text), QMessageBox::NoButton, parent_);
    ShowsText(box);
    QPushButton* retry = box.addButton(QStringLiteral("Повторить"), QMessageBox::AcceptRole);
    QPushButton* giveUp
        = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(giveUp);
    // Ended from outside (a signal quits the program while it is open): nobody chose to retry.
    box.exec();
    return box.clickedButton() == retry;
}
