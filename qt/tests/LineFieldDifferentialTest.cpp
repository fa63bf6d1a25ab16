// The judge of "as a line edit does": the same keys, clicks, pastes and drops go to a QLineEdit
// and to the long one-line field, on the same texts; after every step both hold the same text,
// caret, selection and undo and redo states.

#include "qt/LongLineEdit.h"
#include "qt/Text.h"
#include "qt/tests/EditSteps.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace editsteps;

// What the filter of the set field refuses in these tests: a check mark.
QString Filter(const QString& s)
{
    QString kept = s;
    kept.remove(QChar(0x2713));
    return kept;
}

struct Row
{
    const char* name;
    std::vector<Step> steps;
    // A difference kept on purpose: from this step (counted from 1) on, the caret and selection
    // differ and only the text and the undo and redo states are compared.
    std::size_t caretDiffersFrom = 0;
    const char* why = "";
};

// After a redo a line edit puts the caret where the next step to redo began, which is once
// beyond the end of the text; the field puts it after the redone edit, as QPlainTextEdit does.
const char* const kRedoCaret = "the caret after a redo";

const Key kHome { Qt::Key_Home };
const Key kEnd { Qt::Key_End };
const Key kLeft { Qt::Key_Left };
const Key kRight { Qt::Key_Right };
const Key kBackspace { Qt::Key_Backspace };
const Key kDelete { Qt::Key_Delete };
const Key kUndo { Qt::Key_Z, Qt::ControlModifier };
const Key kRedo { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier };
const Key kWordRight { Qt::Key_Right, Qt::ControlModifier };
const Key kWordLeft { Qt::Key_Left, Qt::ControlModifier };
const Key kSelectWordRight { Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier };
const Key kSelectWordLeft { Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier };
const Key kSelectRight { Qt::Key_Right, Qt::ShiftModifier };
const Key kSelectLeft { Qt::Key_Left, Qt::ShiftModifier };

const Row kRows[] = {
    { "TypingBackspaceAndUndo",
        { kEnd, Type { "xy" }, kBackspace, Type { "z" }, kUndo, kUndo, kUndo } },
    { "RedoCaret", { kEnd, Type { "xy" }, kBackspace, Type { "z" }, kUndo, kUndo, kUndo, kRedo }, 8,
        kRedoCaret },
    { "WordMovesRight", { kHome, kWordRight, kWordRight, kWordRight, kWordRight, kWordRight } },
    { "WordMovesLeft", { kEnd, kWordLeft, kWordLeft, kWordLeft, kWordLeft, kWordLeft } },
    { "WordSelection",
        { kHome, kSelectWordRight, kSelectWordRight, kSelectWordRight, kSelectWordLeft, kRight,
            kSelectWordLeft, kLeft } },
    { "WordDeletes",
        { kEnd, Key { Qt::Key_Backspace, Qt::ControlModifier },
            Key { Qt::Key_Backspace, Qt::ControlModifier }, kUndo, kHome,
            Key { Qt::Key_Delete, Qt::ControlModifier },
            Key { Qt::Key_Delete, Qt::ControlModifier }, kUndo, kUndo, kRedo },
        10, kRedoCaret },
    { "LineDeletes",
        { kHome, kRight, kRight, Key { Qt::Key_K, Qt::ControlModifier }, kUndo,
            Key { Qt::Key_U, Qt::ControlModifier }, kUndo, kRedo } },
    { "ShiftSelection",
        { kHome, kSelectRight, kSelectRight, kSelectRight, Key { Qt::Key_End, Qt::ShiftModifier },
            Key { Qt::Key_Home, Qt::ShiftModifier }, kRight, kSelectLeft, kLeft } },
    { "DocumentKeys",
        { Key { Qt::Key_Home, Qt::ControlModifier }, Key { Qt::Key_End, Qt::ControlModifier },
            Key { Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier }, Key { Qt::Key_Up },
            Key { Qt::Key_Down } } },
    { "BackspaceRun", { kEnd, kBackspace, kBackspace, kBackspace, kUndo, kRedo, kUndo } },
    { "DeleteRun", { kHome, kDelete, kDelete, kDelete, kUndo, kRedo } },
    { "ShiftBackspace", { kEnd, Key { Qt::Key_Backspace, Qt::ShiftModifier }, kBackspace, kUndo } },
    { "RunsOfEachKind",
        { kEnd, Type { "ab" }, kBackspace, Type { "c" }, kLeft, Type { "d" }, kDelete, kDelete,
            kUndo, kUndo, kUndo, kUndo, kUndo, kRedo, kRedo } },
    { "UndoThenANewEditDropsTheRedo",
        { kEnd, Type { "ab" }, kLeft, Type { "c" }, kUndo, Type { "d" }, kUndo, kUndo, kUndo, kRedo,
            kRedo } },
    { "SelectionReplacedByTyping",
        { Key { Qt::Key_A, Qt::ControlModifier }, Type { "xy" }, kUndo, kRedo, kHome, kSelectRight,
            Type { "q" }, kUndo } },
    { "SelectionRemovedByBackspace",
        { kEnd, kSelectLeft, kSelectLeft, kBackspace, kBackspace, kUndo, kRedo } },
    { "CyrillicTyping", { kHome, Type { "Жжё" }, kBackspace, kWordLeft, kUndo } },
    { "Clicks",
        { kHome, Click { 1 }, Type { "k" }, Click { 3, 1, Qt::ShiftModifier }, Click { 2, 2 },
            Click { 5, 3 }, Type { "q" }, kUndo } },
    { "PasteWithARefusedCharacter",
        { kEnd, Type { "a" }, Paste { QString::fromUtf16(u"b\u2713c"), QStringLiteral("bc") },
            Type { "d" }, kUndo, kUndo, kUndo, kRedo },
        8, kRedoCaret },
    { "PasteOverASelection",
        { kHome, kSelectRight, kSelectRight, Paste { QStringLiteral("P"), QStringLiteral("P") },
            kUndo } },
    { "Drops",
        { Drop { 1, QStringLiteral("XY"), QStringLiteral("XY") }, kUndo, kEnd,
            Drop { 0, QString::fromUtf16(u"\u2713Z"), QStringLiteral("Z") }, kUndo, kRedo } },
    { "CutCopyPaste",
        { kHome, kSelectWordRight, Key { Qt::Key_X, Qt::ControlModifier }, kEnd,
            Key { Qt::Key_V, Qt::ControlModifier }, kUndo, kUndo } },
};

