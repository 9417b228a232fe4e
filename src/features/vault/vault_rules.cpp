/*
 * Turns vault records, subscriptions, import results and error texts into the choices and
 * sentences a vault screen shows. The functions hold no state: callers pass in the lists and the
 * language, and only the payment rules also read today's day. Records reach the table through
 * filteredRecords, which asks tabMatches, filterMatches and the search in turn. A payment takes
 * its day from paymentDueDate, built on linkedSubscription, and paymentOccurrence picks an
 * occurrence for such a day. After a domain import, domainImportMessage and domainImportWarning
 * read the same result and share out what is said.
 */
#include "features/vault/vault_rules.h"

#include "core/days.h"
#include "features/kit/import_wording.h"
#include "features/vault/vault_display.h"
#include "localization/app_localization.h"
#include "localization/lookup_key.h"
#include "model/finance/money_format.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::vault {

bool isBlank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }

// Folds absent and blank into one empty result, so callers can chain fallbacks with a plain "if"
// and never receive text that is only spaces.
std::optional<QString> trimmedOrNothing(const std::optional<QString>& text)
{
    if (isBlank(text))
        return std::nullopt;
    return text->trimmed();
}

bool tabMatches(VaultRecordListTab tab, const YVaultRecord& record)
{
    // There is no default case, so a compiler can warn when a new tab is not handled. A value
    // outside the enum falls through to the last return and hides nothing.
    switch (tab) {
    case VaultRecordListTab::all: return true;
    case VaultRecordListTab::domains: return record.type == YVaultRecordType::domain;
    case VaultRecordListTab::social: return record.type == YVaultRecordType::social;
    case VaultRecordListTab::email: return record.type == YVaultRecordType::email;
    case VaultRecordListTab::renewals: return !isBlank(record.renewsAt);
    }
    return true;
}

// The id alone is enough, even when linkedSubscription later finds no loaded subscription for it.
// A record can therefore pass the cost filter and still have no subscription to show.
bool isCostLinked(const YVaultRecord& record) { return record.subscriptionId || record.subscription; }

bool filterMatches(VaultQuickFilter filter, const YVaultRecord& record, bool hasPassword)
{
    switch (filter) {
    case VaultQuickFilter::costTracking: return isCostLinked(record);
    case VaultQuickFilter::missingProvider: return isBlank(record.provider);
    case VaultQuickFilter::hasRenewal: return !isBlank(record.renewsAt);
    case VaultQuickFilter::keyringPassword: return hasPassword;
    }
    return true;
}

// Appends in input order and never sorts, so the caller's order reaches the table. Records that
// pass are copied, and the source list stays as it was.
QList<YVaultRecord> filteredRecords(const QList<YVaultRecord>& records, VaultRecordListTab tab,
                                    const QSet<VaultQuickFilter>& filters, const QSet<QUuid>& passwordRecordIds,
                                    const QString& searchText)
{
    QList<YVaultRecord> shown;
    for (const YVaultRecord& record : records) {
        if (!tabMatches(tab, record))
            continue;
        // The password is looked up by record id once, before the filters run, because
        // filterMatches sees only the record and this flag.
        const bool hasPassword = passwordRecordIds.contains(record.id);
        // Filters combine with "and": with costTracking and hasRenewal active, a record that has a
        // subscription but a blank renewal day is left out. With no active filter all_of is true,
        // so only the tab and the search decide.
        const bool passes = std::all_of(filters.cbegin(), filters.cend(), [&](VaultQuickFilter filter) {
            return filterMatches(filter, record, hasPassword);
        });
        if (passes && VaultDisplay::matches(record, searchText))
            shown.append(record);
    }
    return shown;
}

std::optional<YVaultLinkedSubscription> linkedSubscription(const YVaultRecord& record,
                                                           const QList<YSubscription>& subscriptions)
{
    // The subscription carried by the record wins without comparing its id to subscriptionId, so
    // it works even when the subscription list is empty or not loaded.
    if (record.subscription)
        return record.subscription;
    if (!record.subscriptionId)
        return std::nullopt;
    for (const YSubscription& s : subscriptions) {
        if (s.id != *record.subscriptionId)
            continue;
        // Copies the loaded subscription into the smaller linked type, so both paths give callers
        // the same shape. A field added to that type must be copied here too, or it keeps its
        // default on this path alone.
        YVaultLinkedSubscription linked;
        linked.id = s.id;
        linked.name = s.name;
        linked.providerName = s.providerName;
        linked.status = s.status;
        linked.billingInterval = s.billingInterval;
        linked.billingIntervalCount = s.billingIntervalCount;
        linked.currentAmountMinor = s.currentAmountMinor;
        linked.currency = s.currency;
        linked.nextBillingOn = s.nextBillingOn;
        return linked;
    }
    return std::nullopt;
}

