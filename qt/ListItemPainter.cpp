#include "qt/ListItemPainter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>

namespace {

// Shorter texts are passed as they are: cutting them saves nothing worth the check.
constexpr qsizetype kShortText = 64;
// Characters laid out past the covered width: shaping and kerning act within a few characters,
// so the visible ones are placed as within the whole text.
constexpr qsizetype kMarginCharacters = 8;

// Latin, Greek and Cyrillic and the code units below them: each character is shaped by itself
// and its neighbours only, and nothing reorders them.
bool LocallyShaped(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x0590)
            return false;
    }
    return true;
}

} // namespace

void ListItemPainter::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cut = option;
    initStyleOption(&cut, index);
    const QWidget* widget = option.widget;
    // The style places and elides the text within the item's rectangle; past the widget's right
    // edge nothing shows, elided or not, and a cut text that still reaches past both edges is
    // elided as the whole one would be. Only a text that starts at its rectangle's left edge
    // keeps its place when cut.
    const bool leftAligned = cut.direction == Qt::LeftToRight
        && (QStyle::visualAlignment(cut.direction, cut.displayAlignment) & Qt::AlignLeft) != 0;
    if (cut.text.size() > kShortText && widget != nullptr && leftAligned) {
        const qreal visible = widget->width() - cut.rect.left();
        if (visible > 0)
            cut.text.truncate(Covering(cut.text, cut.font, visible));
    }
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cut, painter, widget);
}

qsizetype ListItemPainter::Covering(const QString& text, const QFont& font, qreal width) const
{
    if (!LocallyShaped(text))
        return text.size();
    if (font != font_) {
        font_ = font;
        advances_.clear();
    }
    const QFontMetricsF metrics(font);
    // Kerning may pull a pair a little closer than their two advances: a tenth to spare.
    const qreal needed = width * 1.1 + metrics.maxWidth();
    qreal covered = 0;
    qsizetype i = 0;
    while (i < text.size() && covered < needed) {
        const char16_t c = text.at(i).unicode();
        auto found = advances_.constFind(c);
        if (found == advances_.constEnd())
            found = advances_.insert(c, metrics.horizontalAdvance(QChar(c)));
        covered += *found;
        ++i;
    }
    return std::min(text.size(), i + kMarginCharacters);
}
