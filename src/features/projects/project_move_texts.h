#pragma once

// How the outcome of moving a project between this computer and the cloud reads on its screen, in the
// person's language: why a move stopped, and what a finished move could not keep as it was. Names and the
// reasons the store or the backend gave are kept as they were given (a reason with a row is shown translated).

#include "store/project_move_error.h"
#include "store/project_transfer_result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane::project_move {

// Where the project is, what stopped the move and why, as one paragraph.
QString stopSentence(const ProjectMoveStop& stop, const QString& languageCode);

// The notice after a move to the cloud: task categories that got new ids and the linked folders that stay
// on this computer; nothing when neither happened.
std::optional<QString> toCloudNotice(const ProjectTransferResult& result, const QString& languageCode);
// The notice after a move to this computer: the backend's warnings as it sent them, then what this computer
// could not keep; nothing when there is neither.
std::optional<QString> toThisComputerNotice(const CloudProjectToLocalResult& result, const QString& languageCode);

// Said when the store cannot move projects at all.
QString cannotMoveToCloud(const QString& languageCode);
QString cannotMoveToThisComputer(const QString& languageCode);

} // namespace yorvane::project_move
