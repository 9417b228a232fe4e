/*
 * Keeps one signed-in user's view of their company: its profile, member list and project access
 * policies, plus the messages and busy flags shown beside them. A typical request checks its
 * conditions through admits(), raises a flag, sets a progress message, emits changed(), and runs
 * the backend call through runAsync; the completion lowers the flag, stores the answer or calls
 * fail(), and emits changed() again. membership_ and account_ overlap, so applyAccountProfile()
 * and applySeatSummary() copy shared values into both, while canManage() accepts rights from
 * either. Member list loads and policy member searches carry tickets, so an answer overtaken by a
 * newer request is dropped. Lists are re-sorted whenever entries are stored.
 */
#include "app/state/enterprise_state.h"

#include "backend/api_client.h"
#include "backend/api_client_error.h"
#include "backend/yorvane_cloud_write_store.h"
#include "core/icu_locale.h"
#include "model/current_locale.h"
#include "model/enterprise/enterprise_keys.h"
#include "model/enterprise/enterprise_refusals.h"
#include "store/wire/enterprise_wire.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

using Kind = EnterpriseMessage::Kind;

EnterpriseMessage progress(const QString& text) { return {text, Kind::progress}; }
EnterpriseMessage success(const QString& text) { return {text, Kind::success}; }
EnterpriseMessage refusal(const QString& text) { return {text, Kind::refusal}; }

const QString kMembersRefusal = enterprise::refusalSentenceFor(u"enterprise_members_manage_forbidden");
// Shared by the loading, creating and disabling of policies, so the three refuse in the same
// words.
const QString kPoliciesRefusal
    = u"Only active Enterprise owners, admins, or HR members can manage company project access policies."_s;
const QString kProfileRefusal = enterprise::refusalSentenceFor(u"enterprise_profile_update_forbidden");

// Gives the position of the status in the list, which sortMembers() uses as its first criterion:
// "active" gives 0, "removed" gives 3. A status outside the list gives 4 and so sorts after the
// known ones.
int memberStatusRank(const QString& status)
{
    static const QStringList order{u"active"_s, u"invited"_s, u"suspended"_s, u"removed"_s};
    const qsizetype rank = order.indexOf(enterprise::key(status));
    return rank < 0 ? int(order.size()) : int(rank);
}

// Falls back to the e-mail when the name has nothing left after trimming. sortPolicies() takes
// both its collation key and its tie rule from this text.
QString policyDisplayText(const EnterpriseProjectAccessPolicy& policy)
{
    return enterprise::trimmedOrNone(policy.memberName).value_or(policy.memberEmail);
}

// A missing profile grants nothing. Either the right to edit the profile or a managing role is
// enough.
bool grants(const std::optional<EnterpriseAccountProfile>& profile)
{
    return profile && (profile->canUpdateProfile || profile->canManageByRole());
}

// Built anew for a single call inside the work of a request; the client captured there is what it
// writes through.
YorvaneCloudWriteStore writeStore(const std::shared_ptr<APIClient>& client)
{
    return YorvaneCloudWriteStore(client);
}

} // namespace

EnterpriseState::EnterpriseState(AccountContext context, std::function<QUuid()> userId, QObject* parent)
    : EnterpriseSource(parent), context_(std::move(context)), userId_(std::move(userId))
{
}

EnterpriseState::~EnterpriseState() = default;

// The membership wins over the loaded profile even when its name is empty; with neither present
// the result is a null string.
QString EnterpriseState::companyName() const
{
    if (membership_)
        return membership_->companyName;
    return account_ ? account_->companyProfile.displayName : QString();
}

// One source that grants the right is enough, even if the other one does not. saveAccountProfile()
// is stricter and looks at account_->canUpdateProfile alone.
bool EnterpriseState::canManage() const
{
    if (grants(account_))
        return true;
    return membership_ && (membership_->canUpdateProfile || membership_->canManageByRole());
}

// Takes over a new billing summary and drops what was loaded for a company that no longer matches
// it.
void EnterpriseState::applyMembership(const std::optional<EnterpriseBillingSummary>& membership)
{
    // Two companies count as different only if both ids are known. A profile of "a1" is dropped
    // for a membership of "a2", but kept when either id is empty, since an empty id proves no
    // change.
    const bool otherCompany = membership && account_ && !account_->accountId.isEmpty()
        && !membership->accountId.isEmpty() && account_->accountId != membership->accountId;
    membership_ = membership;
    if (!membership || otherCompany) {
        account_.reset();
        accountMessage_.reset();
        members_.clear();
        membersMessage_.reset();
    }
    Q_EMIT changed();
}

// Replaces the profile alone. Unlike applyAccountProfile(), it copies nothing into membership_.
void EnterpriseState::setAccount(const std::optional<EnterpriseAccountProfile>& account)
{
    account_ = account;
    Q_EMIT changed();
}

// Callers may pass any order; the list is sorted before it is stored, so listeners of changed()
// never see it unsorted.
void EnterpriseState::setMembers(QList<EnterpriseMember> members)
{
    sortMembers(members, currentLocaleId());
    members_ = std::move(members);
    Q_EMIT changed();
}

void EnterpriseState::setPolicies(QList<EnterpriseProjectAccessPolicy> policies)
{
    sortPolicies(policies, currentLocaleId());
    policies_ = std::move(policies);
    Q_EMIT changed();
}

// Setting the value already held emits nothing, which keeps listeners from being woken for no
// change. QString treats null and empty as equal, so null over an empty tab is no change either.
void EnterpriseState::setRequestedTab(const QString& tab)
{
    if (requestedTab_ == tab)
        return;
    requestedTab_ = tab;
    Q_EMIT changed();
}

