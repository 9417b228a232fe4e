#pragma once

#include "core/error.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// Why a move of a project between this computer and the backend stopped, as values the screen words in the
// person's language. Names and the reasons other layers or the backend gave stay as they were given.
struct ProjectMoveStop {
    // Where the project is whole now.
    enum class Place {
        thisComputer,
        cloud,
        // Moved to the cloud; only the copy left on this computer is the trouble.
        movedToCloud,
    };
    // The step that stopped the move.
    enum class Step {
        // An earlier move of the project did not end, and what it left could not be tidied first.
        earlierMoveLeft,
        refusedByCloud,
        // No answer to the import arrived, or none that could be read: whether the cloud took it is unknown.
        answerLost,
        // The cloud project has two task categories whose labels read the same (`labels`).
        doubledLabels,
        conflicts,
        notArrived,
        roadmap,
        document,
        notRemovedHere,
        notFinishedHere,
    };
    // A kind of record the move carries.
    enum class Records {
        taskCategories,
        tasks,
        checklistItems,
        taskCompletions,
        notes,
        financeRecords,
        subscriptions,
        subscriptionPrices,
        subscriptionPayments,
        companies,
        companyLinks,
        vaultRecords,
    };
    // Why the failing call failed, for a sentence of the screen's own (`reason` is for the log).
    enum class Cause {
        // `reason` is a sentence of this program's (a refusal of the local store, a check of the move).
        given,
        noConnection,
        noAnswer,
        unreadableAnswer,
        // The backend answered with an error (`status`, 0 when its envelope refused without one).
        refused,
        signedOut,
        unknown,
    };
    struct Missing {
        Records records = Records::tasks;
        qint64 missing = 0;
        qint64 sent = 0;

        bool operator==(const Missing&) const = default;
    };

    Place place = Place::thisComputer;
    Step step = Step::refusedByCloud;
    // The document that did not move (document).
    QString documentName;
    // How many records clashed and what the receiving side said of the first (conflicts).
    qsizetype conflicts = 0;
    QString firstConflict;
    // What did not arrive, kind by kind, in the order of the report (notArrived).
    QList<Missing> missing;
    // The reason the failing call gave, as it gave it; may be empty.
    QString reason;
    Cause cause = Cause::given;
    int status = 0;
    // The labels that read the same (doubledLabels), as the project has them.
    QStringList labels;
    // When the partial copy in the cloud could not be removed afterwards: the reason of that failure. The
    // move stays recorded, and the copy is removed at the next start or before the next move of the project.
    std::optional<QString> cloudCopyLeft;

    bool operator==(const ProjectMoveStop&) const = default;
};

// A move of a project that stopped part-way. message() is the English account for logs; stop() says the
// same as values.
class ProjectMoveError : public Error {
public:
    ProjectMoveError(QString message, ProjectMoveStop stop)
        : Error(std::move(message))
        , stop_(std::move(stop))
    {
    }

    const ProjectMoveStop& stop() const noexcept { return stop_; }

private:
    ProjectMoveStop stop_;
};

} // namespace yorvane
