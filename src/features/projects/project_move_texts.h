#pragma once

// How the outcome of moving a project between this computer and the cloud reads on its screen, in the
// person's language: why a move stopped, and what a finished move could not keep as it was. Names and the
// reasons the store or the backend gave are kept as they were given (a reason with a row is shown translated).

#include "store/project_move_error.h"
#include "store/project_move_progress.h"
#include "store/project_syncing.h"
#include "store/project_transfer_result.h"

#include <QString>
#include <QStringList>


namespace yorvane::project_move {

// Where the project is, what stopped the move and why, as one paragraph.
QString stopSentence(const ProjectMoveStop& stop, const QString& languageCode);

// The notice after a move to the cloud: that it is there now, task categories that got new ids and the
// linked folders that stay on this computer.
QString toCloudNotice(const ProjectTransferResult& result, const QString& languageCode);
// The notice after a move to this computer: that it is here now, whether the cloud is still to be told, the
// backend's warnings, then what this computer could not keep.
QString toThisComputerNotice(const CloudProjectToLocalResult& result, const QString& languageCode);

// What an earlier move of a project left that the cloud did not take at this start (a copy there to remove,
// or the cloud still to be told), that it is tried again, and why the call failed.
QString tidyUpLeftSentence(const ProjectTidyUpLeft& left, const QString& languageCode);

// What a running move is doing ("Sending to the cloud…"), and how far its documents got ("2 of 5 documents",
// with the bytes of the one on its way where its size is known); the second is empty without documents.
QString progressStep(const ProjectMoveProgress& progress, const QString& languageCode);
QString progressDocuments(const ProjectMoveProgress& progress, const QString& languageCode);

// Said when the store cannot move projects at all.
QString cannotMoveToCloud(const QString& languageCode);
QString cannotMoveToThisComputer(const QString& languageCode);

} // namespace yorvane::project_move
