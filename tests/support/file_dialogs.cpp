#include "support/file_dialogs.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <functional>

namespace yorvane::test::file_dialogs {
namespace {

bool isDialog(const QObject* object)
{
    return QByteArrayView(object->metaObject()->className()).startsWith("YFileDialog_QMLTYPE");
}

// Calls `visit` on every object at or below `root` once: QObject children, child items, and the content of
// popups (whose items have no QObject parent of theirs while closed).
void walk(QObject* root, const std::function<void(QObject*)>& visit)
{
    QSet<QObject*> seen;
    std::function<void(QObject*)> step = [&](QObject* object) {
        if (!object || seen.contains(object))
            return;
        seen.insert(object);
        visit(object);
        for (QObject* child : object->children())
            step(child);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                step(child);
        }
        if (object->inherits("QQuickPopup")) {
            auto* content = object->property("contentItem").value<QQuickItem*>();
            step(content);
            if (content)
                step(content->parentItem());
        }
    };
    step(root);
}

QQuickItem* sceneRoot(QQuickWindow* window)
{
    QQuickItem* content = window->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

// The visible item of that object name in the window, the dialog implementations in its overlay included.
QQuickItem* shownItem(QQuickWindow* window, const QString& name)
{
    QQuickItem* found = nullptr;
    walk(sceneRoot(window), [&](QObject* object) {
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!found && item && item->objectName() == name && item->isVisible())
            found = item;
    });
    return found;
}

void click(QQuickWindow* window, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
}

} // namespace

QList<QObject*> declaredIn(QObject* root)
{
    QList<QObject*> out;
    walk(root, [&](QObject* object) {
        if (isDialog(object))
            out.append(object);
    });
    return out;
}

QQuickItem* shownList(QQuickWindow* window)
{
    return shownItem(window, QStringLiteral("fileDialogList"));
}

bool typeFileNameAndAccept(QQuickWindow* window, const QString& fileName)
{
    QQuickItem* field = shownItem(window, QStringLiteral("fileDialogNameField"));
    QQuickItem* accept = shownItem(window, QStringLiteral("fileDialogAccept"));
    if (!field || !accept)
        return false;
    // Keys go to the window a person works in.
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // The save dialog gives its name field the focus as it opens.
    if (!QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 2000))
        return false;
    QMetaObject::invokeMethod(field, "selectAll");
    for (const QChar c : fileName)
        QTest::keyClick(window, c.toLatin1());
    if (!accept->isEnabled())
        return false;
    click(window, accept);
    return true;
}

} // namespace yorvane::test::file_dialogs
