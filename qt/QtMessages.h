#pragma once

#include "platform/Messages.h"

class QWidget;

// Message boxes as QMessageBox: information icon, one OK button.
class QtMessages : public platform::Messages
{
public:
    // parent: the window the boxes are modal to (null: the whole application).
    explicit QtMessages(QWidget* parent = nullptr)
        : parent_(parent)
    { }
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Information(const std::u16string& text, const std::u16string& title) override;

private:
    QWidget* parent_;
};