void EnterpriseState::setMemberPrefillEmail(const QString& email)
{
    if (memberPrefillEmail_ == email)
        return;
    memberPrefillEmail_ = email;
    Q_EMIT changed();
}

// Records which tab to open and which address to fill in. A null argument means "leave as it is",
// while an empty one overwrites the stored value. It emits even when the values are the same as
// before, so a repeated request is still announced.
void EnterpriseState::requestManagement(const QString& tab, const QString& prefillEmail)
{
    if (!tab.isNull())
        requestedTab_ = tab;
    if (!prefillEmail.isNull()) {
        // The same trimming and lowering as in createMember(), so the prefilled address already
        // has the form that would be sent.
        const QString address = prefillEmail.trimmed().toLower();
        memberPrefillEmail_ = address;
        // An address to fill in belongs to the members tab and overrides the tab asked for:
        // "policies" together with a non-blank address ends on "members".
        if (!address.isEmpty())
            requestedTab_ = u"members"_s;
    }
    Q_EMIT changed();
}

// With nothing pending there is nothing to announce, so listeners can call this freely without
// causing another changed().
void EnterpriseState::clearManagementRequest()
{
    if (requestedTab_.isEmpty() && memberPrefillEmail_.isEmpty())
        return;
    requestedTab_.clear();
    memberPrefillEmail_.clear();
    Q_EMIT changed();
}

// The refresh is an optional hook; when none is set, the call does nothing.
void EnterpriseState::refreshAccountSnapshotIfStale(int minimumIntervalSeconds)
{
    if (snapshotRefresh_)
        snapshotRefresh_(minimumIntervalSeconds);
}

// Empties the company's profile and members and any pending management request, and announces it
// once at the end, when the fields agree with each other again.
void EnterpriseState::clear()
{
    membership_.reset();
    account_.reset();
    accountMessage_.reset();
    members_.clear();
    membersMessage_.reset();
    // A page load still under way answers for the account that left.
    membersLoads_.next();
    // The member loading flag must be lowered here, because the completion of an outdated load
    // returns before it would do so. The two policy flags are carried over, so a policy request
    // still running keeps blocking a second one until its own completion lowers the flag.
    const Activity kept{false, false, false, false, activity_.policiesIsLoading, activity_.policiesIsSaving};
    activity_ = kept;
    requestedTab_.clear();
    memberPrefillEmail_.clear();
    Q_EMIT changed();
}

// Compares user ids, not e-mail addresses. A member without a user id is never the signed-in user,
// and a null id on our side matches nobody, so two missing ids cannot count as the same person.
bool EnterpriseState::isSelf(const EnterpriseMember& member) const
{
    if (!member.userId)
        return false;
    const QUuid self = signedInUserId();
    return !self.isNull() && *member.userId == self;
}

// The pattern is translated while it still holds its %1, and the reason is translated apart from
// it. Filling in the reason first would produce a different text for each reason, which a lookup
// by pattern could not find.
QString EnterpriseState::worded(const QString& pattern, const QString& reason) const
{
    if (!translate_)
        return pattern.arg(reason);
    return translate_(pattern).arg(translate_(reason));
}

// Writes the message but does not emit; callers lower their busy flag before the call and emit
// changed() after it.
void EnterpriseState::fail(std::optional<EnterpriseMessage>& slot, const QString& text, const BackendFailure& failure)
{
    slot = EnterpriseMessage{text, Kind::failure};
    // A refused change (an address already in the company, a rule of the backend) is the section's business
    // and shows there; only a backend that could not be reached, or a sign-in it no longer takes, is the
    // application's.
    if (failure.transport || failure.authenticationFailure)
        context_.report(failure.message, failure.authenticationFailure);
}

// Stops at the first condition that does not hold, so the order of the list decides which sentence
// the user reads. On refusal it has already emitted changed() and the caller only returns. The
// conditions are all evaluated before the call, so an earlier check does not protect a later one
// from an empty optional; each must test for itself, as saveAccountProfile() does with account_.
bool EnterpriseState::admits(std::optional<EnterpriseMessage>& slot, std::initializer_list<Check> checks)
{
    for (const Check& check : checks) {
        if (!check.holds) {
            slot = refusal(check.refusal);
            Q_EMIT changed();
            return false;
        }
    }
    return true;
}

// --- Company profile ---------------------------------------------------------------------------------------

