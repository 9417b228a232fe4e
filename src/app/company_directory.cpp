/*
 * Answers the share pane's questions from the enterprise state of the application state it was
 * given, keeping no copy of the members. Setting that state moves a single connection, through
 * which later enterprise changes are passed on as changed(). While no state is set, questions get
 * false or an empty list and requests do nothing.
 */
#include "app/company_directory.h"

#include "app/state/app_state.h"
#include "app/state/enterprise_state.h"
#include "model/enterprise/enterprise_member_list_query.h"

namespace yorvane {

AppCompanyDirectory::AppCompanyDirectory(QObject* parent)
    : ProjectCompanyDirectory(parent)
{
}

void AppCompanyDirectory::setAppState(AppState* appState)
{
    if (appState == appState_)
        return;
    // Otherwise the former state would go on raising changed() here. Before the first state this
    // handle is empty, and disconnecting it does nothing.
    disconnect(connection_);
    appState_ = appState;
    if (appState_ && appState_->enterprise())
        connection_ = connect(appState_->enterprise(), &EnterpriseState::changed, this, &ProjectCompanyDirectory::changed);
    Q_EMIT appStateChanged();
    // Every answer may differ under another state, or under none, so readers must ask again.
    Q_EMIT changed();
}

bool AppCompanyDirectory::hasMembership() const
{
    // The QPointer turns null when the state is destroyed, so this then gives false.
    return appState_ && appState_->enterprise()->hasMembership();
}

bool AppCompanyDirectory::canReadMembers() const
{
    return appState_ && appState_->enterprise()->canManage();
}

bool AppCompanyDirectory::isLoading() const
{
    return appState_ && appState_->enterprise()->activity().membersIsLoading;
}

QList<team::CompanyMember> AppCompanyDirectory::members() const
{
    QList<team::CompanyMember> out;
    if (!appState_)
        return out;
    for (const EnterpriseMember& member : appState_->enterprise()->members())
        out.append({member.id, member.email, member.name, member.status, member.userId.has_value()});
    return out;
}

void AppCompanyDirectory::search(const QString& text, int limit)
{
    if (!appState_)
        return;
    EnterpriseMemberListQuery query;
    query.q = text;
    query.limit = limit;
    appState_->enterprise()->loadMembers(query, false);
}

void AppCompanyDirectory::openManagement(const QString& tab, const QString& prefillEmail)
{
    if (appState_)
        appState_->openEnterpriseManagement(tab, prefillEmail);
}

} // namespace yorvane
