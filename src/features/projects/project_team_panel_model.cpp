/*
 * Holds the state behind the share pane and turns it into rows, flags and texts for QML. Inputs
 * such as the store, the project, the company directory and the invite fields change members and
 * then call publish(), which rebuilds the three row lists and emits changed(). Actions start work
 * through runAsync, and their answers update the cached team or the error before publishing again.
 * A load is guarded by a generation ticket, so a late answer for an earlier load is dropped.
 * Changes to one member wait in a queue of their own and go out one at a time.
 */
#include "features/projects/project_team_panel_model.h"

#include "features/projects/project_rules.h"
#include "model/wire_enum.h"
#include "store/wire/project_team_wire.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcTeam, "yorvane.projects.team")

constexpr int kCompanySearchLimit = 12;
// Fewer than the search asks for. With 11 matches held, the first 8 become rows, while lookups
// such as the exact e-mail match still see all of them.
constexpr int kCompanyRowsShown = 8;

// The menu's "none" is a choice of the view only. Both it and a missing key become no value, while
// a real key passes through unchanged.
std::optional<QString> jobFunctionToSend(const std::optional<QString>& key)
{
    if (!key || *key == u"none")
        return std::nullopt;
    return key;
}

} // namespace

// The lists have this object as parent, so Qt deletes them with it, and their pointers stay the
// same for the panel's whole life.
ProjectTeamPanelModel::ProjectTeamPanelModel(QObject* parent)
    : QObject(parent)
    , memberRows_(new GadgetListModel<ProjectTeamMemberEntry>(this))
    , inviteRows_(new GadgetListModel<ProjectInviteEntry>(this))
    , companyRows_(new GadgetListModel<ProjectCompanyMemberEntry>(this))
{
}

// Sets the members directly, without load(), publish() or a signal. The row lists stay empty until
// one of those runs.
ProjectTeamPanelModel::ProjectTeamPanelModel(const YProject& project, std::shared_ptr<TeamStore> store,
                                             QObject* parent)
    : ProjectTeamPanelModel(parent)
{
    store_ = std::move(store);
    project_ = project;
}

ProjectTeamPanelModel::~ProjectTeamPanelModel() = default;

// ---- Inputs ----

void ProjectTeamPanelModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    // The handle is kept only to notice a change. The work goes through the team area taken from
    // it, which may be null.
    handle_ = handle;
    store_ = handle.area<TeamStore>();
    Q_EMIT storeChanged();
    Q_EMIT changed();
    // Runs a load() that came before the store. `loadWanted_` stays set, so a later change to
    // another store loads again too.
    if (store_ && loadWanted_)
        load();
}

QVariant ProjectTeamPanelModel::projectValue() const { return QVariant::fromValue(project_); }

// A variant that holds no YProject yields a default one, which then replaces the current project.
void ProjectTeamPanelModel::setProjectValue(const QVariant& value) { setProject(value.value<YProject>()); }

void ProjectTeamPanelModel::setProject(const YProject& project)
{
    if (project == project_)
        return;
    // Compared before `project_` is overwritten, since afterwards the old id is gone. A new
    // version of the same project keeps the loaded team, the error and the queued changes.
    const bool otherProject = project.id != project_.id;
    project_ = project;
    if (otherProject) {
        // The team of another project must never show under this one, not even while its load runs.
        loadGeneration_.next();
        team_.reset();
        loading_ = false;
        errorMessage_.reset();
        queuedUpdates_.clear();
        requestedSections_.clear();
    }
    // Needed for the same project too: its access decides the rights until the team brings its
    // own.
    publish();
}

void ProjectTeamPanelModel::setCompanyDirectory(ProjectCompanyDirectory* directory)
{
    if (directory == directory_)
        return;
    // Without this the former directory would go on triggering publish() after it was replaced.
    disconnect(directoryConnection_);
    directory_ = directory;
    if (directory_)
        directoryConnection_ = connect(directory_, &ProjectCompanyDirectory::changed, this, &ProjectTeamPanelModel::publish);
    publish();
}

// The check for actions the user starts, which logs a warning. load() tests the store silently,
// because there a missing store is an expected state.
bool ProjectTeamPanelModel::hasStore() const
{
    if (store_)
        return true;
    qCWarning(lcTeam) << "The share pane was asked to reach its store before it was given one";
    return false;
}

