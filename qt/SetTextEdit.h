#pragma once

#include <QPlainTextEdit>

// The multi-line set field: a plain text box that takes only text from the clipboard, a drop or
// the primary selection. Qt 6.4's own insertion reads the first format of the data without
// asking whether there is one, and crashes on the empty data a paste gets when the program that
// copied has exited; such data, and data without text, inserts nothing here.
class SetTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit SetTextEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
