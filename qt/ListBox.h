#pragma once

#include <QListView>
#include <QStringList>

// A list box of texts: a list view over texts of its own, held as the strings it was given. A
// press of 999 passwords adds them in one insertion and nothing per item besides its text, where
// a QListWidget makes an item object of four allocations for each.
class ListBox final : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int Count() const;
    // The text at row, or an empty one past the end.
    QString Text(int row) const;
    void Append(const QStringList& texts);
    void Remove(int row);
    void Clear();

private:
    class Texts;
    Texts* texts_;
};
