#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Keeps the control that has the keyboard in sight: when the focus moves to an item inside scrolling
// content (a page, a card's list, a strip of chips), each flickable around it, innermost first, scrolls just
// far enough to show it with its focus ring. Without it, Tab walks on through controls below the fold with
// nothing on screen showing where it is. An item already shown, or taller than the view and partly shown,
// moves nothing. It serves the item it is placed in (a flickable, when placed in one's content): the
// flickables inside that item, for the focus inside it.
class FocusFollower : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FocusFollower(QQuickItem* parent = nullptr);

    // Scrolls the flickables holding `item` inside `scope` so that it shows; `margin` is kept around it where
    // there is room.
    static void reveal(QQuickItem* item, const QQuickItem* scope, qreal margin);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow(QQuickWindow* window);

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection moved_;
};

} // namespace yorvane