// An id that matches no listed company gives the same empty result as a record without an id;
// callers cannot tell the two apart.
std::optional<YCompany> companyOf(const YVaultRecord& record, const QList<YCompany>& companies)
{
    if (!record.companyId)
        return std::nullopt;
    for (const YCompany& company : companies) {
        if (company.id == *record.companyId)
            return company;
    }
    return std::nullopt;
}

QString keyringStateName(SecretStoreError::Reason reason)
{
    switch (reason) {
    case SecretStoreError::Reason::locked: return u"locked"_s;
    case SecretStoreError::Reason::unavailable: return u"unavailable"_s;
    case SecretStoreError::Reason::failed: return u"failed"_s;
    }
    return u"failed"_s;
}

QString keyringUnreadableText(const QString& keyringState)
{
    // These literals must stay equal to the ones keyringStateName returns. A renamed state would
    // not fail to compile; it would drop to the general sentence at the end.
    if (keyringState == u"locked")
        return u"The keyring is locked. Unlock it to see or copy this password."_s;
    if (keyringState == u"unavailable")
        return u"No keyring is available on this computer, so passwords cannot be saved."_s;
    return u"The keyring could not be read, so this password cannot be shown."_s;
}

QString passwordsForTheRunText()
{
    return lookupKey(u"Kept until Yorvane closes — the demo keeps passwords in memory, not in the keyring."_s);
}

QString passwordLeftInKeyringMessage(SecretStoreError::Reason reason, const QString& languageCode)
{
    if (reason == SecretStoreError::Reason::locked) {
        return AppLocalization::localized(
            u"The record was deleted, but the system keyring is locked, so its password is still stored there. It will be removed once the keyring is unlocked."_s,
            languageCode);
    }
    // With no keyring service, or one that refused, "locked" would send the person to unlock what is not there.
    return AppLocalization::localized(
        u"The record was deleted, but its password could not be removed from the system keyring. It will be removed the next time the keyring can be reached."_s,
        languageCode);
}

QString passwordNotSavedMessage(SecretStoreError::Reason reason, const QString& languageCode)
{
    switch (reason) {
    case SecretStoreError::Reason::unavailable:
        return AppLocalization::localized(
            u"Vault password could not be saved to the system keyring: no keyring service is available."_s,
            languageCode);
    case SecretStoreError::Reason::locked:
        return AppLocalization::localized(
            u"Vault password could not be saved to the system keyring: the keyring is locked. Unlock it and save again."_s,
            languageCode);
    // Breaks out to the final return, so a reason outside the enum also gets the general sentence
    // and no path ends without a message.
    case SecretStoreError::Reason::failed:
        break;
    }
    return AppLocalization::localized(
        u"Vault password could not be saved to the system keyring: the keyring did not accept it."_s, languageCode);
}

QString importSummary(const YImportApplyResult& result, const QString& languageCode)
{
    return importwording::summary(result.summary.importedRows, result.summary.errorRows, result.summary.warningRows,
                                  languageCode);
}

// Looks for known fragments inside the message, and the first hit decides, so the order of the
// checks matters. For example, "Error 403: could not parse" gives the role sentence, because "403"
// is tested before the parse texts.
QString friendlyVaultError(const QString& message, const QString& languageCode)
{
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    const QString trimmed = message.trimmed();
    // Only the search uses the lowercase copy, so the fragments below must be written in
    // lowercase. An unknown message is returned from the trimmed original and keeps its capitals.
    const QString key = trimmed.toLower();
    if (key.contains(u"personal vault stays cloud-backed"_s))
        return t(u"Personal domain imports require the cloud Vault. Sign in to a cloud workspace and try again."_s);
    if (key.contains(u"forbidden"_s) || key.contains(u"403"_s))
        return t(u"Your project role does not include the Vault."_s);
    if (key.contains(u"csv_parse_error"_s) || key.contains(u"could not parse"_s))
        return t(u"The CSV file could not be read. Check the header row and file format."_s);
    if (key.contains(u"duplicate_id"_s))
        return t(u"One or more imported rows already exist. Remove duplicate ids and try again."_s);
    // Anything else came from the store or the backend as it stands.
    if (!trimmed.isEmpty())
        return trimmed;
    return t(u"Vault action failed. Try again."_s);
}

