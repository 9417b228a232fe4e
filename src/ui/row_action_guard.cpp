#include "ui/row_action_guard.h"

#include "ui/row_action.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>

namespace yorvane {

namespace {

bool actsOnKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

// Within the platform's double-click interval of `then`. Each kind of input keeps its own clock, so a press is
// only ever measured against a press, a key against a key.
bool soonAfter(quint64 now, quint64 then)
{
    return now >= then && now - then <= quint64(std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}

bool samePlace(QPointF a, QPointF b)
{
    const qreal distance = std::max(1, QGuiApplication::styleHints()->mouseDoubleClickDistance());
    return std::abs(a.x() - b.x()) <= distance && std::abs(a.y() - b.y()) <= distance;
}

} // namespace

RowActionGuard::RowActionGuard(QObject* parent) : QObject(parent) {}

RowActionGuard::~RowActionGuard()
{
    if (window_)
        window_->removeEventFilter(this);
}

void RowActionGuard::setArea(QQuickItem* area)
{
    if (area_ == area)
        return;
    disconnect(areaWindow_);
    area_ = area;
    if (area_)
        areaWindow_ = connect(area_, &QQuickItem::windowChanged, this, &RowActionGuard::watch);
    watch(area_ ? area_->window() : nullptr);
    Q_EMIT areaChanged();
}

void RowActionGuard::watch(QQuickWindow* window)
{
    if (window_ == window)
        return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(frames_);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        // Queued: a threaded render loop draws on its own thread.
        frames_ = connect(window_, &QQuickWindow::afterRendering, this, &RowActionGuard::frameShown,
                          Qt::QueuedConnection);
    }
}

void RowActionGuard::setRunning(bool running)
{
    if (running_ == running)
        return;
    running_ = running;
    framesSinceRun_ = 0;
    Q_EMIT runningChanged();
    if (!holding_ || running_)
        return;
    if (window_ && window_->isExposed())
        window_->update();
    else
        release();
}

void RowActionGuard::enrol(RowActionAttached* control)
{
    if (!controls_.contains(control))
        controls_.append(control);
}

void RowActionGuard::leave(RowActionAttached* control)
{
    controls_.removeAll(control);
    controls_.removeAll(nullptr);
}

bool RowActionGuard::act(RowActionAttached* control)
{
    if (holding_ || !control)
        return false;
    switch (lastInput_) {
    case Input::mouse:
        // The control showed another record when it was pressed: its row was given to this one since. (A press
        // the window never passed on, as a test's synthetic one may be, leaves nothing to compare.)
        if (releaseFollowedPress_ && control->pressedRecord() != control->record())
            return false;
        actedTime_ = lastPressTime_;
        actedPoint_ = lastPressPoint_;
        break;
    case Input::key:
        actedTime_ = lastKeyTime_;
        break;
    case Input::none:
        break;
    }
    actedBy_ = lastInput_;
    actedRecord_ = control->record();
    actedControl_ = control->control();
    focusBefore_ = window_ ? window_->activeFocusItem() : nullptr;
    holding_ = true;
    framesSinceRun_ = 0;
    Q_EMIT holdingChanged();
    // The action runs after this returns; the next frames tell whether it is still running.
    if (window_ && window_->isExposed())
        window_->update();
    return true;
}

void RowActionGuard::frameShown()
{
    if (!holding_)
        return;
    if (running_) {
        framesSinceRun_ = 0;
        return;
    }
    // A frame queued before the run ended may arrive after it: the second one is surely drawn with the result.
    if (++framesSinceRun_ >= 2) {
        release();
        return;
    }
    if (window_)
        window_->update();
}

void RowActionGuard::release()
{
    if (!holding_)
        return;
    holding_ = false;
    Q_EMIT holdingChanged();
    // The keyboard follows the record to its new place, unless the person moved it elsewhere meanwhile.
    RowActionAttached* control = controlOf(actedRecord_);
    QQuickItem* item = control ? control->control() : nullptr;
    if (!item || !window_)
        return;
    QQuickItem* focus = window_->activeFocusItem();
    const bool keyboardLeft = focus && focus != focusBefore_ && focus != actedControl_ && focus != item
                              && !(actedControl_ && focus->isAncestorOf(actedControl_)) && !focus->isAncestorOf(item);
    if (!keyboardLeft && item->isVisible() && item->isEnabled())
        item->forceActiveFocus(Qt::TabFocusReason);
}

RowActionAttached* RowActionGuard::controlOf(const QString& record) const
{
    RowActionAttached* found = nullptr;
    for (const QPointer<RowActionAttached>& control : controls_) {
        if (!control || control->record() != record || !control->control() || !control->control()->isVisible())
            continue;
        // The control that acted, when it still shows the record (its row moved with it).
        if (control->control() == actedControl_)
            return control;
        if (!found)
            found = control;
    }
    return found;
}

bool RowActionGuard::insideArea(QPointF scenePoint) const
{
    return area_ && area_->isVisible() && area_->contains(area_->mapFromScene(scenePoint));
}

bool RowActionGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPointF at = press->scenePosition();
        if (actedBy_ == Input::mouse && soonAfter(press->timestamp(), actedTime_) && samePlace(at, actedPoint_)
            && insideArea(at)) {
            // The second press of a double click: whatever row is under it now, it was aimed at the first.
            actedBy_ = Input::none;
            swallowing_ = true;
            return true;
        }
        lastPressTime_ = press->timestamp();
        lastPressPoint_ = at;
        pressSeen_ = true;
        // What each control under the press shows now is what the press was aimed at, whichever of its parts
        // takes the press.
        for (const QPointer<RowActionAttached>& control : controls_) {
            QQuickItem* item = control ? control->control() : nullptr;
            if (item && item->isVisible() && item->contains(item->mapFromScene(at)))
                control->notePress();
        }
        lastInput_ = Input::mouse;
        return false;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return swallowing_;
    case QEvent::MouseButtonRelease:
        if (swallowing_) {
            swallowing_ = false;
            return true;
        }
        lastInput_ = Input::mouse;
        releaseFollowedPress_ = pressSeen_;
        pressSeen_ = false;
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!actsOnKey(key->key())) {
            // Another key between two (the Menu key opening a row's menu, an arrow to the next row) starts
            // something new: the Return after it is the person's next step, not the second press of a double one.
            if (actedBy_ == Input::key && !key->isAutoRepeat())
                actedBy_ = Input::none;
            return false;
        }
        if (actedBy_ == Input::key && (key->isAutoRepeat() || soonAfter(key->timestamp(), actedTime_))) {
            swallowedKey_ = key->key();
            return true;
        }
        lastKeyTime_ = key->timestamp();
        lastInput_ = Input::key;
        return false;
    }
    case QEvent::KeyRelease: {
        // The release of a swallowed Space would click the control it lands on.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (swallowedKey_ == 0 || key->key() != swallowedKey_ || key->isAutoRepeat())
            return false;
        swallowedKey_ = 0;
        return true;
    }
    default:
        return false;
    }
}

} // namespace yorvane
