/*
 * Cuts an item's scene rectangle down by the window and its clipping ancestors; whatever area is
 * left is in sight.
 */
#include "ui/item_sight.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace yorvane::ItemSight {

bool inSight(const QQuickItem& item)
{
    if (!item.window() || !item.isVisible() || item.width() <= 0 || item.height() <= 0)
        return false;
    QRectF seen = item.mapRectToScene(item.boundingRect()) & QRectF(QPointF(0, 0), QSizeF(item.window()->size()));
    for (const QQuickItem* holder = item.parentItem(); holder && !seen.isEmpty(); holder = holder->parentItem()) {
        // A holder that does not clip lets its children draw outside its bounds.
        if (holder->clip())
            seen &= holder->mapRectToScene(holder->boundingRect());
    }
    return !seen.isEmpty();
}

} // namespace yorvane::ItemSight
