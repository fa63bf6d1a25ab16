#include "qt/SetupDialog.h"

#include "qt/CodePageGuard.h"
#include "qt/LongLineEdit.h"
#include "qt/Text.h"
#include "windows/frmSetup.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <vector>

namespace {

// A line break of the multi-line field is CR LF to the logic. Each line is a paragraph of the
// editor's document, so that the field's lines are lines to the user (a triple click, Home and
// End, Ctrl+Up and Down) and to a screen reader. A paragraph costs a few microseconds, seconds
// for the million lines of a 100 MB set; so in a set larger than anyone types or pastes
// (kGroupFrom code units or kManyLines lines), lines go into paragraphs of about kParagraph code
// units, separated inside by line separators, which the layout breaks at just the same. Both
// separators read back as CR LF. A text that holds a line separator of its own keeps one paragraph
// per line and its separators as they are, so that it comes back unchanged.
constexpr std::size_t kGroupFrom = std::size_t { 1 } << 20;
constexpr std::size_t kManyLines = 100'000;
constexpr std::size_t kParagraph = 4096;
// A paragraph is laid out whole whenever any of it shows, which froze the dialog for seconds per
// 10 MB of a set without line breaks; a longer line goes on in a new paragraph, marked as
// continuing its line, so that it reads back without a break there.
constexpr std::size_t kLongLine = 16384;
constexpr int kContinuesLine = 1;

// One pass each way: QString::replace with a pattern and a replacement of different lengths
// moves the rest of the text at every match.
bool HoldsLineSeparators(const std::u16string& text)
{
    return text.find(QChar::LineSeparator) != std::u16string::npos;
}

using GivenBreak = SetupDialog::GivenBreak;

// CR LF, a lone LF and a lone CR each count as one.
std::size_t LineBreaks(const std::u16string& text)
{
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n'
            || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++breaks;
    }
    return breaks;
}

// The editor's form of text, handed to put in pieces of about kPiece code units, so that no
// second whole copy of a set of 100 MB stands beside the document while it fills; and the
// numbers of the paragraphs that continue a line, and the breaks other than CR LF.
constexpr qsizetype kPiece = qsizetype { 1 } << 20;

void ToEditor(const std::u16string& text, const std::function<void(const QString&)>& put,
    std::vector<int>& continuations, std::vector<GivenBreak>& breaks)
{
    const bool linePerParagraph = HoldsLineSeparators(text)
        || (text.size() <= kGroupFrom && LineBreaks(text) <= kManyLines);
    // Room for a piece and the two units a step may add past its end.
    QString buffer(kPiece + 2, Qt::Uninitialized);
    QChar* const begin = buffer.data();
    QChar* out = begin;
    std::size_t given = 0; // code units of the pieces put before this one
    const auto at = [&] { return given + static_cast<std::size_t>(out - begin); };
    const auto flush = [&] {
        // A view of the buffer: the document copies what it is given.
        put(QString::fromRawData(begin, out - begin));
        given += static_cast<std::size_t>(out - begin);
        out = begin;
    };
    std::size_t paragraph = 0;
    std::size_t line = 0;
    int paragraphs = 0;
    std::size_t lineBreaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Never between the halves of a pair: each piece goes in as text of its own.
        if (out - begin >= kPiece && !QChar::isLowSurrogate(text[i]))
            flush();
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (crlf || text[i] == u'\n' || text[i] == u'\r' || text[i] == QChar::ParagraphSeparator) {
            // A break of another kind than CR LF goes in as one all the same, noted so that the
            // set comes back as it came while the user has not changed it.
            if (!crlf)
                breaks.push_back({ lineBreaks, text[i] });
            ++lineBreaks;
            i += crlf ? 1 : 0;
            const bool newParagraph = linePerParagraph || at() - paragraph >= kParagraph;
            if (newParagraph) {
                paragraph = at() + 1;
                ++paragraphs;
            }
            *out++ = newParagraph ? QChar(u'\n') : QChar(QChar::LineSeparator);
            line = at();
            continue;
        }
        if (at() - line >= kLongLine && !QChar::isLowSurrogate(text[i])) {
            *out++ = QChar(u'\n');
            paragraph = line = at();
            continuations.push_back(++paragraphs);
        }
        *out++ = QChar(text[i]);
    }
    flush();
}

