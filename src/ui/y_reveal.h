#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Brings an item into the view of the nearest list or page that scrolls it, moving it no more than needed: an
// answer or a list of suggestions that came below the fold is then seen without the person scrolling.
class YReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Scrolls the nearest scrolling view above `target` so that all of it shows, `margin` from the view's edge.
    Q_INVOKABLE static void inView(QQuickItem* target, qreal margin = 12);
    // The same on the next turn of the event loop, once the layouts have placed `target` with what it shows.
    Q_INVOKABLE static void inViewSoon(QQuickItem* target, qreal margin = 12);
};

} // namespace yorvane
