/*
 * Turns what an EnterpriseSource holds about a company into properties and list models for the
 * company section, and passes the person's actions back to it. Data flows one way: the source
 * signals changed, sourceChanged() compares its account and members with the copies seen last,
 * adjusts the local form state, and rebuild() refills the four list models. Form state such as the
 * profile draft, the filters and the policy choices lives here and reaches the source only through
 * an action. setSource() must come before appear(), and until appear() has run a signal refreshes
 * rows but leaves the draft and the tab alone.
 */
#include "features/enterprise/enterprise_section_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "model/current_locale.h"
#include "localization/lookup_key.h"
#include "model/enterprise/enterprise_keys.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Opening the section within two minutes of the last reload of the account's data reloads nothing.
constexpr int kSnapshotRefreshSeconds = 120;

// The switch names each kind and has no default, so the empty string at the end is reached only by
// a value outside the four.
QString kindText(const std::optional<EnterpriseMessage>& message)
{
    if (!message)
        return {};
    switch (message->kind) {
    case EnterpriseMessage::Kind::progress: return u"progress"_s;
    case EnterpriseMessage::Kind::success: return u"success"_s;
    case EnterpriseMessage::Kind::refusal: return u"refusal"_s;
    case EnterpriseMessage::Kind::failure: return u"failure"_s;
    }
    return {};
}

QString messageText(const std::optional<EnterpriseMessage>& message)
{
    return message ? message->text : QString();
}

// An absent count is kept apart from zero: a count of 0 shows "0", while no count at all shows the
// words.
QString countText(const std::optional<qint64>& count)
{
    return count ? QString::number(*count) : u"Not reported"_s;
}

// The form's fields in grid order: the country comes before the address lines.
struct ProfileField {
    // The view points at a string literal in the table below, which lives as long as the program,
    // so nothing has to own the text.
    QStringView key;
    // English: the view looks it up.
    QString label;
    // A pointer to the draft's member lets one table row serve reading, writing and merging a
    // field, so the accessors and syncDraft() need no branch for each field.
    QString EnterpriseAccountProfileDraft::*member;
};

// The size is spelled out in the type. When a field is added or dropped, both counts must change
// with the rows: too many rows fail to compile, but too few leave an entry with a null member
// pointer that the loops would follow.
const std::array<ProfileField, 13>& profileFieldTable()
{
    using D = EnterpriseAccountProfileDraft;
    // Built once on first use and constant from then on, which keeps the pointers handed out by
    // profileField() valid.
    static const std::array<ProfileField, 13> table{{
        {u"displayName", lookupKey(u"Display / company name"_s), &D::displayName},
        {u"legalName", lookupKey(u"Legal name"_s), &D::legalName},
        {u"billingEmail", lookupKey(u"Billing email"_s), &D::billingEmail},
        {u"billingContactName", lookupKey(u"Billing contact"_s), &D::billingContactName},
        {u"phone", lookupKey(u"Phone"_s), &D::phone},
        {u"website", lookupKey(u"Website"_s), &D::website},
        {u"taxId", lookupKey(u"Tax ID / VAT"_s), &D::taxId},
        {u"country", lookupKey(u"Country"_s), &D::country},
        {u"addressLine1", lookupKey(u"Address line 1"_s), &D::addressLine1},
        {u"addressLine2", lookupKey(u"Address line 2"_s), &D::addressLine2},
        {u"city", lookupKey(u"City"_s), &D::city},
        {u"region", lookupKey(u"Region"_s), &D::region},
        {u"postalCode", lookupKey(u"Postal code"_s), &D::postalCode},
    }};
    return table;
}

// Gives null for a key the table does not have, so each caller checks before it uses the member
// pointer.
const ProfileField* profileField(const QString& key)
{
    const auto& table = profileFieldTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const ProfileField& field) { return field.key == key; });
    return found == table.end() ? nullptr : &*found;
}

// Builds the row for both the members tab and the policy candidates. The locks depend on who is
// signed in, which is why the caller passes that id along.
EnterpriseMemberEntry memberEntry(const EnterpriseMember& member, const QUuid& self)
{
    const enterprise::MemberLocks locks = enterprise::memberLocks(member, self);
    EnterpriseMemberEntry entry;
    entry.memberId = member.id;
    entry.displayName = enterprise::displayName(member);
    entry.email = member.email;
    entry.linked = member.userId.has_value();
    entry.jobFunctionLabel = member.jobFunction ? EnterpriseMember::jobFunctionLabel(*member.jobFunction) : QString();
    entry.statusLabel = enterprise::memberStatusLabel(member.status);
    entry.statusToken = EnterpriseMember::statusToken(member.status);
    entry.removed = enterprise::key(member.status) == u"removed";
    entry.role = member.role;
    entry.roleLabel = EnterpriseMember::roleLabel(member.role);
    // A member without a job function gives an empty string here and an empty label above.
    entry.jobFunction = member.jobFunction.value_or(QString());
    entry.status = member.status;
    entry.roleLock = locks.role;
    entry.jobFunctionLock = locks.jobFunction;
    entry.statusLock = locks.status;
    entry.removeLock = locks.remove;
    entry.removeHelp = locks.removeHelp;
    return entry;
}

} // namespace