// Fills the editor with text as setPlainText would, the caret at the start, nothing to undo.
void FillEditor(QPlainTextEdit& edit, const std::u16string& text, std::vector<GivenBreak>& breaks)
{
    edit.setPlainText(QString());
    QTextDocument& document = *edit.document();
    document.setUndoRedoEnabled(false);
    QTextCursor end(&document);
    // One change to lay out, at the end of the block.
    end.beginEditBlock();
    std::vector<int> continuations;
    breaks.clear();
    ToEditor(
        text, [&end](const QString& piece) { end.insertText(piece); }, continuations, breaks);
    end.endEditBlock();
    for (int number : continuations)
        document.findBlockByNumber(number).setUserState(kContinuesLine);
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    edit.setTextCursor(QTextCursor(&document));
}

// The field's text for the logic: each line break is CR LF, or with given the break the set had
// there (the document unchanged since it was filled).
std::u16string FromEditor(
    const QPlainTextEdit& edit, bool lineSeparatorsAreBreaks, const std::vector<GivenBreak>* given)
{
    const QTextDocument& document = *edit.document();
    std::u16string text;
    text.reserve(static_cast<std::size_t>(document.characterCount()) * 33 / 32);
    std::size_t lineBreaks = 0;
    std::size_t next = 0;
    const auto lineBreak = [&] {
        if (given && next < given->size() && (*given)[next].lineBreak == lineBreaks)
            text += (*given)[next++].c;
        else
            text += u"\r\n";
        ++lineBreaks;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin() && block.userState() != kContinuesLine)
            lineBreak();
        // The block's own text keeps no-break spaces, which toPlainText() would turn into blanks.
        for (QChar c : block.text()) {
            if (c == QChar::LineSeparator && lineSeparatorsAreBreaks)
                lineBreak();
            else
                text += c.unicode();
        }
    }
    return text;
}

// A correction made while the user edits the field: a "1" put in for an emptied or zero field
// is selected, so that the next keystroke replaces it (Backspace over "6", then "20", gives 20,
// not 120). A correction that only cut the text ("1e" to "1") leaves the caret at its end.
void SetCountText(QLineEdit& edit, const QString& text)
{
    const bool substituted = text == u"1" && !edit.text().startsWith(text);
    edit.setText(text);
    if (substituted && edit.hasFocus())
        edit.selectAll();
}

} // namespace

SetupDialog::SetupDialog(const platform::LocaleNumbers& numbers, SetInfo setInfo,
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
    // After Load: what the program puts in came from the files and needs no check.
    RefuseUnencodable(Field(SetupField::txtSim), codePage_);
    RefuseUnencodable(Field(SetupField::txtIskl), codePage_);
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::Open(const platform::LocaleNumbers& numbers, SetInfo setInfo,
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
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        return FromEditor(*edit, lineSeparatorsAreBreaks_,
            edit->document()->isModified() ? nullptr : &givenBreaks_);
    }
    if (auto* edit = qobject_cast<LongLineEdit*>(w))
        return ToU16(edit->text());
    return ToU16(qobject_cast<QLineEdit*>(w)->text());
}

void SetupDialog::SetText(SetupField field, const std::u16string& text)
{
    QWidget* w = Field(field);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        lineSeparatorsAreBreaks_ = !HoldsLineSeparators(text);
        FillEditor(*edit, text, givenBreaks_);
    } else if (auto* edit = qobject_cast<LongLineEdit*>(w))
        edit->setText(ToQString(text));
    else
        SetCountText(*qobject_cast<QLineEdit*>(w), ToQString(text));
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
