/*
 * Turns vault records and their linked subscriptions into the words, symbol names, colour names
 * and relative times a view shows, and tests a record against a search query. The functions keep
 * no state of their own, but the renewal and reminder ones depend on the person's current day, so
 * their answers can change overnight without the record changing. Text that is missing or only
 * whitespace counts as absent wherever a fallback is chosen. Pattern functions return text with a
 * %1 still in it, and their plain counterparts fill in the number.
 */
#include "features/vault/vault_display.h"

#include "core/days.h"

#include <algorithm>

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane::VaultDisplay {

namespace {

std::optional<QString> presentTrimmed(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

QString typeLabel(YVaultRecordType type)
{
    switch (type) {
    case YVaultRecordType::domain: return u"Domain"_s;
    case YVaultRecordType::social: return u"Social"_s;
    case YVaultRecordType::email: return u"Email"_s;
    }
    // Reached only by a value outside the listed enumerators; the switch has no default, so
    // compilers can warn when a new type lacks its label.
    return {};
}

QString typeSymbol(YVaultRecordType type)
{
    switch (type) {
    case YVaultRecordType::domain: return u"network"_s;
    case YVaultRecordType::social: return u"at"_s;
    case YVaultRecordType::email: return u"envelope"_s;
    }
    return {};
}

// The first usable source wins: the identifier detail, then the name for an email record, or else
// the host of the address, then the provider. A dash stands in when all are blank, so the result
// is not empty for those other types.
QString identifier(const YVaultRecord& record)
{
    if (const std::optional<QString> detail = presentTrimmed(record.details.value(u"identifier"_s)))
        return *detail;
    if (record.type == YVaultRecordType::email)
        return record.name;
    if (const std::optional<QString> url = presentTrimmed(record.url))
        return displayURL(*url);
    if (const std::optional<QString> provider = presentTrimmed(record.provider))
        return *provider;
    return u"-"_s;
}

QString displayURL(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return address;
    const QString lowered = trimmed.toLower();
    const bool hasScheme = lowered.startsWith(u"http://"_s) || lowered.startsWith(u"https://"_s);
    const QUrl url(hasScheme ? trimmed : u"https://"_s + trimmed, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty())
        return url.host();
    return address;
}

std::pair<QString, qint64> relativeUpdatedParts(const QDateTime& updated, const QDateTime& now)
{
    const qint64 seconds = updated.secsTo(now);
    // An update time ahead of now gives negative seconds and also lands here, so clock differences
    // read as "now".
    if (seconds < 60)
        return {u"now"_s, 0};
    if (const qint64 minutes = seconds / 60; minutes < 60)
        return {u"%1m ago"_s, minutes};
    if (const qint64 hours = seconds / 3600; hours < 24)
        return {u"%1h ago"_s, hours};
    const qint64 daysAgo = seconds / 86400;
    if (daysAgo < 7)
        return {u"%1d ago"_s, daysAgo};
    // Divisions drop the remainder: 10 days give 10 / 7 = 1, shown as "1w ago".
    return {u"%1w ago"_s, daysAgo / 7};
}

QDateTime nextRelativeChange(const QDateTime& updated, const QDateTime& now)
{
    // The text counts whole units of elapsed time, so it changes when the next whole unit has passed.
    const qint64 seconds = std::max<qint64>(0, updated.secsTo(now));
    // These thresholds must match those of relativeUpdatedParts, or the text would be refreshed at
    // the wrong moment.
    qint64 unit = 60;
    if (seconds >= 7 * 86400)
        unit = 7 * 86400;
    else if (seconds >= 86400)
        unit = 86400;
    else if (seconds >= 3600)
        unit = 3600;
    // At 5400 seconds the unit is 3600, so the result is updated plus (1 + 1) * 3600 = 7200
    // seconds, when "1h ago" becomes "2h ago".
    return updated.addSecs((seconds / unit + 1) * unit);
}

QString relativeUpdated(const QDateTime& updated, const QDateTime& now)
{
    const auto [pattern, count] = relativeUpdatedParts(updated, now);
    return pattern.contains(u"%1"_s) ? pattern.arg(count) : pattern;
}

// Negative for a past day, 0 for today; a blank or unparsable day gives no value, which callers
// treat as no date.
std::optional<qint64> daysUntil(const std::optional<QString>& day)
{
    const std::optional<QString> trimmed = presentTrimmed(day);
    if (!trimmed || !days::parseDayKey(*trimmed))
        return std::nullopt;
    return days::daysBetween(personTodayKey(), *trimmed);
}

VaultRenewalStatus renewalStatus(const YVaultRecord& record)
{
    const std::optional<qint64> left = daysUntil(record.renewsAt);
    if (!left)
        return {u"No renewal"_s, u"textTertiary"_s};
    if (*left < 0)
        return {u"Overdue"_s, u"danger"_s};
    // Today (0) through day 14 is due soon; 15 is on track. renewalDateColor uses the same limits.
    if (*left <= 14)
        return {u"Due Soon"_s, u"warning"_s};
    return {u"On Track"_s, u"success"_s};
}

QString renewalDateColor(const YVaultRecord& record)
{
    const std::optional<qint64> left = daysUntil(record.renewsAt);
    if (!left)
        return u"textSecondary"_s;
    if (*left < 0)
        return u"danger"_s;
    if (*left <= 14)
        return u"warning"_s;
    return u"textSecondary"_s;
}

QString reminderDateColor(const YVaultRecord& record)
{
    const std::optional<qint64> left = daysUntil(record.renewalReminderOn);
    if (!left || *left > 14)
        return u"textSecondary"_s;
    if (*left < 0)
        return u"warning"_s;
    return u"orange"_s;
}

QString subscriptionCadencePattern(const YVaultLinkedSubscription& subscription)
{
    const bool every = subscription.billingIntervalCount > 1;
    switch (subscription.billingInterval) {
    case YSubscriptionBillingInterval::weekly: return every ? u"Every %1 weeks"_s : u"Weekly"_s;
    case YSubscriptionBillingInterval::monthly: return every ? u"Every %1 months"_s : u"Monthly"_s;
    case YSubscriptionBillingInterval::yearly: return every ? u"Every %1 years"_s : u"Yearly"_s;
    case YSubscriptionBillingInterval::custom: return every ? u"Every %1 cycles"_s : u"Custom"_s;
    }
    return u"Custom"_s;
}

QString subscriptionCadence(const YVaultLinkedSubscription& subscription)
{
    const QString pattern = subscriptionCadencePattern(subscription);
    // The condition mirrors the one that picks the pattern: "Monthly" has no %1, and arg on it
    // would only log a warning.
    return subscription.billingIntervalCount > 1 ? pattern.arg(subscription.billingIntervalCount) : pattern;
}

bool matches(const YVaultRecord& record, const QString& query)
{
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    const auto holds = [&](const QString& part) { return part.contains(needle, Qt::CaseInsensitive); };
    // A needle found inside one part is found in the joined text; only one with a space can span two parts, so
    // only then is the joined text built.
    if (holds(record.name) || holds(typeLabel(record.type)) || holds(record.provider.value_or(QString()))
        || holds(record.url.value_or(QString())) || holds(record.notes.value_or(QString())))
        return true;
    for (auto it = record.details.cbegin(); it != record.details.cend(); ++it) {
        if (holds(it.key()) || holds(it.value()))
            return true;
    }
    if (!needle.contains(u' '))
        return false;
    // The order decides which spans match: a domain record named "Shop" is found by "shop domain"
    // through this join.
    const QStringList parts{record.name,
                            typeLabel(record.type),
                            record.provider.value_or(QString()),
                            record.url.value_or(QString()),
                            record.notes.value_or(QString()),
                            QStringList(record.details.keys()).join(u' '),
                            QStringList(record.details.values()).join(u' ')};
    return parts.join(u' ').toLower().contains(needle);
}

} // namespace yorvane::VaultDisplay
