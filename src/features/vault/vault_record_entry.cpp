/*
 * Derives every text, tint name and count that the views show for one record from the entry's own
 * fields, afresh on each call and without changing the entry. The password getters rank
 * hasPassword above keyringState, while the renewal tints and help text depend on hasRenewal.
 * Sentences with a variable part come as a pattern from one getter and its argument from another,
 * so both must be read from the same entry.
 */
#include "features/vault/vault_record_entry.h"

#include "core/ids.h"
#include "features/vault/vault_display.h"
#include "features/vault/vault_rules.h"
#include "localization/lookup_key.h"
#include "model/finance/money_format.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString VaultRecordEntry::recordId() const { return ids::lower(record.id); }

QString VaultRecordEntry::passwordState() const
{
    // A known password outranks the keyring's state: hasPassword with "locked" still gives
    // "saved". Without one, "locked" gives "unknown" and an empty state gives "none".
    if (hasPassword)
        return u"saved"_s;
    return keyringState.isEmpty() ? u"none"_s : u"unknown"_s;
}

QString VaultRecordEntry::passwordTitle() const
{
    // Has to come before the plain hasPassword case, which would otherwise claim that a demo
    // password is in the keyring. passwordsForTheRun without hasPassword changes nothing.
    if (hasPassword && passwordsForTheRun)
        return lookupKey(u"Kept until Yorvane closes"_s);
    if (hasPassword)
        return u"Saved in the system keyring only"_s;
    if (keyringState == u"locked")
        return u"Keyring locked"_s;
    if (keyringState == u"unavailable")
        return u"No keyring"_s;
    // Takes "failed" and any other state not named above, so the last sentence is reached only
    // when the keyring answered.
    if (!keyringState.isEmpty())
        return u"Keyring not readable"_s;
    return u"No local password saved"_s;
}

QString VaultRecordEntry::passwordDetail() const
{
    if (hasPassword && passwordsForTheRun)
        return lookupKey(u"The demo keeps passwords in memory, not in the keyring."_s);
    if (hasPassword)
        return u"The password stays in this computer's keyring and is not sent to the cloud."_s;
    if (!keyringState.isEmpty())
        return vault::keyringUnreadableText(keyringState);
    return u"Add or edit the record to save a keyring password."_s;
}

QString VaultRecordEntry::passwordHelp() const
{
    if (hasPassword && passwordsForTheRun)
        return vault::passwordsForTheRunText();
    if (hasPassword)
        return u"Password is stored in the system keyring only."_s;
    if (!keyringState.isEmpty())
        return vault::keyringUnreadableText(keyringState);
    return u"No local password is saved for this record."_s;
}

QString VaultRecordEntry::passwordLabel() const
{
    if (hasPassword)
        return u"Saved"_s;
    // Only "locked" has a label of its own; "unavailable" and "failed" both end as "Unknown". Demo
    // passwords read "Saved" like the others.
    if (keyringState == u"locked")
        return u"Locked"_s;
    return keyringState.isEmpty() ? u"Not saved"_s : u"Unknown"_s;
}

QString VaultRecordEntry::typeLabel() const { return VaultDisplay::typeLabel(record.type); }

QString VaultRecordEntry::typeSymbol() const { return VaultDisplay::typeSymbol(record.type); }

QString VaultRecordEntry::typeTint() const
{
    switch (record.type) {
    case YVaultRecordType::domain: return u"accent"_s;
    case YVaultRecordType::social: return u"orange"_s;
    case YVaultRecordType::email: return u"red"_s;
    }
    // Reached by a type without a case above; without this return such a value would run off the
    // end of the function, which is undefined behaviour.
    return u"accent"_s;
}

QString VaultRecordEntry::providerText() const { return vault::trimmedOrNothing(record.provider).value_or(u"-"_s); }

QString VaultRecordEntry::identifier() const { return VaultDisplay::identifier(record); }

bool VaultRecordEntry::hasUrl() const { return !vault::isBlank(record.url); }

QString VaultRecordEntry::urlText() const { return vault::trimmedOrNothing(record.url).value_or(u"-"_s); }

QString VaultRecordEntry::companyText() const
{
    // A loaded company is used without looking at record.companyId, and its name is returned as it
    // is, even when empty.
    if (company)
        return company->name;
    return record.companyId ? u"Linked"_s : u"-"_s;
}

bool VaultRecordEntry::hasRenewal() const { return !vault::isBlank(record.renewsAt); }

QString VaultRecordEntry::renewalText() const
{
    return vault::trimmedOrNothing(record.renewsAt).value_or(u"No renewal date"_s);
}

QString VaultRecordEntry::renewalTint() const
{
    return hasRenewal() ? VaultDisplay::renewalDateColor(record) : u"textTertiary"_s;
}

