#pragma once

#include "platform/LocaleNumbers.h"
#include "platform/SysColors.h"
#include "qt/FormBuilder.h"
#include "windows/MainView.h"
#include "windows/frmMain.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

// The main window: the design of frmMain built with Qt, hosting its behaviour. The settings
// dialog it opens gets this window's info-label setter.
class MainWindow : public QWidget, public MainView
{
    Q_OBJECT
public:
    // services.OpenSetup is filled in here: it opens the settings dialog over this window.
    MainWindow(MainServices services, platform::LocaleNumbers& numbers,
        const platform::SysColors& colors, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's Load step: reads the character sets. Runs before the window is shown.
    void Load();
    // The window's Unload step, once whichever way the window or the program ends; it needs no
    // display, so it can run after the display connection broke.
    void Unload();

    std::u16string PassText() const override;
    void SetPassText(const std::u16string& text) override;
    int ListCount() const override;
    std::u16string ListItem(int index) const override;
    void ListAdd(const std::u16string& text) override;
    void ListRemove(int index) override;
    int ListIndex() const override;
    void SetInfo(const std::u16string& text) override;
    void SetInfoTip(const std::u16string& text) override;
    void Close() override;

    const BuiltForm& Form() const { return form_; }

protected:
    // Runs Unload, whichever way the window closes; nothing cancels the close.
    void closeEvent(QCloseEvent* event) override;

private:
    platform::LocaleNumbers& numbers_;
    const platform::SysColors& colors_;
    BuiltForm form_;
    QLineEdit* txtPass_ = nullptr;
    QListWidget* lstPass_ = nullptr;
    QLabel* lbInfo_ = nullptr;
    std::unique_ptr<frmMain> logic_;
    bool unloaded_ = false;
};
