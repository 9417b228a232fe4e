/*
 * Turns reminder replies into ManualReminder values and writes the create, update and snooze
 * bodies. A reply passes through fromJson, which settles presence and JSON types, and then
 * toModel, which reads ids, words and times from the kept text. The priority has no key of its own
 * in a reply: it travels inside the metadata map and is lifted out during conversion. The create
 * body leaves out what is unset, while the update body can also clear a field with null.
 */
#include "store/wire/reminder_wire.h"

#include "core/error.h"
#include "core/ids.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ReminderDTO ReminderDTO::fromJson(const QJsonObject& object)
{
    ReminderDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    dto.userId = json::optional<QString>(object, u"userId"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.title = wire::requiredText(object, u"title"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.dueAt = json::optional<QString>(object, u"dueAt"_s);
    dto.timezone = json::optional<QString>(object, u"timezone"_s);
    dto.recurrence = json::optional<QString>(object, u"recurrence"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.snoozedUntil = json::optional<QString>(object, u"snoozedUntil"_s);
    dto.completedAt = json::optional<QString>(object, u"completedAt"_s);
    dto.metadata = json::optionalTextMap(object, u"metadata"_s, json::NonText::scalarsAsText);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<ManualReminder> ReminderDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    // Scope and status have no fallback: a word that is not known drops the reminder, whereas an
    // unknown priority further down only becomes normal.
    const std::optional<YTaskScope> parsedScope = fromWireString<YTaskScope>(scope);
    if (!parsedScope)
        return std::nullopt;
    const std::optional<ManualReminderStatus> parsedStatus = fromWireString<ManualReminderStatus>(status);
    if (!parsedStatus)
        return std::nullopt;

    ManualReminder r;
    r.id = *parsedId;
    r.scope = *parsedScope;
    r.status = *parsedStatus;
    // Missing metadata becomes an empty map, so the priority lookup below needs no separate case
    // for it.
    r.metadata = metadata.value_or(QMap<QString, QString>{});
    // The lookup must follow the assignment of r.metadata, since it searches the model's own map.
    // constFind does not detach the shared map. The entry also stays in the map after it has been
    // read, so the metadata keeps the priority text as received.
    const auto priority = r.metadata.constFind(u"priority"_s);
    if (priority != r.metadata.cend())
        r.priority = fromWireString<ManualReminderPriority>(*priority).value_or(ManualReminderPriority::normal);
    // These three ids are optional links: one that is missing or malformed is left empty and the
    // reminder is kept.
    r.workspaceId = ids::parse(workspaceId);
    r.userId = ids::parse(userId);
    r.projectId = ids::parse(projectId);
    r.title = title;
    r.notes = notes;
    r.timezone = timezone;
    r.recurrence = recurrence;
    r.dueAt = BackendDate::parse(dueAt);
    r.snoozedUntil = BackendDate::parse(snoozedUntil);
    r.completedAt = BackendDate::parse(completedAt);
    r.createdAt = wire::instantOrNow(createdAt);
    r.updatedAt = wire::instantOrNow(updatedAt);
    return r;
}

QJsonObject CreateReminderBody::toJson() const
{
    // These four keys are in each create body; an empty metadata map is written as an empty
    // object.
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"scope"_s, wireString(scope)},
                     {u"title"_s, title},
                     {u"metadata"_s, json::toJson(metadata)}};
    // A personal reminder never names a project, whatever the caller passed.
    if (scope == YTaskScope::project && projectId)
        body.insert(u"projectId"_s, ids::lower(*projectId));
    json::putOptional(body, u"notes"_s, notes);
    wire::putInstant(body, u"dueAt"_s, dueAt);
    json::putOptional(body, u"timezone"_s, timezone);
    json::putOptional(body, u"recurrence"_s, recurrence);
    return body;
}

QJsonObject UpdateReminderBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"title"_s, title);
    // A Patch has three outcomes where an optional has two. Clearing the notes writes "notes":
    // null, leaving them unchanged writes no key, and setting them writes the text.
    notes.writeTo(body, u"notes"_s);
    wire::putInstant(body, u"dueAt"_s, dueAt);
    timezone.writeTo(body, u"timezone"_s);
    recurrence.writeTo(body, u"recurrence"_s);
    json::putOptional(body, u"status"_s, status);
    wire::putInstant(body, u"snoozedUntil"_s, snoozedUntil);
    // The test is whether a map was set, not whether it has entries: a set but empty map is
    // written as {} and so replaces the stored entries with none.
    if (metadata)
        body.insert(u"metadata"_s, json::toJson(*metadata));
    return body;
}

// The instant is not optional here, so the key is written in each snooze body.
QJsonObject SnoozeReminderBody::toJson() const { return {{u"snoozedUntil"_s, json::isoMillis(snoozedUntil)}}; }

} // namespace yorvane
