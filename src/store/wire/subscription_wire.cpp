/*
 * Carries subscription data across the wire in two stages on the way in and one on the way out. A
 * fromJson checks that keys are present, of the right JSON type and, for names and notes, within
 * their length limit, but keeps ids, enum values and days as raw text. A toModel then parses the
 * ids and enum values and gives nothing where the domain type could not hold the row, so a strange
 * value costs one row while a malformed reply throws. The toJson methods build request bodies from
 * typed fields. No state is shared between calls.
 */
#include "store/wire/subscription_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

SubscriptionLinkedVaultRecordDTO SubscriptionLinkedVaultRecordDTO::fromJson(const QJsonObject& object)
{
    // The braces fill the members by position, so this order must follow the declaration in the
    // header. All of them are texts: swapping two required or two optional ones would still
    // compile and silently exchange their values.
    return {json::required<QString>(object, u"id"_s), json::required<QString>(object, u"type"_s),
            wire::requiredText(object, u"name"_s), json::optional<QString>(object, u"provider"_s),
            json::optional<QString>(object, u"renewsAt"_s)};
}

std::optional<YSubscriptionLinkedVaultRecord> SubscriptionLinkedVaultRecordDTO::toModel() const
{
    const std::optional<QUuid> mappedId = ids::parse(id);
    const std::optional<YVaultRecordType> mappedType = fromWireString<YVaultRecordType>(type);
    // The type is matched exactly, so "Domain" gives nothing where "domain" maps.
    if (!mappedId || !mappedType)
        return std::nullopt;
    // renewsAt stays the text that arrived; nothing here checks that it is a day.
    return YSubscriptionLinkedVaultRecord{*mappedId, *mappedType, name, provider, renewsAt};
}

