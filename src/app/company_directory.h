#pragma once

#include "features/projects/project_company_directory.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

class AppState;

// The signed-in person's company for the share pane, read from the application's company state: its members
// list is the one the company management screens load too, and a search replaces it.
class AppCompanyDirectory : public ProjectCompanyDirectory {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::AppState* appState READ appState WRITE setAppState NOTIFY appStateChanged)

public:
    explicit AppCompanyDirectory(QObject* parent = nullptr);

    AppState* appState() const { return appState_; }
    void setAppState(AppState* appState);

    bool hasMembership() const override;
    bool canReadMembers() const override;
    bool isLoading() const override;
    QList<team::CompanyMember> members() const override;
    void search(const QString& text, int limit) override;
    void openManagement(const QString& tab, const QString& prefillEmail) override;

Q_SIGNALS:
    void appStateChanged();

private:
    QPointer<AppState> appState_;
    QMetaObject::Connection connection_;
};

} // namespace yorvane
