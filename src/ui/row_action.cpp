#include "ui/row_action.h"

#include <QEvent>

namespace yorvane {

RowActionAttached::RowActionAttached(QObject* parent) : QObject(parent)
{
    // A press is delivered to the control itself: what it showed then is what the press was aimed at.
    if (parent)
        parent->installEventFilter(this);
}

RowActionAttached::~RowActionAttached()
{
    if (guard_)
        guard_->leave(this);
}

void RowActionAttached::setGuard(RowActionGuard* guard)
{
    if (guard_ == guard)
        return;
    const bool wasFree = free();
    if (guard_) {
        guard_->leave(this);
        disconnect(holding_);
    }
    guard_ = guard;
    if (guard_) {
        guard_->enrol(this);
        holding_ = connect(guard_, &RowActionGuard::holdingChanged, this, &RowActionAttached::freeChanged);
    }
    Q_EMIT guardChanged();
    if (wasFree != free())
        Q_EMIT freeChanged();
}

void RowActionAttached::setRecord(const QString& record)
{
    if (record_ == record)
        return;
    record_ = record;
    Q_EMIT recordChanged();
}

bool RowActionAttached::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::MouseButtonPress)
        pressedRecord_ = record_;
    return false;
}

bool RowActionAttached::act() { return !guard_ || guard_->act(this); }

} // namespace yorvane
