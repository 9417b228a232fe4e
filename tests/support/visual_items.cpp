#include "support/visual_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlProperty>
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

// Where each visible text and control lies and what it reads: two frames with the same picture of the window
// are the sign that no layout, binding or Behavior is still moving it.
struct Seen {
    const QQuickItem* item;
    QRectF rect;
    double opacity;
    double textWidth;
    bool operator==(const Seen&) const = default;
};

// What the rules measure of an item, by its class: whether it is a text or a control, and the index of its
// contentWidth (-1 when it has none). Looked up once a class, as a window holds thousands of items.
struct Measured {
    bool measured;
    int contentWidth;
};

Measured measuredOf(const QQuickItem* item)
{
    static QHash<const QMetaObject*, Measured> known;
    const QMetaObject* type = item->metaObject();
    auto it = known.constFind(type);
    if (it == known.cend()) {
        const bool measured = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                              || item->inherits("QQuickTextEdit") || item->inherits("QQuickControl")
                              || item->inherits("QQuickMouseArea");
        it = known.insert(type, {measured, type->indexOfProperty("contentWidth")});
    }
    return *it;
}

void picture(const QQuickItem* item, QList<Seen>& out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const Measured kind = measuredOf(item);
    if (kind.measured) {
        // Rounded to a quarter pixel: a layout that has rested gives the very same numbers again.
        const auto round = [](double value) { return std::round(value * 4) / 4; };
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const double contentWidth =
            kind.contentWidth < 0 ? 0 : item->metaObject()->property(kind.contentWidth).read(item).toDouble();
        out.append({item, QRectF(round(rect.x()), round(rect.y()), round(rect.width()), round(rect.height())),
                    std::round(item->opacity() * 100) / 100, round(contentWidth)});
    }
    for (const QQuickItem* child : item->childItems())
        picture(child, out);
}

// Animation.Infinite
constexpr int kLoopsForEver = -1;
// A frame at sixty a second.
constexpr int kFrameMs = 16;

bool behindItsTarget(const QObject* behavior)
{
    const QVariant target = behavior->property("targetValue");
    const QQmlProperty animated = behavior->property("targetProperty").value<QQmlProperty>();
    if (!target.isValid() || !animated.isValid())
        return false;
    const QVariant now = animated.read();
    bool numbers = false;
    const double to = target.toDouble(&numbers);
    if (numbers) {
        bool number = false;
        const double at = now.toDouble(&number);
        return number && std::abs(at - to) > 0.01;
    }
    return now != target;
}

QString movingIn(const QQuickItem* item)
{
    // A scroll bar fades in and out for a while after each scroll; that moves nothing the rules measure, which
    // ask only whether it stands beside its view.
    if (!item->isVisible() || item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator"))
        return {};
    for (const QObject* child : item->children()) {
        const char* kind = child->metaObject()->className();
        // A popup in its enter or exit transition is shown but not yet (or no longer) open; a drawer also tells
        // how far it is out.
        if (child->inherits("QQuickPopup") && child->property("visible").toBool()) {
            const bool open = child->property("opened").toBool();
            const QVariant position = child->property("position");
            if (!open || (position.isValid() && position.toDouble() > 0 && position.toDouble() < 1))
                return QStringLiteral("%1 %2 opening or closing").arg(QString::fromLatin1(kind), child->objectName());
        }
        // A Behavior animates its property without a running animation to say so: it moves until the property
        // holds the value it was given.
        if (child->inherits("QQuickBehavior") && child->property("enabled").toBool() && behindItsTarget(child))
            return QStringLiteral("Behavior on %1 in %2")
                .arg(child->property("targetProperty").value<QQmlProperty>().name(), describeItem(*item));
        if ((child->inherits("QQuickAbstractAnimation") && child->property("running").toBool()
             && child->property("loops").toInt() != kLoopsForEver)
            || (child->inherits("QQuickTransition") && child->property("running").toBool()))
            return QStringLiteral("%1 running in %2").arg(QString::fromLatin1(kind), describeItem(*item));
    }
    for (const QQuickItem* child : item->childItems()) {
        const QString found = movingIn(child);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString whatMoves(QQuickWindow& window) { return movingIn(window.contentItem()); }

bool settleUntilStill(QQuickWindow& window, const std::function<bool()>& busy, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QList<Seen> before;
    picture(window.contentItem(), before);
    for (;;) {
        // One frame's time: what still moves asks for a frame of its own and shows in it; a window at rest
        // draws nothing and costs nothing more.
        QTest::qWait(kFrameMs);
        QList<Seen> now;
        picture(window.contentItem(), now);
        const QString moving = whatMoves(window);
        const bool waiting = busy && busy();
        if (moving.isEmpty() && !waiting && now == before)
            return true;
        if (deadline.hasExpired()) {
            QString moved = QStringLiteral("a text or control went away");
            for (qsizetype i = 0; i < now.size(); ++i) {
                if (i >= before.size() || !(now[i] == before[i])) {
                    moved = describeItem(*now[i].item) + QStringLiteral(" moved");
                    break;
                }
            }
            std::fprintf(stderr, "the window did not come to rest: %s\n",
                         qPrintable(!moving.isEmpty() ? moving
                                    : waiting        ? QStringLiteral("the work the screen waits for")
                                                     : moved));
            return false;
        }
        // What changed may have made loaders and deletes of its own: settled as after a step.
        if (moving.isEmpty() && now != before) {
            settleWindow(window);
            now.clear();
            picture(window.contentItem(), now);
        }
        before = std::move(now);
    }
}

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
