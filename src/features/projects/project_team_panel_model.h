/*
 * Holds the state of a project's share pane and offers it to QML as properties, row models and
 * invokable actions. The store, the project and the company directory come in through setters, a
 * load supplies the team, and three row models carry the members, invites and company matches to
 * the lists. Getters for counts, the typed address and the picked member derive their answers on
 * each call from that state, partly with the rules in yorvane::team. Apart from the store, the
 * role options and the CONSTANT ones, the properties share one notify signal, so a change of state
 * has to be announced through it.
 */
#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/projects/project_company_directory.h"
#include "features/projects/project_team_entries.h"
#include "features/projects/project_team_rules.h"
#include "model/y_project.h"
#include "model/y_project_team.h"
#include "store/data_store_handle.h"
#include "store/store_reach.h"
#include "store/team_store.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The share pane of one project: the team as loaded, the fields of the next invite and of a company-member
// grant, and the changes of members' roles, functions and section rights. Every change goes through the store
// and patches the team with the store's answer; only a sent invite reloads the team, so the new invite comes
// from the store. Refusals and failures end in `errorMessage`; nothing throws to the views.
//
// One member's changes run one after another, each built on the rights last asked for that member, so two
// quick switches both arrive. Loads are latest-wins: an overtaken answer changes nothing.
class ProjectTeamPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QVariant project READ projectValue WRITE setProjectValue NOTIFY changed)
    Q_PROPERTY(yorvane::ProjectCompanyDirectory* companyDirectory READ companyDirectory WRITE setCompanyDirectory
                   NOTIFY changed)

    Q_PROPERTY(bool hasTeam READ hasTeam NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSending READ isSending NOTIFY changed)
    Q_PROPERTY(QString removingMemberId READ removingMemberIdText NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(bool canManage READ canManage NOTIFY changed)
    // False in the demo workspace: team changes need the cloud, and the pane says so.
    Q_PROPERTY(bool teamChangesAvailable READ teamChangesAvailable NOTIFY changed)
    Q_PROPERTY(bool canAssignProjectManagers READ canAssignProjectManagers NOTIFY changed)
    Q_PROPERTY(QString inviteCapacityMessage READ inviteCapacityMessageText NOTIFY changed)
    Q_PROPERTY(bool canSubmitInvite READ canSubmitInvite NOTIFY changed)

    Q_PROPERTY(QString inviteEmail READ inviteEmail WRITE setInviteEmail NOTIFY changed)
    Q_PROPERTY(QString inviteRole READ inviteRoleText WRITE setInviteRoleText NOTIFY changed)
    Q_PROPERTY(QString inviteJobFunction READ inviteJobFunction WRITE setInviteJobFunction NOTIFY changed)
    // YProjectSectionPermissions values.
    Q_PROPERTY(QVariant invitePermissions READ invitePermissionsValue NOTIFY changed)
    Q_PROPERTY(QString enterpriseMemberQuery READ enterpriseMemberQuery WRITE setEnterpriseMemberQuery NOTIFY changed)
    Q_PROPERTY(QString selectedEnterpriseMemberId READ selectedEnterpriseMemberIdText WRITE
                   setSelectedEnterpriseMemberIdText NOTIFY changed)

    // Derived for the views.
    Q_PROPERTY(QAbstractListModel* members READ memberRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* invites READ inviteRows CONSTANT)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY changed)
    Q_PROPERTY(bool usesGrantBox READ usesGrantBox NOTIFY changed)
    Q_PROPERTY(bool hasCapacity READ hasCapacity NOTIFY changed)
    Q_PROPERTY(yorvane::ProjectTeamCapacityEntry capacity READ capacityValue NOTIFY changed)
    Q_PROPERTY(bool hasOwnAccess READ hasOwnAccess NOTIFY changed)
    Q_PROPERTY(QVariant ownSections READ ownSectionsValue NOTIFY changed)
    // Its own signal: a menu rebuilds its items on every change of the list.
    Q_PROPERTY(QVariantList roleOptions READ roleOptions NOTIFY roleOptionsChanged)
    Q_PROPERTY(QVariantList jobFunctionOptions READ jobFunctionOptions CONSTANT)
    // Without "No function": a member's function cannot be cleared.
    Q_PROPERTY(QVariantList memberJobFunctionOptions READ memberJobFunctionOptions CONSTANT)
    Q_PROPERTY(int inviteCount READ inviteCount NOTIFY changed)
    // The grant box.
    Q_PROPERTY(QAbstractListModel* companyResults READ companyRows CONSTANT)
    // "loading", "noPermission", "empty" or "results".
    Q_PROPERTY(QString companyResultsState READ companyResultsState NOTIFY changed)
    Q_PROPERTY(QString queryEmail READ queryEmailText NOTIFY changed)
    Q_PROPERTY(bool showsAddCompanyMember READ showsAddCompanyMember NOTIFY changed)
    Q_PROPERTY(bool hasSelectedCompanyMember READ hasSelectedCompanyMember NOTIFY changed)
    Q_PROPERTY(QString selectionMessage READ selectionMessageText NOTIFY changed)
    Q_PROPERTY(bool selectionIsGrantable READ selectionIsGrantable NOTIFY changed)
    Q_PROPERTY(bool canGrantSelectedEnterpriseMember READ canGrantSelectedEnterpriseMember NOTIFY changed)

