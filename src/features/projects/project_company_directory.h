#pragma once

#include "features/projects/project_team_rules.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The signed-in person's company as the share pane needs it: whether there is a membership, whether the person
// may read the company's members, the members last loaded and the way to search and manage them. The
// application gives one over its company state; this base stands for "no company" (tests and a person
// without one).
class ProjectCompanyDirectory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands its company directory to the views.")

    Q_PROPERTY(bool hasMembership READ hasMembership NOTIFY changed)
    Q_PROPERTY(bool canReadMembers READ canReadMembers NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(qint64 seatLimit READ seatLimit NOTIFY changed)

public:
    explicit ProjectCompanyDirectory(QObject* parent = nullptr);

    virtual bool hasMembership() const { return false; }
    // The company's gate: an active owner, admin or HR member, or a person the company lets update its profile.
    virtual bool canReadMembers() const { return false; }
    virtual bool isLoading() const { return false; }
    // 0 or less: the company manages its seats.
    virtual qint64 seatLimit() const { return 0; }
    // In the order the company state keeps them.
    virtual QList<team::CompanyMember> members() const { return {}; }

    // The first page of the company's members matching the text. The company state decides whether a search may
    // run now.
    virtual void search(const QString& text, int limit);
    // Opens the company's management section on a tab, with an address to fill in.
    virtual void openManagement(const QString& tab, const QString& prefillEmail);

Q_SIGNALS:
    void changed();
};

} // namespace yorvane
