#include "support/accessibility_checks.h"

#include "support/layout_checks.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <functional>

namespace yorvane::test {
namespace {

QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    if (!object)
        return QStringLiteral("<no object>");
    const QString name = object->objectName().isEmpty() ? QStringLiteral("<unnamed>") : object->objectName();
    // The file that declares it, which is where a name goes.
    const QQmlContext* context = qmlContext(object);
    const QString file = context ? context->baseUrl().fileName() : QString();
    return QStringLiteral("%1 (%2%3)").arg(name, QString::fromLatin1(object->metaObject()->className()),
                                          file.isEmpty() ? QString() : QStringLiteral(" in ") + file);
}

// The path of object names from the walk's start, which says where a nameless control sits.
QString pathOf(const QStringList& trail, QAccessibleInterface* node)
{
    QStringList named;
    for (const QString& step : trail) {
        if (!step.isEmpty())
            named.append(step);
    }
    named.append(describe(node));
    return named.join(QStringLiteral(" > "));
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("check box");
    case QAccessible::RadioButton: return QStringLiteral("radio button");
    case QAccessible::ComboBox: return QStringLiteral("combo box");
    case QAccessible::PageTab: return QStringLiteral("tab");
    case QAccessible::MenuItem: return QStringLiteral("menu item");
    case QAccessible::Link: return QStringLiteral("link");
    case QAccessible::EditableText: return QStringLiteral("text field");
    case QAccessible::ListItem: return QStringLiteral("list item");
    default: return QStringLiteral("control 0x%1").arg(int(role), 0, 16);
    }
}

bool hasPressAction(QAccessibleInterface* node)
{
    QAccessibleActionInterface* actions = node->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// The name a screen reader hears. A button's text becomes its name once a bridge on the accessibility bus is
// on; the offscreen platform has none, so the text stands in for it here.
QString nameOf(QAccessibleInterface* node)
{
    const QString name = node->text(QAccessible::Name).trimmed();
    if (!name.isEmpty() || !node->object())
        return name;
    if (node->object()->inherits("QQuickAbstractButton"))
        return node->object()->property("text").toString().trimmed();
    // Qt Quick writes a password field's shown (masked) text over its name; what a screen reader hears of it
    // is its placeholder, which Qt hands on as the description.
    if (node->state().passwordEdit)
        return node->text(QAccessible::Description).trimmed();
    return name;
}

// Whether Tab can land on the control: it takes focus by Tab itself, or a parent that does hands the keys
// on to it (a field that moves through its suggestions with the arrows).
bool reachableByKeyboard(QAccessibleInterface* node)
{
    if (node->role() == QAccessible::MenuItem)
        return true;
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (!item || !item->isEnabled() || node->state().disabled)
        return true;
    for (const QQuickItem* step = item; step; step = step->parentItem()) {
        if (step->property("arrowKeyTarget").toBool())
            return true;
    }
    return item->activeFocusOnTab();
}

struct Check {
    bool names = false;
    bool keyboard = false;
};

void walk(QAccessibleInterface* node, QStringList& trail, QStringList& faults, int depth, const Check& check)
{
    if (!node || !node->isValid() || depth > 200)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible || state.offscreen)
        return;
    if (isInteractive(node)) {
        if (check.names && nameOf(node).isEmpty())
            faults.append(QStringLiteral("nameless %1: %2").arg(roleName(node->role()), pathOf(trail, node)));
        if (check.keyboard && !reachableByKeyboard(node))
            faults.append(QStringLiteral("%1 out of Tab's reach: %2").arg(roleName(node->role()), pathOf(trail, node)));
    }
    trail.append(node->object() ? node->object()->objectName() : QString());
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), trail, faults, depth + 1, check);
    trail.removeLast();
}

// Whether a QML handler or a connection listens to a signal of the object (`onClicked`).
struct SignalPeek : QObject {
    static bool connected(const QObject* object, const char* signature)
    {
        const int index = object->metaObject()->indexOfSignal(signature);
        return index >= 0
               && static_cast<const SignalPeek*>(object)->isSignalConnected(object->metaObject()->method(index));
    }
};

bool shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0; }

