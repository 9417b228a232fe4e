#include "ui/popup_focus_return.h"

#include "ui/focus_follower.h"
#include "ui/keyboard_targets.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace yorvane {

namespace {

using keyboard_targets::onNoControl;
using keyboard_targets::takesKeyboard;
using keyboard_targets::typesText;

// Room left around a control scrolled into sight: its ring is drawn a few pixels outside it.
constexpr qreal kRingMargin = 12;
// A popup opened from a popup opened from another: how far back the way to the first opener is followed.
constexpr int kMaxChain = 8;

bool closesPopups(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The surface of the popup an item is drawn in, if any.
QQuickItem* surfaceOf(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->inherits("QQuickPopupItem"))
            return at;
    }
    return nullptr;
}

QObject* popupOf(const QQuickItem* surface)
{
    QObject* owner = surface ? surface->parent() : nullptr;
    return owner && owner->inherits("QQuickPopup") ? owner : nullptr;
}

// What the item tells assistive technology it is, when it says so itself.
bool tellsRole(const QQuickItem* item)
{
    for (const QObject* child : item->children()) {
        if (QByteArrayView(child->metaObject()->className()) == "QQuickAccessibleAttached") {
            const int role = child->property("role").toInt();
            return role != QAccessible::NoRole && role != QAccessible::Client;
        }
    }
    return false;
}

bool usable(const QQuickWindow& window, const QQuickItem* item)
{
    return item && item->window() == &window && item->isVisible() && item->isEnabled() && !onNoControl(window, item);
}

} // namespace

PopupFocusReturn::PopupFocusReturn(QObject* parent) : QObject(parent) {}

void PopupFocusReturn::serveEveryWindow()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication*>(application)
        || application->findChild<PopupFocusReturn*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new PopupFocusReturn(application));
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (auto* window = qobject_cast<QQuickWindow*>(shown); window && window->isVisible())
            watch(window);
    }
}

void PopupFocusReturn::watch(QQuickWindow* window)
{
    auto* input = QCoreApplication::instance()->findChild<PopupFocusReturn*>(QString(), Qt::FindDirectChildrenOnly);
    if (input && !window->findChild<WindowPopupWatch*>(QString(), Qt::FindDirectChildrenOnly))
        new WindowPopupWatch(*window, *input);
}

void PopupFocusReturn::noteKey(const QObject* watched, QEvent::Type type, int key)
{
    lastInput_ = Input::key;
    // A key comes to the window once, then goes on to items, each of which sees it on its way.
    if (type == QEvent::KeyPress && watched->isWindowType())
        ++presses_;
    if (!closesPopups(key))
        return;
    // What this key closes, it closes while it is handled; the mark goes on the next turn of the event loop.
    closingKeyNow_ = true;
    if (!clearQueued_) {
        clearQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                closingKeyNow_ = false;
                clearQueued_ = false;
            },
            Qt::QueuedConnection);
    }
}

bool PopupFocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        noteKey(watched, event->type(), static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (watched->isWindowType()) {
            lastInput_ = Input::pointer;
            ++presses_;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (watched->isWindowType()) {
            lastInput_ = Input::pointer;
            // Before the release is handled the press's grab still names what was pressed: a click on it may
            // open a popup.
            auto* pointer = static_cast<QPointerEvent*>(event);
            QObject* grabber = pointer->pointCount() > 0 ? pointer->exclusiveGrabber(pointer->point(0)) : nullptr;
            auto* item = qobject_cast<QQuickItem*>(grabber);
            if (!item && grabber)
                item = qobject_cast<QQuickItem*>(grabber->parent());
            clicked_ = item;
        }
        break;
    case QEvent::Show:
        if (auto* window = qobject_cast<QQuickWindow*>(watched))
            watch(window);
        break;
    default:
        break;
    }
    return false;
}