struct Text
{
    const char* name;
    QString text;
};

const Text kTexts[] = {
    { "Empty", QString() },
    { "Punctuation", QStringLiteral("!?.,;:-()[]") },
    { "Mixed", QStringLiteral("ab,cd  ef!gh_ij 12") },
    { "Scripts", QString::fromUtf16(u"Пароль σ\U0001F511 中文 abc") },
    { "Blanks", QStringLiteral("  a  b  ") },
    { "LongerThanTheField", QStringLiteral("word, ").repeated(60) },
};

// The state a user sees.
struct State
{
    QString text;
    int cursor;
    int selectionStart;
    QString selected;
    bool undo;
    bool redo;
    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& out, const State& s)
{
    return out << '"' << s.text.toStdString() << "\" caret " << s.cursor << " selection "
               << s.selectionStart << " \"" << s.selected.toStdString() << "\" undo " << s.undo
               << " redo " << s.redo;
}

template <typename Edit> State StateOf(const Edit& e)
{
    return { e.text(), e.cursorPosition(), e.selectionStart(), e.selectedText(),
        e.isUndoAvailable(), e.isRedoAvailable() };
}

class LineFieldDifferential : public testing::TestWithParam<std::tuple<Text, Row>>
{
protected:
    void SetUp() override
    {
        field_.setInsertFilter(&Filter);
        // Each in a window of its own with the focus, which neither loses: a line edit
        // deselects when the focus leaves it.
        for (QWidget* w : { static_cast<QWidget*>(&reference_), static_cast<QWidget*>(&field_) }) {
            w->resize(400, 24);
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            w->setFocus();
        }
        const QString& text = std::get<0>(GetParam()).text;
        reference_.setText(text);
        field_.setText(text);
        reference_.repaint();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Where a click on character at lands in each: both draw their text alike.
    QPoint At(QWidget& w, int at)
    {
        const QRect r = field_.characterRect(at);
        const int x = r.isEmpty() ? w.width() - 4 : r.left() + 1;
        return QPoint(x, w.height() / 2);
    }

    void Apply(QWidget& w, const Step& step, bool reference)
    {
        editsteps::Apply(w, w, step, reference, [this, &w](int at) { return At(w, at); });
    }

    QLineEdit reference_;
    LongLineEdit field_;
};

TEST_P(LineFieldDifferential, StepsAsALineEdit)
{
    const Row& row = std::get<1>(GetParam());
    EXPECT_EQ(StateOf(field_), StateOf(reference_)) << "at the start";
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        Apply(reference_, row.steps[i], true);
        Apply(field_, row.steps[i], false);
        // A line edit places its view only when it paints; clicks go where each shows.
        reference_.repaint();
        field_.repaint();
        State field = StateOf(field_);
        const State reference = StateOf(reference_);
        if (row.caretDiffersFrom && i + 1 >= row.caretDiffersFrom) {
            field.cursor = reference.cursor;
            field.selectionStart = reference.selectionStart;
            field.selected = reference.selected;
        }
        EXPECT_EQ(field, reference) << "after step " << i + 1 << " " << row.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LineFieldDifferential,
    testing::Combine(testing::ValuesIn(kTexts), testing::ValuesIn(kRows)), [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
