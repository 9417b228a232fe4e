#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace yorvane::test {

// Items of a view by object name, through the visual tree: rows a Repeater or a list makes, and what a Loader
// shows, are visual children of the view, not its object children, so QObject::findChild misses them.
QQuickItem* findVisual(QQuickItem* item, const QString& name);
// The first object of that name and class in the window: among its object children, then through the visual tree
// and the object children of each item there (a Repeater's rows, a control's popup).
QObject* findInWindow(QQuickWindow& window, const QString& name, const QMetaObject& type);
template <class T> T* findInWindow(QQuickWindow& window, const QString& name)
{
    return static_cast<T*>(findInWindow(window, name, T::staticMetaObject));
}
// Every item of that name that is visible, in tree order.
QList<QQuickItem*> findAllVisible(QQuickItem* item, const QString& name);

// Every visible text item (Text, TextEdit, TextInput and what is made on them) under `item` whose text holds
// `word`, in tree order.
QList<QQuickItem*> findVisibleText(QQuickItem* item, const QString& word);
// Why `item` does not show `written` as it stands: it would read markup in it (rich, styled or guessed text),
// or its text lacks the whole of `written`. Empty when it draws the text as typed.
QString plainTextFault(const QQuickItem& item, const QString& written);
// The item's class and the object names of it and its ancestors, for a failure message.
QString describeItem(const QQuickItem& item);

// The one way a test lets a window settle after a step: what the step set going runs (bindings, queued calls,
// a short entrance), items let go are really deleted, and a frame is polished, laid out and rendered, which is
// when lists lay out their rows.
void settleWindow(QQuickWindow& window);
// Waits until the screens loaders of the window make (in slices between frames) are complete, which is when a
// screen a person chose is shown; part of settling.
void waitForLoaders(QQuickWindow& window);
// A left click at the middle of `target`, then the window settles.
void clickCentre(QQuickWindow& window, const QQuickItem& target);

} // namespace yorvane::test
