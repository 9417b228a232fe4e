/*
 * Holds the screen state of company management and hands user actions on to an `EnterpriseSource`.
 * Input such as the draft, the add form, the filters and the policy form lives in plain members
 * here, apart from the source's data, until an action passes it on. Lists reach the views as four
 * row models whose pointers stay constant while their rows change; nearly all other properties
 * share the single `changed()` signal, so one notification makes bindings read them again
 * together. A source and a store can be given at construction or set later, so the state has to
 * make sense without either.
 */
#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/enterprise/enterprise_entry.h"
#include "features/enterprise/enterprise_rules.h"
#include "features/enterprise/enterprise_source.h"
#include "model/enterprise/enterprise_account_profile_draft.h"
#include "model/y_project.h"
#include "store/data_store_handle.h"
#include "store/project_store.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariantList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The view state of the company management section and every rule it shows: the tab, the navigation request
// another screen left, the profile draft, the add form and filters of the members tab with its rows, the
// policy form and list of the access tab. The company itself and every change come from `source`; the store
// only lists the projects a policy may name. One operation publishes `changed()` once.
class EnterpriseSectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::EnterpriseSource* source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY changed)
    Q_PROPERTY(QString selectedTab READ selectedTab WRITE setSelectedTab NOTIFY changed)
    // Whether the section shows anything: a company is known or its account loads.
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY changed)
    Q_PROPERTY(bool accountLoading READ accountLoading NOTIFY changed)
    Q_PROPERTY(bool accountSaving READ accountSaving NOTIFY changed)
    Q_PROPERTY(QString accountMessage READ accountMessage NOTIFY changed)
    Q_PROPERTY(QString accountMessageKind READ accountMessageKind NOTIFY changed)
    // Overview.
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(QString memberStatusLabel READ memberStatusLabel NOTIFY changed)
    Q_PROPERTY(QString activeCountText READ activeCountText NOTIFY changed)
    Q_PROPERTY(QString invitedCountText READ invitedCountText NOTIFY changed)
    Q_PROPERTY(bool canUpdateProfile READ canUpdateProfile NOTIFY changed)
    Q_PROPERTY(bool manages READ manages NOTIFY changed)
    // Profile.
    Q_PROPERTY(QStringList profileFields READ profileFields CONSTANT)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString lastUpdatedText READ lastUpdatedText NOTIFY changed)
    // Members.
    Q_PROPERTY(QString newMemberEmail READ newMemberEmail WRITE setNewMemberEmail NOTIFY changed)
    Q_PROPERTY(QString newMemberRole READ newMemberRole WRITE setNewMemberRole NOTIFY changed)
    Q_PROPERTY(QString newMemberJobFunction READ newMemberJobFunction WRITE setNewMemberJobFunction NOTIFY changed)
    Q_PROPERTY(QString memberSearch READ memberSearch WRITE setMemberSearch NOTIFY changed)
    Q_PROPERTY(QString memberStatusFilter READ memberStatusFilter WRITE setMemberStatusFilter NOTIFY changed)
    Q_PROPERTY(QString memberRoleFilter READ memberRoleFilter WRITE setMemberRoleFilter NOTIFY changed)
    Q_PROPERTY(QString memberLinkedFilter READ memberLinkedFilter WRITE setMemberLinkedFilter NOTIFY changed)
    Q_PROPERTY(QString memberJobFunctionFilter READ memberJobFunctionFilter WRITE setMemberJobFunctionFilter NOTIFY changed)
    Q_PROPERTY(bool canAddMember READ canAddMember NOTIFY changed)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY changed)
    Q_PROPERTY(bool membersSaving READ membersSaving NOTIFY changed)
    Q_PROPERTY(bool hasMoreMembers READ hasMoreMembers NOTIFY changed)
    Q_PROPERTY(int loadedMemberCount READ loadedMemberCount NOTIFY changed)
    // "loading", "empty", "filteredEmpty" or "rows".
    Q_PROPERTY(QString memberListState READ memberListState NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* memberRows READ memberRows CONSTANT)
    Q_PROPERTY(QString membersMessage READ membersMessage NOTIFY changed)
    Q_PROPERTY(QString membersMessageKind READ membersMessageKind NOTIFY changed)
    Q_PROPERTY(QString pendingRemovalEmail READ pendingRemovalEmail NOTIFY changed)
    Q_PROPERTY(bool removalPending READ removalPending NOTIFY changed)
    // Access.
    Q_PROPERTY(QString policyListState READ policyListState NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* policyRows READ policyRows CONSTANT)
    Q_PROPERTY(bool policiesSaving READ policiesSaving NOTIFY changed)
    Q_PROPERTY(QString policiesMessage READ policiesMessage NOTIFY changed)
    Q_PROPERTY(QString policiesMessageKind READ policiesMessageKind NOTIFY changed)
    Q_PROPERTY(QString policyMemberSearch READ policyMemberSearch WRITE setPolicyMemberSearch NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* policyCandidates READ policyCandidateRows CONSTANT)
    Q_PROPERTY(QString selectedPolicyMemberId READ selectedPolicyMemberId NOTIFY changed)
    Q_PROPERTY(QString selectedPolicyMemberLabel READ selectedPolicyMemberLabel NOTIFY changed)
    Q_PROPERTY(bool canSearchPolicyMembers READ canSearchPolicyMembers NOTIFY changed)
    Q_PROPERTY(QString policyJobFunction READ policyJobFunction WRITE setPolicyJobFunction NOTIFY changed)
    Q_PROPERTY(QString policyScope READ policyScope WRITE setPolicyScope NOTIFY changed)
    Q_PROPERTY(QString policyRole READ policyRole WRITE setPolicyRole NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* policyProjects READ policyProjectRows CONSTANT)
    Q_PROPERTY(bool policyProjectsLoading READ policyProjectsLoading NOTIFY changed)
    Q_PROPERTY(int policyProjectCount READ policyProjectCount NOTIFY changed)
    // More cloud projects than the first ten offered.
    Q_PROPERTY(bool policyProjectsTrimmed READ policyProjectsTrimmed NOTIFY changed)
    Q_PROPERTY(bool canCreatePolicy READ canCreatePolicy NOTIFY changed)
    // The section keys the new policy's rights open, in section order.
    Q_PROPERTY(QStringList policyOpenSections READ policyOpenSections NOTIFY changed)