void EnterpriseState::loadAccountProfile(bool allowWithoutMembership, bool silentIfUnavailable)
{
    // Demo mode sends no request. The page data goes together with the members, otherwise
    // loadMoreMembers() would still have a cursor to continue from.
    if (context_.demo()) {
        account_.reset();
        accountMessage_.reset();
        members_.clear();
        membersPage_ = {};
        membersMessage_.reset();
        Q_EMIT changed();
        return;
    }
    // A silent call without a sign-in leaves the state and the message untouched and emits
    // nothing. The same call made loudly gets the refusal below.
    if (!context_.signedIn() && silentIfUnavailable)
        return;
    if (!admits(accountMessage_, {{context_.signedIn(), u"Enterprise profile requires Yorvane Cloud."_s}}))
        return;
    // Without a known membership there is normally nothing to ask for, and an old profile is
    // dropped. With allowWithoutMembership the request goes out anyway, and its answer can create
    // membership_ through applyAccountProfile().
    if (!membership_ && !allowWithoutMembership) {
        account_.reset();
        if (!silentIfUnavailable)
            accountMessage_.reset();
        Q_EMIT changed();
        return;
    }
    // A second call is dropped, not queued. The load already running keeps its own
    // silentIfUnavailable, so a loud call made during a silent load does not make that load loud.
    if (activity_.accountIsLoading)
        return;
    activity_.accountIsLoading = true;
    // Progress is shown only when there is no profile yet; a refresh leaves the current message in
    // place until the answer arrives.
    if (!account_ && !silentIfUnavailable)
        accountMessage_ = progress(u"Loading Enterprise profile..."_s);
    Q_EMIT changed();
    // Here and in the other requests the work captures the client and copies of its arguments but
    // not this, so it touches none of this object's state. Reading and writing that state is left
    // to the completion.
    runAsync(
        this,
        [client = context_.client] {
            return attemptBackend([&] {
                const auto reply
                    = client->request<EnterpriseAccountProfileResponseDTO>(u"enterprise/account"_s, u"GET"_s);
                // A reply without an enterprise is a valid answer here and means that the account
                // has no company. saveAccountProfile() treats the same case as an error.
                return EnterpriseAccountProfileDTO::toModel(reply.enterprise);
            });
        },
        [this, silentIfUnavailable](const BackendOutcome<std::optional<EnterpriseAccountProfile>>& outcome) {
            activity_.accountIsLoading = false;
            if (!outcome.ok()) {
                // A silent load that fails with no profile held leaves no trace: neither a message
                // nor a report to the context. If a profile is held, the failure is shown even for
                // a silent call, and the old profile stays.
                if (!(silentIfUnavailable && !account_)) {
                    const QString description = profileMessage(outcome.failure);
                    fail(accountMessage_,
                         account_ ? worded(u"Could not refresh Enterprise profile: %1"_s, description) : description,
                         outcome.failure);
                }
                Q_EMIT changed();
                return;
            }
            bool loadMembersNext = false;
            if (const std::optional<EnterpriseAccountProfile>& profile = *outcome.value) {
                applyAccountProfile(*profile);
                accountMessage_ = success(u"Enterprise profile loaded."_s);
                // Members are fetched along with the profile only while the list is empty; on a
                // later profile refresh, a list that was already filtered or extended by further
                // pages is left alone.
                loadMembersNext = grants(profile) && members_.isEmpty();
            } else {
                // The account has no company, so the profile and members go. A loud call says so;
                // a silent one clears the old message only if no membership is known either, and
                // otherwise leaves it standing.
                account_.reset();
                members_.clear();
                if (!silentIfUnavailable)
                    accountMessage_ = refusal(u"This account is not Enterprise-managed."_s);
                else if (!membership_)
                    accountMessage_.reset();
            }
            context_.succeeded();
            Q_EMIT changed();
            // Comes last because loadMembers() checks canManage() against the stored state, which
            // must already hold the new profile.
            if (loadMembersNext)
                loadMembers({}, false);
        },
        [](const QString&) {});
}

// Stores the profile and brings the billing summary in line with it, creating one if none is held.
// Summary fields not assigned below keep their earlier values. It does not emit; both callers do.
void EnterpriseState::applyAccountProfile(const EnterpriseAccountProfile& profile)
{
    account_ = profile;
    EnterpriseBillingSummary summary = membership_.value_or(EnterpriseBillingSummary::fromProfile(profile));
    // A summary of another company is not overwritten: with "a1" in the summary and "a2" in the
    // profile, account_ becomes "a2" and membership_ stays "a1". An empty id on either side does
    // not stop the copying.
    if (!summary.accountId.isEmpty() && !profile.accountId.isEmpty() && summary.accountId != profile.accountId)
        return;
    summary.accountId = profile.accountId;
    summary.workspaceId = profile.workspaceId;
    summary.companyName = profile.companyProfile.displayName;
    summary.companyProfile = profile.companyProfile;
    summary.role = profile.role;
    summary.memberStatus = profile.memberStatus;
    summary.canUpdateProfile = profile.canUpdateProfile;
    summary.activeMemberCount = profile.activeMemberCount;
    summary.invitedMemberCount = profile.invitedMemberCount;
    membership_ = std::move(summary);
}