// Without a source the getters answer with empty or false values, and setSource() can follow
// later.
EnterpriseSectionModel::EnterpriseSectionModel(QObject* parent) : EnterpriseSectionModel(nullptr, {}, parent) {}

EnterpriseSectionModel::EnterpriseSectionModel(EnterpriseSource* source, Stores stores, QObject* parent)
    : QObject(parent)
    , stores_(std::move(stores))
    , memberRows_(new GadgetListModel<EnterpriseMemberEntry>(this))
    , policyRows_(new GadgetListModel<EnterprisePolicyEntry>(this))
    , policyCandidates_(new GadgetListModel<EnterpriseMemberEntry>(this))
    , policyProjects_(new GadgetListModel<EnterprisePolicyProjectEntry>(this))
{
    // setSource() calls rebuild(), which writes into the four list models, so it can run only once
    // they have been created above.
    if (source)
        setSource(source);
}

EnterpriseSectionModel::~EnterpriseSectionModel() = default;

void EnterpriseSectionModel::setSource(EnterpriseSource* source)
{
    if (source_ == source)
        return;
    // Without this the former source would go on calling sourceChanged(). For the first source the
    // connection is still empty and the call does nothing.
    disconnect(sourceConnection_);
    source_ = source;
    if (source_)
        sourceConnection_ = connect(source_, &EnterpriseSource::changed, this, &EnterpriseSectionModel::sourceChanged);
    // These copies are the baseline for sourceChanged(), which then reacts only to what differs
    // from the state at this moment. The draft is not filled here; appear() does that.
    shownAccount_ = source_ ? source_->account() : std::nullopt;
    shownMembers_ = source_ ? source_->members() : QList<EnterpriseMember>();
    // The list the company holds was loaded with these filters: a screen made anew shows them, not its
    // defaults beside a filtered list.
    filters_ = source_ ? enterprise::memberFilters(source_->membersLastQuery()) : enterprise::MemberFilters{};
    rebuild();
    Q_EMIT changed();
}

void EnterpriseSectionModel::setStore(const DataStoreHandle& handle)
{
    if (handle_ == handle)
        return;
    handle_ = handle;
    stores_.projects = handle.area<ProjectStore>();
    Q_EMIT changed();
}

// --- State ---------------------------------------------------------------------------------------------------

void EnterpriseSectionModel::setSelectedTab(const QString& tab)
{
    // An unknown tab name is ignored, so selectedTab_ changes only to a name isTab() accepts.
    if (!enterprise::isTab(tab) || tab == selectedTab_)
        return;
    selectedTab_ = tab;
    loadIfNeeded();
    Q_EMIT changed();
}

// A membership, a loaded account or a running load is each enough. A true answer also means that
// source_ is set, which appear() relies on.
bool EnterpriseSectionModel::isShown() const
{
    return source_ && (source_->membership() || source_->account() || source_->activity().accountIsLoading);
}

// The getters below test this first, because they dereference both the source and its optional
// account.
bool EnterpriseSectionModel::hasAccount() const { return source_ && source_->account(); }
bool EnterpriseSectionModel::accountLoading() const { return source_ && source_->activity().accountIsLoading; }
bool EnterpriseSectionModel::accountSaving() const { return source_ && source_->activity().accountIsSaving; }
QString EnterpriseSectionModel::accountMessage() const { return source_ ? messageText(source_->accountMessage()) : QString(); }
QString EnterpriseSectionModel::accountMessageKind() const { return source_ ? kindText(source_->accountMessage()) : QString(); }

QString EnterpriseSectionModel::companyName() const
{
    return hasAccount() ? source_->account()->companyProfile.displayName : QString();
}

QString EnterpriseSectionModel::roleLabel() const { return hasAccount() ? source_->account()->roleLabel() : QString(); }

QString EnterpriseSectionModel::memberStatusLabel() const
{
    return hasAccount() ? enterprise::memberStatusLabel(source_->account()->memberStatus) : QString();
}

QString EnterpriseSectionModel::activeCountText() const
{
    return hasAccount() ? countText(source_->account()->activeMemberCount) : QString();
}

QString EnterpriseSectionModel::invitedCountText() const
{
    return hasAccount() ? countText(source_->account()->invitedMemberCount) : QString();
}

bool EnterpriseSectionModel::canUpdateProfile() const { return hasAccount() && source_->account()->canUpdateProfile; }
bool EnterpriseSectionModel::manages() const { return hasAccount() && enterprise::profileManages(*source_->account()); }

