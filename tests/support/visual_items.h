#pragma once

#include <QList>
#include <QString>

class QQuickItem;

namespace yorvane::test {

// Items of a view by object name, through the visual tree: rows a Repeater or a list makes, and what a Loader
// shows, are visual children of the view, not its object children, so QObject::findChild misses them.
QQuickItem* findVisual(QQuickItem* item, const QString& name);
// Every item of that name that is visible, in tree order.
QList<QQuickItem*> findAllVisible(QQuickItem* item, const QString& name);

} // namespace yorvane::test
