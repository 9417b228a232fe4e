#pragma once

#include "model/vault/y_vault_linked_subscription.h"
#include "model/vault/y_vault_record.h"
#include "model/vault/y_vault_record_type.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace yorvane {

// A record's renewal as the inspector's status row shows it: an English title (views look it up) and the name
// of the theme colour that tints it.
struct VaultRenewalStatus {
    QString title;
    QString tint;

    bool operator==(const VaultRenewalStatus&) const = default;
};

// How a vault record reads wherever it is shown: the table, the inspector and the search agree through these.
// Pure functions; "today" is the injectable clock's day in the person's zone. Colours are theme token names, or
// "orange" for the one rule that uses the platform orange. Texts are English; views look them up.
namespace VaultDisplay {

// "Domain", "Social" or "Email".
QString typeLabel(YVaultRecordType type);
// The symbol name of a record type's badge.
QString typeSymbol(YVaultRecordType type);

// A non-blank "identifier" detail; else an e-mail record's name as stored; else the host of the URL; else the
// provider; else "-".
QString identifier(const YVaultRecord& record);
// The host of an address, "https://" assumed when it names no http(s) scheme; the input unchanged when it
// yields no host.
QString displayURL(const QString& address);
// "now", "5m ago", "3h ago", "6d ago", "2w ago" from the time elapsed until `now`.
QString relativeUpdated(const QDateTime& updated, const QDateTime& now);
// The same as a pattern for the lookup ("now", "%1m ago", …) and its number.
std::pair<QString, qint64> relativeUpdatedParts(const QDateTime& updated, const QDateTime& now);
// The first moment after `now` at which relativeUpdated(updated, …) reads otherwise.
QDateTime nextRelativeChange(const QDateTime& updated, const QDateTime& now);
// Whole days from today to a "yyyy-MM-dd" day; nothing for a blank or unreadable text.
std::optional<qint64> daysUntil(const std::optional<QString>& day);

VaultRenewalStatus renewalStatus(const YVaultRecord& record);
QString renewalDateColor(const YVaultRecord& record);
QString reminderDateColor(const YVaultRecord& record);

// The cadence as a whole sentence with "%1" for a count above one ("Every %1 months"), so that one table row
// serves every count.
QString subscriptionCadencePattern(const YVaultLinkedSubscription& subscription);
// "Monthly", or "Every 3 months" for a count of 2 or more.
QString subscriptionCadence(const YVaultLinkedSubscription& subscription);

// True for a blank query, or when the lower-cased query is part of the record's name, type label, provider,
// URL, notes and details keys and values, joined by spaces.
bool matches(const YVaultRecord& record, const QString& query);

} // namespace VaultDisplay

} // namespace yorvane