public:
    // The stores the model reads, kept as shared pointers: a store taken from here stays alive as
    // long as the model holds it, even if its other owners let go. An empty pointer means there is
    // no project store yet.
    struct Stores {
        std::shared_ptr<ProjectStore> projects;
    };

    // QML creates the element through this constructor, which takes no source and no store. Both
    // then arrive through their properties, so code here has to cope with a null source in the
    // meantime.
    explicit EnterpriseSectionModel(QObject* parent = nullptr);
    // For C++ callers that already have both collaborators. The source is kept as a `QPointer`, so
    // the model does not own it, while the stores are moved or copied in as shared pointers.
    EnterpriseSectionModel(EnterpriseSource* source, Stores stores, QObject* parent = nullptr);
    ~EnterpriseSectionModel() override;

    // Null before a source is set and again after the source was destroyed, because the `QPointer`
    // behind it clears itself. Callers have to test the result before using it.
    EnterpriseSource* source() const { return source_; }
    // The connection to the former source is remembered in `sourceConnection_`. It has to be cut
    // when another source takes over, or the old one would go on driving this model.
    void setSource(EnterpriseSource* source);
    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);

    // --- State -------------------------------------------------------------------------------------------
    const QString& selectedTab() const { return selectedTab_; }
    // Tabs are named by text, the same names a navigation request uses: "overview", "members",
    // "access" and "profile". The property system may call this with any string, so the value is
    // not limited by its type.
    void setSelectedTab(const QString& tab);
    bool isShown() const;
    bool hasAccount() const;
    bool accountLoading() const;
    bool accountSaving() const;
    QString accountMessage() const;
    QString accountMessageKind() const;

    QString companyName() const;
    QString roleLabel() const;
    QString memberStatusLabel() const;
    QString activeCountText() const;
    QString invitedCountText() const;
    bool canUpdateProfile() const;
    bool manages() const;

    // A reference to the live draft, not a snapshot: it shows later edits and refills. Copy it if
    // the values must survive a call that can change the form.
    const EnterpriseAccountProfileDraft& draft() const { return draft_; }
    QStringList profileFields() const;
    Q_INVOKABLE QString fieldLabel(const QString& field) const;
    Q_INVOKABLE QString draftValue(const QString& field) const;
    // Fields are addressed by name so one view delegate can serve all of them. The names are those
    // `profileFields()` lists, and `draftValue()` and `fieldLabel()` take the same ones.
    Q_INVOKABLE void setDraftValue(const QString& field, const QString& value);
    bool hasChanges() const;
    bool canSave() const;
    QString lastUpdatedText() const;

    const QString& newMemberEmail() const { return newMemberEmail_; }
    void setNewMemberEmail(const QString& email);
    const QString& newMemberRole() const { return newMemberRole_; }
    void setNewMemberRole(const QString& role);
    const QString& newMemberJobFunction() const { return newMemberJobFunction_; }
    void setNewMemberJobFunction(const QString& jobFunction);
    // This getter and the four filter getters below read one `MemberFilters` value, so the search
    // and the filters can be handed on together. A new filter belongs in that struct, not in a
    // separate member.
    const QString& memberSearch() const { return filters_.search; }
    void setMemberSearch(const QString& search);
    const QString& memberStatusFilter() const { return filters_.status; }
    void setMemberStatusFilter(const QString& status);
    const QString& memberRoleFilter() const { return filters_.role; }
    void setMemberRoleFilter(const QString& role);
    const QString& memberLinkedFilter() const { return filters_.linked; }
    void setMemberLinkedFilter(const QString& linked);
    const QString& memberJobFunctionFilter() const { return filters_.jobFunction; }
    void setMemberJobFunctionFilter(const QString& jobFunction);
    bool canAddMember() const;
    bool membersLoading() const;
    bool membersSaving() const;
    bool hasMoreMembers() const;
    int loadedMemberCount() const;
    QString memberListState() const;
    // The property is declared CONSTANT, so views read this pointer once and never again. Changes
    // must go into the existing model; replacing the object would leave the views on the old one.
    GadgetListModelBase* memberRows() const { return memberRows_; }
    // Typed access to the same rows for C++ code. The reference points into the row model, so it
    // should not be kept across anything that may replace the rows.
    const QList<EnterpriseMemberEntry>& memberEntries() const { return memberRows_->items(); }
    QString membersMessage() const;
    QString membersMessageKind() const;
    QString pendingRemovalEmail() const;
    // True exactly while a member is held in `pendingRemoval_`, so no separate flag has to be kept
    // in step with it.
    bool removalPending() const { return pendingRemoval_.has_value(); }

    QString policyListState() const;
    GadgetListModelBase* policyRows() const { return policyRows_; }
    const QList<EnterprisePolicyEntry>& policyEntries() const { return policyRows_->items(); }
    bool policiesSaving() const;
    QString policiesMessage() const;
    QString policiesMessageKind() const;
    const QString& policyMemberSearch() const { return policyMemberSearch_; }
    void setPolicyMemberSearch(const QString& search);
    GadgetListModelBase* policyCandidateRows() const { return policyCandidates_; }
    const QList<EnterpriseMemberEntry>& policyCandidateEntries() const { return policyCandidates_->items(); }
    // An unset choice reads as an empty string, since QML gets a plain `QString`. Code in this
    // class should test the optional itself to tell whether a member was chosen.
    QString selectedPolicyMemberId() const { return selectedPolicyMemberId_.value_or(QString()); }
    QString selectedPolicyMemberLabel() const;
    bool canSearchPolicyMembers() const;
    const QString& policyJobFunction() const { return policyJobFunction_; }
    void setPolicyJobFunction(const QString& jobFunction);
    const QString& policyScope() const { return policyScope_; }
    void setPolicyScope(const QString& scope);
    // Text for the pickers, while `policyRole_` holds the enum that `createPolicy()` of the source
    // expects. That is why this getter returns a value and not a reference like its neighbours.
    QString policyRole() const;
    void setPolicyRole(const QString& role);
    const YProjectSectionPermissions& policyPermissions() const { return policyPermissions_; }
    Q_INVOKABLE bool permission(const QString& section) const;
    Q_INVOKABLE void setPermission(const QString& section, bool open);
    GadgetListModelBase* policyProjectRows() const { return policyProjects_; }
    const QList<EnterprisePolicyProjectEntry>& policyProjectEntries() const { return policyProjects_->items(); }
    bool policyProjectsLoading() const { return policyProjectsLoading_; }
    // Counts the projects offered in the form, not the ones ticked; the ticked ones are in
    // `selectedPolicyProjects_`. The cast narrows Qt's 64-bit list size to the `int` of the
    // property.
    int policyProjectCount() const { return int(policyProjects_->items().size()); }
    bool policyProjectsTrimmed() const { return policyProjectsTrimmed_; }
    bool canCreatePolicy() const;
    QStringList policyOpenSections() const;

    // --- Actions -----------------------------------------------------------------------------------------
    // The section came on screen: the draft, a waiting request, then the first loads.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void refreshProfile();
    Q_INVOKABLE void revertDraft();
    Q_INVOKABLE void saveProfile();
    Q_INVOKABLE void addMember();
    // The first page for the search and the filters on screen (the role filter stays local).
    Q_INVOKABLE void reloadMembersFromFilters();
    Q_INVOKABLE void loadMoreMembers();
    // Rows know a member only by id, but the source's `updateMember()` wants the whole member with
    // one optional each for role, job function and status. The id therefore has to be resolved
    // first, and an unset optional marks a part this action does not touch.
    Q_INVOKABLE void changeRole(const QString& memberId, const QString& role);
    Q_INVOKABLE void changeJobFunction(const QString& memberId, const QString& jobFunction);
    Q_INVOKABLE void changeStatus(const QString& memberId, const QString& status);
    // Removal takes two steps: this one names the member, then `confirmRemoval()` or
    // `cancelRemoval()` settles it. The views follow `removalPending` and `pendingRemovalEmail` in
    // between.
    Q_INVOKABLE void askRemoval(const QString& memberId);
    Q_INVOKABLE void confirmRemoval();
    Q_INVOKABLE void cancelRemoval();
    // Goes through the source's separate policy search, so looking for a policy's member leaves
    // the page and filters of the members tab as they are.
    Q_INVOKABLE void searchPolicyMembers();
    Q_INVOKABLE void choosePolicyMember(const QString& memberId);
    // The view passes the id as text, whereas the selection is a set of `QUuid`. Being a set, it
    // holds a project once however often it is ticked.
    Q_INVOKABLE void setPolicyProjectChecked(const QString& projectId, bool checked);
    // The source takes the project ids as a list, so the selected set has to be turned into one; a
    // `QSet` has no defined order, and nothing may depend on the order of those ids. The job
    // function is optional there.
    Q_INVOKABLE void createPolicy();
    // Takes an id as the rows carry it, while the source ends a policy through `deletePolicy()`
    // with the whole policy, so the id has to be found among the loaded ones first.
    Q_INVOKABLE void disablePolicy(const QString& policyId);

    // Loads of the tab on screen: members once, policies and projects once.
    void loadIfNeeded();

    // Labels the views show for the option lists.
    Q_INVOKABLE QString roleOptionLabel(const QString& role) const;
    Q_INVOKABLE QString jobFunctionOptionLabel(const QString& jobFunction) const;
    Q_INVOKABLE QString statusOptionLabel(const QString& status) const;
    Q_INVOKABLE QStringList assignableRoles() const;
    Q_INVOKABLE QStringList allRoles() const;
    Q_INVOKABLE QStringList jobFunctions() const;
    Q_INVOKABLE QStringList statuses() const;
    // Picker options of a list ("assignableRoles", "roles", "jobFunctions", "statuses") with their labels, after
    // a first option when `firstValue` is given ("all" for a filter, "none" for no job function).
    Q_INVOKABLE QVariantList options(const QString& list, const QString& firstValue = QString(),
                                     const QString& firstTitle = QString()) const;