// A mouse area that acts on a click: it takes the left button and something listens to its click, press or
// release. One that follows a drag (a splitter's handle) or only sets the cursor or the hover does not.
bool actsOnClick(const QQuickItem* area)
{
    if (!(area->property("acceptedButtons").toInt() & Qt::LeftButton) || area->width() <= 0 || area->height() <= 0)
        return false;
    const QObject* drag = area->property("drag").value<QObject*>();
    if ((drag && drag->property("target").value<QObject*>()) || SignalPeek::connected(area, "positionChanged(QQuickMouseEvent*)"))
        return false;
    for (const char* signal : {"clicked(QQuickMouseEvent*)", "pressed(QQuickMouseEvent*)", "released(QQuickMouseEvent*)",
                               "doubleClicked(QQuickMouseEvent*)", "pressAndHold(QQuickMouseEvent*)"}) {
        if (SignalPeek::connected(area, signal))
            return true;
    }
    return false;
}

bool actsOnTap(const QObject* handler)
{
    if (!handler->property("enabled").toBool())
        return false;
    for (const char* signal : {"tapped(QEventPoint,Qt::MouseButton)", "singleTapped(QEventPoint,Qt::MouseButton)",
                               "doubleTapped(QEventPoint,Qt::MouseButton)", "longPressed()"}) {
        if (SignalPeek::connected(handler, signal))
            return true;
    }
    return false;
}

QString fileOf(const QObject* object)
{
    const QQmlContext* context = qmlContext(object);
    return context ? context->baseUrl().fileName() : QString();
}

QString itemLabel(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    const QString file = fileOf(item);
    return QStringLiteral("%1 (%2%3)")
        .arg(names.join(u'/'), QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0),
             file.isEmpty() ? QString() : QStringLiteral(" in ") + file);
}

// Whether the place sits in a control the keyboard takes, or is marked as a second way to one.
bool keyboardHasAWay(QQuickItem* place)
{
    for (QQuickItem* at = place; at; at = at->parentItem()) {
        if (at->property("secondWayToControl").toBool() || at->property("arrowKeyTarget").toBool())
            return true;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(at);
        if (node && isInteractive(node))
            return at->activeFocusOnTab() && !nameOf(node).isEmpty();
    }
    return false;
}

// The controls Tab should take, in tree order: every visible, enabled control but menu entries (the arrows
// move through a menu) and those the arrows reach from a field.
void tabStops(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (!shown(item) || !item->isEnabled() || item->property("arrowKeyTarget").toBool() || pooledRow(item))
        return;
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
        node && isInteractive(node) && node->role() != QAccessible::MenuItem && item->width() > 0 && item->height() > 0)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        tabStops(child, found);
}

QQuickItem* ownerOf(QQuickItem* item, const QList<QQuickItem*>& controls)
{
    for (; item; item = item->parentItem()) {
        if (controls.contains(item))
            return item;
    }
    return nullptr;
}

// The topmost open popup's item, which keeps the keyboard while it is open; null when none is open.
QQuickItem* topPopup(QQuickWindow* window)
{
    QQuickItem* top = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!shown(item))
            return;
        if (item->inherits("QQuickPopupItem")) {
            top = item;
            return;
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window->contentItem());
    return top;
}

} // namespace

QStringList clicksOutOfKeyboardReach(QQuickWindow* window)
{
    enableAccessibility();
    QStringList faults;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!shown(item) || !item->isEnabled() || pooledRow(item))
            return;
        QQuickItem* place = nullptr;
        if (item->inherits("QQuickMouseArea") && item->property("enabled").toBool() && actsOnClick(item))
            place = item;
        for (const QObject* child : item->children()) {
            if (child->inherits("QQuickTapHandler") && actsOnTap(child))
                place = item;
        }
        if (place && item->width() > 0 && item->height() > 0 && !keyboardHasAWay(place))
            faults.append(QStringLiteral("click out of the keyboard's reach: %1").arg(itemLabel(place)));
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window->contentItem());
    faults.removeDuplicates();
    return faults;
}

