#include "support/accessibility_checks.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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

} // namespace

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