QStringList EnterpriseSectionModel::profileFields() const
{
    QStringList keys;
    for (const ProfileField& field : profileFieldTable())
        keys.append(field.key.toString());
    return keys;
}

QString EnterpriseSectionModel::fieldLabel(const QString& field) const
{
    const ProfileField* found = profileField(field);
    return found ? found->label : QString();
}

// A key outside the table reads as empty, and setDraftValue() ignores it in the same way.
QString EnterpriseSectionModel::draftValue(const QString& field) const
{
    const ProfileField* found = profileField(field);
    return found ? draft_.*(found->member) : QString();
}

void EnterpriseSectionModel::setDraftValue(const QString& field, const QString& value)
{
    const ProfileField* found = profileField(field);
    if (!found || draft_.*(found->member) == value)
        return;
    draft_.*(found->member) = value;
    Q_EMIT changed();
}

// Measured against the account as it is loaded now, not against draftBase_, so a refresh that
// brings the same values as the draft leaves nothing to save.
bool EnterpriseSectionModel::hasChanges() const
{
    return hasAccount() && !draft_.patch(*source_->account()).isEmpty();
}

// The account test must stay first: the arguments that follow dereference the account.
bool EnterpriseSectionModel::canSave() const
{
    return hasAccount()
        && enterprise::canSaveProfile(*source_->account(), hasChanges(), draft_.isValid(), accountSaving(), accountLoading());
}

QString EnterpriseSectionModel::lastUpdatedText() const
{
    if (!hasAccount() || !source_->account()->companyProfile.profileUpdatedAt)
        return {};
    // The medium date style: the year, the abbreviated month and the day in the person's order.
    return icu::formatSkeleton(inPersonZone(*source_->account()->companyProfile.profileUpdatedAt).date(), u"yMMMd"_s,
                               currentLocaleId());
}

void EnterpriseSectionModel::setNewMemberEmail(const QString& email)
{
    if (newMemberEmail_ == email)
        return;
    newMemberEmail_ = email;
    Q_EMIT changed();
}

void EnterpriseSectionModel::setNewMemberRole(const QString& role)
{
    if (newMemberRole_ == role)
        return;
    newMemberRole_ = role;
    Q_EMIT changed();
}

void EnterpriseSectionModel::setNewMemberJobFunction(const QString& jobFunction)
{
    if (newMemberJobFunction_ == jobFunction)
        return;
    newMemberJobFunction_ = jobFunction;
    Q_EMIT changed();
}

// Typing narrows the loaded rows and sends nothing. The text still goes along with the next
// reload, as reloadMembersFromFilters() builds its query from all of filters_.
void EnterpriseSectionModel::setMemberSearch(const QString& search)
{
    if (filters_.search == search)
        return;
    filters_.search = search;
    rebuild();
    Q_EMIT changed();
}

void EnterpriseSectionModel::setMemberStatusFilter(const QString& status)
{
    if (filters_.status == status)
        return;
    filters_.status = status;
    rebuild();
    // The rebuild has already narrowed the loaded rows, so the person sees an effect before the
    // backend answers. On another tab no request goes out.
    if (selectedTab_ == u"members")
        reloadMembersFromFilters();
    Q_EMIT changed();
}

// Unlike the status, linked and job function filters this one never reloads, because the query
// does not carry a role.
void EnterpriseSectionModel::setMemberRoleFilter(const QString& role)
{
    if (filters_.role == role)
        return;
    filters_.role = role;
    rebuild();
    Q_EMIT changed();
}

void EnterpriseSectionModel::setMemberLinkedFilter(const QString& linked)
{
    if (filters_.linked == linked)
        return;
    filters_.linked = linked;
    rebuild();
    if (selectedTab_ == u"members")
        reloadMembersFromFilters();
    Q_EMIT changed();
}

void EnterpriseSectionModel::setMemberJobFunctionFilter(const QString& jobFunction)
{
    if (filters_.jobFunction == jobFunction)
        return;
    filters_.jobFunction = jobFunction;
    rebuild();
    if (selectedTab_ == u"members")
        reloadMembersFromFilters();
    Q_EMIT changed();
}

bool EnterpriseSectionModel::canAddMember() const
{
    return hasAccount()
        && enterprise::canAddMember(*source_->account(), membersSaving(), newMemberEmail_, newMemberRole_);
}

bool EnterpriseSectionModel::membersLoading() const { return source_ && source_->activity().membersIsLoading; }
bool EnterpriseSectionModel::membersSaving() const { return source_ && source_->activity().membersIsSaving; }
bool EnterpriseSectionModel::hasMoreMembers() const { return source_ && source_->membersPage().hasMore; }
// Counts what has been loaded, before the local filters, so it can be larger than the number of
// rows shown.
int EnterpriseSectionModel::loadedMemberCount() const { return source_ ? int(source_->members().size()) : 0; }

