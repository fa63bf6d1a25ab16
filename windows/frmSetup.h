#pragma once

#include "platform/LocaleNumbers.h"
#include "windows/SetupView.h"

#include <functional>
#include <string>

// The settings dialog's behaviour: fills its fields from PassSettings, keeps the two count fields
// corrected and stores all four settings on OK. Built afresh for every opening.
class frmSetup
{
public:
    // SetInfo sets the main window's info label.
    frmSetup(SetupView& view, const platform::LocaleNumbers& locale,
        std::function<void(const std::u16string&)> SetInfo);

    void Form_Load();
    void txtLenPass_Change();
    void txtNPass_Change();
    void XpB1_Click();

private:
    void Sanitize(SetupField field);
    std::int32_t ReadCount(SetupField field, std::int32_t current) const;

    SetupView& view_;
    const platform::LocaleNumbers& locale_;
    std::function<void(const std::u16string&)> setInfo_;
};
