/*
 * Converts notes and note categories between JSON and the domain values. Incoming records pass
 * fromJson(), which checks JSON types, and then toModel(), which checks meaning: a record without
 * a usable identity gives nothing, while a lesser unreadable value is dropped or given a default.
 * Nested records go through the same two steps, and the project board maps its two lists
 * separately. Outgoing bodies are only written, and leave out the optional fields their caller did
 * not set.
 */
#include "store/wire/note_wire.h"

#include "core/ids.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

NoteCategoryDTO NoteCategoryDTO::fromJson(const QJsonObject& object)
{
    NoteCategoryDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.projectId = json::required<QString>(object, u"projectId"_s);
    dto.name = wire::requiredText(object, u"name"_s);
    dto.slug = json::required<QString>(object, u"slug"_s);
    dto.icon = json::optional<QString>(object, u"icon"_s);
    dto.color = json::optional<QString>(object, u"color"_s);
    dto.position = json::required<qint64>(object, u"position"_s);
    dto.archivedAt = json::optional<QString>(object, u"archivedAt"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YNoteCategory> NoteCategoryDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    const std::optional<QUuid> parsedProjectId = ids::parse(projectId);
    if (!parsedProjectId)
        return std::nullopt;
    YNoteCategory category;
    category.id = *parsedId;
    category.projectId = *parsedProjectId;
    category.name = name;
    category.slug = slug;
    category.icon = icon;
    category.color = color;
    category.position = position;
    // An absent archive time has to stay absent, because a default would make a live category look
    // archived. The two times below always get a value, so mapping the same reply twice can give
    // different ones when they are missing.
    category.archivedAt = BackendDate::parse(archivedAt);
    category.createdAt = wire::instantOrNow(createdAt);
    category.updatedAt = wire::instantOrNow(updatedAt);
    return category;
}

NoteTaskSummaryDTO NoteTaskSummaryDTO::fromJson(const QJsonObject& object)
{
    NoteTaskSummaryDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.title = wire::requiredText(object, u"title"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.assigneeUserId = json::optional<QString>(object, u"assigneeUserId"_s);
    return dto;
}

std::optional<YNoteTaskSummary> NoteTaskSummaryDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    return YNoteTaskSummary{*parsedId, title, status, ids::parse(assigneeUserId)};
}

NoteUserSummaryDTO NoteUserSummaryDTO::fromJson(const QJsonObject& object)
{
    NoteUserSummaryDTO dto;
    dto.id = json::optional<QString>(object, u"id"_s);
    dto.displayName = json::optional<QString>(object, u"displayName"_s);
    dto.email = json::optional<QString>(object, u"email"_s);
    dto.avatarUrl = json::optional<QString>(object, u"avatarUrl"_s);
    return dto;
}

std::optional<YNoteUserSummary> NoteUserSummaryDTO::toModel() const
{
    // Missing, null and blank values all end up as empty text here and take the same exit. The id
    // is not parsed as a UUID, so any non-blank text passes.
    const QString trimmedId = id.value_or(QString()).trimmed();
    if (trimmedId.isEmpty())
        return std::nullopt;
    const QString trimmedEmail = email.value_or(QString()).trimmed();
    if (trimmedEmail.isEmpty())
        return std::nullopt;
    return YNoteUserSummary{trimmedId, displayName.value_or(QString()), trimmedEmail, avatarUrl};
}

NoteDTO NoteDTO::fromJson(const QJsonObject& object)
{
    NoteDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.taskId = json::optional<QString>(object, u"taskId"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.title = wire::optionalText(object, u"title"_s);
    dto.body = wire::requiredText(object, u"body"_s, TextKind::body);
    dto.bodyFormat = json::optional<QString>(object, u"bodyFormat"_s);
    dto.categoryId = json::optional<QString>(object, u"categoryId"_s);
    // A nested record is read with its own requirements: a category without a slug fails this
    // read, although the category key itself may be missing. toModel() is milder and only leaves
    // out a nested record that does not convert.
    dto.category = json::optional<NoteCategoryDTO>(object, u"category"_s);
    dto.pinned = json::optional<bool>(object, u"pinned"_s);
    dto.position = json::optional<qint64>(object, u"position"_s);
    dto.source = json::optional<QString>(object, u"source"_s);
    dto.task = json::optional<NoteTaskSummaryDTO>(object, u"task"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    dto.createdByUserId = json::optional<QString>(object, u"createdByUserId"_s);
    dto.updatedByUserId = json::optional<QString>(object, u"updatedByUserId"_s);
    dto.author = json::optional<NoteUserSummaryDTO>(object, u"author"_s);
    dto.updatedBy = json::optional<NoteUserSummaryDTO>(object, u"updatedBy"_s);
    return dto;
}

std::optional<YNote> NoteDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    // The scope is needed before the source, whose default depends on it, so a note with an
    // unknown scope is dropped early.
    const std::optional<YNoteScope> parsedScope = fromWireString<YNoteScope>(scope);
    if (!parsedScope)
        return std::nullopt;

    YNote note;
    note.id = *parsedId;
    note.scope = *parsedScope;
    // Scope and ids are not compared: a "task" note whose taskId is not a UUID still converts,
    // with no taskId.
    note.taskId = ids::parse(taskId);
    note.projectId = ids::parse(projectId);
    note.categoryId = ids::parse(categoryId);
    note.title = title;
    note.body = body;
    // Markdown is the only format there is, whatever the reply says.
    note.bodyFormat = YNoteBodyFormat::markdown;
    if (category)
        note.category = category->toModel();
    note.pinned = pinned.value_or(false);
    note.position = position;
    // A missing source and an unknown one both end as nothing here, so the next line gives them
    // the same default. A "personal" note with an unknown source text gets defaultNoteSource() of
    // personal.
    const std::optional<YNoteSource> parsedSource = source ? fromWireString<YNoteSource>(*source) : std::nullopt;
    note.source = parsedSource.value_or(defaultNoteSource(*parsedScope));
    if (task)
        note.task = task->toModel();
    note.createdAt = wire::instantOrNow(createdAt);
    note.updatedAt = wire::instantOrNow(updatedAt);
    // User ids are kept as text without a UUID check. They stay even when author or updatedBy
    // lacks an email and is left out below.
    note.createdByUserId = createdByUserId;
    note.updatedByUserId = updatedByUserId;
    if (author)
        note.author = author->toModel();
    if (updatedBy)
        note.updatedBy = updatedBy->toModel();
    return note;
}

ProjectNotesResponseDTO ProjectNotesResponseDTO::fromJson(const QJsonObject& object)
{
    ProjectNotesResponseDTO dto;
    // Categories are read as one list, so a malformed one fails the whole reply, unlike an
    // overlong note further down.
    dto.categories = json::required<QList<NoteCategoryDTO>>(object, u"categories"_s);
    // One note whose title or body is past the limit leaves the others readable.
    QList<wire::UnreadRow> unread;
    dto.notes = wire::readRows<NoteDTO>(object, u"notes"_s, unread);
    return dto;
}

YProjectNotesAggregate ProjectNotesResponseDTO::toModel() const
{
    YProjectNotesAggregate aggregate;
    aggregate.categories = wire::mapRows(categories);
    // A note keeps its categoryId even when its category was left out of the list above, so a
    // lookup by that id can find nothing.
    aggregate.notes = wire::mapRows(notes);
    return aggregate;
}

QJsonObject CreateNoteBody::toJson() const
{
    // These three keys are always written, an empty body included; the rest appear only when set.
    QJsonObject out{{u"id"_s, ids::lower(id)}, {u"scope"_s, wireString(scope)}, {u"body"_s, body}};
    json::putOptional(out, u"taskId"_s, taskId);
    json::putOptional(out, u"projectId"_s, projectId);
    json::putOptional(out, u"title"_s, title);
    json::putOptional(out, u"categoryId"_s, categoryId);
    json::putOptional(out, u"bodyFormat"_s, bodyFormat);
    json::putOptional(out, u"pinned"_s, pinned);
    json::putOptional(out, u"position"_s, position);
    return out;
}

QJsonObject UpdateNoteBody::toJson() const
{
    // The Patch fields write nothing when unchanged, null when cleared and the value when set.
    // Clearing the title and pinning gives {"title": null, "pinned": true}; with nothing set the
    // result is {}.
    QJsonObject out;
    title.writeTo(out, u"title"_s);
    categoryId.writeTo(out, u"categoryId"_s);
    json::putOptional(out, u"body"_s, body);
    json::putOptional(out, u"bodyFormat"_s, bodyFormat);
    json::putOptional(out, u"pinned"_s, pinned);
    position.writeTo(out, u"position"_s);
    return out;
}

QJsonObject CreateNoteCategoryBody::toJson() const
{
    QJsonObject out{{u"id"_s, ids::lower(id)}, {u"name"_s, name}};
    json::putOptional(out, u"slug"_s, slug);
    json::putOptional(out, u"icon"_s, icon);
    json::putOptional(out, u"color"_s, color);
    json::putOptional(out, u"position"_s, position);
    return out;
}

QJsonObject UpdateNoteCategoryBody::toJson() const
{
    QJsonObject out;
    json::putOptional(out, u"name"_s, name);
    json::putOptional(out, u"slug"_s, slug);
    icon.writeTo(out, u"icon"_s);
    color.writeTo(out, u"color"_s);
    json::putOptional(out, u"position"_s, position);
    // Archiving goes out as a flag, while replies carry a time in archivedAt. False is written
    // too; only an unset field is left out.
    json::putOptional(out, u"archived"_s, archived);
    return out;
}

} // namespace yorvane
