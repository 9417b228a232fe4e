#pragma once

// The reminder scheduler as feature models hold it: the application state hands one handle to each model
// (`AllTasksModel { notifications: appState.overviewNotifications }`), and the model hands over every overview it
// accepted, with its window, in one call. QML holds it without seeing inside. A null handle, or one whose
// scheduler is gone, takes overviews and does nothing.

#include "store/overview_snapshot.h"

#include <QObject>
#include <QPointer>

namespace yorvane {

class OverviewNotificationScheduler;

class OverviewNotificationsHandle {
    Q_GADGET
    Q_PROPERTY(bool isNull READ isNull)

public:
    OverviewNotificationsHandle() = default;
    explicit OverviewNotificationsHandle(OverviewNotificationScheduler* scheduler);

    bool isNull() const { return scheduler_.isNull(); }

    // Every overview a screen accepted, also after a row action or a change of day: its reminders replace
    // those of its window. Call on the GUI thread.
    void schedule(const YOverviewSnapshot& snapshot) const;

    bool operator==(const OverviewNotificationsHandle& other) const { return scheduler_ == other.scheduler_; }

private:
    // As a QObject, so that copies and comparisons need no more than this header.
    QPointer<QObject> scheduler_;
};

} // namespace yorvane