QString latin1ImportNote(const QString& languageCode)
{
    return AppLocalization::localized(u"The file is not UTF-8 and was read as Latin-1."_s, languageCode);
}

std::optional<QString> domainImportMessage(const YImportApplyResult& result, const QString& languageCode)
{
    // A file refused whole is told alone: it has no rows to count.
    if (std::optional<QString> refusal = importwording::fileRefusal(result, languageCode))
        return refusal;
    // Nothing was written, so there are no counts worth telling; domainImportWarning explains the
    // reason instead.
    if (!result.applied)
        return std::nullopt;
    return AppLocalization::localized(u"%1 Domain imports create Vault domain records only."_s, languageCode)
        .arg(importSummary(result, languageCode));
}

std::optional<QString> domainImportWarning(const YImportApplyResult& result, const QString& languageCode)
{
    // domainImportMessage already returns the refusal, so staying silent here keeps it from being
    // shown twice.
    if (importwording::fileRefusal(result, languageCode))
        return std::nullopt;
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    QStringList rows;
    int failed = 0;
    for (const YImportRowReport& report : result.rows) {
        if (report.errors.isEmpty())
            continue;
        ++failed;
        // Counting goes on past the limit while naming stops. With 7 failing rows the first 5 are
        // named, failed ends at 7 and the closing line counts 7 - 5 = 2 more.
        if (failed > kDomainImportRowsNamed)
            continue;
        QStringList reasons;
        for (const YImportRowIssue& issue : report.errors)
            reasons.append(importwording::issueText(issue, languageCode));
        // Both values go into one arg() call, which fills the places in a single pass. With
        // chained calls, a "%2" inside the first value would be taken for a place to fill.
        rows.append(
            t(u"Row %1: %2"_s).arg(QString::number(report.row), importwording::sentences(reasons, languageCode)));
    }
    if (failed > 0) {
        const QString prefix = result.applied ? t(u"Some domain rows need fixes."_s) : t(u"No domain rows were imported."_s);
        if (failed > kDomainImportRowsNamed) {
            const int more = failed - kDomainImportRowsNamed;
            rows.append(AppLocalization::localizedCount(more, u"%1 more row has errors."_s,
                                                        u"%1 more rows have errors."_s, languageCode));
        }
        // Put in front last, so the line reads as prefix, named rows, then the count of the
        // others.
        rows.prepend(prefix);
        return importwording::sentences(rows, languageCode);
    }
    // Reached only when no row has errors. An applied import then needs no warning, while one that
    // wrote nothing is explained by the header and column hint.
    if (result.applied)
        return std::nullopt;
    return t(u"No domain records were imported. CSV needs a header row and a name or domain column."_s);
}

QString subscriptionSubtitle(const YSubscription& subscription, const QString& languageCode)
{
    QString label;
    switch (subscription.billingInterval) {
    case YSubscriptionBillingInterval::weekly: label = u"Weekly"_s; break;
    case YSubscriptionBillingInterval::monthly: label = u"Monthly"_s; break;
    case YSubscriptionBillingInterval::yearly: label = u"Yearly"_s; break;
    case YSubscriptionBillingInterval::custom: label = u"Custom"_s; break;
    }
    label = AppLocalization::localized(label, languageCode);
    // The label is translated before it is lowered, so the lookup sees the capitalised key. A
    // count of 3 with monthly gives "3x monthly"; counts of 1, 0 or less give the plain "Monthly".
    const QString interval = subscription.billingIntervalCount >= 2
                                 ? QString::number(subscription.billingIntervalCount) + u"x "_s + label.toLower()
                                 : label;
    return MoneyFormat::displayMinor(subscription.currentAmountMinor, subscription.currency) + u" \u00B7 "_s
           + interval;
}

std::optional<QString> subscriptionPickerValue(const QList<YSubscription>& subscriptions,
                                               const std::optional<QUuid>& selection)
{
    if (!selection)
        return std::nullopt;
    // A chosen id that is no longer in the list gives nothing, just like no choice, so the picker
    // does not show a stale name.
    for (const YSubscription& s : subscriptions) {
        if (s.id == *selection)
            return s.name + u" \u00B7 "_s + MoneyFormat::displayMinor(s.currentAmountMinor, s.currency);
    }
    return std::nullopt;
}