WindowPopupWatch::WindowPopupWatch(QQuickWindow& window, PopupFocusReturn& input)
    : QObject(&window)
    , window_(window)
    , input_(input)
    , root_(window.contentItem())
{
    connect(&window_, &QQuickWindow::activeFocusItemChanged, this, &WindowPopupWatch::focusMoved);
    findOverlay();
    if (!overlay_)
        connect(window_.contentItem(), &QQuickItem::childrenChanged, this, &WindowPopupWatch::findOverlay);
}

void WindowPopupWatch::findOverlay()
{
    if (overlay_ || !root_)
        return;
    // Qt makes the layer popups are drawn on as the first popup of the window is made.
    for (QQuickItem* child : root_->childItems()) {
        if (child->inherits("QQuickOverlay")) {
            overlay_ = child;
            disconnect(root_, &QQuickItem::childrenChanged, this, &WindowPopupWatch::findOverlay);
            connect(child, &QQuickItem::childrenChanged, this, &WindowPopupWatch::overlayChildrenChanged);
            overlayChildrenChanged();
            return;
        }
    }
}

void WindowPopupWatch::overlayChildrenChanged()
{
    if (!overlay_ || !root_)
        return;
    // A popup's surface is put on the layer as it opens, before it takes the keyboard.
    QList<QPointer<QQuickItem>> now;
    for (QQuickItem* child : overlay_->childItems()) {
        if (!child->inherits("QQuickPopupItem"))
            continue;
        now.append(child);
        if (!surfaces_.contains(child)) {
            if (QObject* popup = popupOf(child))
                opened(popup, child);
        }
    }
    surfaces_ = now;
}

void WindowPopupWatch::opened(QObject* popup, QQuickItem* surface)
{
    if (!records_.contains(popup)) {
        connect(popup, SIGNAL(aboutToHide()), this, SLOT(popupClosing()));
        connect(popup, SIGNAL(closed()), this, SLOT(popupClosed()));
        connect(popup, &QObject::destroyed, this, [this, popup] { records_.remove(popup); });
    }
    Record& record = records_[popup];
    record = Record{};
    record.surface = surface;
    QQuickItem* focus = window_.activeFocusItem();
    if (!onNoControl(window_, focus))
        record.before = focus;
    if (input_.lastInput_ == PopupFocusReturn::Input::pointer)
        record.clicked = input_.clicked_;
    record.open = true;
}

void WindowPopupWatch::focusMoved()
{
    if (!root_)
        return;
    QQuickItem* focus = window_.activeFocusItem();
    if (onNoControl(window_, focus))
        return;
    // Taken away and given back by no one's press (disabled while it works, then enabled), a control given
    // the keyboard by a key keeps its ring.
    if (focus == ringed_ && input_.presses_ == ringedAt_)
        markKeyboard();
    QQuickItem* surface = surfaceOf(focus);
    for (Record& record : records_) {
        if (!record.open)
            continue;
        if (surface && surface == record.surface) {
            record.held = true;
        } else if (!surface) {
            // The person took the keyboard to the page while the popup stayed open.
            record.held = false;
            record.movedOut = true;
        }
        // Into a popup opened from this one: it gives the keyboard back here as it closes.
    }
}

void WindowPopupWatch::popupClosing()
{
    auto found = records_.find(sender());
    if (found == records_.end() || !root_)
        return;
    found->open = false;
    found->byKey = input_.closingKeyNow_ || (found->held && input_.lastInput_ == PopupFocusReturn::Input::key);
}

void WindowPopupWatch::popupClosed()
{
    QObject* popup = sender();
    auto found = records_.find(popup);
    // A popup closes too as it leaves the window, or as the window goes: nothing to give back then.
    const auto* parent = popup->property("parent").value<QQuickItem*>();
    if (found == records_.end() || !root_ || !window_.isVisible() || !parent || parent->window() != &window_)
        return;
    const Record record = *found;
    QQuickItem* focus = window_.activeFocusItem();
    const bool lost = !usable(window_, focus);
    if (!lost) {
        // The keyboard is on a control: where the popup never took it, where Qt or the screen gave it back,
        // or where the person put it.
        if (record.byKey && !record.movedOut && (record.held || !typesText(focus)))
            markKeyboard();
        return;
    }
    QList<QQuickItem*> targets;
    returnTargets(popup, targets);
    for (QQuickItem* target : std::as_const(targets)) {
        if (give(target)) {
            if (record.byKey)
                markKeyboard();
            return;
        }
    }
}