// Looks at the loaded list first and at the filtered rows last. With 5 members loaded and a search
// that fits none, the answer is "filteredEmpty"; with none loaded it is "loading" or "empty". A
// reload over a list that has members does not return to "loading".
QString EnterpriseSectionModel::memberListState() const
{
    const bool empty = !source_ || source_->members().isEmpty();
    if (empty && membersLoading())
        return u"loading"_s;
    if (empty)
        return u"empty"_s;
    return memberRows_->count() == 0 ? u"filteredEmpty"_s : u"rows"_s;
}

QString EnterpriseSectionModel::membersMessage() const { return source_ ? messageText(source_->membersMessage()) : QString(); }
QString EnterpriseSectionModel::membersMessageKind() const { return source_ ? kindText(source_->membersMessage()) : QString(); }
QString EnterpriseSectionModel::pendingRemovalEmail() const { return pendingRemoval_ ? pendingRemoval_->email : QString(); }

QString EnterpriseSectionModel::policyListState() const
{
    const bool empty = !source_ || source_->policies().isEmpty();
    // The source is tested again because a missing source also counts as empty.
    if (empty && source_ && source_->activity().policiesIsLoading)
        return u"loading"_s;
    return empty ? u"empty"_s : u"rows"_s;
}

bool EnterpriseSectionModel::policiesSaving() const { return source_ && source_->activity().policiesIsSaving; }
QString EnterpriseSectionModel::policiesMessage() const { return source_ ? messageText(source_->policiesMessage()) : QString(); }
QString EnterpriseSectionModel::policiesMessageKind() const { return source_ ? kindText(source_->policiesMessage()) : QString(); }

// Only picks anew from the members already held. The backend is asked by searchPolicyMembers(), as
// a separate step.
void EnterpriseSectionModel::setPolicyMemberSearch(const QString& search)
{
    if (policyMemberSearch_ == search)
        return;
    policyMemberSearch_ = search;
    rebuild();
    Q_EMIT changed();
}

QString EnterpriseSectionModel::selectedPolicyMemberLabel() const
{
    if (!selectedPolicyMemberId_ || !source_)
        return {};
    // The chosen member may stand in just one of the two lists: a search can find somebody the
    // members tab has not loaded, and a later search can drop somebody the tab still holds. In
    // neither list, the label is empty although the choice itself remains.
    for (const QList<EnterpriseMember>* list : {&source_->policyMemberResults(), &source_->members()}) {
        for (const EnterpriseMember& member : *list) {
            if (member.id == *selectedPolicyMemberId_)
                return enterprise::displayName(member);
        }
    }
    return {};
}

bool EnterpriseSectionModel::canSearchPolicyMembers() const
{
    return enterprise::canSearchPolicyMembers(policyMemberSearch_, membersLoading());
}

void EnterpriseSectionModel::setPolicyJobFunction(const QString& jobFunction)
{
    if (policyJobFunction_ == jobFunction)
        return;
    // The preset below is applied once, at the change to this job function. Going on to another
    // one does not bring the earlier ticks back, and setPermission() can still alter the flags
    // afterwards. The six values go by position, so they depend on the field order of
    // YProjectSectionPermissions.
    policyJobFunction_ = jobFunction;
    // An accountant sees the money and the papers, nothing else, whatever was ticked before.
    if (jobFunction == u"accountant")
        policyPermissions_ = {false, false, false, true, false, true};
    Q_EMIT changed();
}

void EnterpriseSectionModel::setPolicyScope(const QString& scope)
{
    if (policyScope_ == scope)
        return;
    policyScope_ = scope;
    Q_EMIT changed();
}

QString EnterpriseSectionModel::policyRole() const { return wireString(policyRole_); }

void EnterpriseSectionModel::setPolicyRole(const QString& role)
{
    // Anything other than "manager", an empty string included, becomes a plain member.
    const YProjectMemberRole chosen
        = role == u"manager" ? YProjectMemberRole::manager : YProjectMemberRole::member;
    if (policyRole_ == chosen)
        return;
    policyRole_ = chosen;
    Q_EMIT changed();
}

bool EnterpriseSectionModel::permission(const QString& section) const
{
    // sectionFlag() wants permissions it could write to, so this const method hands it a copy and
    // reads the flag there. An unknown section counts as closed.
    YProjectSectionPermissions copy = policyPermissions_;
    const bool* flag = enterprise::sectionFlag(copy, section);
    return flag && *flag;
}

void EnterpriseSectionModel::setPermission(const QString& section, bool open)
{
    // The pointer leads into policyPermissions_ itself, so the write below changes the stored
    // permissions directly.
    bool* flag = enterprise::sectionFlag(policyPermissions_, section);
    if (!flag || *flag == open)
        return;
    *flag = open;
    Q_EMIT changed();
}

