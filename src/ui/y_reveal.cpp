/*
 * Scrolls the nearest scrollable ancestor of an item just far enough to show the item with a
 * margin, at once or from the event loop.
 */
#include "ui/y_reveal.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace yorvane {

namespace {

// The nearest view above `item` that scrolls, with more content than room.
QQuickItem* scrollingView(QQuickItem* item)
{
    for (QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable")
            && above->property("contentHeight").toReal() > above->height())
            return above;
    }
    return nullptr;
}

} // namespace

void YReveal::inView(QQuickItem* target, qreal margin)
{
    QQuickItem* view = scrollingView(target);
    // A null target yields no view, so it is never dereferenced.
    if (!view || !target->isVisible())
        return;
    auto* content = view->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
    const qreal bottom = top + target->height();
    qreal y = view->property("contentY").toReal();
    // With height 100, contentY 0, margin 10 and a bottom at 180, y becomes 90.
    if (bottom + margin > y + view->height())
        y = bottom + margin - view->height();
    // Tested last, so the top wins when the target is taller than the view.
    if (top - margin < y)
        y = top - margin;
    const qreal origin = view->property("originY").toReal();
    const qreal last = origin + view->property("contentHeight").toReal() - view->height();
    // The inner max keeps the bounds ordered, as std::clamp requires.
    view->setProperty("contentY", std::clamp(y, origin, std::max(origin, last)));
}

void YReveal::inViewSoon(QQuickItem* target, qreal margin)
{
    QTimer::singleShot(0, target, [target = QPointer<QQuickItem>(target), margin] {
        if (target)
            inView(target, margin);
    });
}

} // namespace yorvane
