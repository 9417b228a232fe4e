#pragma once

// The main window as a person without a mouse drives it: keys sent to the window with the frames settled after
// each, the controls of a region in the order Tab should take them, and whether the focused one shows its ring.
#include "app/demo_window_fixture.h"
#include "support/accessibility_checks.h"
#include "support/layout_checks.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace yorvane::test {

class KeyboardWindowTest : public DemoWindowTest {
public:
    void settle()
    {
        QTest::qWait(30);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQuickItem* focused() { return window()->activeFocusItem(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), key, modifiers);
        settle();
    }

    // The controls of a region a person acts on, in the order they are laid out in the item tree.
    static void interactive(QQuickItem* item, QList<QQuickItem*>& found)
    {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item); node && isInteractive(node)) {
            found.append(item);
            return;
        }
        for (QQuickItem* child : item->childItems())
            interactive(child, found);
    }

    // Every control of a region, those inside another control too (a row's check button), in tree order:
    // the order Tab takes. A control reached by the arrows from a field is not on Tab's way.
    static void everyControl(QQuickItem* item, QList<QQuickItem*>& found)
    {
        if (!item->isVisible() || !item->isEnabled() || item->property("arrowKeyTarget").toBool())
            return;
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item); node && isInteractive(node))
            found.append(item);
        for (QQuickItem* child : item->childItems())
            everyControl(child, found);
    }

    // A row a list that reuses its rows has let go: it waits in the list's pool, hidden from view but still
    // visible to the item tree, with the entry it showed last. Only the rows the list lays out count.
    static bool pooled(QQuickItem* item) { return pooledRow(item); }

    // The visible items of that object name, in tree order.
    QList<QQuickItem*> shown(const QString& name)
    {
        QList<QQuickItem*> found;
        QList<QQuickItem*> pending{window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible() || pooled(item))
                continue;
            if (item->objectName() == name)
                found.append(item);
            pending = item->childItems() + pending;
        }
        return found;
    }

    // Opens the projects module and a project of the list as a person with the keyboard does.
    void openProject(const QString& projectName)
    {
        ASSERT_NO_FATAL_FAILURE(chooseModule(QStringLiteral("projects")));
        settle();
        enableAccessibility();
        QList<QQuickItem*> rows;
        everyControl(find(QStringLiteral("listPane")), rows);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](QQuickItem* item) {
            return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name).contains(projectName);
        });
        ASSERT_NE(row, rows.end());
        (*row)->forceActiveFocus(Qt::TabFocusReason);
        settle();
        key(Qt::Key_Return);
    }

    // Whether a person sees where the keyboard is: the control's own ring shows, or it is a text field (its
    // caret shows), or a stock control whose style draws its focus.
    static bool showsFocus(QQuickItem* control) { return showsFocusRing(control); }

    // The control that holds the keyboard: the focused item or the nearest of its parents that is one.
    static QQuickItem* owner(QQuickItem* item, const QList<QQuickItem*>& controls)
    {
        for (; item; item = item->parentItem()) {
            if (controls.contains(item))
                return item;
        }
        return nullptr;
    }

    static QString label(QQuickItem* item)
    {
        if (!item)
            return QStringLiteral("<outside>");
        return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
    }

    // The entry of an open menu that shows this text.
    QQuickItem* menuEntry(const QString& text)
    {
        QList<QQuickItem*> pending{window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickMenuItem") && item->property("text").toString() == text)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }

    // The entry of an open menu the keyboard marks.
    QQuickItem* highlightedEntry()
    {
        QList<QQuickItem*> pending{window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickMenuItem") && item->property("highlighted").toBool())
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }

    // Where Tab went, started on the first of `controls` and pressed once for each of the others: the control
    // that held the keyboard each time, the order expected, and the controls that showed no focus ring.
    struct TabWalk {
        QStringList reached;
        QStringList expected;
        QStringList unringed;
    };
    TabWalk tabThrough(const QList<QQuickItem*>& controls)
    {
        TabWalk walk;
        if (controls.isEmpty())
            return walk;
        controls.first()->forceActiveFocus(Qt::TabFocusReason);
        settle();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Tab);
            QQuickItem* control = owner(focused(), controls);
            walk.reached.append(label(control));
            if (control && !showsFocus(control))
                walk.unringed.append(label(control));
            walk.expected.append(label(controls[i]));
        }
        return walk;
    }
};

} // namespace yorvane::test
