#include "qt/SetupDialog.h"

#include "qt/LongLineEdit.h"
#include "windows/frmSetup.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// A line break of the multi-line field is CR LF to the logic; the editor keeps paragraphs.
// QString::replace with a pattern and a replacement of different lengths moves the rest of the
// text at every match, seconds for a 100 MB set; these copy once.
QString ToEditor(const std::u16string& text)
{
    QString s(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = s.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the LF that follows stands for the pair
        *out++ = QChar(text[i]);
    }
    s.truncate(out - s.data());
    return s;
}

std::u16string FromEditor(const QPlainTextEdit& edit)
{
    // The raw text keeps no-break spaces, which toPlainText() would turn into blanks.
    const QString s = edit.document()->toRawText();
    std::u16string text;
    text.reserve(static_cast<std::size_t>(s.size())
        + static_cast<std::size_t>(s.count(QChar::ParagraphSeparator)));
    for (QChar c : s) {
        if (c == QChar::ParagraphSeparator)
            text += u"\r\n";
        else
            text += c.unicode();
    }
    return text;
}

} // namespace

SetupDialog::SetupDialog(platform::LocaleNumbers& numbers, SetInfo setInfo,
    const platform::SysColors& colors, QWidget* parent)
    : QDialog(parent)
{
    FormHandlers handlers;
    handlers.Change[QStringLiteral("txtLenPass")] = [this] { logic_->txtLenPass_Change(); };
    handlers.Change[QStringLiteral("txtNPass")] = [this] { logic_->txtNPass_Change(); };
    handlers.Click[QStringLiteral("XpB1")] = [this] { logic_->XpB1_Click(); };
    form_ = FormBuilder(colors).Build(frmSetupDesign(), *this, handlers);
    setModal(true);
    logic_ = std::make_unique<frmSetup>(*this, numbers, std::move(setInfo));
    logic_->Form_Load();
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::Open(platform::LocaleNumbers& numbers, SetInfo setInfo,
    const platform::SysColors& colors, QWidget* parent)
{
    SetupDialog dialog(numbers, std::move(setInfo), colors, parent);
    FormBuilder::CentreOnScreen(dialog);
    dialog.exec();
}

QWidget* SetupDialog::Field(SetupField field) const
{
    switch (field) {
    case SetupField::txtLenPass:
        return form_.Control(QStringLiteral("txtLenPass"));
    case SetupField::txtNPass:
        return form_.Control(QStringLiteral("txtNPass"));
    case SetupField::txtSim:
        return form_.Control(QStringLiteral("txtSim"));
    case SetupField::txtIskl:
        return form_.Control(QStringLiteral("txtIskl"));
    }
    return nullptr;
}

std::u16string SetupDialog::Text(SetupField field) const
{
    QWidget* w = Field(field);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        return FromEditor(*edit);
    if (auto* edit = qobject_cast<LongLineEdit*>(w))
        return edit->text().toStdU16String();
    return qobject_cast<QLineEdit*>(w)->text().toStdU16String();
}

void SetupDialog::SetText(SetupField field, const std::u16string& text)
{
    QWidget* w = Field(field);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        edit->setPlainText(ToEditor(text));
    else if (auto* edit = qobject_cast<LongLineEdit*>(w))
        edit->setText(QString::fromStdU16String(text));
    else
        qobject_cast<QLineEdit*>(w)->setText(QString::fromStdU16String(text));
}

void SetupDialog::Close()
{
    accept();
}

void SetupDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
