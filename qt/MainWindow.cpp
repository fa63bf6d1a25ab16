/*
 * Builds the window from its design and connects six buttons to the logic object, which reads and
 * changes the window through the overridden view methods. Texts set by the logic land first in
 * pass_ and pendingItems_, and ShowPending moves them into the widgets. It runs at once outside a
 * handler, otherwise when the handler ends or just before a message, the settings dialog or a
 * removal. Reads count held items as part of the list. A timer started by each batch of items then
 * prepares strings for the next one.
 */
#include "qt/MainWindow.h"

#include "qt/ListAppend.h"
#include "qt/ListBox.h"
#include "qt/ListItemPainter.h"
#include "qt/MainWindowAccessible.h"
#include "qt/QuietScrollBar.h"
#include "qt/SecretCopy.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

MainWindow::MainWindow(
    const MainServices& services, const platform::SysColors& colors, QWidget* parent)
    : QWidget(parent)
    , colors_(colors)
{
    InstallMainWindowAccessible();
    FormHandlers handlers;
    auto click = [&](const char* name, void (frmMain::*handler)()) {
        // The handler is captured by value because click's parameter is gone after setup. logic_
        // is still null here; RunHandler looks it up only at the click.
        handlers.Click[QString::fromLatin1(name)] = [this, handler] { RunHandler(handler); };
    };
    click("xpGenerate", &frmMain::xpGenerate_Click);
    click("xpAdd", &frmMain::xpAdd_Click);
    click("xpPDelete", &frmMain::xpPDelete_Click);
    click("xpPCopy", &frmMain::xpPCopy_Click);
    click("xpSetup", &frmMain::xpSetup_Click);
    click("xpExit", &frmMain::xpExit_Click);
    form_ = FormBuilder(colors_).Build(frmMainDesign(), *this, handlers);
    txtPass_ = form_.Get<QLineEdit>(QStringLiteral("txtPass"));
    lstPass_ = form_.Get<ListBox>(QStringLiteral("lstPass"));
    lstPass_->setItemDelegate(new ListItemPainter(lstPass_));
    QuietScrollBar::Install(*lstPass_);
    lbInfo_ = form_.Get<QLabel>(QStringLiteral("lbInfo"));
    SecretCopy::Install(*txtPass_, services.clipboard);
    SecretCopy::Install(*lstPass_, services.clipboard);
    // Starts the held text equal to the box, or the first ShowPending would overwrite what the
    // design put there.
    pass_ = ToU16(txtPass_->text());
    // Long enough after a press for its frame to be out.
    spareTimer_.setSingleShot(true);
    spareTimer_.setInterval(50);
    connect(&spareTimer_, &QTimer::timeout, this, &MainWindow::MakeSpares);

    // numbers is captured by reference, so the object behind it must outlive logic_.
    auto openSetup = [this, &numbers = services.numbers] {
        ShowPending();
        SetupDialog::Open(
            numbers, [this](const std::u16string& text) { logic_->ShowInfo(text); }, colors_, this);
    };
    // Must exist before logic_, which is given a reference to it.
    messages_ = std::make_unique<ShownMessages>(*this, services.messages);
    logic_ = std::make_unique<frmMain>(*this,
        MainServices { services.files, services.codePage, *messages_, services.events,
            services.clipboard, services.random, services.clock, services.numbers, openSetup });
}

MainWindow::~MainWindow() = default;

void MainWindow::Load()
{
    logic_->Form_Load();
}

void MainWindow::ShownMessages::Information(const std::u16string& text, const std::u16string& title)
{
    window_.ShowPending();
    messages_.Information(text, title);
}

bool MainWindow::ShownMessages::AskRetry(const std::u16string& text, const std::u16string& title)
{
    window_.ShowPending();
    return messages_.AskRetry(text, title);
}

