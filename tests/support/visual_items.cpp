#include "support/visual_items.h"

#include <algorithm>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace yorvane::test {

namespace {

QObject* findInItems(QQuickItem* item, const QString& name, const QMetaObject& type)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name && type.cast(child))
            return child;
        if (QObject* found = findInItems(child, name, type))
            return found;
        const QList<QObject*> named = child->findChildren<QObject*>(name);
        for (QObject* object : named) {
            if (type.cast(object))
                return object;
        }
    }
    return nullptr;
}

// Whether a loader under `item` is still compiling or making its item.
bool loading(const QQuickItem* item)
{
    // Loader.Loading
    constexpr int kLoading = 2;
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == kLoading)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return loading(child); });
}

} // namespace

QObject* findInWindow(QQuickWindow& window, const QString& name, const QMetaObject& type)
{
    const QList<QObject*> named = window.findChildren<QObject*>(name);
    for (QObject* object : named) {
        if (type.cast(object))
            return object;
    }
    return findInItems(window.contentItem(), name, type);
}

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

QList<QQuickItem*> findVisibleText(QQuickItem* item, const QString& word)
{
    QList<QQuickItem*> out;
    if (!item->isVisible() || item->opacity() == 0)
        return out;
    if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        && item->property("text").toString().contains(word))
        out.append(item);
    for (QQuickItem* child : item->childItems())
        out += findVisibleText(child, word);
    return out;
}

QString plainTextFault(const QQuickItem& item, const QString& written)
{
    // A TextInput has no format: it never reads markup.
    const QVariant format = item.property("textFormat");
    if (format.isValid() && format.toInt() != Qt::PlainText)
        return QStringLiteral("%1 reads markup (text format %2)").arg(describeItem(item)).arg(format.toInt());
    const QString text = item.property("text").toString();
    if (!text.contains(written))
        return QStringLiteral("%1 shows \"%2\", not the text as typed").arg(describeItem(item), text);
    return {};
}

QString describeItem(const QQuickItem& item)
{
    QStringList names;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    return QString::fromLatin1(item.metaObject()->className()) + QStringLiteral(" in ") + names.join(u'/');
}

void waitForLoaders(QQuickWindow& window)
{
    const QQmlEngine* engine = qmlEngine(&window);
    const QQmlIncubationController* incubation = engine ? engine->incubationController() : nullptr;
    // A loader that never finishes is the test's fault to find: what it waits for then fails.
    (void)QTest::qWaitFor(
        [&] {
            return (!incubation || incubation->incubatingObjectCount() == 0) && !loading(window.contentItem());
        },
        10000);
}

void settleWindow(QQuickWindow& window)
{
    // Twice: what the first frame lays out (a list's rows, a loader's item) may queue work and deletes of its own.
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(round == 0 ? 30 : 5);
        // An item a view let go is deleted later; until it is, a layout may still reach it, and that fault is
        // only seen once it is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        waitForLoaders(window);
        // Polish, layout, sync and render, as a shown window does before every frame.
        window.grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void clickCentre(QQuickWindow& window, const QQuickItem& target)
{
    const QPointF centre = target.mapToScene(QPointF(target.width() / 2, target.height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    settleWindow(window);
}

} // namespace yorvane::test
