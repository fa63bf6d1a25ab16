#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

// The item painter of a list of long one-line texts (999-character passwords). It paints exactly
// what Qt's own item painter paints, but hands the style only the start of a long text that
// reaches past the list's right edge: the rest would be shaped, laid out and elided only to be
// clipped away, and a press that fills the list paints some fifteen such items. Texts of
// scripts whose shaping is not local (right to left, or joined) are passed whole.
class ListItemPainter final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // QStyledItemDelegate::paint, with the text cut. The size hint stays the whole text's.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    // How many code units from the start of text cover width pixels, with a margin for kerning
    // and for the glyphs that reach past their advance; text.size() when the whole text is needed.
    qsizetype Covering(const QString& text, const QFont& font, qreal width) const;

    mutable QFont font_;
    mutable QHash<char16_t, qreal> advances_;
};