bool showsFocusRing(QQuickItem* control)
{
    if (control->inherits("QQuickTextInput") || control->inherits("QQuickTextEdit"))
        return true;
    const QString type = QString::fromLatin1(control->metaObject()->className());
    if (control->inherits("QQuickControl") && type.startsWith(u"QQuick") && !type.contains(u"_QML")
        && !type.contains(u"AbstractButton"))
        return true;
    // A control of the style itself ("Button" made on QQuickButton), which draws its focus.
    const QMetaObject* base = control->metaObject()->superClass();
    if (control->inherits("QQuickControl") && type.contains(u"_QML") && base
        && QByteArrayView(base->className()) == "QQuick" + type.section(u'_', 0, 0).toLatin1())
        return true;
    QList<QQuickItem*> pending{control};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == u"focusRing" && item->isVisible())
            return true;
        pending.append(item->childItems());
    }
    return false;
}

QStringList tabRoundFaults(QQuickWindow* window)
{
    enableAccessibility();
    QStringList faults;
    QQuickItem* popup = topPopup(window);
    if (popup && popup->inherits("QQuickMenu"))
        return faults;
    QList<QQuickItem*> controls;
    tabStops(popup ? popup : window->contentItem(), controls);
    const auto first = std::find_if(controls.cbegin(), controls.cend(), [](QQuickItem* c) { return c->activeFocusOnTab(); });
    if (first == controls.cend())
        return faults;
    QQuickItem* before = window->activeFocusItem();
    QQuickItem* start = *first;
    start->forceActiveFocus(Qt::TabFocusReason);
    QList<QQuickItem*> reached;
    QSet<QQuickItem*> stops;
    for (qsizetype press = 0; press <= 2 * controls.size() + 4; ++press) {
        QQuickItem* focus = window->activeFocusItem();
        if (press > 0 && (!focus || stops.contains(focus)))
            break;
        stops.insert(focus);
        QQuickItem* control = ownerOf(focus, controls);
        // Controls that show while the keyboard is in their row (a row's actions) join the round as they appear.
        if (!control && focus) {
            QList<QQuickItem*> now;
            tabStops(popup ? popup : window->contentItem(), now);
            for (QQuickItem* appeared : std::as_const(now))
                if (!controls.contains(appeared))
                    controls.append(appeared);
            control = ownerOf(focus, controls);
        }
        if (!control)
            faults.append(QStringLiteral("Tab stops on what is no control: %1").arg(itemLabel(focus)));
        else if (reached.contains(control) && reached.last() != control)
            faults.append(QStringLiteral("Tab reaches twice in one round: %1").arg(itemLabel(control)));
        else if (!reached.contains(control)) {
            reached.append(control);
            if (!showsFocusRing(control))
                faults.append(QStringLiteral("no focus ring: %1").arg(itemLabel(control)));
        }
        // A text area keeps Tab for itself (it writes a tab): the keyboard leaves it as its own key binding does.
        if (focus && focus->inherits("QQuickTextEdit"))
            focus->nextItemInFocusChain(true)->forceActiveFocus(Qt::TabFocusReason);
        else
            QTest::keyClick(window, Qt::Key_Tab);
    }
    for (QQuickItem* control : controls) {
        if (!reached.contains(control) && control->isVisible())
            faults.append(QStringLiteral("Tab never reaches: %1").arg(itemLabel(control)));
    }
    if (before)
        before->forceActiveFocus(Qt::OtherFocusReason);
    faults.removeDuplicates();
    return faults;
}

// A control hands its role and name to the tree when accessibility turns on, and the offscreen platform has no
// bridge that would keep it on for controls made later: each call turns it on again for every control there is.
void enableAccessibility() { QAccessible::setActive(true); }

bool isInteractive(QAccessibleInterface* node)
{
    switch (node->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    case QAccessible::ListItem:
        return hasPressAction(node);
    default:
        return false;
    }
}

QStringList accessibilityFaults(QQuickWindow* window)
{
    enableAccessibility();
    QStringList faults;
    QStringList trail;
    walk(QAccessible::queryAccessibleInterface(window), trail, faults, 0, Check{.names = true});
    return faults;
}

QStringList accessibilityFaults(QQuickItem* root)
{
    enableAccessibility();
    QStringList faults;
    QStringList trail;
    walk(QAccessible::queryAccessibleInterface(root), trail, faults, 0, Check{.names = true});
    return faults;
}

QStringList windowFaults(QQuickWindow* window)
{
    enableAccessibility();
    QStringList faults;
    QStringList trail;
    walk(QAccessible::queryAccessibleInterface(window), trail, faults, 0, Check{.names = true, .keyboard = true});
    return faults;
}

} // namespace yorvane::test
