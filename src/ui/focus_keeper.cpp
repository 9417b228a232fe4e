#include "ui/focus_keeper.h"

#include "ui/keyboard_targets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPointerEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace yorvane {

namespace {

using keyboard_targets::onNoControl;
using keyboard_targets::takesKeyboard;

// Loader.Loading: its item is on the way.
constexpr int kLoaderLoading = 2;

bool tellsRole(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    const QAccessible::Role role = node ? node->role() : QAccessible::NoRole;
    return role != QAccessible::NoRole && role != QAccessible::Client;
}

// A loader holds the keyboard itself only when the item that had it went, or when a handler gave it the loader
// meaning what it loaded; it draws nothing and tells nothing a person can use.
bool namelessLoader(QQuickItem* item) { return item->inherits("QQuickLoader") && !tellsRole(item); }

bool saysWhereItsKeyboardGoes(const QQuickItem* item)
{
    return item && item->metaObject()->indexOfMethod("takeKeyboard()") >= 0;
}

// The control a pointer event's point went to: the item that grabbed it, or the item of the handler that did,
// up to the first item that takes the keyboard.
QQuickItem* controlOf(QPointerEvent& event)
{
    if (event.pointCount() == 0)
        return nullptr;
    const QEventPoint& point = event.point(0);
    QObject* grabber = event.exclusiveGrabber(point);
    if (!grabber) {
        for (const QPointer<QObject>& passive : event.passiveGrabbers(point)) {
            if (passive) {
                grabber = passive;
                break;
            }
        }
    }
    auto* item = qobject_cast<QQuickItem*>(grabber);
    if (!item && grabber)
        item = qobject_cast<QQuickItem*>(grabber->parent());
    while (item && !takesKeyboard(item))
        item = item->parentItem();
    return item;
}

// Gives every window the application shows its keeper.
class EveryWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<QQuickWindow*>(watched))
                FocusKeeper::keep(window);
        }
        return false;
    }
};

} // namespace

FocusKeeper* FocusKeeper::keep(QQuickWindow* window)
{
    if (!window)
        return nullptr;
    if (auto* kept = window->findChild<FocusKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        return kept;
    return new FocusKeeper(window);
}

void FocusKeeper::keepEveryWindow()
{
    // One watch for the application: it goes with it.
    static QPointer<EveryWindow> watch;
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication*>(application) || watch)
        return;
    watch = new EveryWindow(application);
    application->installEventFilter(watch);
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (auto* window = qobject_cast<QQuickWindow*>(shown); window && window->isVisible())
            keep(window);
    }
}

FocusKeeper::FocusKeeper(QQuickWindow* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
    connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved);
    focusMoved();
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        clicked_ = nullptr;
        keyLast_ = false;
        disconnect(backOn_);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // Before the window passes it on: the grab still names what the press went to.
        clicked_ = controlOf(*static_cast<QPointerEvent*>(event));
        break;
    case QEvent::KeyPress:
        clicked_ = nullptr;
        keyLast_ = true;
        disconnect(backOn_);
        break;
    default:
        break;
    }
    return false;
}

void FocusKeeper::focusMoved()
{
    if (moving_)
        return;
    disconnect(shown_);
    disconnect(loaded_);
    reloaded_ = false;
    QQuickItem* focus = window_->activeFocusItem();
    // Qt hands the keyboard of a control turned off to the focus scope around it, the window's root as often as
    // not: a Save that turns itself off once it has saved leaves the person nowhere to type.
    QQuickItem* before = watched_;
    turnedOff_ = nullptr;
    if (before && before != focus && before->window() == window_ && before->isVisible() && !before->isEnabled()
        && before->parentItem() && before->parentItem()->isEnabled()
        && (onNoControl(*window_, focus) || (focus->isAncestorOf(before) && !tellsRole(focus)))) {
        turnedOff_ = before;
        checkLater();
    }
    watched_ = focus;
    if (onNoControl(*window_, focus))
        return;
    // An ancestor's hiding reaches the item with the keyboard as its own.
    shown_ = connect(focus, &QQuickItem::visibleChanged, this, [this] {
        if (watched_ && !watched_->isVisible())
            checkLater();
    });
    if (namelessLoader(focus)) {
        // What it held when the keyboard came: a loader that holds the same item later was given the keyboard
        // from within that item, which hands it on itself unless it says where its keyboard goes.
        heldItem_ = focus->property("item").value<QQuickItem*>();
        const int loaded = focus->metaObject()->indexOfSignal("loaded()");
        if (loaded >= 0)
            loaded_ = connect(focus, focus->metaObject()->method(loaded), this,
                              metaObject()->method(metaObject()->indexOfMethod("itemLoaded()")));
        checkLater();
    } else if (!focus->isVisible()) {
        checkLater();
    }
}

void FocusKeeper::itemLoaded()
{
    reloaded_ = true;
    checkLater();
}

void FocusKeeper::checkLater()
{
    if (checkQueued_)
        return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(this, &FocusKeeper::check, Qt::QueuedConnection);
}