QStringList EnterpriseSectionModel::policyOpenSections() const { return enterprise::openSections(policyPermissions_); }

bool EnterpriseSectionModel::canCreatePolicy() const
{
    return enterprise::canCreatePolicy(selectedPolicyMemberId_, policyScope_, selectedPolicyProjects_.size(),
                                       policiesSaving());
}

// --- Actions ---------------------------------------------------------------------------------------------------

void EnterpriseSectionModel::appear()
{
    // Nothing to show, nothing to start: no company is known and none loads.
    if (!isShown())
        return;
    // From here on sourceChanged() also follows navigation requests, draft changes and loads. It
    // is set before the calls below so that a signal one of them raises is already treated that
    // way.
    appeared_ = true;
    source_->refreshAccountSnapshotIfStale(kSnapshotRefreshSeconds);
    syncDraft(false);
    applyNavigationRequest();
    // Without an account only the profile is requested. When it arrives, sourceChanged() sees a
    // changed account and runs loadIfNeeded() for the open tab.
    if (!source_->account())
        source_->loadAccountProfile(false, false);
    else
        loadIfNeeded();
    Q_EMIT changed();
}

// Typed values survive a refresh, since the account it brings reaches the draft through
// syncDraft(false).
void EnterpriseSectionModel::refreshProfile()
{
    if (source_)
        source_->loadAccountProfile(false, false);
}

void EnterpriseSectionModel::revertDraft()
{
    // Forced, so the draft is replaced even when it holds unsaved edits.
    syncDraft(true);
    Q_EMIT changed();
}

void EnterpriseSectionModel::saveProfile()
{
    if (!source_ || !canSave())
        return;
    source_->saveAccountProfile(draft_);
    // A save refused before it started ends here; one under way ends in sourceChanged.
    profileSaveRunning_ = source_ && source_->activity().accountIsSaving;
}

void EnterpriseSectionModel::addMember()
{
    if (!canAddMember())
        return;
    // The typed address is not cleared here. sourceChanged() clears it once the member list holds
    // it, so after a failed attempt the text is still there. The choice "none" is sent as no job
    // function at all.
    source_->createMember(newMemberEmail_, newMemberRole_,
                          newMemberJobFunction_ == u"none" ? std::nullopt : std::optional<QString>(newMemberJobFunction_));
}

void EnterpriseSectionModel::reloadMembersFromFilters()
{
    if (!source_)
        return;
    source_->loadMembers(enterprise::memberQuery(filters_), false);
}

void EnterpriseSectionModel::loadMoreMembers()
{
    if (source_)
        source_->loadMoreMembers();
}

// Finds a member among the loaded ones only, and returns a copy, which stays usable when the
// source replaces its list.
std::optional<EnterpriseMember> EnterpriseSectionModel::member(const QString& id) const
{
    if (!source_)
        return std::nullopt;
    for (const EnterpriseMember& member : source_->members()) {
        if (member.id == id)
            return member;
    }
    return std::nullopt;
}

void EnterpriseSectionModel::changeRole(const QString& memberId, const QString& role)
{
    // Each of the three change methods passes its one value and nullopt for the other two. An id
    // that is no longer in the list does nothing.
    if (const auto found = member(memberId))
        source_->updateMember(*found, role, std::nullopt, std::nullopt);
}

void EnterpriseSectionModel::changeJobFunction(const QString& memberId, const QString& jobFunction)
{
    if (const auto found = member(memberId))
        source_->updateMember(*found, std::nullopt, jobFunction, std::nullopt);
}

void EnterpriseSectionModel::changeStatus(const QString& memberId, const QString& status)
{
    if (const auto found = member(memberId))
        source_->updateMember(*found, std::nullopt, std::nullopt, status);
}

void EnterpriseSectionModel::askRemoval(const QString& memberId)
{
    // An id that is not loaded leaves no pending member, which also drops a question that was
    // still open for somebody else.
    pendingRemoval_ = member(memberId);
    Q_EMIT changed();
}

void EnterpriseSectionModel::confirmRemoval()
{
    // The member as it was when its button was pressed, even when the list changed since.
    const std::optional<EnterpriseMember> pending = std::exchange(pendingRemoval_, std::nullopt);
    // The pending member was taken out before this call, so a changed signal raised during it no
    // longer finds an open question.
    if (pending && source_)
        source_->removeMember(*pending);
    Q_EMIT changed();
}

void EnterpriseSectionModel::cancelRemoval()
{
    if (!pendingRemoval_)
        return;
    pendingRemoval_.reset();
    Q_EMIT changed();
}

void EnterpriseSectionModel::searchPolicyMembers()
{
    if (source_ && canSearchPolicyMembers())
        source_->searchPolicyMembers(policyMemberSearch_.trimmed());
}