Q_SIGNALS:
    // Carries no hint of what changed, so a listener has to read again whatever it shows. Emit it
    // after the state is complete, as bindings read the getters while the signal is being
    // delivered.
    void changed();

private:
    void sourceChanged();
    // The source hands out its tab and address by reference and keeps them until
    // `clearManagementRequest()`. Both must be used or copied before that call, or they would be
    // read after being cleared.
    void applyNavigationRequest();
    // The draft follows the loaded account unless it holds edits of that same account.
    void syncDraft(bool force);
    void rebuild();
    // Returns a copy, or nothing when the id is unknown. A copy stays valid when an action makes
    // the source replace its member list.
    std::optional<EnterpriseMember> member(const QString& id) const;
    void loadPolicyProjectsIfNeeded();

    // Not owned. The source may be destroyed before this model, and the `QPointer` then turns null
    // instead of dangling.
    QPointer<EnterpriseSource> source_;
    DataStoreHandle handle_;
    Stores stores_;
    QMetaObject::Connection sourceConnection_;
    QString selectedTab_ = QStringLiteral("overview");
    EnterpriseAccountProfileDraft draft_;
    std::optional<QString> syncedAccountId_;
    // The account the draft was filled from, to tell edits from a refill.
    std::optional<EnterpriseAccountProfile> draftBase_;
    std::optional<EnterpriseAccountProfile> shownAccount_;
    QList<EnterpriseMember> shownMembers_;
    QString newMemberEmail_;
    // The add form starts with the plain member role, so a role is already chosen before the
    // person touches the picker.
    QString newMemberRole_ = QStringLiteral("member");
    // "none" is a picker value standing for no job function. The source's `createMember()`
    // expresses that as an unset optional, so the text must be translated and not sent as a job
    // function of that name.
    QString newMemberJobFunction_ = QStringLiteral("none");
    enterprise::MemberFilters filters_;
    // The whole member is kept, not its id, because the source's `removeMember()` takes a member
    // and the question must still show the address if the list is reloaded meanwhile.
    std::optional<EnterpriseMember> pendingRemoval_;
    QString policyMemberSearch_;
    std::optional<QString> selectedPolicyMemberId_;
    QString policyJobFunction_ = QStringLiteral("accountant");
    QString policyScope_ = QStringLiteral("selected");
    YProjectMemberRole policyRole_ = YProjectMemberRole::member;
    // Filled by position: the fourth and sixth rights start open, the other four closed.
    // Reordering the fields of `YProjectSectionPermissions` would silently move these defaults to
    // other sections.
    YProjectSectionPermissions policyPermissions_{false, false, false, true, false, true};
    QList<YProject> policyProjectList_;
    QSet<QUuid> selectedPolicyProjects_;
    bool policyProjectsLoading_ = false;
    bool policyProjectsTrimmed_ = false;
    Generation projectLoads_;
    // The policy search's own result, apart from the members tab's page.
    QList<EnterpriseMember> policySearchResults_;
    bool appeared_ = false;
    // A save of the profile form is on its way: when it ends well, the form shows what the backend kept.
    bool profileSaveRunning_ = false;
    // These four pointers have no initial value here, so each constructor has to create the models
    // before anything else runs: inline getters such as `memberEntries()` dereference them without
    // a test.
    GadgetListModel<EnterpriseMemberEntry>* memberRows_;
    GadgetListModel<EnterprisePolicyEntry>* policyRows_;
    // Uses the same entry type as the members tab but is a model of its own, so candidates for a
    // policy and member rows can differ at the same time.
    GadgetListModel<EnterpriseMemberEntry>* policyCandidates_;
    GadgetListModel<EnterprisePolicyProjectEntry>* policyProjects_;
};

} // namespace yorvane