void FocusKeeper::check()
{
    checkQueued_ = false;
    QQuickItem* focus = window_->activeFocusItem();
    if (QQuickItem* off = turnedOff_; off && focus == watched_ && !off->isEnabled() && off->isVisible()) {
        turnedOff_ = nullptr;
        placedByHolder_ = false;
        // Where a holder puts the keyboard is where it belongs after the control's work too (the password, after
        // a refused sign-in); where it went for want of a better place, the control gets it back.
        if (handOn(off)) {
            if (!placedByHolder_)
                giveBackWhenOn(off);
            return;
        }
        // Nothing around it took the keyboard: it is where Qt left it, a loader's as any other.
        focus = window_->activeFocusItem();
    }
    if (onNoControl(*window_, focus))
        return;
    if (!focus->isVisible())
        handOn(focus);
    else if (namelessLoader(focus) && (reloaded_ || heldItem_ != focus->property("item").value<QQuickItem*>()
                                       || saysWhereItsKeyboardGoes(heldItem_)))
        handIntoLoader(focus);
}

bool FocusKeeper::handOn(QQuickItem* lost)
{
    if (clicked_ && clicked_ != lost && clicked_->window() == window_ && clicked_->isVisible()
        && clicked_->isEnabled() && give(clicked_, lost, Qt::MouseFocusReason))
        return true;
    for (QQuickItem* at = lost->parentItem(); at; at = at->parentItem()) {
        if (at->isVisible() && offer(at, lost))
            return true;
    }
    const Qt::FocusReason reason = keyLast_ ? Qt::TabFocusReason : Qt::OtherFocusReason;
    for (QQuickItem* at = lost->parentItem(); at; at = at->parentItem()) {
        if (!at->isVisible())
            continue;
        QQuickItem* first = at->nextItemInFocusChain(true);
        if (first && first != lost && at->isAncestorOf(first) && first->isVisible() && give(first, lost, reason))
            return true;
    }
    return false;
}

void FocusKeeper::giveBackWhenOn(QQuickItem* off)
{
    // As Qt would have: a control that turns on again before the person has pressed anything gets its keyboard
    // back (a Sync Now that is done), from where it was given.
    QPointer<QQuickItem> given = window_->activeFocusItem();
    disconnect(backOn_);
    backOn_ = connect(off, &QQuickItem::enabledChanged, this, [this, off, given] {
        if (!off->isEnabled())
            return;
        disconnect(backOn_);
        if (given && window_->activeFocusItem() == given && off->isVisible())
            give(off, given, Qt::OtherFocusReason);
    });
}

bool FocusKeeper::handIntoLoader(QQuickItem* loader)
{
    auto* item = loader->property("item").value<QQuickItem*>();
    if (!item || !item->isVisible()) {
        // Once it has loaded, `loaded` asks again.
        if (loader->property("status").toInt() == kLoaderLoading)
            return false;
        return handOn(loader);
    }
    if (offer(item, loader))
        return true;
    QQuickItem* first = loader->nextItemInFocusChain(true);
    return first && item->isAncestorOf(first) && first->isVisible()
           && give(first, loader, keyLast_ ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool FocusKeeper::offer(QQuickItem* holder, QQuickItem* lost)
{
    if (onNoControl(*window_, holder))
        return false;
    const QMetaObject* meta = holder->metaObject();
    if (saysWhereItsKeyboardGoes(holder)) {
        const int index = meta->indexOfMethod("takeKeyboard()");
        const QMetaMethod method = meta->method(index);
        // What it returns says no more than where the keyboard is after it.
        const QMetaType returned = method.returnMetaType();
        void* value = returned.id() == QMetaType::Void ? nullptr : returned.create();
        moving_ = true;
        if (value)
            method.invoke(holder, Qt::DirectConnection, QGenericReturnArgument(returned.name(), value));
        else
            method.invoke(holder, Qt::DirectConnection);
        moving_ = false;
        if (value)
            returned.destroy(value);
        focusMoved();
        if (settled(lost)) {
            placedByHolder_ = true;
            return true;
        }
    }
    return tellsRole(holder) && give(holder, lost, keyLast_ ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool FocusKeeper::give(QQuickItem* target, QQuickItem* lost, Qt::FocusReason reason)
{
    moving_ = true;
    // A scope around the item that has the keyboard would hand it straight back down to that item.
    QQuickItem* focus = window_->activeFocusItem();
    if (focus && target->isAncestorOf(focus)) {
        for (QQuickItem* at = focus; at && at != target; at = at->parentItem()) {
            if (at->hasFocus())
                at->setFocus(false);
        }
    }
    target->forceActiveFocus(reason);
    moving_ = false;
    focusMoved();
    return settled(lost);
}

bool FocusKeeper::settled(QQuickItem* lost) const
{
    QQuickItem* focus = window_->activeFocusItem();
    return focus != lost && !onNoControl(*window_, focus) && focus->isVisible() && !namelessLoader(focus);
}

} // namespace yorvane
