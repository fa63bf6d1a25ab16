#include "windows/frmSetup.h"

#include "core/PassSettings.h"
#include "windows/InfoLine.h"
#include "windows/NumberText.h"
#include "windows/SanitizeCount.h"

#include <utility>

frmSetup::frmSetup(SetupView& view, const platform::LocaleNumbers& locale,
    std::function<void(const std::u16string&)> SetInfo)
    : view_(view)
    , locale_(locale)
    , setInfo_(std::move(SetInfo))
{ }

void frmSetup::Form_Load()
{
    view_.SetText(SetupField::txtLenPass, DecimalText(PassSettings.LenPass));
    view_.SetText(SetupField::txtNPass, DecimalText(PassSettings.NPass));
    view_.SetText(SetupField::txtSim, PassSettings.Simbols);
    view_.SetText(SetupField::txtIskl, PassSettings.Excluds);
}

void frmSetup::Sanitize(SetupField field)
{
    const std::u16string text = view_.Text(field);
    std::u16string result = SanitizeCount(text, locale_.DecimalSeparator());
    // Setting the same text again would raise a needless change notification.
    if (result != text)
        view_.SetText(field, result);
}

void frmSetup::txtLenPass_Change()
{
    Sanitize(SetupField::txtLenPass);
}

void frmSetup::txtNPass_Change()
{
    Sanitize(SetupField::txtNPass);
}

std::int32_t frmSetup::ReadCount(SetupField field, std::int32_t current) const
{
    // The fields always hold a corrected count; should one not, its setting stays as it was.
    return IntegerValue(view_.Text(field), locale_.DecimalSeparator()).value_or(current);
}

void frmSetup::XpB1_Click()
{
    PassSettings.LenPass = ReadCount(SetupField::txtLenPass, PassSettings.LenPass);
    PassSettings.NPass = ReadCount(SetupField::txtNPass, PassSettings.NPass);
    // Each stored set goes before its field is read: a set of 100 MB would otherwise stand three
    // times at once, stored, in the field and read from it.
    std::u16string().swap(PassSettings.Simbols);
    PassSettings.Simbols = view_.Text(SetupField::txtSim);
    std::u16string().swap(PassSettings.Excluds);
    PassSettings.Excluds = view_.Text(SetupField::txtIskl);
    if (setInfo_)
        setInfo_(InfoLine(PassSettings.NPass, PassSettings.LenPass));
    view_.Close();
}
