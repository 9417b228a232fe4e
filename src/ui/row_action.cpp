/*
 * Ties one control to its guard: it enrols and leaves as the guard property changes, and passes
 * changes of the guard's hold on as freeChanged.
 */
#include "ui/row_action.h"

namespace yorvane {

RowActionAttached::RowActionAttached(QObject* parent) : QObject(parent) {}

RowActionAttached::~RowActionAttached()
{
    if (guard_)
        guard_->leave(this);
}

void RowActionAttached::setGuard(RowActionGuard* guard)
{
    if (guard_ == guard)
        return;
    // Read before the swap: leaving a guard that holds turns free from false to true, and bindings
    // must hear of it.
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

bool RowActionAttached::act() { return !guard_ || guard_->act(this); }

} // namespace yorvane