// Sends the differences between the draft and the loaded profile, then stores the profile the
// backend returns, not the draft.
void EnterpriseState::saveAccountProfile(const EnterpriseAccountProfileDraft& draft)
{
    // Only the backend's word counts here: the role alone does not let anyone edit the company's details.
    if (!admits(accountMessage_, {{context_.signedIn(), u"Enterprise profile updates require Yorvane Cloud."_s},
                                  {account_.has_value(), u"Load the Enterprise profile before saving."_s},
                                  {account_ && account_->canUpdateProfile, kProfileRefusal},
                                  {draft.isValid(), u"Display name is required."_s}}))
        return;
    // account_ is set at this point, because the checks above return without it. A draft equal to
    // the loaded profile gives an empty patch, which ends in a message and no request.
    const EnterpriseAccountProfilePatch patch = draft.patch(*account_);
    if (!admits(accountMessage_, {{!patch.isEmpty(), u"No Enterprise profile changes to save."_s}}))
        return;
    activity_.accountIsSaving = true;
    accountMessage_ = progress(u"Saving Enterprise profile..."_s);
    Q_EMIT changed();
    runAsync(
        this,
        [client = context_.client, patch] {
            return attemptBackend([&] {
                const auto reply = writeStore(client).updateEnterpriseAccountProfile<EnterpriseAccountProfileResponseDTO>(patch);
                std::optional<EnterpriseAccountProfile> profile = EnterpriseAccountProfileDTO::toModel(reply.enterprise);
                // The completion needs a profile to store, so a reply without one is raised as a
                // decoding error inside attemptBackend and ends in the failure branch.
                if (!profile)
                    throw APIClientError::decoding(u"Enterprise account response did not include an enterprise profile."_s);
                return *std::move(profile);
            });
        },
        [this](const BackendOutcome<EnterpriseAccountProfile>& outcome) {
            activity_.accountIsSaving = false;
            if (outcome.ok()) {
                applyAccountProfile(*outcome.value);
                accountMessage_ = success(u"Enterprise profile saved."_s);
                context_.succeeded();
            } else {
                fail(accountMessage_, profileMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// --- Members -----------------------------------------------------------------------------------------------

void EnterpriseState::loadMembers(const EnterpriseMemberListQuery& asked, bool append)
{
    if (!admits(membersMessage_, {{context_.signedIn(), u"Company members require Yorvane Cloud."_s}}))
        return;
    // No company is known, which is not a refusal: the list and the message are just emptied. This
    // must come before the canManage() check, which is false in this case and would show the
    // sentence about missing rights.
    if (!membership_ && !account_) {
        members_.clear();
        membersMessage_.reset();
        Q_EMIT changed();
        return;
    }
    if (!admits(membersMessage_, {{canManage(), kMembersRefusal}}))
        return;
    // Filters are trimmed before anything else, so that blank ones count as absent and two queries
    // that differ only in outer spaces compare equal below.
    EnterpriseMemberListQuery query = asked;
    query.q = enterprise::trimmedOrNone(asked.q);
    query.status = enterprise::trimmedOrNone(asked.status);
    query.jobFunction = enterprise::trimmedOrNone(asked.jobFunction);
    query.cursor = enterprise::trimmedOrNone(asked.cursor);
    // runningMembersQuery_ and runningMembersAppend_ describe the latest load and matter only
    // while this flag is up. A running append never counts as the same request, so a fresh load
    // replaces it.
    if (activity_.membersIsLoading) {
        // More of a list waits for the list, and the very request that runs needs no second copy; other
        // filters take the place of the running load, whose answer would no longer match them.
        if (append || (!runningMembersAppend_ && query == runningMembersQuery_))
            return;
    }
    activity_.membersIsLoading = true;
    runningMembersQuery_ = query;
    runningMembersAppend_ = append;
    // Adding a page to a list already on screen leaves the message alone; a fresh load, or one
    // into an empty list, announces itself.
    if (!append || members_.isEmpty())
        membersMessage_ = progress(query.q ? u"Searching company members..."_s : u"Loading company members..."_s);
    Q_EMIT changed();
    // Drawn only after the guards above have passed, because a new ticket outdates the previous
    // one. Drawn earlier, a refused or duplicate call would make the running load's answer be
    // thrown away.
    const Generation::Ticket ticket = membersLoads_.next();
    runAsync(
        this,
        [client = context_.client, query] {
            return attemptBackend(
                [&] { return writeStore(client).fetchEnterpriseMembers<EnterpriseMembersResponseDTO>(query); });
        },
        [this, ticket, query, append](const BackendOutcome<EnterpriseMembersResponseDTO>& outcome) {
            // An overtaken load must not lower the flag, which by now belongs to the newer load or
            // was lowered by clear(). Its result is dropped whether it succeeded or failed.
            if (!membersLoads_.isCurrent(ticket))
                return;
            activity_.membersIsLoading = false;
            if (outcome.ok()) {
                applyMembersResponse(*outcome.value, query, append);
                membersMessage_ = success(u"Company members loaded."_s);
                context_.succeeded();
            } else {
                // The members already held stay on screen after a failure, and the text then
                // speaks of a refresh that failed. With an empty list the bare reason is shown.
                const QString text = actionMessage(outcome.failure);
                fail(membersMessage_, members_.isEmpty() ? text : worded(u"Could not refresh company members: %1"_s, text),
                     outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// Repeats the filters of the last applied answer with the cursor that answer gave. Both hasMore
// and a cursor are needed. While another member load runs, loadMembers() ignores the call, so one
// cursor is not requested twice at the same time.
void EnterpriseState::loadMoreMembers()
{
    if (!membersPage_.hasMore || !membersPage_.nextCursor)
        return;
    EnterpriseMemberListQuery query = membersLastQuery_;
    query.cursor = membersPage_.nextCursor;
    loadMembers(query, true);
}

void EnterpriseState::applyMembersResponse(const EnterpriseMembersResponseDTO& reply,
                                           const EnterpriseMemberListQuery& query, bool append)
{
    // Rows that cannot be turned into a member are skipped, so one of them does not spoil the rest
    // of the page.
    QList<EnterpriseMember> page;
    for (const EnterpriseMemberSummaryDTO& row : reply.members.value_or(QList<EnterpriseMemberSummaryDTO>())) {
        if (std::optional<EnterpriseMember> member = row.toModel())
            page.append(std::move(*member));
    }
    if (append) {
        // Merges by id, since a member can turn up again on a later page when the list changes
        // between requests. Held ids 1, 2, 3 and a page of 3, 4 give 1, 2, 3, 4, with the newer
        // data for 3.
        for (EnterpriseMember& member : page) {
            const auto same = std::find_if(members_.begin(), members_.end(),
                                           [&](const EnterpriseMember& held) { return held.id == member.id; });
            if (same != members_.end())
                *same = std::move(member);
            else
                members_.append(std::move(member));
        }
    } else {
        members_ = std::move(page);
    }
    // The merged list is sorted as a whole, because new rows may belong between those already
    // held.
    sortMembers(members_, currentLocaleId());
    membersPage_ = EnterpriseMembersPageDTO::toModel(reply.page);
    // Kept without its cursor, so that it describes the filters alone; loadMoreMembers() adds the
    // cursor from membersPage_.
    membersLastQuery_ = query;
    membersLastQuery_.cursor.reset();
    applySeatSummary(EnterpriseSeatSummaryDTO::toModel(reply.seats));
}

// Common end of adding, changing and removing a member: the returned member replaces the one with
// the same id or is appended, then the list is sorted, since a new status can move it. A reply
// without a usable member still updates the seat counts. The caller emits.
void EnterpriseState::applyMemberResponse(const EnterpriseMemberResponseDTO& reply)
{
    if (reply.member) {
        if (std::optional<EnterpriseMember> member = reply.member->toModel()) {
            const auto same = std::find_if(members_.begin(), members_.end(),
                                           [&](const EnterpriseMember& held) { return held.id == member->id; });
            if (same != members_.end())
                *same = std::move(*member);
            else
                members_.append(std::move(*member));
            sortMembers(members_, currentLocaleId());
        }
    }
    applySeatSummary(EnterpriseSeatSummaryDTO::toModel(reply.seats));
}

// Writes the counts to both records, so that the profile and the billing summary do not show
// different numbers. Nothing is emitted here.
void EnterpriseState::applySeatSummary(const EnterpriseSeatSummary& counts)
{
    if (account_) {
        account_->activeMemberCount = counts.activeMemberCount;
        account_->invitedMemberCount = counts.invitedMemberCount;
    }
    if (membership_) {
        membership_->activeMemberCount = counts.activeMemberCount;
        membership_->invitedMemberCount = counts.invitedMemberCount;
    }
}

// Adds a member by e-mail address. The checks come before the busy test, so a blank address is
// answered even while another change is being saved.
void EnterpriseState::createMember(const QString& email, const QString& role, const std::optional<QString>& jobFunction)
{
    const QString address = email.trimmed().toLower();
    if (!admits(membersMessage_, {{!address.isEmpty(), u"Email is required."_s}, {canManage(), kMembersRefusal}}))
        return;
    // Adding, changing and removing members share this flag, so one such change runs at a time; a
    // second is dropped without a message.
    if (activity_.membersIsSaving)
        return;
    // A role that cannot be assigned is not refused but sent as "member", and an unknown job
    // function is left out. updateMember() differs here: it refuses such a role.
    const QString sentRole = EnterpriseMember::assignableRoles().contains(role) ? role : u"member"_s;
    const std::optional<QString> sentFunction
        = jobFunction && EnterpriseMember::jobFunctions().contains(*jobFunction) ? jobFunction : std::nullopt;
    activity_.membersIsSaving = true;
    membersMessage_ = progress(u"Adding company member..."_s);
    Q_EMIT changed();
    runAsync(
        this,
        [client = context_.client, address, sentRole, sentFunction] {
            return attemptBackend([&] {
                return writeStore(client).createEnterpriseMember<EnterpriseMemberResponseDTO>(
                    address, sentRole, enterprise::trimmedOrNone(sentFunction));
            });
        },
        [this](const BackendOutcome<EnterpriseMemberResponseDTO>& outcome) {
            activity_.membersIsSaving = false;
            if (outcome.ok()) {
                applyMemberResponse(*outcome.value);
                // The member is added whatever became of the invitation e-mail, so the message is
                // chosen from the delivery state in the reply.
                membersMessage_ = success(memberCreateMessage(outcome.value->emailDelivery));
                context_.succeeded();
            } else {
                fail(membersMessage_, actionMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// An absent argument means "leave unchanged". The owner and role checks come first, so an attempt
// on the owner is answered even if the values would change nothing.
void EnterpriseState::updateMember(const EnterpriseMember& member, const std::optional<QString>& role,
                                   const std::optional<QString>& jobFunction, const std::optional<QString>& status)
{
    if (!admits(membersMessage_,
                {{enterprise::key(member.role) != u"owner",
                  u"The company owner is fixed and cannot be changed from Enterprise Management."_s},
                 {!role || EnterpriseMember::assignableRoles().contains(*role),
                  u"Owner cannot be assigned from Enterprise Management."_s}}))
        return;
    // A value equal to the held one is no change. For an "active" member with role "admin",
    // passing "admin" and "suspended" sends the status alone; if nothing differs, the call ends
    // without a message or a request.
    const std::optional<QString> roleChange = role && *role != member.role ? role : std::nullopt;
    const std::optional<QString> functionChange
        = jobFunction && jobFunction != member.jobFunction ? jobFunction : std::nullopt;
    const std::optional<QString> statusChange = status && *status != member.status ? status : std::nullopt;
    if (!roleChange && !functionChange && !statusChange)
        return;
    // The bans on changing oneself look at the reduced changes, so passing one's own current role
    // is no offence. They cover role and status; one's own job function is not blocked.
    if (!admits(membersMessage_, {{canManage(), kMembersRefusal},
                                  {!(roleChange && isSelf(member)), u"You cannot change your own company role."_s},
                                  {!(statusChange && isSelf(member)),
                                   u"You cannot change your own company member status."_s}}))
        return;
    if (activity_.membersIsSaving)
        return;
    activity_.membersIsSaving = true;
    membersMessage_ = progress(u"Updating company member..."_s);
    Q_EMIT changed();
    // The id and the changes are captured as copies, because the member passed in may be an
    // element of members_, which can be replaced before the work is done.
    runAsync(
        this,
        [client = context_.client, id = member.id, roleChange, functionChange, statusChange] {
            return attemptBackend([&] {
                return writeStore(client).updateEnterpriseMember<EnterpriseMemberResponseDTO>(
                    id, roleChange, enterprise::trimmedOrNone(functionChange), statusChange);
            });
        },
        [this](const BackendOutcome<EnterpriseMemberResponseDTO>& outcome) {
            activity_.membersIsSaving = false;
            if (outcome.ok()) {
                applyMemberResponse(*outcome.value);
                membersMessage_ = success(u"Company member updated."_s);
                context_.succeeded();
            } else {
                fail(membersMessage_, actionMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

void EnterpriseState::removeMember(const EnterpriseMember& member)
{
    // The order decides the sentence: an owner who tries to remove themselves reads that the owner
    // cannot be removed, since that check stands before the one for oneself.
    if (!admits(membersMessage_,
                {{canManage(), kMembersRefusal},
                 {enterprise::key(member.role) != u"owner",
                  u"The company owner cannot be removed from Enterprise Management."_s},
                 {!isSelf(member), u"You cannot remove your own company member status."_s},
                 {enterprise::key(member.status) != u"removed", u"This company member is already removed."_s}}))
        return;
    if (activity_.membersIsSaving)
        return;
    activity_.membersIsSaving = true;
    membersMessage_ = progress(u"Removing company member..."_s);
    Q_EMIT changed();
    runAsync(
        this,
        [client = context_.client, id = member.id] {
            return attemptBackend(
                [&] { return writeStore(client).removeEnterpriseMember<EnterpriseMemberResponseDTO>(id); });
        },
        [this](const BackendOutcome<EnterpriseMemberResponseDTO>& outcome) {
            activity_.membersIsSaving = false;
            if (outcome.ok()) {
                // The member stays listed, as the backend now describes it (normally removed).
                applyMemberResponse(*outcome.value);
                membersMessage_ = success(u"Company member removed."_s);
                context_.succeeded();
            } else {
                fail(membersMessage_, actionMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// Finds members to choose from for a policy. The results go to policyMemberResults_, apart from
// members_, so searching disturbs neither the member list nor its filters and paging.
void EnterpriseState::searchPolicyMembers(const QString& search)
{
    if (!admits(membersMessage_, {{context_.signedIn(), u"Company members require Yorvane Cloud."_s},
                                  {canManage(), kMembersRefusal}}))
        return;
    const EnterpriseMemberListQuery query{enterprise::trimmedOrNone(search), u"active"_s, true, std::nullopt, 12,
                                          std::nullopt};
    // Searches are not held back by a busy flag; each new one outdates those before it.
    const Generation::Ticket ticket = policyMemberSearches_.next();
    runAsync(
        this,
        [client = context_.client, query] {
            return attemptBackend(
                [&] { return writeStore(client).fetchEnterpriseMembers<EnterpriseMembersResponseDTO>(query); });
        },
        [this, ticket](const BackendOutcome<EnterpriseMembersResponseDTO>& outcome) {
            // Answers may arrive in another order than the searches were sent, so only the newest
            // search may fill the results.
            if (!policyMemberSearches_.isCurrent(ticket))
                return;
            if (outcome.ok()) {
                // Emptied only once a good answer is there. After a failure the earlier results
                // stay, and the reason goes to the message of the members section.
                policyMemberResults_.clear();
                for (const auto& row : outcome.value->members.value_or(QList<EnterpriseMemberSummaryDTO>())) {
                    if (std::optional<EnterpriseMember> member = row.toModel())
                        policyMemberResults_.append(std::move(*member));
                }
                sortMembers(policyMemberResults_, currentLocaleId());
                context_.succeeded();
            } else {
                fail(membersMessage_, actionMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// --- Project access policies -------------------------------------------------------------------------------

void EnterpriseState::loadPolicies()
{
    if (!admits(policiesMessage_, {{context_.signedIn(), u"Project access policies require Yorvane Cloud."_s}}))
        return;
    // As in loadMembers(), this case stands before the rights check, so that having no company
    // does not read as a lack of rights.
    if (!membership_ && !account_) {
        policies_.clear();
        policiesMessage_.reset();
        Q_EMIT changed();
        return;
    }
    if (!admits(policiesMessage_, {{canManage(), kPoliciesRefusal}}))
        return;
    // The list has no filters: a second load would ask for the same thing.
    if (activity_.policiesIsLoading)
        return;
    activity_.policiesIsLoading = true;
    if (policies_.isEmpty())
        policiesMessage_ = progress(u"Loading project access policies..."_s);
    Q_EMIT changed();
    runAsync(
        this,
        [client = context_.client] {
            return attemptBackend([&] {
                const auto reply = writeStore(client)
                                       .fetchEnterpriseProjectAccessPolicies<EnterpriseProjectAccessPoliciesResponseDTO>(
                                           std::nullopt, true);
                // The rows are converted within the work, so the completion receives finished
                // policies. Rows that cannot be converted are left out.
                QList<EnterpriseProjectAccessPolicy> policies;
                for (const auto& row : reply.policies.value_or(QList<EnterpriseProjectAccessPolicySummaryDTO>())) {
                    if (std::optional<EnterpriseProjectAccessPolicy> policy = row.toModel())
                        policies.append(std::move(*policy));
                }
                return policies;
            });
        },
        [this](const BackendOutcome<QList<EnterpriseProjectAccessPolicy>>& outcome) {
            activity_.policiesIsLoading = false;
            if (outcome.ok()) {
                // The outcome is const, so the list is copied before it is sorted and moved into
                // place.
                QList<EnterpriseProjectAccessPolicy> policies = *outcome.value;
                sortPolicies(policies, currentLocaleId());
                policies_ = std::move(policies);
                policiesMessage_ = success(u"Project access policies loaded."_s);
                context_.succeeded();
            } else {
                const QString text = actionMessage(outcome.failure);
                fail(policiesMessage_,
                     policies_.isEmpty() ? text : worded(u"Could not refresh project access policies: %1"_s, text),
                     outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// Replaces the policy with the same id or appends it. Sorting follows either way, because a
// replaced policy may carry a different name. The caller emits.
void EnterpriseState::mergePolicy(const EnterpriseProjectAccessPolicy& policy)
{
    const auto same = std::find_if(policies_.begin(), policies_.end(),
                                   [&](const EnterpriseProjectAccessPolicy& held) { return held.id == policy.id; });
    if (same != policies_.end())
        *same = policy;
    else
        policies_.append(policy);
    sortPolicies(policies_, currentLocaleId());
}

void EnterpriseState::createPolicy(const QString& memberId, const std::optional<QString>& jobFunction,
                                   const QString& projectScope, const QList<QUuid>& projectIds,
                                   YProjectMemberRole projectRole, const YProjectSectionPermissions& permissions)
{
    // Only the scope "selected" needs a project list: "selected" with no projects is refused,
    // while any other scope passes with an empty one.
    if (!admits(policiesMessage_,
                {{canManage(), kPoliciesRefusal},
                 {!memberId.isEmpty(), u"Select an active linked company member first."_s},
                 {projectScope != u"selected" || !projectIds.isEmpty(), u"Select at least one project for this policy."_s}}))
        return;
    // Creating and disabling policies share this flag; a second change during a running one is
    // dropped without a message.
    if (activity_.policiesIsSaving)
        return;
    activity_.policiesIsSaving = true;
    policiesMessage_ = progress(u"Creating project access policy..."_s);
    Q_EMIT changed();
    runAsync(
        this,
        [client = context_.client, memberId, jobFunction, projectScope, projectIds, projectRole, permissions] {
            return attemptBackend([&] {
                const auto reply = writeStore(client)
                                       .createEnterpriseProjectAccessPolicy<EnterpriseProjectAccessPolicyResponseDTO>(
                                           memberId, jobFunction, projectScope, projectIds, projectRole, permissions);
                return reply.policy ? reply.policy->toModel() : std::nullopt;
            });
        },
        [this](const BackendOutcome<std::optional<EnterpriseProjectAccessPolicy>>& outcome) {
            activity_.policiesIsSaving = false;
            if (outcome.ok()) {
                // A reply without a policy still counts as success: the message says it was
                // created, but the list stays as it was until the next load.
                if (*outcome.value)
                    mergePolicy(**outcome.value);
                policiesMessage_ = success(u"Project access policy created."_s);
                context_.succeeded();
            } else {
                fail(policiesMessage_, actionMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// Asks the backend to disable the policy and lets the reply decide whether it leaves the list.
void EnterpriseState::deletePolicy(const EnterpriseProjectAccessPolicy& policy)
{
    if (!admits(policiesMessage_, {{canManage(), kPoliciesRefusal}}))
        return;
    if (activity_.policiesIsSaving)
        return;
    activity_.policiesIsSaving = true;
    policiesMessage_ = progress(u"Disabling project access policy..."_s);
    Q_EMIT changed();
    runAsync(
        this,
        [client = context_.client, id = policy.id] {
            return attemptBackend([&] {
                const auto reply = writeStore(client)
                                       .deleteEnterpriseProjectAccessPolicy<EnterpriseProjectAccessPolicyResponseDTO>(id);
                return reply.policy ? reply.policy->toModel() : std::nullopt;
            });
        },
        [this, id = policy.id](const BackendOutcome<std::optional<EnterpriseProjectAccessPolicy>>& outcome) {
            activity_.policiesIsSaving = false;
            if (outcome.ok()) {
                const std::optional<EnterpriseProjectAccessPolicy>& returned = *outcome.value;
                // A returned policy without disabledAt is still in force, so it is updated and
                // stays listed. One with disabledAt, or no policy at all, means it is gone from
                // the list.
                if (returned && !returned->disabledAt) {
                    mergePolicy(*returned);
                } else {
                    // Without a policy in the reply, the id captured when the request was sent
                    // tells which entry to remove.
                    const QString gone = returned ? returned->id : id;
                    policies_.removeIf([&](const EnterpriseProjectAccessPolicy& held) { return held.id == gone; });
                }
                policiesMessage_ = success(u"Project access policy disabled."_s);
                context_.succeeded();
            } else {
                fail(policiesMessage_, actionMessage(outcome.failure), outcome.failure);
            }
            Q_EMIT changed();
        },
        [](const QString&) {});
}

// --- Texts -------------------------------------------------------------------------------------------------

QString EnterpriseState::actionMessage(const BackendFailure& failure)
{
    // A known company rule comes first, so a refusal with such a code keeps its own sentence even
    // if it arrives with status 404.
    if (QString company = companyRule(failure); !company.isEmpty())
        return company;
    // A backend older than the company screens answers their routes with "not found".
    if (failure.status == 404 || failure.detail.toLower().contains(u"route was not found"))
        return u"Company member management is not available from this API build yet."_s;
    return shownText(failure);
}

// Used for the profile requests. It differs from actionMessage() in having no special text for a
// missing route, so a 404 shows what the backend or the client said.
QString EnterpriseState::profileMessage(const BackendFailure& failure)
{
    if (QString company = companyRule(failure); !company.isEmpty())
        return company;
    return shownText(failure);
}

// An empty result means that no company rule applies, and the callers go on to the next source of
// text.
QString EnterpriseState::companyRule(const BackendFailure& failure)
{
    // A company rule is named by the code of the backend's envelope, never guessed from its words.
    return enterprise::refusalSentenceFor(failure.code.trimmed().toLower());
}

// What the backend itself said is preferred; the general message fills in when it said nothing.
QString EnterpriseState::shownText(const BackendFailure& failure)
{
    return failure.said.isEmpty() ? failure.message : failure.said;
}

// Claims a sending only for "sent". An absent state and an unknown word both end in the last
// sentence, which leaves the matter open.
QString EnterpriseState::memberCreateMessage(const std::optional<QString>& emailDelivery)
{
    const QString delivery = emailDelivery ? enterprise::key(*emailDelivery) : QString();
    if (delivery == u"sent")
        return u"Company invite created. The invitation e-mail was sent."_s;
    if (delivery == u"failed")
        return u"Company invite created, but the invitation e-mail could not be sent."_s;
    if (delivery == u"skipped")
        return u"Company invite created. No invitation e-mail was sent."_s;
    return u"Company invite created. Whether the invitation e-mail was sent is not known."_s;
}

// Orders by status rank, then by e-mail under the rules of the locale; an active "zoe" comes
// before an invited "adam". Members equal in both keep their order.
void EnterpriseState::sortMembers(QList<EnterpriseMember>& members, const QString& localeId)
{
    // Keys once per member (the collator is the costly part); the sort moves indices, the members move once.
    std::vector<std::pair<int, QByteArray>> keys;
    keys.reserve(size_t(members.size()));
    for (const EnterpriseMember& member : std::as_const(members))
        keys.emplace_back(memberStatusRank(member.status), icu::sortKey(member.email, localeId));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Pairs compare the rank first and look at the key bytes only when the ranks are equal. The
    // keys stay at their original positions, which is why the indices are sorted instead.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QList<EnterpriseMember> sorted;
    sorted.reserve(members.size());
    // Each index occurs once in the order, so no member is moved from twice. The emptied input is
    // then replaced as a whole.
    for (qsizetype index : order)
        sorted.append(std::move(members[index]));
    members = std::move(sorted);
}

// Orders by display text under the rules of the locale, with the id as the tie rule for identical
// texts. Both arrays below are indexed by the policy's original position, and order maps the new
// places to those positions.
void EnterpriseState::sortPolicies(QList<EnterpriseProjectAccessPolicy>& policies, const QString& localeId)
{
    std::vector<QByteArray> keys;
    std::vector<QString> texts;
    keys.reserve(size_t(policies.size()));
    texts.reserve(size_t(policies.size()));
    for (const EnterpriseProjectAccessPolicy& policy : std::as_const(policies)) {
        texts.push_back(policyDisplayText(policy));
        keys.push_back(icu::sortKey(texts.back(), localeId));
    }
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    // Texts the collation holds equal keep their order, except that the very same text orders by id: within
    // each run of equal keys, the policies of one text are put in id order on the places they hold.
    for (size_t runStart = 0; runStart < order.size();) {
        // Finds the end of the run of equal keys, exclusive. A run of one policy passes through
        // the steps below unchanged.
        size_t runEnd = runStart + 1;
        while (runEnd < order.size() && keys[order[runEnd]] == keys[order[runStart]])
            ++runEnd;
        // Marks the places of this run already dealt with, counted from runStart, so that each
        // text is handled once, at its first place.
        std::vector<bool> placed(runEnd - runStart, false);
        for (size_t i = runStart; i < runEnd; ++i) {
            if (placed[i - runStart])
                continue;
            const QString& text = texts[order[i]];
            // Collects the places held by one text. With texts X, Y, X and ids 9, 5, 3, X holds
            // places 0 and 2; id 3 goes to place 0 and id 9 to place 2, Y keeps place 1, and the
            // ids read 3, 5, 9. One comparison by key and then id could not do this: Y would tie
            // with both X policies while those two do not tie, which breaks the ordering
            // std::stable_sort requires.
            std::vector<size_t> slots;
            for (size_t j = i; j < runEnd; ++j) {
                if (!placed[j - runStart] && texts[order[j]] == text) {
                    slots.push_back(j);
                    placed[j - runStart] = true;
                }
            }
            // The indices are copied out before any place is written, because the loop below
            // overwrites the same entries of order.
            std::vector<qsizetype> group;
            for (size_t slot : slots)
                group.push_back(order[slot]);
            std::stable_sort(group.begin(), group.end(),
                             [&](qsizetype a, qsizetype b) { return policies[a].id < policies[b].id; });
            // The places were collected in ascending order, so the smallest id lands on the
            // foremost one.
            for (size_t k = 0; k < slots.size(); ++k)
                order[slots[k]] = group[k];
        }
        runStart = runEnd;
    }
    // The policies are moved only now, since the id comparison above still reads them at their
    // original positions.
    QList<EnterpriseProjectAccessPolicy> sorted;
    sorted.reserve(policies.size());
    for (qsizetype index : order)
        sorted.append(std::move(policies[index]));
    policies = std::move(sorted);
}

} // namespace yorvane