void EnterpriseSectionModel::choosePolicyMember(const QString& memberId)
{
    selectedPolicyMemberId_ = memberId;
    Q_EMIT changed();
}

void EnterpriseSectionModel::setPolicyProjectChecked(const QString& projectId, bool checked)
{
    // Reads back the id text that rebuild() wrote without braces, a form QUuid accepts.
    const QUuid id(projectId);
    if (checked)
        selectedPolicyProjects_.insert(id);
    else
        selectedPolicyProjects_.remove(id);
    // The ticks are copied into the rows of policyProjects_, so the set alone would not change
    // what is shown.
    rebuild();
    Q_EMIT changed();
}

void EnterpriseSectionModel::createPolicy()
{
    // The selected member is dereferenced further down, which rests on canCreatePolicy() refusing
    // while none is chosen.
    if (!source_ || !canCreatePolicy())
        return;
    // Stays empty for the other scopes, even when projects are still ticked from before.
    QList<QUuid> projectIds;
    if (policyScope_ == u"selected") {
        // In the order the projects are offered.
        for (const YProject& project : std::as_const(policyProjectList_)) {
            // Going through the offered list fixes the order: with A, B and C offered and C ticked
            // before A, the ids go out as A, C.
            if (selectedPolicyProjects_.contains(project.id))
                projectIds.append(project.id);
        }
    }
    source_->createPolicy(*selectedPolicyMemberId_, policyJobFunction_, policyScope_, projectIds, policyRole_,
                          policyPermissions_);
}

void EnterpriseSectionModel::disablePolicy(const QString& policyId)
{
    if (!source_ || policiesSaving())
        return;
    for (const EnterpriseProjectAccessPolicy& policy : source_->policies()) {
        if (policy.id == policyId) {
            // The loop ends right after this call, so it does not step on through a list the call
            // may have changed.
            source_->deletePolicy(policy);
            return;
        }
    }
}

// Fetches only what the open tab lacks, taking an empty list as not loaded. A list that is truly
// empty is therefore asked for again each time this runs.
void EnterpriseSectionModel::loadIfNeeded()
{
    if (!source_)
        return;
    if (selectedTab_ == u"access") {
        if (source_->canManage() && source_->policies().isEmpty())
            source_->loadPolicies();
        // Asked for outside the canManage() test above, which covers the policies only.
        loadPolicyProjectsIfNeeded();
        return;
    }
    if (selectedTab_ != u"members" || !source_->canManage())
        return;
    if (source_->members().isEmpty())
        reloadMembersFromFilters();
}

void EnterpriseSectionModel::loadPolicyProjectsIfNeeded()
{
    // Does nothing without a project store, while a load is running, or once projects are held. An
    // answer with no usable project leaves the list empty, so the next visit to the access tab
    // asks again.
    if (!stores_.projects || policyProjectsLoading_ || !policyProjectList_.isEmpty())
        return;
    policyProjectsLoading_ = true;
    const Generation::Ticket ticket = projectLoads_.next();
    // The task holds its own copy of the projects store, so a setStore() in the meantime does not
    // change where a running load reads from.
    runAsync(
        this, [projects = stores_.projects] { return projects->listProjects(); },
        [this, ticket](const QList<YProject>& loaded) {
            // An outdated answer is dropped before it touches anything, the loading flag included,
            // as that flag then belongs to a newer load.
            if (!projectLoads_.isCurrent(ticket))
                return;
            policyProjectsLoading_ = false;
            QList<YProject> offered;
            for (const YProject& project : loaded) {
                // Only cloud projects that are not archived are offered for a policy.
                if (project.mode == ProjectMode::cloud && !project.archivedAt)
                    offered.append(project);
            }
            const QString localeId = currentLocaleId();
            // Names are compared by their sort keys in the current locale rather than by character
            // codes, and projects with equal keys keep the order the store gave them.
            std::stable_sort(offered.begin(), offered.end(), [&](const YProject& a, const YProject& b) {
                return icu::sortKey(a.name, localeId) < icu::sortKey(b.name, localeId);
            });
            // Must be read before the cut in the next line: 12 usable projects give true and keep
            // 10, while exactly 10 give false.
            policyProjectsTrimmed_ = offered.size() > 10;
            policyProjectList_ = offered.mid(0, 10);
            rebuild();
            Q_EMIT changed();
        },
        [this, ticket](const QString&) {
            if (!projectLoads_.isCurrent(ticket))
                return;
            // Tried again the next time the access tab loads.
            policyProjectsLoading_ = false;
            Q_EMIT changed();
        });
}

