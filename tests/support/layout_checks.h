#pragma once

#include <QStringList>
#include <Qt>

class QQuickItem;
class QQuickWindow;

namespace yorvane::test {

// Whether an item is a card, panel or sheet that holds what lies on it: it has a card or panel surface of the
// design system filling it, or it is a popup's own item.
bool holdsAsCard(const QQuickItem* item);
// The card, panel or sheet that holds an item; the window's content item when none does.
QQuickItem* holderOf(QQuickItem* item);

// Whether a view that scrolls shows that it does, the way it cuts: it can move that way, and a scroll bar or
// indicator of that orientation stands on it or beside it (a ScrollView's).
bool scrollsVisibly(const QQuickItem* view, Qt::Orientation orientation);

// Whether a list that reuses its rows has put this one aside: it waits hidden in the list's pool with the entry
// it showed last, though the item tree still calls it visible.
bool pooledRow(const QQuickItem* item);

// What a person sees cut or crowded on the window, each fault naming the item by its path:
// - a control or text lies partly or wholly outside the window, or outside the card, panel or sheet it sits on;
// - an ancestor that clips cuts it, unless that ancestor scrolls the way it is cut and says so with a scroll bar
//   or indicator;
// - two texts or controls of one card overlap;
// - a text on a button, tab, chip, menu entry or column title is elided;
// - any other elided text shows less than its first word or about eight characters.
QStringList layoutFaults(QQuickWindow& window);

} // namespace yorvane::test