public:
    explicit ProjectTeamPanelModel(QObject* parent = nullptr);
    ProjectTeamPanelModel(const YProject& project, std::shared_ptr<TeamStore> store, QObject* parent = nullptr);
    ~ProjectTeamPanelModel() override;

    // ---- Inputs ----
    const DataStoreHandle& store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QVariant projectValue() const;
    void setProjectValue(const QVariant& value);
    void setProject(const YProject& project);
    ProjectCompanyDirectory* companyDirectory() const { return directory_; }
    void setCompanyDirectory(ProjectCompanyDirectory* directory);

    // ---- State ----
    const std::optional<YProjectTeam>& team() const { return team_; }
    bool hasTeam() const { return team_.has_value(); }
    bool isLoading() const { return loading_; }
    bool isSending() const { return sending_; }
    const std::optional<QString>& removingMemberId() const { return removingMemberId_; }
    // QML gets a plain string, so the empty string stands for "no removal running". C++ callers
    // that must tell the two apart use the optional above; the other ...Text getters follow the
    // same pattern.
    QString removingMemberIdText() const { return removingMemberId_.value_or(QString()); }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    std::optional<YProjectAccess> effectiveAccess() const;
    bool canManage() const;
    // Asks the store on each call instead of keeping a flag, so the answer follows a change of
    // store_. The pointer handed over can be null, since store_ has no initial value.
    bool teamChangesAvailable() const { return reachesCloud(store_.get()); }
    bool canAssignProjectManagers() const;
    std::optional<QString> inviteCapacityMessage() const;
    QString inviteCapacityMessageText() const { return inviteCapacityMessage().value_or(QString()); }
    bool canSubmitInvite() const;

    const QString& inviteEmail() const { return inviteEmail_; }
    void setInviteEmail(const QString& email);
    YProjectMemberRole inviteRole() const { return inviteRole_; }
    void setInviteRole(YProjectMemberRole role);
    QString inviteRoleText() const;
    void setInviteRoleText(const QString& role);
    const QString& inviteJobFunction() const { return inviteJobFunction_; }
    void setInviteJobFunction(const QString& key);
    const YProjectSectionPermissions& invitePermissions() const { return invitePermissions_; }
    // The view gets a copy of the rights, and the property has no WRITE. Changing a flag on that
    // copy in QML does not reach invitePermissions_; the way in is setInvitePermission, one key at
    // a time.
    QVariant invitePermissionsValue() const { return QVariant::fromValue(invitePermissions_); }
    Q_INVOKABLE void setInvitePermission(const QString& key, bool on);
    const QString& enterpriseMemberQuery() const { return enterpriseMemberQuery_; }
    // A changed text runs the company search rule: blank clears the selection, one character other than "@"
    // only filters, anything longer searches.
    void setEnterpriseMemberQuery(const QString& query);
    const std::optional<QString>& selectedEnterpriseMemberId() const { return selectedEnterpriseMemberId_; }
    QString selectedEnterpriseMemberIdText() const { return selectedEnterpriseMemberId_.value_or(QString()); }
    void setSelectedEnterpriseMemberIdText(const QString& id);

    QAbstractListModel* memberRows() const { return memberRows_; }
    QAbstractListModel* inviteRows() const { return inviteRows_; }
    QAbstractListModel* companyRows() const { return companyRows_; }
    // A reference into the row model's own list, as are the two below. Do not hold it across a
    // change of the rows; copy the entry that is needed.
    const QList<ProjectTeamMemberEntry>& memberEntries() const { return memberRows_->items(); }
    const QList<ProjectInviteEntry>& inviteEntries() const { return inviteRows_->items(); }
    const QList<ProjectCompanyMemberEntry>& companyEntries() const { return companyRows_->items(); }
    // Counts the rows shown, not the members inside team_, so the number is right only once the
    // rows match the team. The cast is there because Qt 6 sizes are qsizetype and the property is
    // an int.
    int memberCount() const { return static_cast<int>(memberRows_->items().size()); }
    bool usesGrantBox() const;
    bool hasCapacity() const;
    // Returns a plain value, which cannot say that there is no capacity to show. hasCapacity
    // answers that separately, and the views have both as properties.
    team::Capacity capacity() const;
    ProjectTeamCapacityEntry capacityValue() const;
    bool hasOwnAccess() const { return effectiveAccess().has_value(); }
    // Like capacity, this has no form for "none": rights with every flag off and no access at all
    // would look alike. hasOwnAccess tells them apart.
    YProjectSectionPermissions ownSections() const;
    QVariant ownSectionsValue() const { return QVariant::fromValue(ownSections()); }
    QVariantList roleOptions() const;
    QVariantList jobFunctionOptions() const;
    // Cuts the first entry by position, not by key. This holds only while jobFunctionOptions puts
    // "No function" first: from three options the last two remain, and with another order a real
    // function would vanish from the members' menu.
    QVariantList memberJobFunctionOptions() const { return jobFunctionOptions().mid(1); }
    int inviteCount() const { return static_cast<int>(inviteRows_->items().size()); }

    QString companyResultsState() const;
    std::optional<QString> queryEmail() const { return team::queryEmail(enterpriseMemberQuery_); }
    QString queryEmailText() const { return queryEmail().value_or(QString()); }
    bool showsAddCompanyMember() const;
    std::optional<team::CompanyMember> selectedEnterpriseMember() const;
    // Tests the member found and not the stored id, so an id that yields no member counts as no
    // selection.
    bool hasSelectedCompanyMember() const { return selectedEnterpriseMember().has_value(); }
    QString selectionMessageText() const;
    bool selectionIsGrantable() const;
    bool canGrantSelectedEnterpriseMember() const;

    // ---- Actions ----
    Q_INVOKABLE void load();
    // Sends to `emailOverride` when given, else to the typed address.
    void sendInvite(const std::optional<QString>& emailOverride = std::nullopt);
    // Gives QML a call without arguments, as sendInvite takes a std::optional and is not invokable
    // itself. The default argument is nullopt, which chooses the typed address.
    Q_INVOKABLE void sendTypedInvite() { sendInvite(); }
    Q_INVOKABLE void grantSelectedMember();
    Q_INVOKABLE void selectCompanyMember(const QString& memberId);
    Q_INVOKABLE void openCompanyManagement();
    // Carries the same three parts as a MemberUpdate. The section change is passed as a function
    // to run on the rights, so the caller need not know which rights will be current when its turn
    // comes.
    void updateMember(const YProjectMember& member, const std::optional<YProjectMemberRole>& role,
                      const std::optional<QString>& jobFunction,
                      const std::function<void(YProjectSectionPermissions&)>& mutate);
    Q_INVOKABLE void toggleSection(const QString& memberId, const QString& key, bool on);
    Q_INVOKABLE void changeRole(const QString& memberId, const QString& role);
    Q_INVOKABLE void changeJobFunction(const QString& memberId, const QString& key);
    // Announces removalEnded with the outcome: "self" (the caller left), "other" or "failed".
    void removeMember(const YProjectMember& member);
    Q_INVOKABLE void removeMemberById(const QString& memberId);
    Q_INVOKABLE bool isCurrentMember(const QString& memberId) const;
    Q_INVOKABLE void clearError();

    // Returns a copy, so the result stays usable after a store answer has replaced the team. It
    // also does not follow later changes: look the member up again instead of keeping it.
    std::optional<YProjectMember> memberById(const QString& memberId) const;

