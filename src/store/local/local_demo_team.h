#pragma once

// The team a demo project shows: the demo account as owner, five fictional members and two pending invites.
// Nothing of it is stored; it is built anew for every request, so its "now" moments move with the clock.

#include "model/y_project.h"
#include "model/y_project_team.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

namespace yorvane {

class LocalDemoTeam {
public:
    // The demo account the owner entry and the invites' inviter stand for. The demo sets it when it starts
    // (it sits above the store); until then a fixed fictional account stands in.
    struct Account {
        QUuid userId;
        QString email;
        QString displayName;
        bool operator==(const Account&) const = default;
    };
    static Account account();
    static void setAccount(const Account& account);
    // Back to the stand-in account.
    static void resetAccount();

    // The fixed user id of demo person n (one digit): A9000000-000n-400n-800n-00000000000n.
    static QUuid personId(int n);

    // The team of `project` at `now` for the current demo account.
    static YProjectTeam build(const YProject& project, const QDateTime& now);
    static YProjectTeam build(const YProject& project, const QDateTime& now, const Account& account);
};

} // namespace yorvane
