#pragma once

#include "platform/Cp1251.h"
#include "platform/LocaleNumbers.h"
#include "platform/SysColors.h"
#include "qt/FormBuilder.h"
#include "windows/SetupView.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class frmSetup;

// The settings dialog: the design of frmSetup built with Qt, hosting its behaviour. Built and
// loaded afresh for every opening; only OK stores anything, the close box just closes.
class SetupDialog : public QDialog, public SetupView
{
    Q_OBJECT
public:
    using SetInfo = std::function<void(const std::u16string&)>;
    // A line break of the character set other than CR LF: which of its line breaks it is, and
    // what it was.
    struct GivenBreak
    {
        std::size_t lineBreak;
        char16_t c;
    };

    // Builds the dialog and runs its Load; the caller shows it.
    SetupDialog(const platform::LocaleNumbers& numbers, SetInfo setInfo,
        const platform::SysColors& colors, QWidget* parent = nullptr);
    ~SetupDialog() override;

    // Opens a new dialog modally, centred on the screen; returns when it has closed.
    static void Open(const platform::LocaleNumbers& numbers, SetInfo setInfo,
        const platform::SysColors& colors, QWidget* parent);

    std::u16string Text(SetupField field) const override;
    void SetText(SetupField field, const std::u16string& text) override;
    void Close() override;

    const BuiltForm& Form() const { return form_; }

protected:
    // Neither Enter nor Esc confirms or closes the dialog: it has no default or cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* Field(SetupField field) const;

    // The set files' code page: the set fields refuse what it cannot hold.
    const platform::Cp1251 codePage_;
    BuiltForm form_;
    // Whether the multi-line field's line separators stand for CR LF: they do unless the text
    // it was given holds some of its own.
    bool lineSeparatorsAreBreaks_ = true;
    std::unique_ptr<frmSetup> logic_;
    // The line breaks of Simbols other than CR LF (a lone LF or CR), which the editor holds as
    // any other, CR LF to the logic: while the user has not edited the text, the field gives
    // them back as they came.
    std::vector<GivenBreak> givenBreaks_;
};
