#pragma once

#include "notifications/overview_notification_request.h"

#include <QList>
#include <QString>

namespace yorvane {

// The file of an account's pending reminders: {"requests": [{"identifier", "body", "fire": "yyyy-MM-ddTHH:mm"}]},
// readable by its owner only, since the bodies name the person's work.
namespace pending_notifications_file {

// The reminders of the file; a missing file gives none, and so does one that cannot be read (it is rewritten
// at the next change), while an entry that does not read is left out.
QList<OverviewNotificationRequest> read(const QString& path);
// Replaces the file whole (mode 0600), making its folder when missing. Throws Error when it cannot.
void write(const QString& path, const QList<OverviewNotificationRequest>& requests);

} // namespace pending_notifications_file

} // namespace yorvane
