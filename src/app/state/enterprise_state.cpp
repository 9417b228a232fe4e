#include "app/state/enterprise_state.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <algorithm>
#include <numeric>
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
    // Keys once per member (the collator is the costly part); the sort moves indices, the members move once.
    std::vector<std::pair<int, QByteArray>> keys;
    keys.reserve(size_t(members.size()));
    for (const EnterpriseMember& member : std::as_const(members))
        keys.emplace_back(memberStatusRank(member.status), icu::sortKey(member.email, localeId));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QList<EnterpriseMember> sorted;
    sorted.reserve(members.size());
    for (qsizetype index : order)
        sorted.append(std::move(members[index]));
    members = std::move(sorted);
}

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
        size_t runEnd = runStart + 1;
        while (runEnd < order.size() && keys[order[runEnd]] == keys[order[runStart]])
            ++runEnd;
        std::vector<bool> placed(runEnd - runStart, false);
        for (size_t i = runStart; i < runEnd; ++i) {
            if (placed[i - runStart])
                continue;
            const QString& text = texts[order[i]];
            std::vector<size_t> slots;
            for (size_t j = i; j < runEnd; ++j) {
                if (!placed[j - runStart] && texts[order[j]] == text) {
                    slots.push_back(j);
                    placed[j - runStart] = true;
                }
            }
            std::vector<qsizetype> group;
            for (size_t slot : slots)
                group.push_back(order[slot]);
            std::stable_sort(group.begin(), group.end(),
                             [&](qsizetype a, qsizetype b) { return policies[a].id < policies[b].id; });
            for (size_t k = 0; k < slots.size(); ++k)
                order[slots[k]] = group[k];
        }
        runStart = runEnd;
    }
    QList<EnterpriseProjectAccessPolicy> sorted;
    sorted.reserve(policies.size());
    for (qsizetype index : order)
        sorted.append(std::move(policies[index]));
    policies = std::move(sorted);
}

} // namespace yorvane
