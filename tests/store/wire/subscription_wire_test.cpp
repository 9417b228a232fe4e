/*
 * Checks how subscription replies are read and how subscription request bodies are written. Reply
 * DTOs are built with fromJson, which throws DecodingError when a required key is missing or a
 * value has the wrong JSON type, and then turned into models by toModel, which drops rows with an
 * unusable id or enum word and leaves the rest in order. Subscription and occurrence rows run
 * through both the list reply and the single reply, so the two must agree. The fixture fixes the
 * clock that fills in missing times; the body tests need no clock and compare exact JSON text.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/subscription_wire.h"
#include "support/printers.h"
#include "support/wire_enum_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
// Four different ids, so a mapping that mixed up a row's own id with a linked one would show. kSub
// is the default subscription and kOther the default occurrence.
const char* const kSub = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kOther = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kVault = "a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d";
const char* const kRecord = "d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d";

QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }

// A valid row with both times but no optional fields such as projectId or notes. createdAt has
// milliseconds and updatedAt has none, so the basic case already reads both spellings.
QJsonObject subscriptionRow(const char* id = kSub)
{
    QJsonObject o = json::parseObject(R"({"scope":"personal","name":"Music","status":"active",
        "billingInterval":"monthly","billingIntervalCount":1,"currentAmountMinor":999,"currency":"eur",
        "createdAt":"2026-01-05T08:00:00.125Z","updatedAt":"2026-02-05T08:00:00Z"})");
    o.insert("id", QString::fromLatin1(id));
    return o;
}

// Has no createdAt, updatedAt, paidOn or financeRecordId. The id can be changed so that a list may
// hold two distinct occurrences of the same subscription.
QJsonObject occurrenceRow(const char* id = kOther)
{
    QJsonObject o = json::parseObject(R"({"dueOn":"2026-02-28","status":"pending","amountMinor":999,
        "currency":"eur"})");
    o.insert("id", QString::fromLatin1(id));
    o.insert("subscriptionId", QString::fromLatin1(kSub));
    return o;
}

// The finance record half of a pay answer; its title and its exact type word are what the pay test
// breaks.
QJsonObject recordRow()
{
    QJsonObject o = json::parseObject(R"({"scope":"personal","type":"expense","title":"Music","amountMinor":999,
        "currency":"eur","occurredOn":"2026-02-28"})");
    o.insert("id", QString::fromLatin1(kRecord));
    return o;
}

// The total is a constant and isn't summed from the rows, so it stays at 999 even for a list whose
// one row is dropped.
QJsonObject listReply(const QJsonArray& rows)
{
    return {{"subscriptions", rows},
            {"monthlyTotalsByCurrency", QJsonArray{QJsonObject{{"currency", "eur"}, {"monthlyExpenseMinor", 999}}}}};
}

QList<QUuid> subscriptionIds(const YSubscriptionList& list)
{
    QList<QUuid> out;
    for (const YSubscription& s : list.subscriptions)
        out.append(s.id);
    return out;
}

// SetUp lends clock_ to Clock by address, so TearDown has to withdraw it while the fixture still
// exists.
class SubscriptionWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(SubscriptionWire, SubscriptionRowDecodingAndMapping)
{
    using Check = std::function<void(const YSubscription&)>;
    // For Fails, fromJson throws. For Dropped, decoding works, but the list omits the row and the
    // single reply gives nullopt. For Maps, both give the same subscription.
    enum class Outcome { Fails, Dropped, Maps };
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        // May be empty even for Maps, as in the unknown-key case, because the loop tests it before
        // the call.
        Check check;
    };
    // Enum words must match to the letter: Active, a trailing blank and month for monthly all drop
    // the row. Ids must be plain: upper case is accepted, but braces aren't, although
    // QUuid::fromString itself would take them.
    const std::vector<Case> cases{
        {"well-formed row", [](QJsonObject&) {}, Outcome::Maps,
         [](const YSubscription& s) {
             EXPECT_EQ(s.id, uuid(kSub));
             EXPECT_EQ(s.scope, YTaskScope::personal);
             EXPECT_EQ(s.projectId, std::nullopt);
             EXPECT_EQ(s.status, YSubscriptionStatus::active);
             EXPECT_EQ(s.billingInterval, YSubscriptionBillingInterval::monthly);
             EXPECT_EQ(s.billingIntervalCount, 1);
             EXPECT_EQ(s.currentAmountMinor, 999);
             EXPECT_EQ(s.currency, "EUR");
             // Without the key it stays absent; nothing works it out from the amount and the
             // interval.
             EXPECT_EQ(s.monthlyEquivalentMinor, std::nullopt);
             // A missing list and a null list both come out empty.
             EXPECT_TRUE(s.linkedVaultRecords.isEmpty());
             EXPECT_EQ(s.createdAt, QDateTime(QDate(2026, 1, 5), QTime(8, 0, 0, 125), Qt::UTC));
             EXPECT_EQ(s.updatedAt, QDateTime(QDate(2026, 2, 5), QTime(8, 0), Qt::UTC));
         }},
        {"no id", [](QJsonObject& o) { o.remove("id"); }, Outcome::Fails, {}},
        {"null name", [](QJsonObject& o) { o.insert("name", QJsonValue::Null); }, Outcome::Fails, {}},
        {"no billingIntervalCount", [](QJsonObject& o) { o.remove("billingIntervalCount"); }, Outcome::Fails, {}},
        {"count as text", [](QJsonObject& o) { o.insert("billingIntervalCount", "1"); }, Outcome::Fails, {}},
        {"fractional amount", [](QJsonObject& o) { o.insert("currentAmountMinor", 9.5); }, Outcome::Fails, {}},
        {"monthly equivalent as text", [](QJsonObject& o) { o.insert("monthlyEquivalentMinor", "999"); },
         Outcome::Fails, {}},
        {"createdAt as a number", [](QJsonObject& o) { o.insert("createdAt", 1700000000); }, Outcome::Fails, {}},
        {"linked records not an array", [](QJsonObject& o) { o.insert("linkedVaultRecords", QJsonObject{}); },
         Outcome::Fails, {}},
        {"linked record without a name",
         [](QJsonObject& o) {
             // A nested record without a required key fails the whole reply, unlike one with an
             // unusable type or id, which is merely left out.
             o.insert("linkedVaultRecords", QJsonArray{QJsonObject{{"id", kVault}, {"type", "domain"}}});
         },
         Outcome::Fails, {}},
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "sub-1"); }, Outcome::Dropped, {}},
        {"id in braces", [](QJsonObject& o) { o.insert("id", "{6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40}"); },
         Outcome::Dropped, {}},
        {"status Active", [](QJsonObject& o) { o.insert("status", "Active"); }, Outcome::Dropped, {}},
        {"status with a blank", [](QJsonObject& o) { o.insert("status", "active "); }, Outcome::Dropped, {}},
        {"scope Personal", [](QJsonObject& o) { o.insert("scope", "Personal"); }, Outcome::Dropped, {}},
        {"interval month", [](QJsonObject& o) { o.insert("billingInterval", "month"); }, Outcome::Dropped, {}},
        {"empty interval", [](QJsonObject& o) { o.insert("billingInterval", ""); }, Outcome::Dropped, {}},
        {"upper-case id", [](QJsonObject& o) { o.insert("id", QString::fromLatin1(kSub).toUpper()); }, Outcome::Maps,
         [](const YSubscription& s) { EXPECT_EQ(s.id, uuid(kSub)); }},
        {"project with an unreadable project id",
         [](QJsonObject& o) {
             // An unreadable projectId clears the link but keeps the row, so scope project doesn't
             // guarantee a project id, and readers must expect that pair.
             o.insert("scope", "project");
             o.insert("projectId", "project-7");
         },
         Outcome::Maps,
         [](const YSubscription& s) {
             EXPECT_EQ(s.scope, YTaskScope::project);
             EXPECT_EQ(s.projectId, std::nullopt);
         }},
        {"linked records keep only those that map",
         [](QJsonObject& o) {
             // Of the four records, website is an unknown type and vault-1 an unusable id, so the
             // second and fourth remain. 2027 isn't a leap year, yet 2027-02-29 passes, because
             // days are carried as text and not checked.
             o.insert("linkedVaultRecords",
                      QJsonArray{QJsonObject{{"id", kVault}, {"type", "website"}, {"name", "Site"}},
                                 QJsonObject{{"id", kOther}, {"type", "domain"}, {"name", "example.com"},
                                             {"provider", "Registrar"}, {"renewsAt", "2027-02-29"}},
                                 QJsonObject{{"id", "vault-1"}, {"type", "email"}, {"name", "Mail"}},
                                 QJsonObject{{"id", kVault}, {"type", "social"}, {"name", "Profile"},
                                             {"provider", QJsonValue::Null}}});
         },
         Outcome::Maps,
         [](const YSubscription& s) {
             // ASSERT leaves just this lambda, which is enough to keep the index accesses below
             // from running on a short list.
             ASSERT_EQ(s.linkedVaultRecords.size(), 2);
             EXPECT_EQ(s.linkedVaultRecords[0],
                       (YSubscriptionLinkedVaultRecord{uuid(kOther), YVaultRecordType::domain, "example.com",
                                                       QStringLiteral("Registrar"), QStringLiteral("2027-02-29")}));
             EXPECT_EQ(s.linkedVaultRecords[1],
                       (YSubscriptionLinkedVaultRecord{uuid(kVault), YVaultRecordType::social, "Profile", std::nullopt,
                                                       std::nullopt}));
         }},
        {"no createdAt and an empty updatedAt",
         [](QJsonObject& o) {
             // A missing key and an empty text are handled alike: both take the clock's time.
             o.remove("createdAt");
             o.insert("updatedAt", "");
         },
         Outcome::Maps,
         [](const YSubscription& s) {
             EXPECT_EQ(s.createdAt, kNow);
             EXPECT_EQ(s.updatedAt, kNow);
         }},
        {"unreadable updatedAt alone falls back",
         [](QJsonObject& o) { o.insert("updatedAt", "2026-02-05 08:00:00"); }, Outcome::Maps,
         [](const YSubscription& s) {
             // The text 2026-02-05 08:00:00, with a blank and no zone, isn't read as a time.
             // createdAt keeps its parsed value, so the two fall back separately.
             EXPECT_EQ(s.createdAt, QDateTime(QDate(2026, 1, 5), QTime(8, 0, 0, 125), Qt::UTC));
             EXPECT_EQ(s.updatedAt, kNow);
         }},
        {"null optionals stay absent",
         [](QJsonObject& o) {
             // Null counts as absent for these keys, whereas a null name in the earlier case
             // fails, since name is required.
             for (const char* key : {"projectId", "providerName", "monthlyEquivalentMinor", "nextBillingOn",
                                     "startedOn", "canceledOn", "notes", "linkedVaultRecords", "createdAt"})
                 o.insert(key, QJsonValue::Null);
         },
         Outcome::Maps,
         [](const YSubscription& s) {
             EXPECT_EQ(s.providerName, std::nullopt);
             EXPECT_EQ(s.monthlyEquivalentMinor, std::nullopt);
             EXPECT_EQ(s.nextBillingOn, std::nullopt);
             EXPECT_TRUE(s.linkedVaultRecords.isEmpty());
             EXPECT_EQ(s.createdAt, kNow);
         }},
        {"values copied unchanged",
         [](QJsonObject& o) {
             o.insert("name", " Music ");
             o.insert("providerName", "");
             o.insert("status", "canceled");
             o.insert("billingInterval", "custom");
             // A zero count and a negative amount aren't rejected here, so code that divides by
             // the count must guard itself.
             o.insert("billingIntervalCount", 0);
             o.insert("currentAmountMinor", -250);
             // This is 2^53 + 1, the first positive whole number that a double can't hold. Read
             // through a double it would come back as 9007199254740992, so the field has to travel
             // as a 64-bit integer.
             o.insert("monthlyEquivalentMinor", 9007199254740993LL);
             o.insert("nextBillingOn", "31/12/2026");
             o.insert("startedOn", "2024-02-29");
             o.insert("canceledOn", "2026-01-31");
             o.insert("notes", " family plan ");
             o.insert("currency", "kwd");
         },
         Outcome::Maps,
         [](const YSubscription& s) {
             EXPECT_EQ(s.name, " Music ");
             EXPECT_EQ(s.providerName, QString(""));
             EXPECT_EQ(s.status, YSubscriptionStatus::canceled);
             EXPECT_EQ(s.billingInterval, YSubscriptionBillingInterval::custom);
             EXPECT_EQ(s.billingIntervalCount, 0);
             EXPECT_EQ(s.currentAmountMinor, -250);
             EXPECT_EQ(s.monthlyEquivalentMinor, 9007199254740993LL);
             EXPECT_EQ(s.nextBillingOn, QString("31/12/2026"));
             EXPECT_EQ(s.startedOn, QString("2024-02-29"));
             EXPECT_EQ(s.canceledOn, QString("2026-01-31"));
             EXPECT_EQ(s.notes, QString(" family plan "));
             // Unlike the texts above, the currency is changed on the way: kwd becomes KWD.
             EXPECT_EQ(s.currency, "KWD");
         }},
        {"unknown keys ignored", [](QJsonObject& o) { o.insert("color", 3); }, Outcome::Maps, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject row = subscriptionRow();
        c.edit(row);
        const QJsonObject response = listReply(QJsonArray{row});
        if (c.outcome == Outcome::Fails) {
            // Both reply forms get the same row, so neither can grow a looser rule than the other.
            EXPECT_THROW(SubscriptionListResponseDTO::fromJson(response), DecodingError);
            EXPECT_THROW(SubscriptionResponseDTO::fromJson({{"subscription", row}}), DecodingError);
            continue;
        }
        const YSubscriptionList list = SubscriptionListResponseDTO::fromJson(response).toModel();
        // A row that does not map never touches the monthly totals.
        EXPECT_EQ(list.monthlyTotals, (QList<YSubscriptionMonthlyTotal>{{"EUR", 999}}));
        const std::optional<YSubscription> single =
            SubscriptionResponseDTO::fromJson({{"subscription", row}}).toModel();
        if (c.outcome == Outcome::Dropped) {
            EXPECT_TRUE(list.subscriptions.isEmpty());
            EXPECT_EQ(single, std::nullopt);
            continue;
        }
        ASSERT_EQ(list.subscriptions.size(), 1);
        ASSERT_TRUE(single.has_value());
        // Rows whose times fall back are equal on both paths because the clock is fixed; a running
        // clock could give the two conversions different times.
        EXPECT_EQ(*single, list.subscriptions.first());
        if (c.check)
            c.check(list.subscriptions.first());
    }
}

TEST_F(SubscriptionWire, ListKeepsOrderAndTotalsAsDelivered)
{
    // Valid except for the capital A, so it is dropped from between two good rows.
    QJsonObject broken = subscriptionRow(kOther);
    broken.insert("status", "Active");
    QJsonObject response{{"subscriptions", QJsonArray{subscriptionRow(kSub), broken, subscriptionRow(kVault)}},
                         {"monthlyTotalsByCurrency",
                          QJsonArray{QJsonObject{{"currency", "usd"}, {"monthlyExpenseMinor", 1500}},
                                     QJsonObject{{"currency", "JPY"}, {"monthlyExpenseMinor", 1200}},
                                     QJsonObject{{"currency", "Usd"}, {"monthlyExpenseMinor", 3}}}}};
    const YSubscriptionList list = SubscriptionListResponseDTO::fromJson(response).toModel();
    EXPECT_EQ(subscriptionIds(list), (QList<QUuid>{uuid(kSub), uuid(kVault)}));
    // Both usd and Usd become USD but aren't merged: 1500 and 3 stay two entries, in the order
    // delivered.
    EXPECT_EQ(list.monthlyTotals,
              (QList<YSubscriptionMonthlyTotal>{{"USD", 1500}, {"JPY", 1200}, {"USD", 3}}));

    // Empty arrays are a valid reply; the failing cases below show that a missing or null one
    // isn't.
    const QJsonObject empty{{"subscriptions", QJsonArray{}}, {"monthlyTotalsByCurrency", QJsonArray{}}};
    EXPECT_TRUE(SubscriptionListResponseDTO::fromJson(empty).toModel().subscriptions.isEmpty());

    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> failing{
        {"no monthly totals", [](QJsonObject& o) { o.remove("monthlyTotalsByCurrency"); }},
        {"null subscriptions", [](QJsonObject& o) { o.insert("subscriptions", QJsonValue::Null); }},
        {"total without amount",
         [](QJsonObject& o) { o.insert("monthlyTotalsByCurrency", QJsonArray{QJsonObject{{"currency", "usd"}}}); }},
        {"subscription that is no object", [](QJsonObject& o) { o.insert("subscriptions", QJsonArray{kSub}); }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        QJsonObject o = response;
        edit(o);
        EXPECT_THROW(SubscriptionListResponseDTO::fromJson(o), DecodingError);
    }
}

TEST_F(SubscriptionWire, SnakeCaseRepliesDecodeLikeCamelCase)
{
    // Multi-word keys appear at three levels: in the reply, in its subscriptions and totals, and
    // in the linked records. The values hold no underscore, which the check on camel further down
    // relies on.
    const QByteArray snake = R"({"subscriptions":[{"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","scope":"project",
        "project_id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"Design","provider_name":"Acme",
        "status":"paused","billing_interval":"yearly","billing_interval_count":2,"current_amount_minor":12000,
        "currency":"usd","monthly_equivalent_minor":500,"next_billing_on":"2028-02-29","started_on":"2024-02-29",
        "canceled_on":null,"notes":"n","linked_vault_records":[{"id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d",
        "type":"email","name":"Mail","renews_at":"2026-12-31"}],"created_at":"2026-01-01T00:00:00Z",
        "updated_at":"2026-01-02T00:00:00.5Z"}],"monthly_totals_by_currency":[{"currency":"usd",
        "monthly_expense_minor":500}]})";
    QByteArray camel = snake;
    // The order counts for billing_interval_count: it must be replaced before billing_interval, or
    // the shorter one would match first and leave billingInterval_count, which no later entry
    // finds. Building camel from snake keeps the values of both texts equal.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"project_id", "projectId"}, {"provider_name", "providerName"},
             {"billing_interval_count", "billingIntervalCount"}, {"billing_interval", "billingInterval"},
             {"current_amount_minor", "currentAmountMinor"}, {"monthly_equivalent_minor", "monthlyEquivalentMinor"},
             {"next_billing_on", "nextBillingOn"}, {"started_on", "startedOn"}, {"canceled_on", "canceledOn"},
             {"linked_vault_records", "linkedVaultRecords"}, {"renews_at", "renewsAt"}, {"created_at", "createdAt"},
             {"updated_at", "updatedAt"}, {"monthly_totals_by_currency", "monthlyTotalsByCurrency"},
             {"monthly_expense_minor", "monthlyExpenseMinor"}})
        camel.replace(from, to);
    // Catches a key that is in the text but missing from the table, which would otherwise be
    // tested in snake_case twice.
    ASSERT_FALSE(camel.contains('_'));

    const YSubscriptionList fromSnake = wire::decodeReply<SubscriptionListResponseDTO>(snake).toModel();
    const YSubscriptionList fromCamel = wire::decodeReply<SubscriptionListResponseDTO>(camel).toModel();
    ASSERT_EQ(fromSnake.subscriptions.size(), 1);
    EXPECT_EQ(fromSnake.subscriptions, fromCamel.subscriptions);
    EXPECT_EQ(fromSnake.monthlyTotals, fromCamel.monthlyTotals);

    const YSubscription& s = fromSnake.subscriptions.first();
    EXPECT_EQ(s.projectId, uuid(kOther));
    EXPECT_EQ(s.providerName, QString("Acme"));
    EXPECT_EQ(s.billingInterval, YSubscriptionBillingInterval::yearly);
    EXPECT_EQ(s.billingIntervalCount, 2);
    // Delivered, not calculated; it agrees with 12000 spread over two years, 12000 / 24 = 500.
    EXPECT_EQ(s.monthlyEquivalentMinor, 500);
    EXPECT_EQ(s.nextBillingOn, QString("2028-02-29"));
    EXPECT_EQ(s.canceledOn, std::nullopt);
    ASSERT_EQ(s.linkedVaultRecords.size(), 1);
    EXPECT_EQ(s.linkedVaultRecords.first().renewsAt, QString("2026-12-31"));
    // The .5 is a fraction of a second, so it means 500 milliseconds, not 5.
    EXPECT_EQ(s.updatedAt, QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0, 500), Qt::UTC));
    EXPECT_EQ(fromSnake.monthlyTotals, (QList<YSubscriptionMonthlyTotal>{{"USD", 500}}));
}

TEST_F(SubscriptionWire, PriceHistoryDropsRowsWithoutUsableIds)
{
    // Has no time fields at all, so the models below take both times from the clock.
    const auto price = [](const char* id, const char* subscriptionId, const char* currency) {
        return QJsonObject{{"id", id},           {"subscriptionId", subscriptionId}, {"amountMinor", 1299},
                           {"currency", currency}, {"effectiveFrom", "2026-01-31"}};
    };
    // The second row has an unusable subscriptionId and the third an unusable id; either is enough
    // to drop a price, so the first and fourth remain.
    const QJsonObject response{
        {"prices", QJsonArray{price(kOther, kSub, "gbp"), price(kVault, "sub-1", "gbp"), price("p-2", kSub, "gbp"),
                              price(kRecord, kSub, "bhd")}}};
    const QList<YSubscriptionPrice> prices = SubscriptionPriceHistoryResponseDTO::fromJson(response).toModel();
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(prices[0], (YSubscriptionPrice{uuid(kOther), uuid(kSub), 1299, "GBP", "2026-01-31", kNow, kNow}));
    EXPECT_EQ(prices[1].id, uuid(kRecord));
    EXPECT_EQ(prices[1].currency, "BHD");

    // All five keys of the row are required, so removing any one of them throws instead of
    // dropping the row.
    for (const char* key : {"id", "subscriptionId", "amountMinor", "currency", "effectiveFrom"}) {
        SCOPED_TRACE(key);
        QJsonObject row = price(kOther, kSub, "gbp");
        row.remove(key);
        EXPECT_THROW(SubscriptionPriceHistoryResponseDTO::fromJson({{"prices", QJsonArray{row}}}), DecodingError);
    }
    EXPECT_THROW(SubscriptionPriceHistoryResponseDTO::fromJson({}), DecodingError);
}

TEST_F(SubscriptionWire, OccurrenceDecodingAndMapping)
{
    using Check = std::function<void(const YSubscriptionPaymentOccurrence&)>;
    // The same three results as for subscriptions, except that a list with a dropped row still
    // holds its good neighbour.
    enum class Outcome { Fails, Dropped, Maps };
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        // The loop calls this without a test, so each Maps case has to bring one.
        Check check;
    };
    // The two foreign ids are treated differently: an unreadable subscriptionId drops the
    // occurrence, an unreadable financeRecordId leaves it without a record. The word due isn't a
    // known status and drops the row, just as Paid does with its capital.
    const std::vector<Case> cases{
        {"well-formed row", [](QJsonObject&) {}, Outcome::Maps,
         [](const YSubscriptionPaymentOccurrence& o) {
             EXPECT_EQ(o.id, uuid(kOther));
             EXPECT_EQ(o.subscriptionId, uuid(kSub));
             EXPECT_EQ(o.financeRecordId, std::nullopt);
             EXPECT_EQ(o.dueOn, "2026-02-28");
             EXPECT_EQ(o.status, YSubscriptionPaymentOccurrenceStatus::pending);
             EXPECT_EQ(o.currency, "EUR");
             EXPECT_EQ(o.createdAt, kNow);
         }},
        {"no dueOn", [](QJsonObject& o) { o.remove("dueOn"); }, Outcome::Fails, {}},
        {"null status", [](QJsonObject& o) { o.insert("status", QJsonValue::Null); }, Outcome::Fails, {}},
        {"fractional amount", [](QJsonObject& o) { o.insert("amountMinor", 1.25); }, Outcome::Fails, {}},
        {"paidOn as a number", [](QJsonObject& o) { o.insert("paidOn", 20260228); }, Outcome::Fails, {}},
        {"status Paid", [](QJsonObject& o) { o.insert("status", "Paid"); }, Outcome::Dropped, {}},
        {"status due", [](QJsonObject& o) { o.insert("status", "due"); }, Outcome::Dropped, {}},
        {"subscription id not a UUID", [](QJsonObject& o) { o.insert("subscriptionId", "42"); }, Outcome::Dropped,
         {}},
        {"finance record id not a UUID", [](QJsonObject& o) { o.insert("financeRecordId", "record-1"); },
         Outcome::Maps, [](const YSubscriptionPaymentOccurrence& o) { EXPECT_EQ(o.financeRecordId, std::nullopt); }},
        {"paid with its record",
         [](QJsonObject& o) {
             o.insert("status", "paid");
             o.insert("financeRecordId", kRecord);
             o.insert("paidOn", "2026-03-01");
             o.insert("notes", "card");
             // Replaces amount and currency as well, so the checks can't pass on the builder's 999
             // and eur.
             o.insert("amountMinor", 1500);
             o.insert("currency", "jpy");
         },
         Outcome::Maps,
         [](const YSubscriptionPaymentOccurrence& o) {
             EXPECT_EQ(o.status, YSubscriptionPaymentOccurrenceStatus::paid);
             EXPECT_EQ(o.financeRecordId, uuid(kRecord));
             EXPECT_EQ(o.paidOn, QString("2026-03-01"));
             EXPECT_EQ(o.notes, QString("card"));
             EXPECT_EQ(o.amountMinor, 1500);
             EXPECT_EQ(o.currency, "JPY");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject row = occurrenceRow();
        c.edit(row);
        // The edited row comes second, behind a good one. For Dropped the good row must remain
        // alone; for Fails the bad row takes the good one down with it.
        const QJsonObject listResponse{{"occurrences", QJsonArray{occurrenceRow(kVault), row}}};
        if (c.outcome == Outcome::Fails) {
            EXPECT_THROW(SubscriptionPaymentOccurrenceListResponseDTO::fromJson(listResponse), DecodingError);
            EXPECT_THROW(SubscriptionPaymentOccurrenceResponseDTO::fromJson({{"occurrence", row}}), DecodingError);
            continue;
        }
        const QList<YSubscriptionPaymentOccurrence> list =
            SubscriptionPaymentOccurrenceListResponseDTO::fromJson(listResponse).toModel();
        const std::optional<YSubscriptionPaymentOccurrence> single =
            SubscriptionPaymentOccurrenceResponseDTO::fromJson({{"occurrence", row}}).toModel();
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first().id, uuid(kVault));
        if (c.outcome == Outcome::Dropped) {
            EXPECT_EQ(list.size(), 1);
            EXPECT_EQ(single, std::nullopt);
            continue;
        }
        ASSERT_EQ(list.size(), 2);
        ASSERT_TRUE(single.has_value());
        EXPECT_EQ(*single, list.last());
        c.check(list.last());
    }
}

TEST_F(SubscriptionWire, PayResponseNeedsBothHalves)
{
    // An undefined created value leaves the key out, which is how the missing-flag case is built;
    // other values, even of the wrong type, go in as they are.
    const auto response = [](QJsonObject occurrence, QJsonObject record, QJsonValue created) {
        QJsonObject o{{"occurrence", occurrence}, {"financeRecord", record}};
        if (!created.isUndefined())
            o.insert("createdFinanceRecord", created);
        return o;
    };
    // Linked to the id that recordRow uses, so both halves speak of the same record.
    QJsonObject paid = occurrenceRow();
    paid.insert("status", "paid");
    paid.insert("financeRecordId", kRecord);

    const std::optional<YSubscriptionPaymentPayResult> result =
        SubscriptionPaymentOccurrencePayResponseDTO::fromJson(response(paid, recordRow(), true)).toModel();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->occurrence.financeRecordId, uuid(kRecord));
    EXPECT_EQ(result->financeRecord.id, uuid(kRecord));
    EXPECT_EQ(result->financeRecord.currency, "EUR");
    EXPECT_TRUE(result->createdFinanceRecord);
    // Checks that the flag is read and not assumed true when a record is present.
    EXPECT_FALSE(SubscriptionPaymentOccurrencePayResponseDTO::fromJson(response(paid, recordRow(), false))
                     .toModel()
                     ->createdFinanceRecord);

    QJsonObject badRecord = recordRow();
    badRecord.insert("type", "Expense");
    QJsonObject badOccurrence = paid;
    badOccurrence.insert("id", "occ-1");
    // The answer maps only as a whole: if either half is unusable, the other isn't returned on its
    // own.
    EXPECT_EQ(SubscriptionPaymentOccurrencePayResponseDTO::fromJson(response(paid, badRecord, true)).toModel(),
              std::nullopt);
    EXPECT_EQ(SubscriptionPaymentOccurrencePayResponseDTO::fromJson(response(badOccurrence, recordRow(), true))
                  .toModel(),
              std::nullopt);

    // A missing title is a decoding failure, whereas the capital in Expense above is a mapping
    // failure, so the same record half can end in an exception or in nullopt.
    QJsonObject recordWithoutTitle = recordRow();
    recordWithoutTitle.remove("title");
    // In turn the flag is missing, a text and null, and finally the record lacks its title. The
    // flag has no default, and the text true doesn't pass for a boolean.
    for (const QJsonObject& broken :
         {response(paid, recordRow(), QJsonValue::Undefined), response(paid, recordRow(), "true"),
          response(paid, recordRow(), QJsonValue::Null), response(paid, recordWithoutTitle, true)}) {
        SCOPED_TRACE(QJsonDocument(broken).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_THROW(SubscriptionPaymentOccurrencePayResponseDTO::fromJson(broken), DecodingError);
    }
}

TEST(SubscriptionBodies, EncodeExactlyTheKeysThatAreSet)
{
    const QUuid sub = uuid(kSub);
    // Differs from kSub in the last digit alone, f against 0, so writing one id in place of the
    // other would be caught. It is parsed from upper-case text and must be written in lower case.
    const QUuid project = QUuid::fromString(QLatin1String("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E4F"));

    // No context is set, and the JSON still says scope personal, so that is the default of a new
    // body.
    CreateSubscriptionBody personal;
    personal.id = sub;
    personal.name = "Music";
    personal.billingInterval = YSubscriptionBillingInterval::monthly;
    personal.billingIntervalCount = 1;
    personal.amountMinor = 999;
    personal.currency = "eur";

    CreateSubscriptionBody full = personal;
    // One context fills two keys: scope becomes project and projectId holds the id. The personal
    // body has no projectId key.
    full.context = FinanceContext::project(project);
    full.vaultRecordId = uuid(kVault);
    full.providerName = "Acme";
    full.billingInterval = YSubscriptionBillingInterval::weekly;
    full.nextBillingOn = "2028-02-29";
    full.startedOn = "2028-01-31";
    // Empty notes are written as an empty string, not left out.
    full.notes = "";

    // No status, amount or currency is written when they aren't set; unlike scope above, none of
    // them has a default in the JSON.
    CreateSubscriptionPaymentOccurrenceBody dueOnly;
    dueOnly.id = uuid(kOther);
    dueOnly.dueOn = "2026-02-28";
    CreateSubscriptionPaymentOccurrenceBody paidOccurrence = dueOnly;
    paidOccurrence.status = YSubscriptionPaymentOccurrenceStatus::paid;
    paidOccurrence.amountMinor = 0;
    paidOccurrence.currency = "jpy";
    paidOccurrence.paidOn = "2026-03-01";
    paidOccurrence.notes = "n";

    UpdateSubscriptionBody rename;
    rename.name = "Music Plus";
    // A null() writes the key with a JSON null to clear the field, while the untouched fields
    // write no key at all.
    UpdateSubscriptionBody clearNotes;
    clearNotes.notes = Patch<QString>::null();
    UpdateSubscriptionBody mixed;
    mixed.providerName = Patch<QString>::value("Acme");
    mixed.status = YSubscriptionStatus::canceled;
    mixed.billingInterval = YSubscriptionBillingInterval::custom;
    mixed.billingIntervalCount = 3;
    mixed.nextBillingOn = Patch<QString>::null();
    mixed.startedOn = Patch<QString>::value("2026-01-31");
    mixed.canceledOn = Patch<QString>::value("2026-02-28");

    // The two keys go out in one body, so the paid day is cleared together with the change to
    // skipped.
    UpdateSubscriptionPaymentOccurrenceBody skip;
    skip.status = YSubscriptionPaymentOccurrenceStatus::skipped;
    skip.paidOn = Patch<QString>::null();
    UpdateSubscriptionPaymentOccurrenceBody amount;
    amount.amountMinor = 1234;
    // This update body writes the currency as given, kwd, where the create bodies turn eur into
    // EUR and jpy into JPY.
    amount.currency = "kwd";
    amount.notes = Patch<QString>::value("");

    // With no day set the body is an empty object; no date is filled in from the clock.
    PaySubscriptionPaymentOccurrenceBody payToday;
    PaySubscriptionPaymentOccurrenceBody payOnDay{QStringLiteral("2026-02-28")};

    // The texts are compared byte for byte, so they must have no spaces between tokens and list
    // the keys in the sorted order in which QJsonObject keeps them, not in the order of the
    // assignments above.
    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {personal.toJson(), R"({"amountMinor":999,"billingInterval":"monthly","billingIntervalCount":1,)"
                            R"("currency":"EUR","id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"Music",)"
                            R"("scope":"personal"})"},
        {full.toJson(), R"({"amountMinor":999,"billingInterval":"weekly","billingIntervalCount":1,"currency":"EUR",)"
                        R"("id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"Music","nextBillingOn":"2028-02-29",)"
                        R"("notes":"","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e4f","providerName":"Acme",)"
                        R"("scope":"project","startedOn":"2028-01-31",)"
                        R"("vaultRecordId":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d"})"},
        {dueOnly.toJson(), R"({"dueOn":"2026-02-28","id":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
        {paidOccurrence.toJson(), R"({"amountMinor":0,"currency":"JPY","dueOn":"2026-02-28",)"
                                  R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","notes":"n","paidOn":"2026-03-01",)"
                                  R"("status":"paid"})"},
        {UpdateSubscriptionBody{}.toJson(), "{}"},
        {rename.toJson(), R"({"name":"Music Plus"})"},
        {clearNotes.toJson(), R"({"notes":null})"},
        {mixed.toJson(), R"({"billingInterval":"custom","billingIntervalCount":3,"canceledOn":"2026-02-28",)"
                         R"("nextBillingOn":null,"providerName":"Acme","startedOn":"2026-01-31","status":"canceled"})"},
        {UpdateSubscriptionPaymentOccurrenceBody{}.toJson(), "{}"},
        {skip.toJson(), R"({"paidOn":null,"status":"skipped"})"},
        {amount.toJson(), R"({"amountMinor":1234,"currency":"kwd","notes":""})"},
        {payToday.toJson(), "{}"},
        {payOnDay.toJson(), R"({"paidOn":"2026-02-28"})"},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(json::compact(body), QByteArray(expected));
    }
}

TEST(SubscriptionBodies, UpdateBodiesWriteOnlyTheirDeclaredKeys)
{
    // Gives each declared key a value or a null, since a null still writes its key. A new update
    // key has to be set here too, or the comparison with the key list fails.
    UpdateSubscriptionBody everything;
    everything.name = "n";
    everything.providerName = Patch<QString>::null();
    everything.status = YSubscriptionStatus::paused;
    everything.billingInterval = YSubscriptionBillingInterval::weekly;
    everything.billingIntervalCount = 2;
    everything.nextBillingOn = Patch<QString>::null();
    everything.startedOn = Patch<QString>::null();
    everything.canceledOn = Patch<QString>::null();
    everything.notes = Patch<QString>::null();
    test::expectConsistentWireStrings<UpdateSubscriptionBodyKey>();
    // The keys() call returns sorted names, so the expected list has to be sorted as well. The
    // match works in both directions: a declared key that isn't written fails, and so does a
    // written key that isn't declared.
    EXPECT_EQ(everything.toJson().keys(), test::sortedWireStrings<UpdateSubscriptionBodyKey>());

    UpdateSubscriptionPaymentOccurrenceBody occurrence;
    occurrence.status = YSubscriptionPaymentOccurrenceStatus::paid;
    occurrence.amountMinor = 1;
    occurrence.currency = "USD";
    occurrence.paidOn = Patch<QString>::null();
    occurrence.notes = Patch<QString>::null();
    test::expectConsistentWireStrings<UpdateSubscriptionPaymentOccurrenceBodyKey>();
    EXPECT_EQ(occurrence.toJson().keys(), test::sortedWireStrings<UpdateSubscriptionPaymentOccurrenceBodyKey>());
}

} // namespace
} // namespace yorvane
