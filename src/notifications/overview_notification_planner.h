#pragma once

#include "notifications/overview_notification_candidate.h"
#include "notifications/overview_notification_request.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

namespace yorvane {

// Turns candidates into reminders, without touching anything: an open item with a due time fires at that
// minute in the zone, one with only a day at 09:00 of it; a reminder must fire after `now` and no later than
// `horizonDays` after today. Of those, the `limit` earliest are kept (equal minutes in candidate order), and
// they come back earliest first.
class OverviewNotificationPlanner {
public:
    static constexpr qsizetype limit = 48;
    static constexpr int horizonDays = 30;
    static constexpr int dayOnlyHour = 9;

    // "yorvane.overview.": what marks a reminder as one of these.
    static QString identifierPrefix();

    static QList<OverviewNotificationRequest> notificationRequests(const QList<OverviewNotificationCandidate>& candidates,
        const QDateTime& now, const QTimeZone& zone, qsizetype limit = OverviewNotificationPlanner::limit);

    // "<kind label>: <title> - <source label>".
    static QString body(const OverviewNotificationCandidate& candidate);
};

} // namespace yorvane
