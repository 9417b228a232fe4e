/*
 * Passes a loaded overview on to the scheduler while that object lives, and drops it otherwise.
 */
#include "notifications/overview_notifications_handle.h"

#include "notifications/overview_notification_scheduler.h"

namespace yorvane {

OverviewNotificationsHandle::OverviewNotificationsHandle(OverviewNotificationScheduler* scheduler)
    : scheduler_(scheduler)
{
}

void OverviewNotificationsHandle::schedule(const YOverviewSnapshot& snapshot) const
{
    // Only the constructor fills the pointer, so the cast holds.
    if (auto* scheduler = static_cast<OverviewNotificationScheduler*>(scheduler_.data()))
        scheduler->schedule(snapshot);
}

} // namespace yorvane
