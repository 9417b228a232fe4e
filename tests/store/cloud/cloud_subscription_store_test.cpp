/*
 * Checks the cloud store's calls for subscriptions, their prices and their payment occurrences,
 * one table row per call. Small builders make the reply JSON, which can be mapped unless a row
 * passes in a bad id, interval or status. cases() ties those replies to the call, the request it
 * must send and the text it must give, and the test at the end hands the table to the fixture's
 * run, which plays each reply and compares. A list drops an entry it cannot map, while a call that
 * returns a single result fails with a fixed sentence.
 */
#include "cloud_result_text.h"
#include "cloud_store_cases.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Each id is a pair: the QUuid handed to the store, and the lower-case text without braces
// expected in paths and JSON. Change both halves together, or the comparison with the sent request
// fails.
const QUuid kSubscription = QUuid::fromString(u"{C1D2E3F4-A5B6-4C7D-8E9F-0A1B2C3D4E5F}"_s);
const QString kSubscriptionText = u"c1d2e3f4-a5b6-4c7d-8e9f-0a1b2c3d4e5f"_s;
const QUuid kOccurrence = QUuid::fromString(u"{9E8D7C6B-5A49-4382-9170-FEDCBA987654}"_s);
const QString kOccurrenceText = u"9e8d7c6b-5a49-4382-9170-fedcba987654"_s;
// Goes out as the vault record of one new subscription, and also serves as the finance record id
// in a pay reply, where it only has to be a well-formed UUID.
const QUuid kVault = QUuid::fromString(u"{0A1B2C3D-4E5F-4A6B-9C7D-8E9FA0B1C2D3}"_s);
const QString kVaultText = u"0a1b2c3d-4e5f-4a6b-9c7d-8e9fa0b1c2d3"_s;

// Rows spoil this reply through its arguments: the id "s" is not a UUID and the interval "daily"
// has no mapping, and either one makes the entry unmappable.
QJsonObject subscription(const QString& id, const QString& interval = u"monthly"_s)
{
    return {{u"id"_s, id},
            {u"scope"_s, u"personal"_s},
            {u"name"_s, u"Music"_s},
            {u"status"_s, u"active"_s},
            {u"billingInterval"_s, interval},
            {u"billingIntervalCount"_s, 1},
            {u"currentAmountMinor"_s, 999},
            {u"currency"_s, u"gbp"_s}};
}

// Only the id varies, so a price is kept or dropped by whether its id is a UUID. The effective day
// is the same in each entry, so a list result shows how many survived by how often that day
// appears.
QJsonObject price(const QString& id)
{
    return {{u"id"_s, id},
            {u"subscriptionId"_s, kSubscriptionText},
            {u"amountMinor"_s, 999},
            {u"currency"_s, u"gbp"_s},
            {u"effectiveFrom"_s, u"2026-01-01"_s}};
}

// The ids are fixed and the status decides the mapping: "pending" and "paid" are accepted, "late"
// and "done" are not.
QJsonObject occurrence(const QString& status)
{
    return {{u"id"_s, kOccurrenceText}, {u"subscriptionId"_s, kSubscriptionText}, {u"dueOn"_s, u"2026-02-01"_s},
            {u"status"_s, status},      {u"amountMinor"_s, 999},                  {u"currency"_s, u"gbp"_s}};
}

// The record half of a pay reply. Its title is what the pay row reads back, and an id that is not
// a UUID makes the whole pay result unmappable.
QJsonObject expenseRecord(const QString& id)
{
    return {{u"id"_s, id},          {u"scope"_s, u"personal"_s}, {u"type"_s, u"expense"_s},
            {u"title"_s, u"Music"_s}, {u"amountMinor"_s, 999},    {u"currency"_s, u"gbp"_s},
            {u"occurredOn"_s, u"2026-02-01"_s}};
}

// The fields both creation rows share. The billing count is left unset, yet the personal row
// expects 1 in the request, so that row also pins the default.
CreateSubscriptionBody subscriptionBody(const FinanceContext& context)
{
    CreateSubscriptionBody body;
    body.id = kSubscription;
    body.context = context;
    body.name = u"Music"_s;
    body.billingInterval = YSubscriptionBillingInterval::yearly;
    body.amountMinor = 999;
    // Lower case on purpose for the check: the expected requests carry "GBP", so a body that
    // passed the code through unchanged would fail.
    body.currency = u"gbp"_s;
    return body;
}

// Relative to the API base, because run puts "/api/v1/" in front when it compares the path.
const QString kSubscriptions = u"finance/subscriptions"_s;

