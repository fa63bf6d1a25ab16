// Both set fields take data without text, as a paste gets it when the program that copied has
// exited, without a change and without a crash; the field goes on editing.

#include "qt/LongLineEdit.h"
#include "qt/SetTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct EmptyData
{
    const char* name;
    std::function<QMimeData*()> make;
};

const EmptyData kEmpty[] = {
    { "NoFormats", [] { return new QMimeData; } },
    { "NoText",
        [] {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
            return data;
        } },
};

struct PastePath
{
    const char* name;
    // Inserts what the clipboard holds (data) into the focused field w.
    std::function<void(QWidget& w, QWidget& target, const QMimeData& data)> paste;
};

void Drop(QWidget& target, const QMimeData& data)
{
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}

const PastePath kPaths[] = {
    { "CtrlV",
        [](QWidget& w, QWidget&, const QMimeData&) {
            QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
        } },
    { "ShiftInsert",
        [](QWidget& w, QWidget&, const QMimeData&) {
            QTest::keyClick(&w, Qt::Key_Insert, Qt::ShiftModifier);
        } },
    { "Drop", [](QWidget&, QWidget& target, const QMimeData& data) { Drop(target, data); } },
};

class SetFieldPaste : public testing::TestWithParam<std::tuple<EmptyData, PastePath>>
{
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Pastes the case's data into w at its end, then types a character there.
    void PasteThenType(QWidget& w, QWidget& target)
    {
        const auto& [data, path] = GetParam();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
        std::unique_ptr<QMimeData> dropped(data.make());
        QGuiApplication::clipboard()->setMimeData(data.make());
        path.paste(w, target, *dropped);
        QTest::keyClick(&w, Qt::Key_Z);
    }
};

TEST_P(SetFieldPaste, TheMultiLineFieldInsertsNothing)
{
    SetTextEdit edit;
    edit.setPlainText(QStringLiteral("ab"));
    PasteThenType(edit, *edit.viewport());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abz"));
}

TEST_P(SetFieldPaste, TheOneLineFieldInsertsNothing)
{
    LongLineEdit edit;
    edit.setText(QStringLiteral("ab"));
    PasteThenType(edit, edit);
    EXPECT_EQ(edit.text(), QStringLiteral("abz"));
}

INSTANTIATE_TEST_SUITE_P(Paths, SetFieldPaste,
    testing::Combine(testing::ValuesIn(kEmpty), testing::ValuesIn(kPaths)), [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