void MainWindow::RunHandler(void (frmMain::*handler)())
{
    // A count, not a flag: if handlers nest, the inner one's end leaves the outer one still
    // holding its changes.
    ++handlersRunning_;
    (logic_.get()->*handler)();
    --handlersRunning_;
    ShowPending();
}

void MainWindow::ShowPending()
{
    if (!pendingItems_.isEmpty()) {
        // One insertion for the whole press: the view then relayouts and repaints once.
        AppendItems(*lstPass_, pendingItems_);
        // Size and length are taken before the clear below; the last item's length stands for the
        // whole batch.
        sparesWanted_ = pendingItems_.size();
        spareLength_ = pendingItems_.constLast().size();
        // Starting a running timer restarts it, so quick presses put off MakeSpares until 50 ms
        // after the last.
        spareTimer_.start();
        pendingItems_.clear();
    }
    const QString pass = ToQString(pass_);
    // Setting an equal text would still reset the line edit's caret, selection and undo history.
    if (txtPass_->text() != pass)
        txtPass_->setText(pass);
}

const std::u16string& MainWindow::PassText() const
{
    return pass_;
}

void MainWindow::SetPassText(std::u16string text)
{
    pass_ = std::move(text);
    if (handlersRunning_ == 0)
        ShowPending();
}

int MainWindow::ListCount() const
{
    return lstPass_->Count() + static_cast<int>(pendingItems_.size());
}

std::u16string MainWindow::ListItem(int index) const
{
    // Held items follow the shown ones: with 5 shown and 3 held, index 6 reads
    // pendingItems_.at(1).
    if (index >= lstPass_->Count() && index < ListCount())
        return ToU16(pendingItems_.at(index - lstPass_->Count()));
    return ToU16(lstPass_->Text(index));
}

void MainWindow::ListAdd(const std::u16string& text)
{
    pendingItems_.append(ItemText(text));
    if (handlersRunning_ == 0)
        ShowPending();
}

QString MainWindow::ItemText(const std::u16string& text)
{
    // Checking the last spare is enough, since MakeSpares keeps them all at one length.
    if (spares_.isEmpty() || spares_.constLast().size() != static_cast<qsizetype>(text.size()))
        return ToQString(text);
    // Taken out of the list, the string has no other owner, so data() writes in place without a
    // copy.
    QString item = spares_.takeLast();
    std::copy(text.begin(), text.end(), item.data());
    return item;
}

void MainWindow::MakeSpares()
{
    // Spares left at the same length are kept and only topped up: 10 left and 999 wanted makes
    // 989.
    if (!spares_.isEmpty() && spares_.constLast().size() != spareLength_)
        spares_.clear();
    spares_.reserve(sparesWanted_);
    // Filled, not just allocated: the pages are touched now.
    while (spares_.size() < sparesWanted_)
        spares_.append(QString(spareLength_, QChar()));
}

void MainWindow::ListRemove(int index)
{
    // The index may name a held item, which the widget has only after this.
    ShowPending();
    lstPass_->Remove(index);
    // Qt makes a neighbour current without showing it, so a second Delete would remove an item
    // nobody chose; the classic list box is left with no current item.
    lstPass_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int MainWindow::ListIndex() const
{
    // Held items are never current: they are new last items, and no event has run since.
    const QModelIndex current = lstPass_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MainWindow::SetInfo(const std::u16string& text)
{
    lbInfo_->setText(ToQString(text));
    lbInfo_->adjustSize();
}

void MainWindow::SetInfoTip(const std::u16string& text)
{
    lbInfo_->setToolTip(ToQString(text));
}

void MainWindow::Close()
{
    // Delivers the close event before returning, so Unload(true) runs inside this call.
    close();
}

void MainWindow::Unload(bool offerRetry)
{
    // frmMain writes once, however many close notifications come (Exit, then the quit).
    logic_->Form_Unload(offerRetry);
}

void MainWindow::SaveSets()
{
    logic_->SaveSets();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Unload(true);
    event->accept();
}