// ---- State ----

std::optional<YProjectAccess> ProjectTeamPanelModel::effectiveAccess() const
{
    // The access loaded with the team wins over the copy in the project. The latter serves before
    // the first load, or when the team carries none.
    if (team_ && team_->project.access)
        return team_->project.access;
    return project_.access;
}

bool ProjectTeamPanelModel::canManage() const
{
    // A team lives in the cloud: where the store cannot reach it (the demo workspace) the team is shown as
    // it is and nothing offers to change it.
    if (!teamChangesAvailable())
        return false;
    // No access information means no managing.
    const std::optional<YProjectAccess> access = effectiveAccess();
    return access && access->canManageProjectTeam();
}

// Only the owner role may hand out the manager role. This looks at the role alone, not at whether
// the team can be changed, so publish() passes both answers to the row rights.
bool ProjectTeamPanelModel::canAssignProjectManagers() const
{
    const std::optional<YProjectAccess> access = effectiveAccess();
    return access && access->role == YProjectMemberRole::owner;
}

std::optional<QString> ProjectTeamPanelModel::inviteCapacityMessage() const
{
    // Unknown limits or a missing slot count do not block an invite. Only a known count of 0 gives
    // the message, so 3 free slots and no information both return nothing.
    if (team_ && team_->limits && team_->limits->remainingInviteSlots && *team_->limits->remainingInviteSlots == 0)
        return team::capacityFullMessage();
    return std::nullopt;
}

bool ProjectTeamPanelModel::canSubmitInvite() const
{
    // A text of blanks counts as empty, as it does in sendInvite() after trimming.
    return !sending_ && !inviteEmail_.trimmed().isEmpty() && !inviteCapacityMessage();
}

void ProjectTeamPanelModel::setInviteEmail(const QString& email)
{
    // Setting the same text again ends here, so a view bound in both directions does not publish
    // in circles.
    if (email == inviteEmail_)
        return;
    inviteEmail_ = email;
    publish();
}

void ProjectTeamPanelModel::setInviteRole(YProjectMemberRole role)
{
    if (role == inviteRole_)
        return;
    inviteRole_ = role;
    publish();
}

QString ProjectTeamPanelModel::inviteRoleText() const { return wireString(inviteRole_); }

void ProjectTeamPanelModel::setInviteRoleText(const QString& role)
{
    // Text that is no known role is ignored and the current role stays.
    if (const std::optional<YProjectMemberRole> parsed = fromWireString<YProjectMemberRole>(role))
        setInviteRole(*parsed);
}

void ProjectTeamPanelModel::setInviteJobFunction(const QString& key)
{
    if (key == inviteJobFunction_)
        return;
    inviteJobFunction_ = key;
    publish();
}

void ProjectTeamPanelModel::setInvitePermission(const QString& key, bool on)
{
    // Works on a copy, so a flag that already has the wanted value can be told apart and publishes
    // nothing.
    YProjectSectionPermissions next = invitePermissions_;
    team::setSectionFlag(next, key, on);
    if (next == invitePermissions_)
        return;
    invitePermissions_ = next;
    publish();
}

void ProjectTeamPanelModel::setEnterpriseMemberQuery(const QString& query)
{
    if (query == enterpriseMemberQuery_)
        return;
    enterpriseMemberQuery_ = query;
    const team::SearchDecision decision = team::searchDecision(query);
    if (decision.kind == team::SearchDecision::Kind::clearSelection)
        selectedEnterpriseMemberId_.reset();
    // Filters the members already held by the new text at once. What the search finds comes later,
    // through the directory's changed signal.
    publish();
    if (decision.kind == team::SearchDecision::Kind::search && directory_)
        directory_->search(decision.text, kCompanySearchLimit);
}

void ProjectTeamPanelModel::setSelectedEnterpriseMemberIdText(const QString& id)
{
    // The view writes "no selection" as an empty text, while the panel keeps it as no value.
    const std::optional<QString> next = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    if (next == selectedEnterpriseMemberId_)
        return;
    selectedEnterpriseMemberId_ = next;
    publish();
}

bool ProjectTeamPanelModel::usesGrantBox() const { return canManage() && directory_ && directory_->hasMembership(); }