QString VaultRecordEntry::reminderPattern() const
{
    // The reminder is tested before the renewal, so a record with a reminder day but no renewal
    // date still gives "Reminder %1", drawn in the "textTertiary" of reminderTint.
    if (!vault::isBlank(record.renewalReminderOn))
        return u"Reminder %1"_s;
    return hasRenewal() ? u"No reminder date"_s : u"Vault metadata only"_s;
}

QString VaultRecordEntry::reminderDay() const
{
    // Fills the "%1" of reminderPattern; the empty string goes with the two patterns that take no
    // argument.
    return vault::trimmedOrNothing(record.renewalReminderOn).value_or(QString());
}

QString VaultRecordEntry::reminderTint() const
{
    // The reminder line takes its colour from the reminder only while there is a renewal to be reminded of.
    return hasRenewal() ? VaultDisplay::reminderDateColor(record) : u"textTertiary"_s;
}

QString VaultRecordEntry::renewalHelpPattern() const
{
    // Here the renewal is tested first, so a reminder day alone gives the "No renewal date"
    // sentence. In the patterns below, "%1" stands for renewalDayText and "%2" for
    // reminderDayText.
    if (!hasRenewal())
        return u"No renewal date is set for this Vault record."_s;
    if (!vault::isBlank(record.renewalReminderOn))
        return u"Renews on %1. Cloud reminder date: %2."_s;
    return u"Renews on %1."_s;
}

QString VaultRecordEntry::renewalDayText() const
{
    // Only a null or empty day becomes "-". The text is not trimmed: " 2025-01-31 " keeps its
    // spaces here and loses them in renewalText.
    return record.renewsAt && !record.renewsAt->isEmpty() ? *record.renewsAt : u"-"_s;
}

QString VaultRecordEntry::reminderDayText() const
{
    return record.renewalReminderOn && !record.renewalReminderOn->isEmpty() ? *record.renewalReminderOn : u"-"_s;
}

QString VaultRecordEntry::renewalStatusTitle() const { return VaultDisplay::renewalStatus(record).title; }

QString VaultRecordEntry::renewalStatusTint() const { return VaultDisplay::renewalStatus(record).tint; }

bool VaultRecordEntry::isCostLinked() const { return vault::isCostLinked(record); }

QString VaultRecordEntry::costDetail() const
{
    // The subscription's amount wins; "Finance link" is left for a record that counts as linked
    // while the entry holds no subscription.
    if (subscription)
        return subscriptionAmount();
    return isCostLinked() ? u"Finance link"_s : u"Vault only"_s;
}

QString VaultRecordEntry::costHelp() const
{
    if (subscription)
        return {};
    return isCostLinked() ? u"This record is linked to a Finance subscription."_s
                          : u"No Finance subscription is linked to this Vault record."_s;
}

QString VaultRecordEntry::subscriptionName() const { return subscription ? subscription->name : QString(); }

QString VaultRecordEntry::subscriptionAmount() const
{
    // Reading an empty optional through -> is undefined, so the getter answers with an empty
    // string first.
    if (!subscription)
        return {};
    return MoneyFormat::displayMinor(subscription->currentAmountMinor, subscription->currency);
}

QString VaultRecordEntry::cadencePattern() const
{
    return subscription ? VaultDisplay::subscriptionCadencePattern(*subscription) : QString();
}

// Without a subscription the count is 0 and cadencePattern is empty, so the pair stays consistent.
int VaultRecordEntry::cadenceCount() const { return subscription ? int(subscription->billingIntervalCount) : 0; }

// Age is measured against the entry's `now`, not the clock, so the text stands still until `now`
// is replaced. As `now` takes part in operator==, two entries that differ only there are unequal.
QString VaultRecordEntry::updatedText() const { return VaultDisplay::relativeUpdated(record.updatedAt, now); }

QString VaultRecordEntry::updatedPattern() const { return VaultDisplay::relativeUpdatedParts(record.updatedAt, now).first; }

// Makes the same call as updatedPattern with the same arguments, so this count belongs to that
// pattern.
int VaultRecordEntry::updatedCount() const { return int(VaultDisplay::relativeUpdatedParts(record.updatedAt, now).second); }

QString VaultRecordEntry::notesText() const { return vault::trimmedOrNothing(record.notes).value_or(QString()); }

QStringList VaultRecordEntry::detailTitles() const
{
    QStringList titles;
    // Walks the map in the same order as detailValues, so the title at index 2 belongs to the
    // value at index 2.
    for (auto it = record.details.cbegin(); it != record.details.cend(); ++it)
        titles.append(vault::detailTitle(it.key()));
    return titles;
}

QStringList VaultRecordEntry::detailValues() const
{
    QStringList values;
    // A blank value is added as "-" rather than skipped; skipping it would shift the later values
    // against their titles.
    for (auto it = record.details.cbegin(); it != record.details.cend(); ++it)
        values.append(vault::trimmedOrNothing(it.value()).value_or(u"-"_s));
    return values;
}

} // namespace yorvane
