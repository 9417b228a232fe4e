#pragma once

#include "core/error.h"

#include <QList>
#include <QString>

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
        refusedByCloud,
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
    // When the partial copy in the cloud could not be removed afterwards: the reason of that failure.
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
