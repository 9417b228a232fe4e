#pragma once

// The backend's JSON for notes and project note categories. Replies are read after the backend client has
// turned snake_case keys into camelCase (json::camelCaseKeys); a required key that is missing or null, or
// any key with a value of another JSON type, fails the whole reply. Unknown keys are ignored. Ids and dates
// stay text until toModel(). Request bodies are written with the keys exactly as named here, ids in lower
// case.

#include "core/patch.h"
#include "model/notes/y_project_notes_aggregate.h"
#include "model/y_note.h"
#include "model/y_note_category.h"
#include "model/y_note_task_summary.h"
#include "model/y_note_user_summary.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// Requires id, projectId, name, slug (text) and position (whole number).
struct NoteCategoryDTO {
    QString id;
    QString projectId;
    QString name;
    QString slug;
    std::optional<QString> icon;
    std::optional<QString> color;
    qint64 position = 0;
    std::optional<QString> archivedAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const NoteCategoryDTO&) const = default;

    static NoteCategoryDTO fromJson(const QJsonObject& object);
    // Nothing when id or projectId is not a UUID. An unreadable archive time stays absent; an unreadable
    // creation or update time becomes the current time, each read separately.
    std::optional<YNoteCategory> toModel() const;
};

// Requires id, title and status.
struct NoteTaskSummaryDTO {
    QString id;
    QString title;
    QString status;
    std::optional<QString> assigneeUserId;

    bool operator==(const NoteTaskSummaryDTO&) const = default;

    static NoteTaskSummaryDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID; the status text is copied unchecked.
    std::optional<YNoteTaskSummary> toModel() const;
};

// Every key optional.
struct NoteUserSummaryDTO {
    std::optional<QString> id;
    std::optional<QString> displayName;
    std::optional<QString> email;
    std::optional<QString> avatarUrl;

    bool operator==(const NoteUserSummaryDTO&) const = default;

    static NoteUserSummaryDTO fromJson(const QJsonObject& object);
    // Nothing when the id or the e-mail address is missing or blank; both come out trimmed, the display
    // name as sent (empty when missing).
    std::optional<YNoteUserSummary> toModel() const;
};

// Requires id, scope and body.
struct NoteDTO {
    QString id;
    QString scope;
    std::optional<QString> taskId;
    std::optional<QString> projectId;
    std::optional<QString> title;
    QString body;
    std::optional<QString> bodyFormat;
    std::optional<QString> categoryId;
    std::optional<NoteCategoryDTO> category;
    std::optional<bool> pinned;
    std::optional<qint64> position;
    std::optional<QString> source;
    std::optional<NoteTaskSummaryDTO> task;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> createdByUserId;
    std::optional<QString> updatedByUserId;
    std::optional<NoteUserSummaryDTO> author;
    std::optional<NoteUserSummaryDTO> updatedBy;

    bool operator==(const NoteDTO&) const = default;

    static NoteDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID or the scope is not exactly "task", "project" or "personal".
    // Otherwise ids that are not UUIDs and nested records that do not convert are left out, the body format
    // is always Markdown, a missing pin is false, a missing or unknown source follows the scope, and an
    // unreadable creation or update time becomes the current time.
    std::optional<YNote> toModel() const;
};

using NoteListResponseDTO = wire::ListReply<NoteDTO, u"notes">;

using NoteResponseDTO = wire::Reply<NoteDTO, u"note">;

using NoteCategoryResponseDTO = wire::Reply<NoteCategoryDTO, u"category">;

// Reply of the project notes board load.
struct ProjectNotesResponseDTO {
    QList<NoteCategoryDTO> categories;
    QList<NoteDTO> notes;

    static ProjectNotesResponseDTO fromJson(const QJsonObject& object);
    // Categories and notes that do not convert are left out; the rest keep their order.
    YProjectNotesAggregate toModel() const;
};

// Unset optionals are left out, never written as null.
struct CreateNoteBody {
    QUuid id;
    YNoteScope scope = YNoteScope::personal;
    std::optional<QUuid> taskId;
    std::optional<QUuid> projectId;
    std::optional<QString> title;
    std::optional<QUuid> categoryId;
    QString body;
    std::optional<YNoteBodyFormat> bodyFormat;
    std::optional<bool> pinned;
    std::optional<qint64> position;

    bool operator==(const CreateNoteBody&) const = default;

    QJsonObject toJson() const;
};

// A partial update: title, categoryId and position can be left unchanged, cleared (null) or set; body,
// bodyFormat and pinned are only left out or set.
struct UpdateNoteBody {
    Patch<QString> title;
    Patch<QUuid> categoryId;
    std::optional<QString> body;
    std::optional<YNoteBodyFormat> bodyFormat;
    std::optional<bool> pinned;
    Patch<qint64> position;

    bool operator==(const UpdateNoteBody&) const = default;

    QJsonObject toJson() const;
};

struct CreateNoteCategoryBody {
    QUuid id;
    QString name;
    std::optional<QString> slug;
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<qint64> position;

    bool operator==(const CreateNoteCategoryBody&) const = default;

    QJsonObject toJson() const;
};

// A partial update: icon and color can be cleared (null); the other fields are only left out or set.
struct UpdateNoteCategoryBody {
    std::optional<QString> name;
    std::optional<QString> slug;
    Patch<QString> icon;
    Patch<QString> color;
    std::optional<qint64> position;
    std::optional<bool> archived;

    bool operator==(const UpdateNoteCategoryBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
