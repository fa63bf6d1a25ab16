// The judge of "as a plain text box does": the settings dialog's character-set field, loaded
// from a set with line breaks, and a QPlainTextEdit given the same text, font and size, take the
// same keys, clicks, pastes and drops; after every step both hold the same text, caret,
// selection and undo and redo states. Lines are lines in both: a triple click, Home and End,
// Up and Down. A paste or drop with a refused character matches the same paste without it.

#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"
#include "qt/tests/EditSteps.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace editsteps;

struct Row
{
    const char* name;
    std::vector<Step> steps;
};

const Key kUndo { Qt::Key_Z, Qt::ControlModifier };
const Key kRedo { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier };
const Key kStart { Qt::Key_Home, Qt::ControlModifier };
const QString kCheck = QString(QChar(0x2713));

const Row kRows[] = {
    { "LineKeys",
        { kStart, Key { Qt::Key_Down }, Key { Qt::Key_End }, Key { Qt::Key_Down },
            Key { Qt::Key_Home }, Key { Qt::Key_Up, Qt::ShiftModifier },
            Key { Qt::Key_End, Qt::ShiftModifier }, Key { Qt::Key_Down, Qt::ControlModifier },
            Key { Qt::Key_Up, Qt::ControlModifier }, Key { Qt::Key_End, Qt::ControlModifier } } },
    { "TripleClickSelectsALine", { Click { 5, 3 }, Key { Qt::Key_Delete }, kUndo } },
    { "DoubleClickAndTyping",
        { Click { 4, 2 }, Type { "xy" }, Key { Qt::Key_Backspace }, kUndo, kUndo, kRedo } },
    { "WordKeys",
        { kStart, Key { Qt::Key_Right, Qt::ControlModifier },
            Key { Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier },
            Key { Qt::Key_Backspace, Qt::ControlModifier },
            Key { Qt::Key_Delete, Qt::ControlModifier }, kUndo, kUndo } },
    { "EnterAndBackspace",
        { Click { 2 }, Key { Qt::Key_Return }, Type { "q" }, Key { Qt::Key_Backspace },
            Key { Qt::Key_Backspace }, Key { Qt::Key_Backspace }, kUndo, kUndo } },
    { "PasteWithARefusedCharacter",
        { Click { 1 }, Type { "a" }, Paste { "b" + kCheck + "\nc", "b\nc" }, Type { "d" }, kUndo,
            kUndo, kUndo, kRedo } },
    { "PasteOfRefusedOnly", { Click { 3 }, Type { "a" }, Paste { kCheck, "" }, kUndo } },
    { "Drops", { Drop { 1, "X" + kCheck + "Y", "XY" }, kUndo, kRedo } },
};

struct Text
{
    const char* name;
    std::u16string set; // as the set file holds it
};

const Text kTexts[] = {
    { "Lines", u"ab cd\r\nef,gh\r\n\r\nij" },
    { "Scripts", u"Пароль σ\r\n中文 abc\r\n!?.,;:" },
    { "Empty", u"" },
};

struct State
{
    QString text;
    int position;
    int anchor;
    bool undo;
    bool redo;
    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& out, const State& s)
{
    return out << '"' << s.text.toStdString() << "\" caret " << s.position << " anchor " << s.anchor
               << " undo " << s.undo << " redo " << s.redo;
}

State StateOf(const QPlainTextEdit& e)
{
    const QTextDocument* d = e.document();
    return { d->toPlainText(), e.textCursor().position(), e.textCursor().anchor(),
        d->isUndoAvailable(), d->isRedoAvailable() };
}

class MultiLineFieldDifferential : public testing::TestWithParam<std::tuple<Text, Row>>
{
protected:
    void SetUp() override
    {
        PassSettings = PassSettingsRecord {};
        PassSettings.Simbols = std::get<0>(GetParam()).set;
        dialog_ = std::make_unique<SetupDialog>(numbers_, SetupDialog::SetInfo {}, colors_);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        field_ = dialog_->Form().Get<QPlainTextEdit>(QStringLiteral("txtSim"));
        ASSERT_NE(field_, nullptr);
        reference_.setFont(field_->font());
        reference_.setFrameStyle(field_->frameStyle());
        reference_.setLineWrapMode(field_->lineWrapMode());
        reference_.setWordWrapMode(field_->wordWrapMode());
        reference_.setVerticalScrollBarPolicy(field_->verticalScrollBarPolicy());
        reference_.setHorizontalScrollBarPolicy(field_->horizontalScrollBarPolicy());
        reference_.setTabChangesFocus(true);
        reference_.resize(field_->size());
        QString text = ToQString(std::get<0>(GetParam()).set);
        reference_.setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        reference_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference_));
        // Each has the focus in its own window, which neither loses.
        reference_.setFocus();
        field_->setFocus();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    static QPoint At(QPlainTextEdit& e, int at)
    {
        QTextCursor c(e.document());
        c.setPosition(std::min(at, e.document()->characterCount() - 1));
        return e.cursorRect(c).center() + QPoint(1, 0);
    }

    static void Apply(QPlainTextEdit& e, const Step& step, bool reference)
    {
        editsteps::Apply(e, *e.viewport(), step, reference, [&e](int at) { return At(e, at); });
    }

    QtLocaleNumbers numbers_;
    QtSysColors colors_;
    std::unique_ptr<SetupDialog> dialog_;
    QPlainTextEdit* field_ = nullptr;
    QPlainTextEdit reference_;
};

TEST_P(MultiLineFieldDifferential, StepsAsAPlainTextBox)
{
    const Row& row = std::get<1>(GetParam());
    EXPECT_EQ(StateOf(*field_), StateOf(reference_)) << "at the start";
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        Apply(reference_, row.steps[i], true);
        Apply(*field_, row.steps[i], false);
        EXPECT_EQ(StateOf(*field_), StateOf(reference_)) << "after step " << i + 1;
    }
    // What the field holds is what OK stores: its lines with CR LF between them.
    QString stored = StateOf(reference_).text;
    EXPECT_EQ(ToQString(dialog_->Text(SetupField::txtSim)),
        stored.replace(u'\n', QStringLiteral("\r\n")));
}

// Differences kept on purpose, for what the editor would lay out whole at every keystroke: a line
// longer than 16384 characters goes on in a paragraph of its own, so a triple click there selects
// up to the seam; it still reads back as one line.
TEST(MultiLineFieldDifferences, ALineLongerThan16384CharactersIsSelectedUpToTheSeam)
{
    PassSettings = PassSettingsRecord {};
    PassSettings.Simbols = std::u16string(20'000, u'a');
    QtLocaleNumbers numbers;
    QtSysColors colors;
    SetupDialog dialog(numbers, SetupDialog::SetInfo {}, colors);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* field = dialog.Form().Get<QPlainTextEdit>(QStringLiteral("txtSim"));
    const QPoint at = field->cursorRect(QTextCursor(field->document())).center() + QPoint(3, 0);
    QTest::mouseDClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(field->textCursor().selectionStart(), 0);
    EXPECT_EQ(field->textCursor().selectionEnd(), 16'385) << "a QPlainTextEdit selects 20000";
    EXPECT_EQ(dialog.Text(SetupField::txtSim), PassSettings.Simbols);
}

INSTANTIATE_TEST_SUITE_P(Table, MultiLineFieldDifferential,
    testing::Combine(testing::ValuesIn(kTexts), testing::ValuesIn(kRows)), [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
