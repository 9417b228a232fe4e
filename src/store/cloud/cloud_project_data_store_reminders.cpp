/*
 * Loads the overview and agenda for a span of days and manages manual reminders on the backend
 * through apiClient_. Creating and updating turn a ManualReminderDraft into a request body, with
 * priority and source packed into metadata; completing and snoozing are posts to paths below the
 * reminder. Replies that hold a reminder pass through mappedReminder, while the snapshots use
 * toModel, the agenda's with the current locale.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"
#include "store/overview_wire.h"
#include "store/wire/reminder_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Completing and snoozing append their action to this path, as in reminders/ID/snooze.
QString reminderPath(const QUuid& id) { return u"reminders/"_s + ids::lower(id); }

// Every write carries the priority, which the backend keeps only as metadata, and which client wrote it.
QMap<QString, QString> reminderMetadata(const ManualReminderDraft& draft)
{
    return {{u"priority"_s, wireString(draft.priority)}, {u"source"_s, u"yorvane-mac"_s}};
}

ManualReminder mappedReminder(const ReminderResponseDTO& reply) { return cloud::requireMapped(reply, u"Reminder"_s); }

} // namespace

YOverviewSnapshot CloudProjectDataStore::loadOverview(const QString& from, const QString& to)
{
    // Both bounds go out as the caller wrote them; their format and order are not checked here.
    return apiClient_->request<OverviewSnapshotResponseDTO>(u"overview"_s, u"GET"_s, {{u"from"_s, from}, {u"to"_s, to}})
        .toModel();
}

YOverviewSnapshot CloudProjectDataStore::loadAgenda(const QString& from, const QString& to)
{
    // The locale is copied before the request goes out, so a change made while the reply is on its
    // way does not affect how this agenda is mapped.
    const QString locale = locale_.get();
    return apiClient_->request<AgendaSnapshotResponseDTO>(u"agenda"_s, u"GET"_s, {{u"from"_s, from}, {u"to"_s, to}})
        .toModel(locale);
}

ManualReminder CloudProjectDataStore::getManualReminder(const QUuid& id)
{
    return mappedReminder(apiClient_->request<ReminderResponseDTO>(reminderPath(id), u"GET"_s));
}

ManualReminder CloudProjectDataStore::createManualReminder(const QUuid& id, const TaskListContext& context,
                                                           const ManualReminderDraft& draft)
{
    // Where the reminder lives comes from the list it is created in, never from the draft.
    CreateReminderBody body;
    // The id comes from the caller, who can therefore refer to the reminder before the reply
    // arrives.
    body.id = id;
    // Any context that is not a project counts as personal.
    body.scope = context.isProject() ? YTaskScope::project : YTaskScope::personal;
    body.projectId = context.projectId();
    body.title = draft.title;
    body.notes = draft.notes;
    body.dueAt = draft.dueAt;
    body.timezone = draft.timezone;
    body.recurrence = draft.recurrence;
    body.metadata = reminderMetadata(draft);
    return mappedReminder(
        apiClient_->request<ReminderResponseDTO>(u"reminders"_s, u"POST"_s, {}, cloud::sentBody(body.toJson())));
}

ManualReminder CloudProjectDataStore::updateManualReminder(const QUuid& id, const ManualReminderDraft& draft)
{
    // The draft is the whole reminder as edited: a field it leaves empty is cleared, not kept.
    UpdateReminderBody body;
    // The title is assigned directly and not as a Patch, so an edit replaces it but has no way to
    // clear it.
    body.title = draft.title;
    body.notes = Patch<QString>::fromOptional(draft.notes);
    body.dueAt = Patch<QDateTime>::fromOptional(draft.dueAt);
    body.timezone = Patch<QString>::fromOptional(draft.timezone);
    body.recurrence = Patch<QString>::fromOptional(draft.recurrence);
    // Both entries are sent again even if only the title changed, so an update restates the
    // priority and the source.
    body.metadata = reminderMetadata(draft);
    return mappedReminder(
        apiClient_->request<ReminderResponseDTO>(reminderPath(id), u"PATCH"_s, {}, cloud::sentBody(body.toJson())));
}

ManualReminder CloudProjectDataStore::completeManualReminder(const QUuid& id)
{
    // The post has no body: the path alone says which reminder is done, and the updated reminder
    // comes back.
    return mappedReminder(apiClient_->request<ReminderResponseDTO>(reminderPath(id) + u"/complete"_s, u"POST"_s));
}

ManualReminder CloudProjectDataStore::snoozeManualReminder(const QUuid& id, const QDateTime& until)
{
    // The new time travels in a body of its own, so the rest of the reminder need not be sent to
    // snooze it.
    return mappedReminder(apiClient_->request<ReminderResponseDTO>(
        reminderPath(id) + u"/snooze"_s, u"POST"_s, {}, cloud::sentBody(SnoozeReminderBody{until}.toJson())));
}

void CloudProjectDataStore::deleteManualReminder(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(reminderPath(id), u"DELETE"_s);
}

} // namespace yorvane
