#pragma once

#include "platform/SysColors.h"
#include "qt/FormBuilder.h"
#include "windows/MainView.h"
#include "windows/frmMain.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class ListBox;
class QLabel;
class QLineEdit;

// The main window: the design of frmMain built with Qt, hosting its behaviour. The settings
// dialog it opens gets this window's info-label setter.
class MainWindow : public QWidget, public MainView
{
    Q_OBJECT
public:
    // services.OpenSetup stays unset: the window opens its settings dialog over itself.
    MainWindow(
        const MainServices& services, const platform::SysColors& colors, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's Load step: reads the character sets. Runs before the window is shown.
    void Load();
    // The window's Unload step, once whichever way the window or the program ends; it needs no
    // display, so it can run after the display connection broke. offerRetry: the user closed
    // the window and may try a failed save again.
    void Unload(bool offerRetry = false);
    // Writes the sets and keeps the window: the session may end, but may still be cancelled.
    void SaveSets();

    const std::u16string& PassText() const override;
    void SetPassText(std::u16string text) override;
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
    // Runs Unload, whichever way the window closes; nothing cancels the close. A close by the
    // user (close box, Exit) offers to try a failed save again; the session's ends have run
    // Unload without the offer by then.
    void closeEvent(QCloseEvent* event) override;

private:
    // The messages of the logic, shown over what its handler has done so far.
    class ShownMessages final : public platform::Messages
    {
    public:
        ShownMessages(MainWindow& window, platform::Messages& messages)
            : window_(window)
            , messages_(messages)
        { }
        void Information(const std::u16string& text, const std::u16string& title) override;
        bool AskRetry(const std::u16string& text, const std::u16string& title) override;

    private:
        MainWindow& window_;
        platform::Messages& messages_;
    };

    // Runs a handler of the logic. While it runs, the password box and the new list items are
    // values held here: a Generate of 999 passes moves 999 texts through the box, and laying out
    // each one in the widget would cost more than making them. No event runs between the passes,
    // so nothing could have seen those texts; the widgets get the end state once.
    void RunHandler(void (frmMain::*handler)());
    // Puts the held box text and list items into the widgets: at the end of a handler, and before
    // anything modal lets the window be painted in the middle of one.
    void ShowPending();
    // The list's next items are written into strings made while the window is idle, as many and
    // as long as the last batch's: a press of 999 passwords of 999 characters needs 2 MB of fresh
    // memory, and the first touch of its pages cost a quarter of what the draws of the press cost.
    QString ItemText(const std::u16string& text);
    void MakeSpares();

    const platform::SysColors& colors_;
    BuiltForm form_;
    QLineEdit* txtPass_ = nullptr;
    ListBox* lstPass_ = nullptr;
    QLabel* lbInfo_ = nullptr;
    std::unique_ptr<ShownMessages> messages_;
    std::unique_ptr<frmMain> logic_;
    int handlersRunning_ = 0;
    std::u16string pass_;
    QStringList pendingItems_;
    QStringList spares_;
    qsizetype sparesWanted_ = 0;
    qsizetype spareLength_ = 0;
    QTimer spareTimer_;
};