bool ProjectTeamPanelModel::hasCapacity() const { return team_ && team_->limits; }

// Without limits this is a default Capacity, so callers that need to tell "none" from "zero" ask
// hasCapacity() first. Without a directory the seat limit passed on is 0 and the company flag is
// false.
team::Capacity ProjectTeamPanelModel::capacity() const
{
    if (!hasCapacity())
        return {};
    const bool company = directory_ && directory_->hasMembership();
    return team::capacityOf(*team_->limits, company, directory_ ? directory_->seatLimit() : 0);
}

// The keys are the property names of ProjectTeamCapacityEntry and have to stay the same as those.
// The counts become text here, for example 4 becomes "4".
QVariantMap ProjectTeamPanelModel::capacityValue() const
{
    const team::Capacity c = capacity();
    return {{u"title"_s, c.title},
            {u"value"_s, c.value},
            {u"valueArgument"_s, c.valueArgument},
            {u"valueSuffix"_s, c.valueSuffix},
            {u"valueIsWarning"_s, c.valueIsWarning},
            {u"thirdLabel"_s, c.thirdLabel},
            {u"thirdValue"_s, c.thirdValue},
            {u"active"_s, QString::number(c.active)},
            {u"pending"_s, QString::number(c.pending)},
            {u"companyNotice"_s, c.companyNotice}};
}

// No access information gives the default section flags.
YProjectSectionPermissions ProjectTeamPanelModel::ownSections() const
{
    const std::optional<YProjectAccess> access = effectiveAccess();
    return access ? access->sections : YProjectSectionPermissions{};
}

// The values are wire texts, which come back through the role setters. The manager choice depends
// on canAssignProjectManagers(), so publish() emits roleOptionsChanged() when that answer flips.
QVariantList ProjectTeamPanelModel::roleOptions() const
{
    QVariantList out{QVariantMap{{u"value"_s, u"member"_s}, {u"title"_s, team::roleTitle(YProjectMemberRole::member)}}};
    if (canAssignProjectManagers())
        out.append(QVariantMap{{u"value"_s, u"manager"_s}, {u"title"_s, team::roleTitle(YProjectMemberRole::manager)}});
    return out;
}

QVariantList ProjectTeamPanelModel::jobFunctionOptions() const
{
    // Stands first and matches the value resetInviteFields() puts back, so a fresh form has an
    // entry to show.
    QVariantList out{QVariantMap{{u"value"_s, u"none"_s}, {u"title"_s, u"No function"_s}}};
    for (const QString& key : team::jobFunctionKeys())
        out.append(QVariantMap{{u"value"_s, key}, {u"title"_s, team::jobFunctionLabel(key)}});
    return out;
}

QList<team::CompanyMember> ProjectTeamPanelModel::companyMembers() const
{
    return directory_ ? directory_->members() : QList<team::CompanyMember>{};
}

// The order of the tests matters. Loading is reported only while no members are held, so earlier
// results stay visible during a new search. Missing permission comes before "empty", so a user who
// may not read members is not told that nobody matched. A blank query with no members gives
// "results", not "empty".
QString ProjectTeamPanelModel::companyResultsState() const
{
    const QList<team::CompanyMember> members = companyMembers();
    if (directory_ && directory_->isLoading() && members.isEmpty())
        return u"loading"_s;
    if (!directory_ || !directory_->canReadMembers())
        return u"noPermission"_s;
    if (!enterpriseMemberQuery_.trimmed().isEmpty() && team::filteredMembers(members, enterpriseMemberQuery_).isEmpty())
        return u"empty"_s;
    return u"results"_s;
}

bool ProjectTeamPanelModel::showsAddCompanyMember() const
{
    const std::optional<QString> email = queryEmail();
    // Offers to add somebody only when the query holds an e-mail and no held member has exactly
    // that one.
    return email && !team::hasExactMember(companyMembers(), *email);
}

// Looks the id up in the directory's present members every time. An id the directory no longer
// lists gives nothing, though the id itself stays stored and matches again if the member returns.
std::optional<team::CompanyMember> ProjectTeamPanelModel::selectedEnterpriseMember() const
{
    if (!selectedEnterpriseMemberId_)
        return std::nullopt;
    for (const team::CompanyMember& member : companyMembers()) {
        if (member.id == *selectedEnterpriseMemberId_)
            return member;
    }
    return std::nullopt;
}

