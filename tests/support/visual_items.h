#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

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
// Settles the window frame by frame until it is still, which is when what it shows can be measured: no popup in
// its enter or exit transition, no drawer part way, no animation or transition running (but those that loop for
// ever), `busy` false (work the screen waits for, such as its data), and every visible text and control where it
// was, as large, as opaque and as wide in its text as the frame before. A screen that does not come to rest
// within `timeoutMs` is measured as it is, and what still moved is said on stderr; the result says whether it
// rested.
bool settleUntilStill(QQuickWindow& window, const std::function<bool()>& busy = {}, int timeoutMs = 4000);
// What keeps the window from being still, empty when nothing does: the first item found moving (a popup part
// way through its transition, a running animation), for settleUntilStill's note.
QString whatMoves(QQuickWindow& window);
// Waits until the screens loaders of the window make (in slices between frames) are complete, which is when a
// screen a person chose is shown; part of settling.
void waitForLoaders(QQuickWindow& window);
// A left click at the middle of `target`, then the window settles.
void clickCentre(QQuickWindow& window, const QQuickItem& target);

} // namespace yorvane::test
