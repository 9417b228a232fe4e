#pragma once

// The backend's JSON for tracked subscriptions, their price history and their payment occurrences. Replies are
// read after the backend client has turned snake_case keys into camelCase (json::camelCaseKeys): a required key
// that is missing, null or of another JSON type fails the whole reply, inside any array element too; optional
// keys may be missing or null; other keys are ignored. Mapping to values (toModel) never throws: an object whose
// id, scope, status or interval does not read gives nothing, and lists drop such rows silently, keeping the
// order of the rest.

#include "core/patch.h"
#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/finance/subscription_price.h"
#include "model/wire_enum.h"
#include "store/wire/finance_record_wire.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

struct SubscriptionLinkedVaultRecordDTO {
    QString id;
    QString type;
    QString name;
    std::optional<QString> provider;
    std::optional<QString> renewsAt;

    bool operator==(const SubscriptionLinkedVaultRecordDTO&) const = default;

    static SubscriptionLinkedVaultRecordDTO fromJson(const QJsonObject& object);
    // Nothing when the id is no UUID or the type is not exactly "domain", "social" or "email".
    std::optional<YSubscriptionLinkedVaultRecord> toModel() const;
};

struct SubscriptionDTO {
    QString id;
    QString scope;
    std::optional<QString> projectId;
    QString name;
    std::optional<QString> providerName;
    QString status;
    QString billingInterval;
    qint64 billingIntervalCount = 0;
    qint64 currentAmountMinor = 0;
    QString currency;
    std::optional<qint64> monthlyEquivalentMinor;
    std::optional<QString> nextBillingOn;
    std::optional<QString> startedOn;
    std::optional<QString> canceledOn;
    std::optional<QString> notes;
    std::optional<QList<SubscriptionLinkedVaultRecordDTO>> linkedVaultRecords;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const SubscriptionDTO&) const = default;

    static SubscriptionDTO fromJson(const QJsonObject& object);
    // Nothing when the id is no UUID or the scope, status or interval is not exactly one of its raw values. A
    // project id that is no UUID becomes absent (whatever the scope); linked records that do not map are left
    // out (none when the key was missing); the currency is upper-cased; missing or unreadable timestamps become
    // the time of mapping, each on its own. Days, texts and amounts are copied unchanged.
    std::optional<YSubscription> toModel() const;
};

struct SubscriptionMonthlyTotalDTO {
    QString currency;
    qint64 monthlyExpenseMinor = 0;

    bool operator==(const SubscriptionMonthlyTotalDTO&) const = default;

    static SubscriptionMonthlyTotalDTO fromJson(const QJsonObject& object);
    YSubscriptionMonthlyTotal toModel() const;
};

// Reply of the subscription listing.
struct SubscriptionListResponseDTO {
    QList<SubscriptionDTO> subscriptions;
    QList<SubscriptionMonthlyTotalDTO> monthlyTotalsByCurrency;

    static SubscriptionListResponseDTO fromJson(const QJsonObject& object);
    // Subscriptions that do not map are dropped; every monthly total comes through (upper-cased currency),
    // none merged or sorted.
    YSubscriptionList toModel() const;
};

// Reply of creating and updating a subscription.
using SubscriptionResponseDTO = wire::Reply<SubscriptionDTO, u"subscription">;

struct SubscriptionPriceDTO {
    QString id;
    QString subscriptionId;
    qint64 amountMinor = 0;
    QString currency;
    QString effectiveFrom;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const SubscriptionPriceDTO&) const = default;

    static SubscriptionPriceDTO fromJson(const QJsonObject& object);
    // Nothing when either id is no UUID.
    std::optional<YSubscriptionPrice> toModel() const;
};

// Reply of the price history; prices keep the order received.
using SubscriptionPriceHistoryResponseDTO = wire::ListReply<SubscriptionPriceDTO, u"prices">;

struct SubscriptionPaymentOccurrenceDTO {
    QString id;
    QString subscriptionId;
    std::optional<QString> financeRecordId;
    QString dueOn;
    QString status;
    qint64 amountMinor = 0;
    QString currency;
    std::optional<QString> paidOn;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const SubscriptionPaymentOccurrenceDTO&) const = default;

    static SubscriptionPaymentOccurrenceDTO fromJson(const QJsonObject& object);
    // Nothing when either id is no UUID or the status is not exactly "pending", "paid" or "skipped"; a finance
    // record id that is no UUID becomes absent.
    std::optional<YSubscriptionPaymentOccurrence> toModel() const;
};

using SubscriptionPaymentOccurrenceListResponseDTO = wire::ListReply<SubscriptionPaymentOccurrenceDTO, u"occurrences">;

// Reply of creating and updating an occurrence.
using SubscriptionPaymentOccurrenceResponseDTO = wire::Reply<SubscriptionPaymentOccurrenceDTO, u"occurrence">;

// Reply of paying an occurrence.
struct SubscriptionPaymentOccurrencePayResponseDTO {
    SubscriptionPaymentOccurrenceDTO occurrence;
    FinanceRecordDTO financeRecord;
    bool createdFinanceRecord = false;

    static SubscriptionPaymentOccurrencePayResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the occurrence or the finance record does not map.
    std::optional<YSubscriptionPaymentPayResult> toModel() const;
};

// Body of creating a subscription. Ids are written in lower case; optional fields are left out when absent.
struct CreateSubscriptionBody {
    QUuid id;
    // Gives "scope", and "projectId" for a project context.
    FinanceContext context = FinanceContext::personal();
    // A vault record to link to the new subscription.
    std::optional<QUuid> vaultRecordId;
    QString name;
    std::optional<QString> providerName;
    YSubscriptionBillingInterval billingInterval = YSubscriptionBillingInterval::monthly;
    qint64 billingIntervalCount = 1;
    qint64 amountMinor = 0;
    // Written upper-cased.
    QString currency;
    std::optional<QString> nextBillingOn;
    std::optional<QString> startedOn;
    std::optional<QString> notes;

    QJsonObject toJson() const;
};

// Body of adding an occurrence to a subscription; optional fields are left out when absent.
struct CreateSubscriptionPaymentOccurrenceBody {
    QUuid id;
    QString dueOn;
    std::optional<YSubscriptionPaymentOccurrenceStatus> status;
    std::optional<qint64> amountMinor;
    // Written upper-cased.
    std::optional<QString> currency;
    std::optional<QString> paidOn;
    std::optional<QString> notes;

    QJsonObject toJson() const;
};

// Body of paying an occurrence: "{}" without a day.
struct PaySubscriptionPaymentOccurrenceBody {
    std::optional<QString> paidOn;

    QJsonObject toJson() const;
};

// The only keys an UpdateSubscriptionBody ever writes.
enum class UpdateSubscriptionBodyKey {
    name,
    providerName,
    status,
    billingInterval,
    billingIntervalCount,
    nextBillingOn,
    startedOn,
    canceledOn,
    notes
};

template <> struct WireStrings<UpdateSubscriptionBodyKey> {
    static constexpr std::array table{
        std::pair{UpdateSubscriptionBodyKey::name, u"name"},
        std::pair{UpdateSubscriptionBodyKey::providerName, u"providerName"},
        std::pair{UpdateSubscriptionBodyKey::status, u"status"},
        std::pair{UpdateSubscriptionBodyKey::billingInterval, u"billingInterval"},
        std::pair{UpdateSubscriptionBodyKey::billingIntervalCount, u"billingIntervalCount"},
        std::pair{UpdateSubscriptionBodyKey::nextBillingOn, u"nextBillingOn"},
        std::pair{UpdateSubscriptionBodyKey::startedOn, u"startedOn"},
        std::pair{UpdateSubscriptionBodyKey::canceledOn, u"canceledOn"},
        std::pair{UpdateSubscriptionBodyKey::notes, u"notes"}};
    static constexpr const char* name = "a subscription update key";
};

// Partial update of a subscription: an absent field stays unchanged and is left out; the provider, the three
// days and the notes can also be cleared (written as JSON null). The local store applies it with the same
// meaning. A body that changes nothing is "{}".
struct UpdateSubscriptionBody {
    std::optional<QString> name;
    Patch<QString> providerName;
    std::optional<YSubscriptionStatus> status;
    std::optional<YSubscriptionBillingInterval> billingInterval;
    std::optional<qint64> billingIntervalCount;
    Patch<QString> nextBillingOn;
    Patch<QString> startedOn;
    Patch<QString> canceledOn;
    Patch<QString> notes;

    bool operator==(const UpdateSubscriptionBody&) const = default;

    QJsonObject toJson() const;
};

// The only keys an UpdateSubscriptionPaymentOccurrenceBody ever writes.
enum class UpdateSubscriptionPaymentOccurrenceBodyKey { status, amountMinor, currency, paidOn, notes };

template <> struct WireStrings<UpdateSubscriptionPaymentOccurrenceBodyKey> {
    static constexpr std::array table{
        std::pair{UpdateSubscriptionPaymentOccurrenceBodyKey::status, u"status"},
        std::pair{UpdateSubscriptionPaymentOccurrenceBodyKey::amountMinor, u"amountMinor"},
        std::pair{UpdateSubscriptionPaymentOccurrenceBodyKey::currency, u"currency"},
        std::pair{UpdateSubscriptionPaymentOccurrenceBodyKey::paidOn, u"paidOn"},
        std::pair{UpdateSubscriptionPaymentOccurrenceBodyKey::notes, u"notes"}};
    static constexpr const char* name = "a payment occurrence update key";
};

// Partial update of one occurrence, built by the subscription board, the agenda and the task overview; the paid
// day and the notes can also be cleared.
struct UpdateSubscriptionPaymentOccurrenceBody {
    std::optional<YSubscriptionPaymentOccurrenceStatus> status;
    std::optional<qint64> amountMinor;
    std::optional<QString> currency;
    Patch<QString> paidOn;
    Patch<QString> notes;

    bool operator==(const UpdateSubscriptionPaymentOccurrenceBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