QString ProjectTeamPanelModel::selectionMessageText() const
{
    const std::optional<team::CompanyMember> member = selectedEnterpriseMember();
    return member ? team::selectionMessage(*member) : QString();
}

bool ProjectTeamPanelModel::selectionIsGrantable() const
{
    const std::optional<team::CompanyMember> member = selectedEnterpriseMember();
    return member && team::isGrantable(*member);
}

bool ProjectTeamPanelModel::canGrantSelectedEnterpriseMember() const
{
    // A grant is sent as an invite, so it waits for a running send and needs a free slot just the
    // same.
    return selectionIsGrantable() && !sending_ && !inviteCapacityMessage();
}

std::optional<YProjectMember> ProjectTeamPanelModel::memberById(const QString& memberId) const
{
    if (!team_)
        return std::nullopt;
    // Searches the same list publish() builds the rows from, so an id taken from a row is found
    // while the team is unchanged.
    for (const YProjectMember& member : team_->displayMembers()) {
        if (member.id == memberId)
            return member;
    }
    return std::nullopt;
}

bool ProjectTeamPanelModel::isCurrentMember(const QString& memberId) const
{
    return team_ && team_->currentMemberId && *team_->currentMemberId == memberId;
}

// Rebuilds all rows from the current state, so a setter or answer needs to change only its members
// and then call this. Without a team the member and invite lists become empty, while the company
// results are still filled.
void ProjectTeamPanelModel::publish()
{
    QList<ProjectTeamMemberEntry> members;
    QList<ProjectInviteEntry> invites;
    if (team_) {
        // The same for all rows, so they are worked out once before the loop.
        const bool manage = canManage();
        const bool assign = canAssignProjectManagers();
        const QList<YProjectMember> shown = team_->displayMembers();
        members.reserve(shown.size());
        for (const YProjectMember& member : shown) {
            ProjectTeamMemberEntry e;
            e.id = member.id;
            e.displayName = team::displayName(member);
            e.email = member.email;
            // Uses the display name set above, so that line has to run first.
            e.initials = team::initials(e.displayName);
            e.initialsTint = team::roleInitialsTint(member.role);
            e.role = wireString(member.role);
            e.roleTitle = team::roleTitle(member.role);
            e.roleTint = team::roleBadgeTint(member.role);
            e.jobFunction = member.jobFunction.value_or(QString());
            e.jobFunctionLabel = member.jobFunction ? team::jobFunctionLabel(*member.jobFunction) : QString();
            e.viaCompanyPolicy = member.accessSource == YProjectAccessSource::enterprisePolicy;
            e.overridden = member.overridden;
            e.workspaceOwner = team::isProtectedOwner(member);
            e.ownerRole = member.role == YProjectMemberRole::owner;
            e.sections = member.sections;
            e.isCurrent = team_->currentMemberId && *team_->currentMemberId == member.id;
            // Needs `isCurrent`, which must be set before this.
            const team::RowRights rights = team::rowRights(member, e.isCurrent, manage, assign);
            e.editable = rights.editable;
            e.canEditRole = rights.canEditRole;
            e.removable = rights.removable;
            e.removing = removingMemberId_ && *removingMemberId_ == member.id;
            members.append(std::move(e));
        }
        for (const YProjectInvite& invite : team_->invites) {
            ProjectInviteEntry e;
            // Without braces, the id is plain hex groups with dashes.
            e.id = invite.id.toString(QUuid::WithoutBraces);
            e.email = invite.inviteeEmail;
            e.statusWord = team::inviteStatusWord(invite.statusText());
            e.roleTitle = team::roleTitle(invite.role);
            e.roleTint = invite.role == YProjectMemberRole::manager ? u"info"_s : u"textTertiary"_s;
            e.jobFunctionLabel = invite.jobFunction ? team::jobFunctionLabel(*invite.jobFunction) : QString();
            e.sections = invite.sections;
            invites.append(std::move(e));
        }
    }
    // Rows match by id alone. A member whose role changed is still the same row with new content,
    // not one row gone and another added.
    memberRows_->setItemsKeepingRows(std::move(members), [](const ProjectTeamMemberEntry& a, const ProjectTeamMemberEntry& b) { return a.id == b.id; });
    inviteRows_->setItemsKeepingRows(std::move(invites), [](const ProjectInviteEntry& a, const ProjectInviteEntry& b) { return a.id == b.id; });

    QList<ProjectCompanyMemberEntry> results;
    // Filters by the query again, since the directory may still hold the members of an earlier
    // search.
    const QList<team::CompanyMember> found = team::filteredMembers(companyMembers(), enterpriseMemberQuery_);
    for (qsizetype i = 0; i < found.size() && i < kCompanyRowsShown; ++i) {
        const team::CompanyMember& member = found.at(i);
        results.append({member.id, team::companyMemberTitle(member), member.email,
                        team::companyStatusLabel(member.status), team::companyStatusTint(member.status), member.linked,
                        selectedEnterpriseMemberId_ && *selectedEnterpriseMemberId_ == member.id});
    }
    companyRows_->setItemsKeepingRows(std::move(results), [](const ProjectCompanyMemberEntry& a, const ProjectCompanyMemberEntry& b) { return a.id == b.id; });
    Q_EMIT changed();
    // Emits only when the answer differs from the last published one. As both are bools that
    // differ, flipping the stored one makes them equal. A role menu is therefore not rebuilt on
    // each ordinary publish.
    if (canAssignProjectManagers() != publishedCanAssign_) {
        publishedCanAssign_ = !publishedCanAssign_;
        Q_EMIT roleOptionsChanged();
    }
}