QString EnterpriseSectionModel::roleOptionLabel(const QString& role) const { return EnterpriseMember::roleLabel(role); }
QString EnterpriseSectionModel::jobFunctionOptionLabel(const QString& jobFunction) const
{
    return EnterpriseMember::jobFunctionLabel(jobFunction);
}
QString EnterpriseSectionModel::statusOptionLabel(const QString& status) const { return enterprise::memberStatusLabel(status); }
QStringList EnterpriseSectionModel::assignableRoles() const { return EnterpriseMember::assignableRoles(); }
QStringList EnterpriseSectionModel::allRoles() const { return EnterpriseMember::roles(); }
QStringList EnterpriseSectionModel::jobFunctions() const { return EnterpriseMember::jobFunctions(); }
QStringList EnterpriseSectionModel::statuses() const { return EnterpriseMember::statuses(); }

// Builds value and title pairs for a choice list. A first entry, such as a filter's "all", is
// added only when firstValue is not empty.
QVariantList EnterpriseSectionModel::options(const QString& list, const QString& firstValue, const QString& firstTitle) const
{
    QVariantList out;
    if (!firstValue.isEmpty())
        out.append(QVariantMap{{u"value"_s, firstValue}, {u"title"_s, firstTitle}});
    const bool roles = list == u"assignableRoles" || list == u"roles";
    // A list name that matches none of the three falls through to the statuses, and the titles
    // below make the same choice.
    const QStringList& values = list == u"assignableRoles" ? EnterpriseMember::assignableRoles()
        : list == u"roles"                                 ? EnterpriseMember::roles()
        : list == u"jobFunctions"                          ? EnterpriseMember::jobFunctions()
                                                           : EnterpriseMember::statuses();
    for (const QString& value : values) {
        const QString title = roles ? EnterpriseMember::roleLabel(value)
            : list == u"jobFunctions" ? EnterpriseMember::jobFunctionLabel(value)
                                      : enterprise::memberStatusLabel(value);
        out.append(QVariantMap{{u"value"_s, value}, {u"title"_s, title}});
    }
    return out;
}

// --- Plumbing --------------------------------------------------------------------------------------------------

void EnterpriseSectionModel::sourceChanged()
{
    // The signal does not say what changed, so the present state is copied and compared with the
    // copies kept from the last time.
    const std::optional<EnterpriseAccountProfile> account = source_ ? source_->account() : std::nullopt;
    const QList<EnterpriseMember> members = source_ ? source_->members() : QList<EnterpriseMember>();
    const bool accountChanged = account != shownAccount_;
    const bool membersChanged = members != shownMembers_;
    shownAccount_ = account;
    shownMembers_ = members;
    bool saved = false;
    // The save has ended when it was marked as running and the source no longer reports one. Only
    // then is the account message read as its outcome; a message standing there at another time
    // says nothing about this save.
    if (profileSaveRunning_ && !(source_ && source_->activity().accountIsSaving)) {
        profileSaveRunning_ = false;
        const std::optional<EnterpriseMessage>& message = source_ ? source_->accountMessage() : std::nullopt;
        saved = message && message->kind == EnterpriseMessage::Kind::success;
    }
    if (appeared_) {
        applyNavigationRequest();
        if (saved) {
            // The backend's reply is the company's profile now, whatever it made of the typed values
            // (trimmed, normalised, or left as they were): the form shows it, with nothing left to save.
            syncDraft(true);
        }
        if (accountChanged) {
            // After a successful save the draft was already replaced above, so the gentler sync is
            // left out.
            if (!saved)
                syncDraft(false);
            // Tied to a changed account on purpose: run on every signal, it would request an empty
            // list again whenever the source reported anything.
            loadIfNeeded();
        }
        // Checked only when the list itself changed, so typing the address of a listed member is
        // not wiped by an unrelated signal.
        if (membersChanged && enterprise::memberListHolds(members, newMemberEmail_))
            newMemberEmail_.clear();
    }
    rebuild();
    Q_EMIT changed();
}

void EnterpriseSectionModel::applyNavigationRequest()
{
    if (!source_)
        return;
    const enterprise::NavigationOutcome outcome
        = enterprise::applyNavigationRequest(source_->requestedTab(), source_->memberPrefillEmail());
    // A request that could not be used is left standing in the source, and nothing here changes.
    if (!outcome.applied)
        return;
    if (outcome.email)
        newMemberEmail_ = *outcome.email;
    if (outcome.tab && *outcome.tab != selectedTab_) {
        // Set before the load: should the load signal a change and lead back here with the same
        // request, the tabs already match and nothing is loaded a second time.
        selectedTab_ = *outcome.tab;
        loadIfNeeded();
    }
    // Comes last, once the tab and the address have been taken over; otherwise the same request
    // would be applied again at the next signal.
    source_->clearManagementRequest();
}

