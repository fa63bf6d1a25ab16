#include "qt/MainWindow.h"

#include "qt/MainWindowAccessible.h"
#include "qt/SecretCopy.h"
#include "qt/SetupDialog.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

MainWindow::MainWindow(MainServices services, platform::LocaleNumbers& numbers,
    const platform::SysColors& colors, QWidget* parent)
    : QWidget(parent)
    , numbers_(numbers)
    , colors_(colors)
{
    InstallMainWindowAccessible();
    FormHandlers handlers;
    auto click = [&](const char* name, void (frmMain::*handler)()) {
        handlers.Click[QString::fromLatin1(name)] = [this, handler] { (logic_.get()->*handler)(); };
    };
    click("xpGenerate", &frmMain::xpGenerate_Click);
    click("xpAdd", &frmMain::xpAdd_Click);
    click("xpPDelete", &frmMain::xpPDelete_Click);
    click("xpPCopy", &frmMain::xpPCopy_Click);
    click("xpSetup", &frmMain::xpSetup_Click);
    click("xpExit", &frmMain::xpExit_Click);
    form_ = FormBuilder(colors_).Build(frmMainDesign(), *this, handlers);
    txtPass_ = form_.Get<QLineEdit>(QStringLiteral("txtPass"));
    lstPass_ = form_.Get<QListWidget>(QStringLiteral("lstPass"));
    lbInfo_ = form_.Get<QLabel>(QStringLiteral("lbInfo"));
    SecretCopy::Install(*txtPass_, services.clipboard);
    SecretCopy::Install(*lstPass_, services.clipboard);

    services.OpenSetup = [this] {
        SetupDialog::Open(
            numbers_, [this](const std::u16string& text) { logic_->ShowInfo(text); }, colors_,
            this);
    };
    logic_ = std::make_unique<frmMain>(*this, std::move(services));
}

MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    logic_->Form_Load();
}

std::u16string MainWindow::PassText() const
{
    return txtPass_->text().toStdU16String();
}

void MainWindow::SetPassText(const std::u16string& text)
{
    txtPass_->setText(QString::fromStdU16String(text));
}

int MainWindow::ListCount() const
{
    return lstPass_->count();
}

std::u16string MainWindow::ListItem(int index) const
{
    const QListWidgetItem* item = lstPass_->item(index);
    return item ? item->text().toStdU16String() : std::u16string();
}

void MainWindow::ListAdd(const std::u16string& text)
{
    lstPass_->addItem(QString::fromStdU16String(text));
}

void MainWindow::ListRemove(int index)
{
    delete lstPass_->takeItem(index);
    // Qt makes a neighbour current without showing it, so a second Delete would remove an item
    // nobody chose; the classic list box is left with no current item.
    lstPass_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int MainWindow::ListIndex() const
{
    return lstPass_->currentRow();
}

void MainWindow::SetInfo(const std::u16string& text)
{
    lbInfo_->setText(QString::fromStdU16String(text));
    lbInfo_->adjustSize();
}

void MainWindow::SetInfoTip(const std::u16string& text)
{
    lbInfo_->setToolTip(QString::fromStdU16String(text));
}

void MainWindow::Close()
{
    close();
}

void MainWindow::Unload()
{
    // A second close notification (Exit, then the application quitting) must not write again.
    if (!unloaded_) {
        unloaded_ = true;
        logic_->Form_Unload();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Unload();
    event->accept();
}
