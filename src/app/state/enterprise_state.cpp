#include "app/state/enterprise_state.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

int memberStatusRank(const QString& status)
{
    QString key = status.trimmed().toLower();
    key.remove(u'_').remove(u'-').remove(u' ');
    static const QStringList order{u"active"_s, u"invited"_s, u"suspended"_s, u"removed"_s};
    const qsizetype rank = order.indexOf(key);
    return rank < 0 ? int(order.size()) : int(rank);
}

QString policyDisplayText(const EnterpriseProjectAccessPolicy& policy)
{
    const QString name = policy.memberName.value_or(QString()).trimmed();
    return name.isEmpty() ? policy.memberEmail : name;
}

} // namespace

EnterpriseState::EnterpriseState(QObject* parent) : QObject(parent) {}

QString EnterpriseState::companyName() const
{
    if (membership_)
        return membership_->companyName;
    return account_ ? account_->displayName : QString();
}

void EnterpriseState::applyMembership(const std::optional<EnterpriseBillingSummary>& membership)
{
    const bool otherCompany = membership && account_ && !account_->accountId.isEmpty()
        && !membership->accountId.isEmpty() && account_->accountId != membership->accountId;
    membership_ = membership;
    if (!membership || otherCompany) {
        account_.reset();
        accountMessage_.clear();
        members_.clear();
        membersMessage_.clear();
    }
    Q_EMIT changed();
}

void EnterpriseState::setAccount(const std::optional<EnterpriseAccountProfile>& account, const QString& message)
{
    account_ = account;
    accountMessage_ = message;
    Q_EMIT changed();
}

void EnterpriseState::setMembers(QList<EnterpriseMember> members, const QString& message)
{
    sortMembers(members, currentLocaleId());
    members_ = std::move(members);
    membersMessage_ = message;
    Q_EMIT changed();
}

void EnterpriseState::setPolicies(QList<EnterpriseProjectAccessPolicy> policies, const QString& message)
{
    sortPolicies(policies, currentLocaleId());
    policies_ = std::move(policies);
    policiesMessage_ = message;
    Q_EMIT changed();
}

void EnterpriseState::setActivity(const Activity& activity)
{
    if (activity_ == activity)
        return;
    activity_ = activity;
    Q_EMIT changed();
}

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

void EnterpriseState::clear()
{
    membership_.reset();
    account_.reset();
    accountMessage_.clear();
    members_.clear();
    membersMessage_.clear();
    const Activity kept{false, false, false, false, activity_.policiesIsLoading, activity_.policiesIsSaving};
    activity_ = kept;
    requestedTab_.clear();
    memberPrefillEmail_.clear();
    Q_EMIT changed();
}

void EnterpriseState::sortMembers(QList<EnterpriseMember>& members, const QString& localeId)
{
    // Keys once per member: the collator is the costly part.
    std::vector<std::pair<std::pair<int, QByteArray>, EnterpriseMember>> keyed;
    keyed.reserve(size_t(members.size()));
    for (EnterpriseMember& member : members)
        keyed.push_back({{memberStatusRank(member.status), icu::sortKey(member.email, localeId)}, std::move(member)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    members.clear();
    for (auto& entry : keyed)
        members.append(std::move(entry.second));
}

void EnterpriseState::sortPolicies(QList<EnterpriseProjectAccessPolicy>& policies, const QString& localeId)
{
    std::vector<std::pair<QByteArray, EnterpriseProjectAccessPolicy>> keyed;
    keyed.reserve(size_t(policies.size()));
    for (EnterpriseProjectAccessPolicy& policy : policies)
        keyed.push_back({icu::sortKey(policyDisplayText(policy), localeId), std::move(policy)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Texts the collation holds equal keep their order, except that the very same text orders by id: within
    // each run of equal keys, the policies of one text are put in id order on the places they hold.
    for (size_t runStart = 0; runStart < keyed.size();) {
        size_t runEnd = runStart + 1;
        while (runEnd < keyed.size() && keyed[runEnd].first == keyed[runStart].first)
            ++runEnd;
        std::vector<bool> placed(runEnd - runStart, false);
        for (size_t i = runStart; i < runEnd; ++i) {
            if (placed[i - runStart])
                continue;
            const QString text = policyDisplayText(keyed[i].second);
            std::vector<size_t> slots;
            for (size_t j = i; j < runEnd; ++j) {
                if (!placed[j - runStart] && policyDisplayText(keyed[j].second) == text) {
                    slots.push_back(j);
                    placed[j - runStart] = true;
                }
            }
            std::vector<EnterpriseProjectAccessPolicy> group;
            for (size_t slot : slots)
                group.push_back(keyed[slot].second);
            std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
            for (size_t k = 0; k < slots.size(); ++k)
                keyed[slots[k]].second = group[k];
        }
        runStart = runEnd;
    }
    policies.clear();
    for (auto& entry : keyed)
        policies.append(std::move(entry.second));
}

} // namespace yorvane