void EnterpriseSectionModel::syncDraft(bool force)
{
    if (!source_ || !source_->account())
        return;
    const EnterpriseAccountProfile& account = *source_->account();
    // Edits are only worth keeping for the same account. Another account id, a forced sync or a
    // first fill goes straight to the full replacement at the end.
    if (!force && syncedAccountId_ == account.accountId && draftBase_) {
        // Unsaved edits stay: the draft follows a changed account only while it holds none (a refresh, new
        // member counts); a save of this section leaves the draft equal to what was saved, so it follows too.
        const EnterpriseAccountProfileDraft base = EnterpriseAccountProfileDraft::fromProfile(*draftBase_);
        // Two separate questions: whether the draft differs from the account it was filled from,
        // and whether it differs from the account as it is now. Only a draft that differs from
        // both holds unsaved edits.
        const bool edited = draft_ != base;
        const bool saved = draft_.patch(account).isEmpty();
        if (edited && !saved) {
            // The fields the person left alone take the account's new values, so that a save later sends only
            // what was edited here and clears nothing changed elsewhere.
            const EnterpriseAccountProfileDraft next = EnterpriseAccountProfileDraft::fromProfile(account);
            for (const ProfileField& field : profileFieldTable()) {
                // A field equal to the old base was not touched here. With base phone 1 and city
                // X, a draft of phone 2 and city X, and a new account of phone 1 and city Y, the
                // draft becomes phone 2 and city Y. A field changed on both sides keeps the typed
                // value.
                if (draft_.*(field.member) == base.*(field.member))
                    draft_.*(field.member) = next.*(field.member);
            }
            // The base has to move along with the merge. Left at the old account, the city Y just
            // taken over would look like an edit next time and would no longer follow the account.
            draftBase_ = account;
            return;
        }
    }
    draft_ = EnterpriseAccountProfileDraft::fromProfile(account);
    draftBase_ = account;
    syncedAccountId_ = account.accountId;
}

// Refills the four list models from the source and the local choices. It does not emit changed
// itself; its callers do so afterwards, once their own state is settled.
void EnterpriseSectionModel::rebuild()
{
    const QUuid self = source_ ? source_->signedInUserId() : QUuid();
    QList<EnterpriseMemberEntry> rows;
    if (source_) {
        for (const EnterpriseMember& member : enterprise::filteredMembers(source_->members(), filters_))
            rows.append(memberEntry(member, self));
    }
    // Rows are matched by id alone, so a member whose role or status changed still counts as the
    // same row.
    memberRows_->setItemsKeepingRows(std::move(rows), [](const EnterpriseMemberEntry& a, const EnterpriseMemberEntry& b) {
        return a.memberId == b.memberId;
    });

    QList<EnterprisePolicyEntry> policies;
    if (source_) {
        for (const EnterpriseProjectAccessPolicy& policy : source_->policies()) {
            EnterprisePolicyEntry entry;
            entry.policyId = policy.id;
            // Falls back to the address when the policy carries no usable member name.
            entry.memberLabel = enterprise::trimmedOrNone(policy.memberName).value_or(policy.memberEmail);
            entry.memberEmail = policy.memberEmail;
            entry.jobFunctionLabel = EnterpriseMember::jobFunctionLabel(policy.jobFunction);
            entry.scopeLabel = enterprise::scopeLabel(policy.projectScope);
            entry.roleLabel = enterprise::projectRoleLabel(policy.projectRole);
            entry.managerRole = policy.projectRole == YProjectMemberRole::manager;
            entry.openSections = enterprise::openSections(policy.permissions);
            policies.append(entry);
        }
    }
    policyRows_->setItemsKeepingRows(std::move(policies), [](const EnterprisePolicyEntry& a, const EnterprisePolicyEntry& b) {
        return a.policyId == b.policyId;
    });

    // The search's own answer first, then what the members tab holds, each member once.
    QList<EnterpriseMember> pool;
    if (source_) {
        // The first copy of a member wins, so one that is in both lists appears as the search
        // returned it.
        QSet<QString> seen;
        for (const QList<EnterpriseMember>* list : {&source_->policyMemberResults(), &source_->members()}) {
            for (const EnterpriseMember& member : *list) {
                if (!seen.contains(member.id)) {
                    seen.insert(member.id);
                    pool.append(member);
                }
            }
        }
    }
    QList<EnterpriseMemberEntry> candidates;
    // Only the first matches are taken, so the order of the pool decides who is offered. A search
    // result of B with A, B and C loaded gives the pool B, A, C.
    for (const EnterpriseMember& member : enterprise::policyCandidates(pool, policyMemberSearch_))
        candidates.append(memberEntry(member, self));
    policyCandidates_->setItems(std::move(candidates));

    QList<EnterprisePolicyProjectEntry> projects;
    // The tick is looked up by project id at each rebuild, so it does not depend on a row's
    // position.
    for (const YProject& project : std::as_const(policyProjectList_))
        projects.append({project.id.toString(QUuid::WithoutBraces), project.name, selectedPolicyProjects_.contains(project.id)});
    policyProjects_->setItems(std::move(projects));
}

} // namespace yorvane