Q_SIGNALS:
    void storeChanged();
    // Shared by many properties: one emit makes QML read again every binding that listens to it,
    // including the derived getters. Keep those getters cheap and free of side effects.
    void changed();
    void removalEnded(const QString& outcome);
    void roleOptionsChanged();

private:
    // One change waiting in queuedUpdates_. It owns its values, so nothing in it depends on the
    // caller still being there when it runs.
    struct MemberUpdate {
        std::optional<YProjectMemberRole> role;
        std::optional<QString> jobFunction;
        // A step and not a finished set of rights, so that queued changes add up. With only tasks
        // on, one switch for notes and a second for docs end in tasks, notes and docs; a full set
        // taken at the second click, before the first was answered, would switch notes off again.
        std::function<void(YProjectSectionPermissions&)> mutate;
    };

    bool hasStore() const;
    void publish();
    // Works on one member's queue. The order is kept within a member and not between members,
    // because the queues are separate entries keyed by member id.
    void runNextUpdate(const QString& memberId);
    void resetInviteFields();
    QList<team::CompanyMember> companyMembers() const;

    DataStoreHandle handle_;
    // Shared ownership: the store lives at least as long as this model or another holder keeps a
    // pointer to it.
    std::shared_ptr<TeamStore> store_;
    YProject project_;
    // Not owned. QPointer turns null by itself when the directory is destroyed, so
    // companyDirectory() can return null even after one was set, and each use needs a check.
    QPointer<ProjectCompanyDirectory> directory_;
    // Keeping the handle makes it possible to cut exactly this connection when another directory
    // takes over, without touching other connections between the same objects.
    QMetaObject::Connection directoryConnection_;

    std::optional<YProjectTeam> team_;
    QString inviteEmail_;
    // Comes from the rules so that the starting rights of an invite are defined in one place;
    // tasks is the flag switched on there.
    YProjectSectionPermissions invitePermissions_ = team::inviteStartPermissions();
    YProjectMemberRole inviteRole_ = YProjectMemberRole::member;
    QString inviteJobFunction_ = QStringLiteral("none");
    QString enterpriseMemberQuery_;
    std::optional<QString> selectedEnterpriseMemberId_;
    bool loading_ = false;
    bool sending_ = false;
    // Room for a single id, so the pane can show one removal at a time as running.
    std::optional<QString> removingMemberId_;
    std::optional<QString> errorMessage_;
    // Separates the newest load from overtaken ones: if load 2 starts before the answer to load 1
    // arrives, that first answer must be dropped, or older data would replace newer.
    Generation loadGeneration_;

    // Per member: the changes waiting their turn, and the rights last asked for while some run.
    QHash<QString, std::deque<MemberUpdate>> queuedUpdates_;
    // Newer than team_ while changes are under way, because team_ waits for the store's answer.
    // Building the next change on team_ instead would lose the one still running.
    QHash<QString, YProjectSectionPermissions> requestedSections_;

    bool publishedCanAssign_ = false;
    bool loadWanted_ = false;
    // The three row models have no initial value here, so every constructor has to set them before
    // a getter runs; the counts and entry getters dereference them unchecked. Their properties are
    // CONSTANT, so QML does not look for a new pointer: change the rows inside a model and keep
    // the object.
    GadgetListModel<ProjectTeamMemberEntry>* memberRows_;
    GadgetListModel<ProjectInviteEntry>* inviteRows_;
    GadgetListModel<ProjectCompanyMemberEntry>* companyRows_;
};

} // namespace yorvane
