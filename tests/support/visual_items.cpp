#include "support/visual_items.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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

void settleWindow(QQuickWindow& window)
{
    QCoreApplication::processEvents();
    QTest::qWait(30);
    window.grabWindow();
    QCoreApplication::processEvents();
}

void clickCentre(QQuickWindow& window, const QQuickItem& target)
{
    const QPointF centre = target.mapToScene(QPointF(target.width() / 2, target.height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    settleWindow(window);
}

} // namespace yorvane::test
