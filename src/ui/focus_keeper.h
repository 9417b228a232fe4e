#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace yorvane {

// Keeps the keyboard of a window where a person can use it. Qt Quick leaves the active focus on an item that an
// ancestor hides (the field of a form just closed, a control of a tab just left), and on a loader whose item went
// with the control that had it: no one can type there, and Tab goes on from a place that is not on screen. The
// keeper moves it on the next turn, so that a handler that puts it somewhere itself has done so first, and only
// while it is still left so; a keyboard the person has elsewhere is never moved.
//
// A keyboard left on a hidden item goes, first that takes it:
// - to the control the person's last click went to, where it is still on screen and takes the keyboard (the tab
//   whose click hid the page);
// - to the nearest visible item around the hidden one that says where its keyboard belongs, by a
//   `takeKeyboard()` function (the shell gives it to the module on screen, a composer to its Add row), or that
//   tells an accessible role, as a named pane, from which Tab reaches its first control;
// - else to the first control that Tab reaches inside the nearest visible item around it.
// A keyboard left on a loader that tells no role as its item is made anew (a screen that takes the place of
// another), or from within an item that says where its keyboard goes (the shell), goes into that item, to where
// its `takeKeyboard()` puts it, else to its first control; a loader still loading hands it on once it has loaded.
// Any other item that the keyboard leaves for its loader hands it on itself (a list's row that moved).
// A keyboard that Qt took from a control turned off (a Save that has saved) up to a scope that is no control goes
// on as from a hidden item, to the nearest item around it that says where its keyboard belongs, or to the first
// control inside it; one that went to a pane or a first control for want of a holder's word goes back to the
// control if it turns on again before the person has pressed anything.
// It never goes to the window itself, nor to a hidden item: where nothing takes it, it stays.
class FocusKeeper : public QObject {
    Q_OBJECT

public:
    // The keeper of `window`, made on the first call and owned by the window.
    static FocusKeeper* keep(QQuickWindow* window);
    // Every window the application shows from now on gets its keeper.
    static void keepEveryWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusKeeper(QQuickWindow* window);

    void focusMoved();
    void checkLater();
    // What a loader's `loaded` calls, by name, as a loader's type is not ours.
    Q_SLOT void itemLoaded();
    void check();
    bool handOn(QQuickItem* lost);
    bool handIntoLoader(QQuickItem* loader);
    void giveBackWhenOn(QQuickItem* off);
    bool give(QQuickItem* target, QQuickItem* lost, Qt::FocusReason reason);
    bool offer(QQuickItem* holder, QQuickItem* lost);
    bool settled(QQuickItem* lost) const;

    QQuickWindow* window_;
    QPointer<QQuickItem> watched_;
    // The control that had the keyboard until it was turned off, while the keyboard is where Qt left it.
    QPointer<QQuickItem> turnedOff_;
    // Gives a control turned off its keyboard back as it turns on, until the person presses a key or a button.
    QMetaObject::Connection backOn_;
    // The last hand-over went where a holder's `takeKeyboard()` put it.
    bool placedByHolder_ = false;
    QMetaObject::Connection shown_;
    QMetaObject::Connection loaded_;
    // The item of the loader that has the keyboard, as the keyboard came to it, and whether it loaded anew since.
    QPointer<QQuickItem> heldItem_;
    bool reloaded_ = false;
    // The control the last click was released on, until the next press or key.
    QPointer<QQuickItem> clicked_;
    bool keyLast_ = false;
    bool checkQueued_ = false;
    bool moving_ = false;
};

} // namespace yorvane
