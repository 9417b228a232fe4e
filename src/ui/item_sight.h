#pragma once

class QQuickItem;

namespace yorvane::ItemSight {

// Whether any part of the item is on screen now: shown, of some size, inside its window and inside every
// clipping view that holds it. Costly work for an item (drawing a file's picture) goes first to those in sight.
bool inSight(const QQuickItem& item);

} // namespace yorvane::ItemSight
