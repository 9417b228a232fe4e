#include "support/visual_items.h"

#include <QQuickItem>

namespace yorvane::test {

QQuickItem* findVisual(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findVisual(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem*> findAllVisible(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> out;
    if (item->objectName() == name && item->isVisible())
        out.append(item);
    for (QQuickItem* child : item->childItems())
        out += findAllVisible(child, name);
    return out;
}

} // namespace yorvane::test