// ---- Actions ----

void ProjectTeamPanelModel::load()
{
    // A pane shown before its screen has a store loads once it has one.
    loadWanted_ = true;
    if (!store_ || project_.id.isNull())
        return;
    // Makes the tickets of earlier loads stale. If load A is still running when load B starts, A's
    // answer fails the check below and only B's is used.
    const Generation::Ticket ticket = loadGeneration_.next();
    loading_ = true;
    errorMessage_.reset();
    publish();
    // The work gets its own copies of the store pointer and the id, so it reads nothing from the
    // panel while it runs.
    runAsync(
        this, [store = store_, id = project_.id] { return store->loadProjectTeam(id); },
        [this, ticket](YProjectTeam team) {
            if (!loadGeneration_.isCurrent(ticket))
                return;
            team_ = std::move(team);
            loading_ = false;
            if (sending_)
                sending_ = false;
            publish();
        },
        [this, ticket](const QString& message) {
            if (!loadGeneration_.isCurrent(ticket))
                return;
            // The team loaded before, if there is one, stays in place and is shown together with
            // the error.
            errorMessage_ = message;
            loading_ = false;
            if (sending_)
                sending_ = false;
            publish();
        });
}

// Does not publish. In sendInvite() the load() that follows does so, which spares the view a step
// in between.
void ProjectTeamPanelModel::resetInviteFields()
{
    inviteEmail_.clear();
    enterpriseMemberQuery_.clear();
    selectedEnterpriseMemberId_.reset();
    invitePermissions_ = team::inviteStartPermissions();
    inviteRole_ = YProjectMemberRole::member;
    inviteJobFunction_ = u"none"_s;
}

void ProjectTeamPanelModel::sendInvite(const std::optional<QString>& emailOverride)
{
    if (!hasStore())
        return;
    const QString email = emailOverride.value_or(inviteEmail_).trimmed().toLower();
    if (email.isEmpty())
        return;
    // Tested again although canSubmitInvite() covers it, because the call may come without that
    // check, as from grantSelectedMember(). Here a full project also gives the user a message.
    if (const std::optional<QString> full = inviteCapacityMessage()) {
        errorMessage_ = full;
        publish();
        return;
    }
    sending_ = true;
    errorMessage_.reset();
    publish();

    CreateProjectInviteBody body;
    body.email = email;
    // Whoever may not assign managers sends "member", even if `inviteRole_` still holds "manager"
    // from before a change of access.
    body.role = canAssignProjectManagers() ? inviteRole_ : YProjectMemberRole::member;
    body.jobFunction = jobFunctionToSend(inviteJobFunction_);
    body.permissions = invitePermissions_;
    runAsync(
        this, [store = store_, id = project_.id, body] { return store->createProjectInvite(id, body); },
        [this](const YProjectInvite&) {
            resetInviteFields();
            // The reload brings the new invite from the store and ends the send (load clears `sending_`).
            load();
        },
        [this](const QString& message) {
            // The fields keep their content, so the user can try again. No reload follows here, so
            // `sending_` has to be cleared at this point.
            errorMessage_ = projectActionMessage(message);
            sending_ = false;
            publish();
        });
}

