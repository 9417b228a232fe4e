/*
 * Builds the record editor's starting draft and decides when a draft may be saved. from() turns
 * absent texts into empty ones and picks the cost mode, and canSave() checks only what that mode
 * needs. A draft with cost tracking off needs no more than a name.
 */
#include "features/vault/vault_record_draft.h"

#include "model/finance/money_format.h"

namespace yorvane {

VaultRecordDraft VaultRecordDraft::from(const std::optional<YVaultRecord>& record,
                                        const QList<YSubscription>& subscriptions)
{
    VaultRecordDraft draft;
    if (record) {
        draft.type = record->type;
        draft.name = record->name;
        draft.provider = record->provider.value_or(QString());
        draft.url = record->url.value_or(QString());
        draft.renewsAt = record->renewsAt.value_or(QString());
        draft.notes = record->notes.value_or(QString());
        draft.companyId = record->companyId;
        draft.details = record->details;
        draft.subscriptionId = record->subscriptionId;
        // The record's own link comes first; the id of the embedded subscription serves only when
        // that link is absent.
        if (!draft.subscriptionId && record->subscription)
            draft.subscriptionId = record->subscription->id;
        draft.trackCost = draft.subscriptionId.has_value();
        if (const std::optional<YVaultLinkedSubscription>& linked = record->subscription) {
            draft.renewalCostAmount = MoneyFormat::editableMinor(linked->currentAmountMinor, linked->currency);
            draft.renewalCostCurrency = linked->currency;
            draft.renewalIntervalCount = int(linked->billingIntervalCount);
            // Without a next billing day of its own, the subscription takes the record's renewal
            // day, which may itself be empty.
            draft.renewalNextBillingOn = linked->nextBillingOn.value_or(draft.renewsAt);
        } else {
            draft.renewalNextBillingOn = draft.renewsAt;
        }
    }
    // A record that already links a subscription starts in the "existing" mode even when the list
    // is empty, so its link stays the thing being edited.
    draft.costTrackingMode = !draft.subscriptionId && subscriptions.isEmpty() ? VaultCostTrackingMode::newSubscription
                                                                              : VaultCostTrackingMode::existing;
    return draft;
}

bool VaultRecordDraft::canSave() const
{
    if (name.trimmed().isEmpty())
        return false;
    if (!trackCost)
        return true;
    // The amount, currency and days are not looked at in this mode, so leftovers from the other
    // mode cannot block saving.
    if (costTrackingMode == VaultCostTrackingMode::existing)
        return subscriptionId.has_value();
    if (!vault_draft::currencyCode(renewalCostCurrency))
        return false;
    if (!FinanceMoney::amountMinor(renewalCostAmount, renewalCostCurrency))
        return false;
    // Either day is enough: a blank billing day passes when the renewal day is filled in.
    return !renewalNextBillingOn.trimmed().isEmpty() || !renewsAt.trimmed().isEmpty();
}

namespace vault_draft {

std::optional<QString> currencyCode(const QString& typed)
{
    // "eur" and "euro" both give "EUR"; "eu" is too short and gives nothing.
    const QString code = typed.toUpper().left(3);
    if (code.size() != 3)
        return std::nullopt;
    return code;
}

int costTrackingFieldHeight(const VaultRecordDraft& draft)
{
    if (!draft.trackCost)
        return 52;
    return draft.costTrackingMode == VaultCostTrackingMode::newSubscription ? 198 : 162;
}

} // namespace vault_draft

} // namespace yorvane
