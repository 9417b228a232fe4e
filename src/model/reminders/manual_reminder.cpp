/*
 * Hands out fields of a reminder as QVariant, Qt's container for a value of varying type, each
 * through the same helper.
 */
#include "model/reminders/manual_reminder.h"

#include "model/value_json.h"

namespace yorvane {

// How an absent value appears is decided in optionalVariant(), so a change there reaches all nine
// getters.
QVariant ManualReminder::workspaceIdValue() const { return optionalVariant(workspaceId); }
QVariant ManualReminder::userIdValue() const { return optionalVariant(userId); }
QVariant ManualReminder::projectIdValue() const { return optionalVariant(projectId); }
QVariant ManualReminder::notesValue() const { return optionalVariant(notes); }
QVariant ManualReminder::dueAtValue() const { return optionalVariant(dueAt); }
QVariant ManualReminder::timezoneValue() const { return optionalVariant(timezone); }
QVariant ManualReminder::recurrenceValue() const { return optionalVariant(recurrence); }
QVariant ManualReminder::snoozedUntilValue() const { return optionalVariant(snoozedUntil); }
QVariant ManualReminder::completedAtValue() const { return optionalVariant(completedAt); }

} // namespace yorvane