void ProjectTeamPanelModel::grantSelectedMember()
{
    const std::optional<team::CompanyMember> member = selectedEnterpriseMember();
    if (!member || !team::isGrantable(*member))
        return;
    // Goes out as an ordinary invite, with the role, job function and section flags now set in the
    // invite fields.
    sendInvite(member->email);
}

void ProjectTeamPanelModel::selectCompanyMember(const QString& memberId)
{
    for (const team::CompanyMember& member : companyMembers()) {
        if (member.id != memberId)
            continue;
        selectedEnterpriseMemberId_ = member.id;
        // Puts the member's e-mail in the search field, which may start a search. When the field
        // already holds that e-mail the call returns early, so the publish() below is what shows
        // the selection.
        setEnterpriseMemberQuery(member.email);
        publish();
        return;
    }
}

void ProjectTeamPanelModel::openCompanyManagement()
{
    const std::optional<QString> email = queryEmail();
    if (email && directory_)
        directory_->openManagement(u"members"_s, *email);
}

// Entry point for changes of role, job function and section flags, each given as an optional part.
// The change joins the member's queue, and the next one starts after the one before has ended.
// Sections are sent as a whole set, so two quick switches sent side by side could undo each other.
void ProjectTeamPanelModel::updateMember(const YProjectMember& member, const std::optional<YProjectMemberRole>& role,
                                         const std::optional<QString>& jobFunction,
                                         const std::function<void(YProjectSectionPermissions&)>& mutate)
{
    // Comes before the store check, so the user gets the reason even without a store.
    if (team::isProtectedOwner(member)) {
        errorMessage_ = u"The project owner is managed by workspace ownership and cannot be changed here."_s;
        publish();
        return;
    }
    if (!hasStore())
        return;
    std::deque<MemberUpdate>& queue = queuedUpdates_[member.id];
    // Starts from the flags the caller saw, but only if no earlier change is pending. Otherwise
    // the set already asked for stays the base.
    if (!requestedSections_.contains(member.id))
        requestedSections_.insert(member.id, member.sections);
    queue.push_back({role, jobFunction, mutate});
    // The running change stays at the front until its answer. A size of 1 means nothing else was
    // running, while at 2 or more the answer of the running one starts the next.
    if (queue.size() == 1)
        runNextUpdate(member.id);
}

void ProjectTeamPanelModel::runNextUpdate(const QString& memberId)
{
    const auto it = queuedUpdates_.find(memberId);
    // With the queue used up, the wanted flags go as well, so the next change starts from the
    // team's current flags.
    if (it == queuedUpdates_.end() || it->empty()) {
        queuedUpdates_.remove(memberId);
        requestedSections_.remove(memberId);
        return;
    }
    const MemberUpdate& update = it->front();
    std::optional<YProjectSectionPermissions> sections;
    // Applied now, not when queued, on top of what was asked for before. With notes and then
    // finance switched on, the first request carries notes and the second carries both. A change
    // of role or job function has no `mutate` and sends no sections.
    if (update.mutate) {
        YProjectSectionPermissions edited = requestedSections_.value(memberId);
        update.mutate(edited);
        requestedSections_.insert(memberId, edited);
        sections = edited;
    }
    errorMessage_.reset();
    publish();

    // Both outcomes end here, so a failed change does not stop those behind it. The queue is
    // looked up again because setProject() may have cleared it in the meantime.
    const auto finish = [this, memberId] {
        auto queue = queuedUpdates_.find(memberId);
        if (queue != queuedUpdates_.end() && !queue->empty())
            queue->pop_front();
        runNextUpdate(memberId);
    };
    runAsync(
        this,
        [store = store_, id = project_.id, memberId, role = update.role, job = jobFunctionToSend(update.jobFunction),
         sections] { return store->updateProjectMember(id, memberId, role, job, sections); },
        [this, finish](YProjectMember answer) {
            // Takes the store's version of the member instead of the one asked for, so the rows
            // show what was really saved. With no match by id the team stays as it is.
            if (team_) {
                for (YProjectMember& member : team_->members) {
                    if (member.id == answer.id) {
                        member = std::move(answer);
                        break;
                    }
                }
            }
            publish();
            finish();
        },
        [this, memberId, finish](const QString& message) {
            errorMessage_ = projectActionMessage(message);
            // What failed never reached the store: the next change builds on what the team shows.
            if (team_) {
                // Say vault was switched on and that failed: the flags go back to those of the
                // team, and a queued switch for docs is then sent without vault.
                for (const YProjectMember& member : team_->members) {
                    if (member.id == memberId)
                        requestedSections_.insert(memberId, member.sections);
                }
            }
            publish();
            finish();
        });
}

