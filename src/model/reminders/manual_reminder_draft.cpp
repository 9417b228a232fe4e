#include "model/reminders/manual_reminder_draft.h"

#include "core/days.h"

namespace yorvane {

const ManualReminderDraft& ManualReminderDraft::emptyPersonal()
{
    // Initialised once, thread-safely, by the language's rules for function-local statics.
    static const ManualReminderDraft draft = [] {
        ManualReminderDraft d;
        d.timezone = QString::fromUtf8(PersonTimeZone::current().id());
        return d;
    }();
    return draft;
}

} // namespace yorvane
