#pragma once

#include "model/finance/subscription.h"
#include "model/imports/y_import_apply_result.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/vault/y_company.h"
#include "model/vault/y_vault_linked_subscription.h"
#include "model/vault/y_vault_record.h"
#include "model/wire_enum.h"
#include "platform/secret_store.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// The list tabs of the vault, in the order of the tab strip.
enum class VaultRecordListTab { all, domains, social, email, renewals };

template <> struct WireStrings<VaultRecordListTab> {
    static constexpr std::array table{
        std::pair{VaultRecordListTab::all, u"all"}, std::pair{VaultRecordListTab::domains, u"domains"},
        std::pair{VaultRecordListTab::social, u"social"}, std::pair{VaultRecordListTab::email, u"email"},
        std::pair{VaultRecordListTab::renewals, u"renewals"}};
    static constexpr const char* name = "a vault list tab";
};

// The quick filters, in the order of the chips.
enum class VaultQuickFilter { costTracking, missingProvider, hasRenewal, keyringPassword };

template <> struct WireStrings<VaultQuickFilter> {
    static constexpr std::array table{std::pair{VaultQuickFilter::costTracking, u"costTracking"},
                                      std::pair{VaultQuickFilter::missingProvider, u"missingProvider"},
                                      std::pair{VaultQuickFilter::hasRenewal, u"hasRenewal"},
                                      std::pair{VaultQuickFilter::keyringPassword, u"keychainPassword"}};
    static constexpr const char* name = "a vault quick filter";
};

namespace vault {

// Absent, or nothing left after trimming.
bool isBlank(const std::optional<QString>& text);
// The trimmed text; nothing for a blank one.
std::optional<QString> trimmedOrNothing(const std::optional<QString>& text);

bool tabMatches(VaultRecordListTab tab, const YVaultRecord& record);
bool filterMatches(VaultQuickFilter filter, const YVaultRecord& record, bool hasPassword);
// Has a subscription id or carries a linked subscription.
bool isCostLinked(const YVaultRecord& record);

// The records the table shows, in the order given: the tab, then every active filter, then the search.
QList<YVaultRecord> filteredRecords(const QList<YVaultRecord>& records, VaultRecordListTab tab,
                                    const QSet<VaultQuickFilter>& filters, const QSet<QUuid>& passwordRecordIds,
                                    const QString& searchText);

// The record's own linked subscription; else the loaded subscription of its subscription id; else nothing.
std::optional<YVaultLinkedSubscription> linkedSubscription(const YVaultRecord& record,
                                                           const QList<YSubscription>& subscriptions);
std::optional<YCompany> companyOf(const YVaultRecord& record, const QList<YCompany>& companies);

// The sentence shown for a failure, from its message, in the language of `languageCode`; a message this
// module does not know is shown as it came.
QString friendlyVaultError(const QString& message, const QString& languageCode);
// The status line while a deleted record's password waits in a keyring that is locked or cannot be reached.
QString passwordLeftInKeyringMessage(SecretStoreError::Reason reason, const QString& languageCode);
// The keyring state a board publishes for a failed listing: "locked", "unavailable" or "failed".
QString keyringStateName(SecretStoreError::Reason reason);
// Why a record's password cannot be shown, for a keyring state of keyringStateName (English, looked up by views).
QString keyringUnreadableText(const QString& keyringState);
// Where the demo keeps a password (English, looked up by views): in memory until the application closes.
QString passwordsForTheRunText();
// The editor's error when the keyring would not keep a password, by the keyring's reason.
QString passwordNotSavedMessage(SecretStoreError::Reason reason, const QString& languageCode);

// The counts of an import in one line: how many rows were imported, refused and warned about.
QString importSummary(const YImportApplyResult& result, const QString& languageCode);

// The status line after a domain import: the result's summary when it wrote rows, else nothing.
std::optional<QString> domainImportMessage(const YImportApplyResult& result, const QString& languageCode);
// How many rows with errors the warning line names; the others are counted.
inline constexpr int kDomainImportRowsNamed = 5;
// The warning line after a domain import: each row with errors (up to kDomainImportRowsNamed, then how many
// more) with its errors' messages, or why nothing was imported. Row warnings never make one.
std::optional<QString> domainImportWarning(const YImportApplyResult& result, const QString& languageCode);
// Said before the warning line when the file was read as Latin-1.
QString latin1ImportNote(const QString& languageCode);

// A subscription as its picker row describes it: the amount without a sign in its own currency, a middle dot
// and the interval ("Monthly", or "3x monthly" from a count of two on), words in the language.
QString subscriptionSubtitle(const YSubscription& subscription, const QString& languageCode);
// The subscription picker's closed value: the chosen subscription's name, a middle dot and its amount; nothing
// when no listed subscription has the chosen id.
std::optional<QString> subscriptionPickerValue(const QList<YSubscription>& subscriptions,
                                               const std::optional<QUuid>& selection);
// A renewal interval of whole years as its picker shows it: the option's title ("Every year", "Every 5
// years"), its subtitle ("yearly x 5") and the closed value ("5y").
QString renewalIntervalTitle(int years, const QString& languageCode);
QString renewalIntervalSubtitle(int years, const QString& languageCode);
QString renewalIntervalValue(int years, const QString& languageCode);

// The day a renewal payment is due: the linked subscription's next billing day, else the renewal day, else today.
QString paymentDueDate(const YVaultRecord& record, const QList<YSubscription>& subscriptions);
// The occurrence a renewal payment pays: the one due on the preferred day; else the latest pending one due by
// today; else the earliest pending one; else nothing.
std::optional<YSubscriptionPaymentOccurrence> paymentOccurrence(const QList<YSubscriptionPaymentOccurrence>& occurrences,
                                                                const QString& preferredDueOn);

// The address a record's URL opens: "https://" assumed without an http(s) scheme; nothing for blank text or
// anything that does not come out as an http or https address with a host.
std::optional<QUrl> openableUrl(const std::optional<QString>& text);

// A custom detail's key as a title: "_" and "-" become spaces, then each word is capitalised.
QString detailTitle(const QString& key);

} // namespace vault

} // namespace yorvane