QList<OperationCase> cases()
{
    // The paths nest: subscription, then its occurrences, then one occurrence, to which the pay
    // rows add "/pay". A wrong or swapped id in a call therefore shows up as a path mismatch.
    const QString subscriptionPath = kSubscriptions + u'/' + kSubscriptionText;
    const QString occurrencesPath = subscriptionPath + u"/payment-occurrences"_s;
    const QString occurrencePath = occurrencesPath + u'/' + kOccurrenceText;
    // The occurrence half can always be mapped, so the record id alone decides whether a pay reply
    // is accepted. The lambda runs while the table is being built, and each row holds the finished
    // reply.
    const auto payReply = [](const QString& recordId) {
        return ScriptedReply::envelope(QJsonObject{{u"occurrence"_s, occurrence(u"paid"_s)},
                                                   {u"financeRecord"_s, expenseRecord(recordId)},
                                                   {u"createdFinanceRecord"_s, true}});
    };
    // Fields are set by position: name, call, method, path, query, body, reply, expected text. An
    // empty {} in the query place means no query, and in the body place a null JSON value, for
    // which run demands an empty request body.
    return {
        {"listSubscriptions of a project keeps the totals and drops what cannot be mapped",
         [](CloudProjectDataStore& s) {
             // Two subscriptions and one total come back. The one with the id "s" is dropped, and
             // the total's "gbp" is read as "GBP", so the text is "Music|GBP"; had both been kept,
             // it would start "Music,Music".
             const YSubscriptionList list = s.listSubscriptions(FinanceContext::project(kProject));
             return joined(list.subscriptions, &YSubscription::name) + u'|'
                    + joined(list.monthlyTotals, &YSubscriptionMonthlyTotal::currency);
         },
         u"GET"_s, kSubscriptions, u"projectId="_s + kProjectText, {},
         ScriptedReply::envelope(QJsonObject{
             {u"subscriptions"_s, QJsonArray{subscription(kSubscriptionText), subscription(u"s"_s)}},
             {u"monthlyTotalsByCurrency"_s, QJsonArray{object(R"({"currency":"gbp","monthlyExpenseMinor":999})")}}}),
         u"Music|GBP"_s},
        {"listSubscriptions, personal",
         [](CloudProjectDataStore& s) {
             // The personal context is sent as scope=personal, where a project is named by
             // projectId alone. Empty arrays are a valid reply and give an empty list, not an
             // error.
             return joined(s.listSubscriptions(FinanceContext::personal()).subscriptions, &YSubscription::name);
         },
         u"GET"_s, kSubscriptions, u"scope=personal"_s, {},
         ScriptedReply::envelope(
             QJsonObject{{u"subscriptions"_s, QJsonArray{}}, {u"monthlyTotalsByCurrency"_s, QJsonArray{}}}),
         u""_s},
        {"createSubscription, personal: no project, no vault record, the code upper-cased",
         [](CloudProjectDataStore& s) {
             // The reply says monthly although yearly was sent. That does no harm, since the row
             // reads back only the name; the interval is checked in the request.
             return s.createSubscription(subscriptionBody(FinanceContext::personal())).name;
         },
         u"POST"_s, kSubscriptions, {},
         QJsonObject{{u"id"_s, kSubscriptionText},
                     {u"scope"_s, u"personal"_s},
                     {u"name"_s, u"Music"_s},
                     {u"billingInterval"_s, u"yearly"_s},
                     {u"billingIntervalCount"_s, 1},
                     {u"amountMinor"_s, 999},
                     {u"currency"_s, u"GBP"_s}},
         ScriptedReply::envelope(QJsonObject{{u"subscription"_s, subscription(kSubscriptionText)}}), u"Music"_s},
        {"createSubscription in a project every three months, unmappable interval",
         [](CloudProjectDataStore& s) {
             // Sets the optional fields too, so the expected JSON shows the key each one is sent
             // under. The request is complete and is still compared; the call fails only
             // afterwards, on the "daily" interval in the reply.
             CreateSubscriptionBody body = subscriptionBody(FinanceContext::project(kProject));
             body.vaultRecordId = kVault;
             body.providerName = u"Tunes"_s;
             body.billingInterval = YSubscriptionBillingInterval::custom;
             body.billingIntervalCount = 3;
             body.nextBillingOn = u"2026-04-01"_s;
             body.startedOn = u"2026-01-01"_s;
             body.notes = u"family"_s;
             return s.createSubscription(body).name;
         },
         u"POST"_s, kSubscriptions, {},
         QJsonObject{{u"id"_s, kSubscriptionText},
                     {u"scope"_s, u"project"_s},
                     {u"projectId"_s, kProjectText},
                     {u"vaultRecordId"_s, kVaultText},
                     {u"name"_s, u"Music"_s},
                     {u"providerName"_s, u"Tunes"_s},
                     {u"billingInterval"_s, u"custom"_s},
                     {u"billingIntervalCount"_s, 3},
                     {u"amountMinor"_s, 999},
                     {u"currency"_s, u"GBP"_s},
                     {u"nextBillingOn"_s, u"2026-04-01"_s},
                     {u"startedOn"_s, u"2026-01-01"_s},
                     {u"notes"_s, u"family"_s}},
         ScriptedReply::envelope(QJsonObject{{u"subscription"_s, subscription(kSubscriptionText, u"daily"_s)}}),
         u"Subscription response could not be mapped."_s},
        {"updateSubscription clears the provider",
         [](CloudProjectDataStore& s) {
             UpdateSubscriptionBody body;
             body.status = YSubscriptionStatus::paused;
             // A null patch is sent as an explicit JSON null, while fields left unset do not
             // appear at all. The whole body is compared, so one extra key would fail the row.
             body.providerName = Patch<QString>::null();
             return s.updateSubscription(kSubscription, body).name;
         },
         u"PATCH"_s, subscriptionPath, {}, object(R"({"status":"paused","providerName":null})"),
         ScriptedReply::envelope(QJsonObject{{u"subscription"_s, subscription(kSubscriptionText)}}), u"Music"_s},
        {"deleteSubscription",
         [](CloudProjectDataStore& s) {
             // The call returns nothing, so "done" only shows that it came back without throwing;
             // an error would put its own text there. A null payload counts as success.
             s.deleteSubscription(kSubscription);
             return u"done"_s;
         },
         u"DELETE"_s, subscriptionPath, {}, {}, ScriptedReply::envelope(QJsonValue::Null), u"done"_s},
        {"listSubscriptionPrices leaves out what cannot be mapped",
         [](CloudProjectDataStore& s) {
             // The first price has the id "p" and is dropped. The second borrows the occurrence id
             // merely as a well-formed UUID, so one date is left instead of
             // "2026-01-01,2026-01-01".
             return joined(s.listSubscriptionPrices(kSubscription), &YSubscriptionPrice::effectiveFrom);
         },
         u"GET"_s, subscriptionPath + u"/prices"_s, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"prices"_s, QJsonArray{price(u"p"_s), price(kOccurrenceText)}}}),
         u"2026-01-01"_s},
        {"listSubscriptionPaymentOccurrences up to a day",
         [](CloudProjectDataStore& s) {
             // The missing start leaves no trace in the query, only "to" is sent. Of the two
             // occurrences returned, "late" is dropped and "pending" kept, which gives a single
             // date.
             return joined(s.listSubscriptionPaymentOccurrences(kSubscription, std::nullopt, u"2026-03-01"_s),
                           &YSubscriptionPaymentOccurrence::dueOn);
         },
         u"GET"_s, occurrencesPath, u"to=2026-03-01"_s, {},
         ScriptedReply::envelope(
             QJsonObject{{u"occurrences"_s, QJsonArray{occurrence(u"late"_s), occurrence(u"pending"_s)}}}),
         u"2026-02-01"_s},
        {"listSubscriptionPaymentOccurrences without a range has no query",
         [](CloudProjectDataStore& s) {
             // The size is returned as text, so an empty list reads "0" and cannot be mistaken for
             // a blank result.
             return QString::number(
                 s.listSubscriptionPaymentOccurrences(kSubscription, std::nullopt, std::nullopt).size());
         },
         u"GET"_s, occurrencesPath, {}, {}, ScriptedReply::envelope(QJsonObject{{u"occurrences"_s, QJsonArray{}}}),
         u"0"_s},
        {"createSubscriptionPaymentOccurrence: the subscription only in the path",
         [](CloudProjectDataStore& s) {
             // Only the id and the day are set and only those two are sent: status, amount and
             // currency stay out of the body when unset.
             CreateSubscriptionPaymentOccurrenceBody body;
             body.id = kOccurrence;
             body.dueOn = u"2026-02-01"_s;
             return s.createSubscriptionPaymentOccurrence(kSubscription, body).dueOn;
         },
         u"POST"_s, occurrencesPath, {}, QJsonObject{{u"id"_s, kOccurrenceText}, {u"dueOn"_s, u"2026-02-01"_s}},
         ScriptedReply::envelope(QJsonObject{{u"occurrence"_s, occurrence(u"pending"_s)}}), u"2026-02-01"_s},
        {"createSubscriptionPaymentOccurrence, unmappable status",
         [](CloudProjectDataStore& s) {
             // The opposite case, with the optional fields filled and the currency upper-cased.
             // The status "done" in the reply then makes the single result fail, where a list
             // would just have dropped it.
             CreateSubscriptionPaymentOccurrenceBody body;
             body.id = kOccurrence;
             body.dueOn = u"2026-02-01"_s;
             body.status = YSubscriptionPaymentOccurrenceStatus::paid;
             body.amountMinor = 999;
             body.currency = u"gbp"_s;
             body.paidOn = u"2026-02-02"_s;
             body.notes = u"card"_s;
             return s.createSubscriptionPaymentOccurrence(kSubscription, body).dueOn;
         },
         u"POST"_s, occurrencesPath, {},
         QJsonObject{{u"id"_s, kOccurrenceText},
                     {u"dueOn"_s, u"2026-02-01"_s},
                     {u"status"_s, u"paid"_s},
                     {u"amountMinor"_s, 999},
                     {u"currency"_s, u"GBP"_s},
                     {u"paidOn"_s, u"2026-02-02"_s},
                     {u"notes"_s, u"card"_s}},
         ScriptedReply::envelope(QJsonObject{{u"occurrence"_s, occurrence(u"done"_s)}}),
         u"Payment occurrence response could not be mapped."_s},
        {"paySubscriptionPaymentOccurrence without a day sends the empty object",
         [](CloudProjectDataStore& s) {
             // The occurrence id comes before the subscription id, the reverse of their order in
             // the path. Both are QUuid, so a swap compiles and only the path comparison catches
             // it. The expected body is an empty object, which is not null, so run requires JSON
             // and not an empty body.
             const YSubscriptionPaymentPayResult result =
                 s.paySubscriptionPaymentOccurrence(kOccurrence, kSubscription, std::nullopt);
             return result.financeRecord.title + (result.createdFinanceRecord ? u"/created"_s : u"/kept"_s);
         },
         u"POST"_s, occurrencePath + u"/pay"_s, {}, QJsonObject{}, payReply(kVaultText), u"Music/created"_s},
        {"paySubscriptionPaymentOccurrence on a day, unmappable record",
         [](CloudProjectDataStore& s) {
             // The occurrence in this reply is fine, but the record id "r" is not a UUID. The call
             // refuses the reply as a whole and does not hand back half a result.
             return s.paySubscriptionPaymentOccurrence(kOccurrence, kSubscription, u"2026-02-03"_s).financeRecord.title;
         },
         u"POST"_s, occurrencePath + u"/pay"_s, {}, QJsonObject{{u"paidOn"_s, u"2026-02-03"_s}}, payReply(u"r"_s),
         u"Payment occurrence pay response could not be mapped."_s},
        {"updateSubscriptionPaymentOccurrence clears the paid day",
         [](CloudProjectDataStore& s) {
             // Going back to pending clears the paid day with an explicit null; leaving paidOn
             // unset would send no key for it.
             UpdateSubscriptionPaymentOccurrenceBody body;
             body.status = YSubscriptionPaymentOccurrenceStatus::pending;
             body.paidOn = Patch<QString>::null();
             return s.updateSubscriptionPaymentOccurrence(kOccurrence, kSubscription, body).dueOn;
         },
         u"PATCH"_s, occurrencePath, {}, object(R"({"status":"pending","paidOn":null})"),
         ScriptedReply::envelope(QJsonObject{{u"occurrence"_s, occurrence(u"pending"_s)}}), u"2026-02-01"_s},
        {"updateSubscriptionPaymentOccurrence, a refusal inside the envelope",
         [](CloudProjectDataStore& s) {
             // The reply is a JSON envelope with success set to false. Its error message has no
             // path in front, so outcome returns it unchanged.
             UpdateSubscriptionPaymentOccurrenceBody body;
             body.status = YSubscriptionPaymentOccurrenceStatus::skipped;
             return s.updateSubscriptionPaymentOccurrence(kOccurrence, kSubscription, body).dueOn;
         },
         u"PATCH"_s, occurrencePath, {}, object(R"({"status":"skipped"})"),
         ScriptedReply::json(object(R"({"success":false,"error":{"message":"Occurrence already paid"}})")),
         u"Occurrence already paid"_s},
    };
}

// All rows share one test, and the trace names the row that failed. A wrong number of requests
// ends run at once and skips the rows after it; other mismatches are reported and the loop goes
// on.
TEST_F(CloudOperationTest, SubscriptionOperationsSendTheirRequestsAndMapTheirReplies) { run(cases()); }

} // namespace
} // namespace yorvane::test
