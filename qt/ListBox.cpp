/*
 * Backs the list view with a flat model of strings, made in the constructor as the view's child.
 * Append and Remove check their arguments and pass on to the model, which brackets each change of
 * its strings with the notifications that keep the view's rows, selection and scroll range in
 * step. Count and Text read the strings directly.
 */
#include "qt/ListBox.h"

#include <QAbstractListModel>

class ListBox::Texts final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
            || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return texts_.at(index.row());
    }

    // Chosen and read, never edited, checked or dragged.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    void Append(const QStringList& texts)
    {
        const int first = static_cast<int>(texts_.size());
        // The last row is inclusive: two texts added to three make rows 3 to 4. An empty list
        // would give a last row before the first, so ListBox::Append keeps it out.
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
        texts_ += texts;
        endInsertRows();
    }

    void Remove(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        texts_.removeAt(row);
        endRemoveRows();
    }

    void Clear()
    {
        beginResetModel();
        texts_.clear();
        endResetModel();
    }

    QStringList texts_;
};

ListBox::ListBox(QWidget* parent)
    : QListView(parent)
    , texts_(new Texts(this))
{
    setModel(texts_);
}

int ListBox::Count() const
{
    return static_cast<int>(texts_->texts_.size());
}

QString ListBox::Text(int row) const
{
    return row >= 0 && row < Count() ? texts_->texts_.at(row) : QString();
}

void ListBox::Append(const QStringList& texts)
{
    if (!texts.isEmpty())
        texts_->Append(texts);
}

void ListBox::Remove(int row)
{
    if (row >= 0 && row < Count())
        texts_->Remove(row);
}

void ListBox::Clear()
{
    texts_->Clear();
}
