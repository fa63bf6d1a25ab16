#pragma once

#include <string>

// The settings dialog's fields.
enum class SetupField { txtLenPass, txtNPass, txtSim, txtIskl };

// The settings dialog's controls as its behaviour sees them.
class SetupView
{
public:
    virtual ~SetupView() = default;

    virtual std::u16string Text(SetupField field) const = 0;
    // Raises the field's change notification synchronously when the text changes; the numeric
    // fields keep only the first 3 characters of a longer text.
    virtual void SetText(SetupField field, const std::u16string& text) = 0;
    // Closes the dialog; the modal call that opened it returns.
    virtual void Close() = 0;
};