SubscriptionDTO SubscriptionDTO::fromJson(const QJsonObject& object)
{
    SubscriptionDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    // The name, like the notes below, is read through the helper that holds it to its text limit;
    // providerName goes through the plain JSON reader.
    dto.name = wire::requiredText(object, u"name"_s);
    dto.providerName = json::optional<QString>(object, u"providerName"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.billingInterval = json::required<QString>(object, u"billingInterval"_s);
    dto.billingIntervalCount = json::required<qint64>(object, u"billingIntervalCount"_s);
    dto.currentAmountMinor = json::required<qint64>(object, u"currentAmountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.monthlyEquivalentMinor = json::optional<qint64>(object, u"monthlyEquivalentMinor"_s);
    dto.nextBillingOn = json::optional<QString>(object, u"nextBillingOn"_s);
    dto.startedOn = json::optional<QString>(object, u"startedOn"_s);
    dto.canceledOn = json::optional<QString>(object, u"canceledOn"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    // An element that cannot be read throws from here and takes the whole subscription with it. An
    // element that reads but has an unknown type or a bad id survives this step and is left out
    // later, in toModel.
    dto.linkedVaultRecords = json::optional<QList<SubscriptionLinkedVaultRecordDTO>>(object, u"linkedVaultRecords"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YSubscription> SubscriptionDTO::toModel() const
{
    // The id and the three enum values are settled before the result is built, so a partly filled
    // subscription is never returned.
    const std::optional<QUuid> mappedId = ids::parse(id);
    if (!mappedId)
        return std::nullopt;
    const std::optional<YTaskScope> mappedScope = fromWireString<YTaskScope>(scope);
    if (!mappedScope)
        return std::nullopt;
    const std::optional<YSubscriptionStatus> mappedStatus = fromWireString<YSubscriptionStatus>(status);
    if (!mappedStatus)
        return std::nullopt;
    const std::optional<YSubscriptionBillingInterval> mappedInterval =
        fromWireString<YSubscriptionBillingInterval>(billingInterval);
    if (!mappedInterval)
        return std::nullopt;

    YSubscription s;
    s.id = *mappedId;
    s.scope = *mappedScope;
    // A project id that does not parse does not reject the row, so the scope and the project id
    // can disagree: code using the result must not assume that a project scope comes with a
    // project id.
    s.projectId = ids::parse(projectId);
    s.name = name;
    s.providerName = providerName;
    s.status = *mappedStatus;
    s.billingInterval = *mappedInterval;
    // Counts and amounts get no range check; zero and negative numbers pass through.
    s.billingIntervalCount = billingIntervalCount;
    s.currentAmountMinor = currentAmountMinor;
    // "eur" becomes "EUR", so codes that differ only in case compare equal afterwards.
    s.currency = CurrencyCode::upperCased(currency);
    s.monthlyEquivalentMinor = monthlyEquivalentMinor;
    s.nextBillingOn = nextBillingOn;
    s.startedOn = startedOn;
    s.canceledOn = canceledOn;
    s.notes = notes;
    // A missing key and an empty array both end as an empty list; the difference is lost from here
    // on.
    if (linkedVaultRecords)
        s.linkedVaultRecords = wire::mapRows(*linkedVaultRecords);
    // The fallback is taken at mapping, so mapping one DTO twice can give values that differ in
    // these two times when the reply had none.
    s.createdAt = wire::instantOrNow(createdAt);
    s.updatedAt = wire::instantOrNow(updatedAt);
    return s;
}

SubscriptionMonthlyTotalDTO SubscriptionMonthlyTotalDTO::fromJson(const QJsonObject& object)
{
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"monthlyExpenseMinor"_s)};
}

YSubscriptionMonthlyTotal SubscriptionMonthlyTotalDTO::toModel() const
{
    // Nothing here needs parsing, so this returns a plain value and no total is dropped. Totals
    // for "eur" and "EUR" stay two entries, both coded "EUR".
    return {CurrencyCode::upperCased(currency), monthlyExpenseMinor};
}

SubscriptionListResponseDTO SubscriptionListResponseDTO::fromJson(const QJsonObject& object)
{
    // One subscription whose name or notes are past the limit leaves the others readable.
    QList<wire::UnreadRow> unread;
    QList<SubscriptionDTO> subscriptions = wire::readRows<SubscriptionDTO>(object, u"subscriptions"_s, unread);
    // Unlike the subscriptions, the totals have no row-by-row tolerance: one that does not read
    // fails the reply.
    return {std::move(subscriptions),
            json::required<QList<SubscriptionMonthlyTotalDTO>>(object, u"monthlyTotalsByCurrency"_s)};
}

YSubscriptionList SubscriptionListResponseDTO::toModel() const
{
    YSubscriptionList list;
    list.subscriptions = wire::mapRows(subscriptions);
    // The totals are the ones received, not sums over the mapped subscriptions, so they can
    // include a subscription that was left out of the list.
    list.monthlyTotals = wire::mapRows(monthlyTotalsByCurrency);
    return list;
}

SubscriptionPriceDTO SubscriptionPriceDTO::fromJson(const QJsonObject& object)
{
    SubscriptionPriceDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.subscriptionId = json::required<QString>(object, u"subscriptionId"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.effectiveFrom = json::required<QString>(object, u"effectiveFrom"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YSubscriptionPrice> SubscriptionPriceDTO::toModel() const
{
    const std::optional<QUuid> mappedId = ids::parse(id);
    const std::optional<QUuid> mappedSubscription = ids::parse(subscriptionId);
    if (!mappedId || !mappedSubscription)
        return std::nullopt;
    // Filled by position: the first two values are both UUIDs, the price's own and then its
    // subscription's, and exchanging them would still compile.
    return YSubscriptionPrice{*mappedId,
                              *mappedSubscription,
                              amountMinor,
                              CurrencyCode::upperCased(currency),
                              effectiveFrom,
                              wire::instantOrNow(createdAt),
                              wire::instantOrNow(updatedAt)};
}

SubscriptionPaymentOccurrenceDTO SubscriptionPaymentOccurrenceDTO::fromJson(const QJsonObject& object)
{
    SubscriptionPaymentOccurrenceDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.subscriptionId = json::required<QString>(object, u"subscriptionId"_s);
    dto.financeRecordId = json::optional<QString>(object, u"financeRecordId"_s);
    dto.dueOn = json::required<QString>(object, u"dueOn"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.paidOn = json::optional<QString>(object, u"paidOn"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YSubscriptionPaymentOccurrence> SubscriptionPaymentOccurrenceDTO::toModel() const
{
    const std::optional<QUuid> mappedId = ids::parse(id);
    const std::optional<QUuid> mappedSubscription = ids::parse(subscriptionId);
    if (!mappedId || !mappedSubscription)
        return std::nullopt;
    const std::optional<YSubscriptionPaymentOccurrenceStatus> mappedStatus =
        fromWireString<YSubscriptionPaymentOccurrenceStatus>(status);
    if (!mappedStatus)
        return std::nullopt;

    YSubscriptionPaymentOccurrence o;
    o.id = *mappedId;
    o.subscriptionId = *mappedSubscription;
    // A finance record id that does not parse only loses the link; the occurrence itself is kept.
    o.financeRecordId = ids::parse(financeRecordId);
    o.dueOn = dueOn;
    o.status = *mappedStatus;
    o.amountMinor = amountMinor;
    o.currency = CurrencyCode::upperCased(currency);
    o.paidOn = paidOn;
    o.notes = notes;
    o.createdAt = wire::instantOrNow(createdAt);
    o.updatedAt = wire::instantOrNow(updatedAt);
    return o;
}

SubscriptionPaymentOccurrencePayResponseDTO
SubscriptionPaymentOccurrencePayResponseDTO::fromJson(const QJsonObject& object)
{
    // Both objects are required, so a failure inside either one fails the whole reply.
    return {json::required<SubscriptionPaymentOccurrenceDTO>(object, u"occurrence"_s),
            json::required<FinanceRecordDTO>(object, u"financeRecord"_s),
            json::required<bool>(object, u"createdFinanceRecord"_s)};
}

std::optional<YSubscriptionPaymentPayResult> SubscriptionPaymentOccurrencePayResponseDTO::toModel() const
{
    // The flag is handed on beside the two mapped values; it plays no part in whether they map.
    return wire::mapBoth<YSubscriptionPaymentPayResult>(occurrence, financeRecord, createdFinanceRecord);
}

QJsonObject CreateSubscriptionBody::toJson() const
{
    // These keys are written on every creation. The price goes out as "amountMinor", while
    // SubscriptionDTO reads it back as "currentAmountMinor".
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"name"_s, name},
                     {u"billingInterval"_s, wireString(billingInterval)},
                     {u"billingIntervalCount"_s, billingIntervalCount},
                     {u"amountMinor"_s, amountMinor},
                     {u"currency"_s, CurrencyCode::upperCased(currency)}};
    wire::putScope(body, context.projectId());
    json::putOptional(body, u"vaultRecordId"_s, vaultRecordId);
    json::putOptional(body, u"providerName"_s, providerName);
    json::putOptional(body, u"nextBillingOn"_s, nextBillingOn);
    json::putOptional(body, u"startedOn"_s, startedOn);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject CreateSubscriptionPaymentOccurrenceBody::toJson() const
{
    QJsonObject body{{u"id"_s, ids::lower(id)}, {u"dueOn"_s, dueOn}};
    json::putOptional(body, u"status"_s, status);
    json::putOptional(body, u"amountMinor"_s, amountMinor);
    // The currency is inserted by hand because it has to be upper-cased first, which needs a value
    // to be present.
    if (currency)
        body.insert(u"currency"_s, CurrencyCode::upperCased(*currency));
    json::putOptional(body, u"paidOn"_s, paidOn);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject PaySubscriptionPaymentOccurrenceBody::toJson() const
{
    // Without a day the object stays empty but is still returned, so the request has a body.
    QJsonObject body;
    json::putOptional(body, u"paidOn"_s, paidOn);
    return body;
}

QJsonObject UpdateSubscriptionBody::toJson() const
{
    using Key = UpdateSubscriptionBodyKey;
    QJsonObject body;
    json::putOptional(body, wireString(Key::name), name);
    // A Patch has three states: unset leaves the key out, clear writes null, a value writes the
    // value. With only the provider cleared, the body is {"providerName": null}. Fields written by
    // putOptional have no way to be cleared.
    providerName.writeTo(body, wireString(Key::providerName));
    json::putOptional(body, wireString(Key::status), status);
    json::putOptional(body, wireString(Key::billingInterval), billingInterval);
    json::putOptional(body, wireString(Key::billingIntervalCount), billingIntervalCount);
    nextBillingOn.writeTo(body, wireString(Key::nextBillingOn));
    startedOn.writeTo(body, wireString(Key::startedOn));
    canceledOn.writeTo(body, wireString(Key::canceledOn));
    notes.writeTo(body, wireString(Key::notes));
    return body;
}

QJsonObject UpdateSubscriptionPaymentOccurrenceBody::toJson() const
{
    using Key = UpdateSubscriptionPaymentOccurrenceBodyKey;
    QJsonObject body;
    // Status and paid day are written independently. Setting the status to pending does not clear
    // paidOn; a caller wanting both sets both, giving {"status": "pending", "paidOn": null}.
    json::putOptional(body, wireString(Key::status), status);
    json::putOptional(body, wireString(Key::amountMinor), amountMinor);
    json::putOptional(body, wireString(Key::currency), currency);
    paidOn.writeTo(body, wireString(Key::paidOn));
    notes.writeTo(body, wireString(Key::notes));
    return body;
}

} // namespace yorvane
