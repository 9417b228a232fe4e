#pragma once

// The backend's complete copy of one cloud project (GET "projects/<id>/sync/cloud-to-local"), whose snapshot is
// the project transfer document (LocalProjectToCloudImportBody, read by its rules), and its conversion into a
// project snapshot that the local store imports. Read after the backend client has turned snake_case keys into
// camelCase. Ids, timestamps, days and enumerations stay text in the document: toSnapshot() checks them.

#include "store/local_project_export_snapshot.h"
#include "store/local_project_to_cloud_import_body.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace yorvane {

struct CloudProjectToLocalExportResponseDTO {
    // The copy of the project has the shape of the body that moves a project the other way.
    using Snapshot = LocalProjectToCloudImportBody;

    // What toSnapshot() gives: the snapshot and the backend's warnings for the user, in order.
    struct Result {
        LocalProjectExportSnapshot snapshot;
        QStringList warnings;
    };

    Snapshot snapshot;
    // Free text from the backend, shown to the user as it is.
    std::optional<QStringList> warnings;

    static CloudProjectToLocalExportResponseDTO fromJson(const QJsonObject& object);

    // All or nothing: nothing when the project id, status, creation or update time or icon cannot be read, or
    // when any category, checklist item, completion, task, note, finance record, subscription, price, payment
    // occurrence, company, company link or vault record fails its own required conversions. Optional ids that
    // are not UUIDs, and unreadable due or archive times, only leave their field absent. Everything becomes
    // part of a local project; checklist items and completions are attached to the tasks they name (items
    // by position, then id; completions by day). One that names no exported task also gives nothing, and
    // `refusal` (when given) gets the local import's sentence for it: the snapshot has no place to carry it
    // to that check, and leaving it out would lose it unseen. A repeat rule that is present but empty means
    // "not repeating" and is left out.
    std::optional<Result> toSnapshot(QString* refusal = nullptr) const;

    // The renewal reminder day of a vault record: ten civil days before a "yyyy-MM-dd" day, so no change of
    // daylight saving can move it. Nothing for any other text.
    static std::optional<QString> reminderDate(QStringView day);
};

// The body that tells the backend a move to this computer is complete: {"localProjectId": lower-case UUID}.
struct CloudProjectToLocalCompleteBody {
    QUuid localProjectId;

    bool operator==(const CloudProjectToLocalCompleteBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
