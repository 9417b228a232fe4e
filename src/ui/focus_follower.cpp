/*
 * Scrolls flickables so that the item with the keyboard shows. Each change of the window's active
 * focus item runs reveal, which climbs from that item towards the scope and has scrollAlong move
 * the visible flickables it meets, first vertically, then horizontally. itemChange and follow keep
 * one connection, to the window the follower is in now. Flickables are driven through property
 * names, as Qt has no public C++ type for them.
 */
#include "ui/focus_follower.h"

#include <QQuickWindow>

#include <algorithm>

namespace yorvane {

namespace {

// Room left around the item: its focus ring is drawn a few pixels outside it.
constexpr qreal kMargin = 12;

struct Axis {
    const char* position;
    const char* origin;
    const char* contentSize;
};
constexpr Axis kVertical{"contentY", "originY", "contentHeight"};
constexpr Axis kHorizontal{"contentX", "originX", "contentWidth"};

void scrollAlong(QQuickItem* flickable, const Axis& axis, qreal extent, qreal from, qreal to, qreal margin)
{
    const qreal contentSize = flickable->property(axis.contentSize).toReal();
    if (extent <= 0 || contentSize <= extent)
        return;
    const qreal position = flickable->property(axis.position).toReal();
    const qreal end = position + extent;
    if (from >= position && to <= end)
        return;
    if (to - from > extent && from < end && to > position)
        return;
    // The edge out of view is brought in with its margin: at position 0 and extent 100, an item
    // from 150 to 180 with margin 12 gives 180 - 100 + 12 = 92.
    qreal target = from < position ? from - margin : to - extent + margin;
    // Without room for both margins the spare is split: an item of 90 in 100 gets 5 on each side,
    // and one larger than the view is shown from its start.
    if (to - from + 2 * margin > extent)
        target = from - std::max<qreal>(0, (extent - (to - from)) / 2);
    const qreal origin = flickable->property(axis.origin).toReal();
    // Content may start at an origin other than 0. The early return for content that fits keeps
    // these bounds in order, as std::clamp needs.
    target = std::clamp(target, origin, origin + contentSize - extent);
    if (qAbs(target - position) >= 0.5)
        flickable->setProperty(axis.position, target);
}

} // namespace

FocusFollower::FocusFollower(QQuickItem* parent) : QQuickItem(parent) {}

void FocusFollower::reveal(QQuickItem* item, const QQuickItem* scope, qreal margin)
{
    if (!item || !scope || !scope->isAncestorOf(item))
        return;
    // Placed in a flickable, it lands in the flickable's content: the flickable itself is served too.
    const QQuickItem* stop = scope;
    if (QQuickItem* around = scope->parentItem();
        around && around->inherits("QQuickFlickable") && around->property("contentItem").value<QQuickItem*>() == scope)
        stop = around->parentItem();
    for (QQuickItem* holder = item->parentItem(); holder && holder != stop; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable") || !holder->isVisible())
            continue;
        auto* content = holder->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        // Where the item stands in the content, read again at each level: an inner flickable's scroll moved it.
        const QRectF place = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        scrollAlong(holder, kVertical, holder->height(), place.top(), place.bottom(), margin);
        scrollAlong(holder, kHorizontal, holder->width(), place.left(), place.right(), margin);
    }
}

void FocusFollower::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        follow(value.window);
}

void FocusFollower::follow(QQuickWindow* window)
{
    if (window == window_)
        return;
    disconnect(moved_);
    window_ = window;
    if (window)
        moved_ = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                         [this] { reveal(window_ ? window_->activeFocusItem() : nullptr, parentItem(), kMargin); });
}

} // namespace yorvane
