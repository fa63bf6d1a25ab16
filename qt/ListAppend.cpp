#include "qt/ListAppend.h"

#include "qt/ListBox.h"

#include <QScrollBar>

namespace {

// What the view shows of its rows, with uniform row sizes: the part of its first row in view, with
// the viewport and the scroll position.
struct Placement
{
    QSize viewport;
    int horizontal = 0;
    int vertical = 0;
    QRect first;
    // The rows reach a viewport's width past its right edge: a row's width (the last item sets
    // every row's) then changes only where its end, elided or not, is out of sight.
    bool endsOutOfSight = false;

    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const ListBox& list)
{
    const QRect shown = list.viewport()->rect();
    const QRect row = list.visualRect(list.model()->index(0, 0));
    return { shown.size(), list.horizontalScrollBar()->value(), list.verticalScrollBar()->value(),
        row.intersected(shown), row.right() - shown.width() >= shown.right() };
}

} // namespace

void AppendItems(ListBox& list, const QStringList& items)
{
    if (items.isEmpty())
        return;
    const int before = list.Count();
    // Rows of one size that stay in place keep their pixels; a list of rows of their own sizes or
    // wrapped may move them. Widgets on the viewport (an open editor) paint for themselves and are
    // left to Qt.
    const bool keepable = before > 0 && list.uniformItemSizes() && !list.isWrapping()
        && list.viewMode() == QListView::ListMode && list.flow() == QListView::TopToBottom
        && list.isVisible() && list.updatesEnabled() && list.viewport()->children().isEmpty();
    if (!keepable) {
        list.Append(items);
        // Laid out now rather than from a timer of its own: the list then paints in the frame
        // that shows the rest of the handler's work, not in one after it.
        list.doItemsLayout();
        return;
    }
    QWidget& viewport = *list.viewport();
    const Placement old = PlacementOf(list);
    // The layout repaints the whole viewport; it is held off here and made good below wherever
    // the new rows or a moved one show. The flag is set by hand because setUpdatesEnabled(true)
    // repaints the whole widget; it is cleared before anything else can run.
    viewport.setAttribute(Qt::WA_UpdatesDisabled, true);
    list.Append(items);
    list.doItemsLayout();
    viewport.setAttribute(Qt::WA_UpdatesDisabled, false);
    const QRect shown = viewport.rect();
    if (!old.endsOutOfSight || PlacementOf(list) != old
        || list.visualRect(list.model()->index(before, 0)).intersects(shown))
        viewport.update();
}
