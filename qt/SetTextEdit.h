#pragma once

#include <QPlainTextEdit>

#include <functional>

// The multi-line set field: a plain text box whose every insert from the user (typed, pasted,
// dropped, middle-clicked, committed by an input method) passes a filter before it goes in, so
// that a refused character never enters the text nor its undo history, and undo takes back just
// what went in. It takes only text from the clipboard, a drop or the primary selection: Qt 6.4's
// own insertion reads the first format of the data without asking whether there is one, and
// crashes on the empty data a paste gets when the program that copied has exited; such data, and
// data without text, inserts nothing here.
class SetTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Sees every text the user inserts and gives back what goes in.
    using Filter = std::function<QString(const QString&)>;

    explicit SetTextEdit(QWidget* parent = nullptr);

    void setInsertFilter(Filter filter) { filter_ = std::move(filter); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString Filtered(const QString& s) const { return filter_ && !s.isEmpty() ? filter_(s) : s; }

    Filter filter_;
};
