#pragma once

#include "platform/Messages.h"

class QWidget;

// Message boxes as QMessageBox: information icon and one OK button, or the offer to try a failed
// save again.
class QtMessages : public platform::Messages
{
public:
    // parent: the window the boxes are modal to (null: the whole application).
    explicit QtMessages(QWidget* parent = nullptr)
        : parent_(parent)
    { }
    void SetParent(QWidget* parent) { parent_ = parent; }
    // With no display left to show a box on, messages go to the standard error stream.
    void ToStandardError() { toStandardError_ = true; }

    void Information(const std::u16string& text, const std::u16string& title) override;
    bool AskRetry(const std::u16string& text, const std::u16string& title) override;

private:
    QWidget* parent_;
    bool toStandardError_ = false;
};