void ProjectTeamPanelModel::toggleSection(const QString& memberId, const QString& key, bool on)
{
    // An id that is not in the team does nothing. The key and state are copied into the closure,
    // since it may run only after earlier changes have ended.
    if (const std::optional<YProjectMember> member = memberById(memberId))
        updateMember(*member, std::nullopt, std::nullopt,
                     [key, on](YProjectSectionPermissions& sections) { team::setSectionFlag(sections, key, on); });
}

void ProjectTeamPanelModel::changeRole(const QString& memberId, const QString& role)
{
    const std::optional<YProjectMemberRole> parsed = fromWireString<YProjectMemberRole>(role);
    if (!parsed)
        return;
    if (const std::optional<YProjectMember> member = memberById(memberId))
        updateMember(*member, parsed, std::nullopt, {});
}

void ProjectTeamPanelModel::changeJobFunction(const QString& memberId, const QString& key)
{
    if (const std::optional<YProjectMember> member = memberById(memberId))
        updateMember(*member, std::nullopt, key, {});
}

void ProjectTeamPanelModel::removeMember(const YProjectMember& member)
{
    if (team::isProtectedOwner(member)) {
        errorMessage_ = u"The project owner is managed by workspace ownership and cannot be removed here."_s;
        publish();
        // A refusal is reported like a failed request, so a view waiting for the end of the
        // removal gets its signal.
        Q_EMIT removalEnded(u"failed"_s);
        return;
    }
    if (!hasStore())
        return;
    // Publishing this marks the row as `removing` before the request goes out.
    removingMemberId_ = member.id;
    errorMessage_.reset();
    publish();
    runAsync(
        this, [store = store_, id = project_.id, memberId = member.id] { return store->removeProjectMember(id, memberId); },
        [this, memberId = member.id](bool endedOwnAccess) {
            removingMemberId_.reset();
            // The user has removed their own access, so the cached team is dropped instead of
            // edited. "self" lets the view tell this from the removal of somebody else.
            if (endedOwnAccess) {
                team_.reset();
                publish();
                Q_EMIT removalEnded(u"self"_s);
                return;
            }
            if (team_) {
                team_->members.removeIf([&](const YProjectMember& m) { return m.id == memberId; });
                if (team_->limits) {
                    // Adjusts the counts without a reload, and never below 0. With 5 active and 0
                    // free slots, the result is 4 and 1, which also lifts the block on new
                    // invites.
                    team_->limits->activeMemberCount = std::max<qint64>(0, team_->limits->activeMemberCount - 1);
                    // An unknown slot count stays unknown.
                    if (team_->limits->remainingInviteSlots)
                        *team_->limits->remainingInviteSlots += 1;
                }
            }
            publish();
            Q_EMIT removalEnded(u"other"_s);
        },
        [this](const QString& message) {
            // The mark goes but the member stays in the team, so the row returns to its normal
            // state beside the error.
            removingMemberId_.reset();
            errorMessage_ = projectActionMessage(message);
            publish();
            Q_EMIT removalEnded(u"failed"_s);
        });
}

void ProjectTeamPanelModel::removeMemberById(const QString& memberId)
{
    if (const std::optional<YProjectMember> member = memberById(memberId))
        removeMember(*member);
}

void ProjectTeamPanelModel::clearError()
{
    // With no error to clear, nothing is published.
    if (!errorMessage_)
        return;
    errorMessage_.reset();
    publish();
}

} // namespace yorvane