QString renewalIntervalTitle(int years, const QString& languageCode)
{
    // One year has its own text to avoid "Every 1 years". Other numbers, zero included, go into
    // the plural text unchecked.
    if (years == 1)
        return AppLocalization::localized(u"Every year"_s, languageCode);
    return AppLocalization::localized(u"Every %1 years"_s, languageCode).arg(years);
}

QString renewalIntervalSubtitle(int years, const QString& languageCode)
{
    return AppLocalization::localized(u"yearly x %1"_s, languageCode).arg(years);
}

QString renewalIntervalValue(int years, const QString& languageCode)
{
    return AppLocalization::localized(u"%1y"_s, languageCode).arg(years);
}

// A blank day at one step falls through to the next, so a linked subscription without a next
// billing day does not hide the record's renewal day. The text is trimmed but not checked to be a
// date; trimming matters because paymentOccurrence matches the day by exact equality.
QString paymentDueDate(const YVaultRecord& record, const QList<YSubscription>& subscriptions)
{
    if (const std::optional<YVaultLinkedSubscription> linked = linkedSubscription(record, subscriptions)) {
        if (const std::optional<QString> next = trimmedOrNothing(linked->nextBillingOn))
            return *next;
    }
    if (const std::optional<QString> renews = trimmedOrNothing(record.renewsAt))
        return *renews;
    return personTodayKey();
}

std::optional<YSubscriptionPaymentOccurrence> paymentOccurrence(const QList<YSubscriptionPaymentOccurrence>& occurrences,
                                                                const QString& preferredDueOn)
{
    // The preferred day matches whatever the occurrence's status; only the fallback below is
    // limited to pending ones.
    for (const YSubscriptionPaymentOccurrence& o : occurrences) {
        if (o.dueOn == preferredDueOn)
            return o;
    }
    // Days are compared as text, which follows the calendar only for zero-padded, year-first keys.
    // With today 2025-04-10 and pending days 2025-03-01, 2025-04-01 and 2025-05-01, latestDue
    // moves from March to April and May is passed over, so April is returned.
    const QString today = personTodayKey();
    // Both point into the caller's list, which must not change during the loop; the result is
    // copied out on return.
    const YSubscriptionPaymentOccurrence* latestDue = nullptr;
    const YSubscriptionPaymentOccurrence* earliestPending = nullptr;
    for (const YSubscriptionPaymentOccurrence& o : occurrences) {
        if (o.status != YSubscriptionPaymentOccurrenceStatus::pending)
            continue;
        // Strict comparisons keep the first of equal days, as a stable sort would.
        if (o.dueOn <= today && (!latestDue || o.dueOn > latestDue->dueOn))
            latestDue = &o;
        if (!earliestPending || o.dueOn < earliestPending->dueOn)
            earliestPending = &o;
    }
    if (latestDue)
        return *latestDue;
    if (earliestPending)
        return *earliestPending;
    return std::nullopt;
}

std::optional<QUrl> openableUrl(const std::optional<QString>& text)
{
    const std::optional<QString> trimmed = trimmedOrNothing(text);
    if (!trimmed)
        return std::nullopt;
    const QString lowered = trimmed->toLower();
    const bool hasScheme = lowered.startsWith(u"http://"_s) || lowered.startsWith(u"https://"_s);
    // Strict mode makes malformed text an invalid URL, where the tolerant mode would try to repair
    // it.
    const QUrl url(hasScheme ? *trimmed : u"https://"_s + *trimmed, QUrl::StrictMode);
    // Only web addresses leave for the browser: a typed "file:" or "javascript:" address comes out as a host-less
    // or non-web URL here and is dropped.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    // QUrl stores the scheme in lowercase, so comparing with lowercase names also accepts a typed
    // "HTTPS".
    if (url.scheme() != u"http"_s && url.scheme() != u"https"_s)
        return std::nullopt;
    return url;
}

QString detailTitle(const QString& key)
{
    QString spaced = key;
    spaced.replace(u'_', u' ').replace(u'-', u' ');
    QStringList words = spaced.split(u' ');
    // "api_key-ID" becomes "Api Key Id": the rest of each word is lowered, so acronyms lose their
    // capitals. Doubled separators leave empty words, which are skipped here and come back as
    // doubled spaces in the join.
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

} // namespace yorvane::vault