void WindowPopupWatch::returnTargets(QObject* popup, QList<QQuickItem*>& out, int depth) const
{
    const auto offer = [&out](QQuickItem* item) {
        if (item && !out.contains(item))
            out.append(item);
    };
    const Record record = records_.value(popup);
    auto* parent = popup->property("parent").value<QQuickItem*>();
    // A popup shown over the whole window (its parent the overlay) still belongs to the view that declares it.
    QQuickItem* declaredIn = nullptr;
    for (QObject* at = popup->parent(); at && !declaredIn; at = at->parent())
        declaredIn = qobject_cast<QQuickItem*>(at);
    const QList<QQuickItem*> candidates{record.before, record.clicked, parent, declaredIn};
    for (QQuickItem* candidate : candidates) {
        if (!candidate)
            continue;
        // Opened from a popup now closed: back where that one gives the keyboard.
        if (QQuickItem* surface = surfaceOf(candidate); surface && !surface->isVisible()) {
            QObject* opener = popupOf(surface);
            if (opener && opener != popup && records_.contains(opener) && depth < kMaxChain)
                returnTargets(opener, out, depth + 1);
            continue;
        }
        if (candidate == record.before && usable(window_, candidate))
            offer(candidate);
        // What was clicked may be a part of its control (a mouse area inside a picker).
        for (QQuickItem* at = candidate; at; at = at->parentItem()) {
            if (takesKeyboard(at)) {
                if (usable(window_, at))
                    offer(at);
                break;
            }
        }
    }
    // Each gone or hidden: the nearest control or pane on screen around them that tells what it is.
    for (QQuickItem* candidate : candidates) {
        for (QQuickItem* at = candidate ? candidate->parentItem() : nullptr; at; at = at->parentItem()) {
            if (usable(window_, at) && (takesKeyboard(at) || tellsRole(at))) {
                offer(at);
                break;
            }
        }
    }
    if (depth > 0)
        return;
    // Nothing of where it came from is left: the first control Tab reaches in the window.
    QQuickItem* first = nullptr;
    for (QQuickItem* at = root_->nextItemInFocusChain(true); at && at != first && at != root_;
         at = at->nextItemInFocusChain(true)) {
        if (usable(window_, at) && !surfaceOf(at)) {
            offer(at);
            return;
        }
        if (!first)
            first = at;
    }
}

bool WindowPopupWatch::give(QQuickItem* target) const
{
    if (!target)
        return false;
    if (!target->hasActiveFocus())
        target->forceActiveFocus(Qt::PopupFocusReason);
    return usable(window_, window_.activeFocusItem());
}

void WindowPopupWatch::markKeyboard()
{
    QQuickItem* focus = window_.activeFocusItem();
    if (!focus)
        return;
    ringed_ = focus;
    ringedAt_ = input_.presses_;
    // Qt draws a control's focus as seen (its `visualFocus`) only for a focus that came by Tab or a shortcut.
    const QVariant reason = focus->property("focusReason");
    if (reason.isValid()) {
        const int now = reason.toInt();
        if (now != Qt::TabFocusReason && now != Qt::BacktabFocusReason && now != Qt::ShortcutFocusReason)
            focus->setProperty("focusReason", QVariant::fromValue(Qt::TabFocusReason));
    }
    // A control drawn on a plain item (no focus reason of its own) tells a focus the pointer gave it in
    // `pointerFocus`, and draws no ring while it is set.
    if (focus->property("pointerFocus").toBool())
        focus->setProperty("pointerFocus", false);
    FocusFollower::reveal(focus, window_.contentItem(), kRingMargin);
}

} // namespace yorvane
