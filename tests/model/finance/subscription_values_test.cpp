/*
 * x
 */
#include "core/json.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/finance/subscription_price.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace yorvane {
namespace {

// The last second of a month with 125 ms, so lost milliseconds or a shifted zone show up in the
// written text.
const QDateTime kCreated(QDate(2026, 1, 31), QTime(23, 59, 59, 125), Qt::UTC);
const QDateTime kUpdated(QDate(2026, 2, 28), QTime(8, 0), Qt::UTC);

// Sets each optional member, with notes present but empty, so that "present and empty" can be told
// from "absent" further down.
YSubscription fullSubscription()
{
    YSubscription s;
    s.id = QUuid::fromString(QLatin1String("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    s.scope = YTaskScope::project;
    s.projectId = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));
    s.name = "Hosting";
    s.providerName = "Acme";
    s.status = YSubscriptionStatus::paused;
    s.billingInterval = YSubscriptionBillingInterval::yearly;
    s.billingIntervalCount = 2;
    s.currentAmountMinor = 12345;
    s.currency = "KWD";
    // Agrees with the fields above: 12345 every two years is 12345 / 24 = 514.375 a month, kept as
    // 514. The tests only carry the number through; nothing here computes it.
    s.monthlyEquivalentMinor = 514;
    // Both this day and the start day are 29 February in leap years, so they are real dates that a
    // careless date conversion could move.
    s.nextBillingOn = "2028-02-29";
    s.startedOn = "2024-02-29";
    s.canceledOn = "2026-01-31";
    s.notes = "";
    // The first record fills its last two members and the second leaves both absent, so one list
    // covers both forms.
    s.linkedVaultRecords = {
        {QUuid::fromString(QLatin1String("a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d")), YVaultRecordType::domain,
         "example.com", QStringLiteral("Registrar"), QStringLiteral("2027-03-01")},
        {QUuid::fromString(QLatin1String("d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d")), YVaultRecordType::email, "Mail",
         std::nullopt, std::nullopt}};
    s.createdAt = kCreated;
    s.updatedAt = kUpdated;
    return s;
}

// Starts from the full subscription, so a new optional member set there must also be reset here,
// or the minimal JSON would carry its key.
YSubscription minimalSubscription()
{
    YSubscription s = fullSubscription();
    s.scope = YTaskScope::personal;
    s.projectId.reset();
    s.providerName.reset();
    s.monthlyEquivalentMinor.reset();
    s.nextBillingOn.reset();
    s.startedOn.reset();
    s.canceledOn.reset();
    s.notes.reset();
    s.linkedVaultRecords.clear();
    return s;
}

// A paid occurrence with financeRecordId, paidOn and notes set. Its subscriptionId is taken from
// the full subscription, so the two belong together.
YSubscriptionPaymentOccurrence occurrence()
{
    YSubscriptionPaymentOccurrence o;
    o.id = QUuid::fromString(QLatin1String("11111111-2222-4333-8444-555555555555"));
    o.subscriptionId = fullSubscription().id;
    o.financeRecordId = QUuid::fromString(QLatin1String("99999999-8888-4777-8666-555555555555"));
    o.dueOn = "2026-02-28";
    o.status = YSubscriptionPaymentOccurrenceStatus::paid;
    o.amountMinor = 1500;
    o.currency = "JPY";
    o.paidOn = "2026-03-01";
    o.notes = "card";
    o.createdAt = kCreated;
    o.updatedAt = kUpdated;
    return o;
}

TEST(SubscriptionValues, EnumerationsReadOnlyTheirExactRawValues)
{
    // The flags say which of the three enumerations accepts the text. No row sets more than one,
    // so a word accepted by the wrong enumeration fails too.
    struct Case {
        const char* text;
        bool status, interval, occurrence;
    };
    for (const Case& c : {Case{"active", true, false, false}, Case{"paused", true, false, false},
                          Case{"canceled", true, false, false}, Case{"weekly", false, true, false},
                          Case{"monthly", false, true, false}, Case{"yearly", false, true, false},
                          Case{"custom", false, true, false}, Case{"pending", false, false, true},
                          Case{"paid", false, false, true}, Case{"skipped", false, false, true},
                          Case{"Monthly", false, false, false}, Case{" monthly", false, false, false},
                          Case{"monthly ", false, false, false}, Case{"mo", false, false, false},
                          Case{"Active", false, false, false}, Case{"cancelled", false, false, false},
                          Case{"PAID", false, false, false}, Case{"", false, false, false}}) {
        SCOPED_TRACE(c.text);
        // The text goes in untouched: a space on either side, a capital, a shortened "mo" or the
        // spelling "cancelled" must give nullopt from all three reads.
        const QString text = QString::fromLatin1(c.text);
        const auto status = fromWireString<YSubscriptionStatus>(text);
        const auto interval = fromWireString<YSubscriptionBillingInterval>(text);
        const auto occurrenceStatus = fromWireString<YSubscriptionPaymentOccurrenceStatus>(text);
        EXPECT_EQ(status.has_value(), c.status);
        EXPECT_EQ(interval.has_value(), c.interval);
        EXPECT_EQ(occurrenceStatus.has_value(), c.occurrence);
        // The raw value is the identity: what reads back writes the same text.
        if (status) {
            EXPECT_EQ(wireString(*status), text);
        }
        if (interval) {
            EXPECT_EQ(wireString(*interval), text);
        }
        if (occurrenceStatus) {
            EXPECT_EQ(wireString(*occurrenceStatus), text);
        }
    }
}

TEST(SubscriptionValues, JsonWritesOptionalsOnlyWhenPresent)
{
    const QJsonObject minimal = minimalSubscription().toJson();
    // The list is not optional: with no records it is written as [], because the reader refuses an
    // object that lacks it.
    EXPECT_EQ(minimal.value("linkedVaultRecords"), QJsonValue(QJsonArray{}));
    for (const char* key :
         {"projectId", "providerName", "monthlyEquivalentMinor", "nextBillingOn", "startedOn", "canceledOn", "notes"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(minimal.contains(key));
    }
    EXPECT_EQ(minimal.value("billingInterval"), "yearly");
    // Times are written in UTC with milliseconds and a closing Z.
    EXPECT_EQ(minimal.value("createdAt"), "2026-01-31T23:59:59.125Z");

    const QJsonObject full = fullSubscription().toJson();
    EXPECT_EQ(full.value("monthlyEquivalentMinor"), 514);
    // Empty notes are still present, so the key stays with "" as its value.
    EXPECT_EQ(full.value("notes"), "");
    // Compares the whole object: the id is written in upper case without braces, though the
    // builder spells it in lower case, and the two absent members leave no key behind.
    EXPECT_EQ(full.value("linkedVaultRecords").toArray().at(1).toObject(),
              (QJsonObject{{"id", "D2A9B7C1-4E3F-4A5B-9C8D-7E6F5A4B3C2D"}, {"type", "email"}, {"name", "Mail"}}));

    for (const YSubscription& s : {minimalSubscription(), fullSubscription()}) {
        // Both subscriptions are named Hosting, so the trace tells them apart by their notes. An
        // optional holding "" counts as set, which makes that one "full".
        SCOPED_TRACE(s.name.toStdString() + (s.notes ? " full" : " minimal"));
        EXPECT_EQ(YSubscription::fromJson(s.toJson()), s);
    }

    // For an optional member, null reads the same as a missing key. The list of linked records
    // gets no such leniency: null there is refused in the next test.
    QJsonObject nullEquivalent = full;
    nullEquivalent.insert("monthlyEquivalentMinor", QJsonValue::Null);
    nullEquivalent.insert("notes", QJsonValue::Null);
    const YSubscription read = YSubscription::fromJson(nullEquivalent);
    EXPECT_EQ(read.monthlyEquivalentMinor, std::nullopt);
    EXPECT_EQ(read.notes, std::nullopt);
}

TEST(SubscriptionValues, DecodingRefusesBrokenValues)
{
    // The cases cover missing and null required keys, unknown enumeration words, wrong JSON types,
    // a fraction where whole minor units are needed, and a time without a zone. An optional member
    // of the wrong type, such as "514" in quotes, is an error too and does not become absent.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> cases{
        {"no linkedVaultRecords", [](QJsonObject& o) { o.remove("linkedVaultRecords"); }},
        {"null linkedVaultRecords", [](QJsonObject& o) { o.insert("linkedVaultRecords", QJsonValue::Null); }},
        {"no updatedAt", [](QJsonObject& o) { o.remove("updatedAt"); }},
        {"null name", [](QJsonObject& o) { o.insert("name", QJsonValue::Null); }},
        {"no currency", [](QJsonObject& o) { o.remove("currency"); }},
        {"status Active", [](QJsonObject& o) { o.insert("status", "Active"); }},
        {"interval daily", [](QJsonObject& o) { o.insert("billingInterval", "daily"); }},
        {"scope team", [](QJsonObject& o) { o.insert("scope", "team"); }},
        {"fractional amount", [](QJsonObject& o) { o.insert("currentAmountMinor", 12.5); }},
        {"count as text", [](QJsonObject& o) { o.insert("billingIntervalCount", "2"); }},
        {"monthly equivalent as text", [](QJsonObject& o) { o.insert("monthlyEquivalentMinor", "514"); }},
        {"linked record of type website",
         [](QJsonObject& o) {
             // toArray and toObject return copies, so the changed record has to be put back into
             // the array and the array into the object. Without both steps the JSON would stay
             // valid and the expected throw would not come.
             QJsonArray records = o.value("linkedVaultRecords").toArray();
             QJsonObject first = records.at(0).toObject();
             first.insert("type", "website");
             records.replace(0, first);
             o.insert("linkedVaultRecords", records);
         }},
        {"linked record without a name",
         [](QJsonObject& o) {
             // Written back in the same two steps; here a required key inside a nested record is
             // missing, and the whole subscription must be refused for it.
             QJsonArray records = o.value("linkedVaultRecords").toArray();
             QJsonObject first = records.at(0).toObject();
             first.remove("name");
             records.replace(0, first);
             o.insert("linkedVaultRecords", records);
         }},
        {"createdAt without a zone", [](QJsonObject& o) { o.insert("createdAt", "2026-01-31T23:59:59"); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Built anew for each case, so that only the edit named in the trace can cause the throw.
        QJsonObject o = fullSubscription().toJson();
        edit(o);
        EXPECT_THROW(YSubscription::fromJson(o), DecodingError);
    }
}

TEST(SubscriptionValues, OccurrencePriceAndTotalRoundTrip)
{
    const YSubscriptionPaymentOccurrence paid = occurrence();
    EXPECT_EQ(YSubscriptionPaymentOccurrence::fromJson(paid.toJson()), paid);
    // A pending payment has no finance record, paid day or notes, so these three keys must vanish
    // from the JSON.
    YSubscriptionPaymentOccurrence pending = paid;
    pending.status = YSubscriptionPaymentOccurrenceStatus::pending;
    pending.financeRecordId.reset();
    pending.paidOn.reset();
    pending.notes.reset();
    const QJsonObject pendingJson = pending.toJson();
    // QJsonObject returns its keys sorted, which is why the expected list is alphabetical and not
    // in the order of the members.
    EXPECT_EQ(pendingJson.keys(), (QStringList{"amountMinor", "createdAt", "currency", "dueOn", "id", "status",
                                               "subscriptionId", "updatedAt"}));
    EXPECT_EQ(YSubscriptionPaymentOccurrence::fromJson(pendingJson), pending);
    // Begins with JSON that was just read without trouble, so the refusal can only come from the
    // word "due".
    QJsonObject badStatus = pendingJson;
    badStatus.insert("status", "due");
    EXPECT_THROW(YSubscriptionPaymentOccurrence::fromJson(badStatus), DecodingError);

    // Filled by position, so reordering the members of the price would change what these values
    // mean.
    const YSubscriptionPrice price{paid.id, paid.subscriptionId, 999, "EUR", "2026-01-01", kCreated, kUpdated};
    EXPECT_EQ(YSubscriptionPrice::fromJson(price.toJson()), price);
    QJsonObject noDay = price.toJson();
    noDay.remove("effectiveFrom");
    EXPECT_THROW(YSubscriptionPrice::fromJson(noDay), DecodingError);

    const YSubscriptionMonthlyTotal total{"JPY", 1500};
    // Only the currency and the amount are written; the id of a total does not appear as a key.
    EXPECT_EQ(total.toJson(), (QJsonObject{{"currency", "JPY"}, {"monthlyExpenseMinor", 1500}}));
    EXPECT_EQ(YSubscriptionMonthlyTotal::fromJson(total.toJson()), total);
}

TEST(SubscriptionValues, IdentityEqualityAndHashing)
{
    // The id follows the currency and ignores the amount: two EUR totals share it but are unequal,
    // while USD with the same 100 has another.
    const YSubscriptionMonthlyTotal a{"EUR", 100};
    const YSubscriptionMonthlyTotal b{"EUR", 250};
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
    EXPECT_NE(a.id(), (YSubscriptionMonthlyTotal{"USD", 100}).id());

    const YSubscription base = fullSubscription();
    YSubscription later = base;
    // One millisecond is enough to make two subscriptions differ.
    later.updatedAt = later.updatedAt.addMSecs(1);
    YSubscription otherRecord = base;
    // Changes only a member inside the second linked record, so equality has to look into the list
    // and not just at its length.
    otherRecord.linkedVaultRecords[1].provider = "Mailer";
    YSubscription absentVersusEmpty = base;
    // The base holds "" here, so this pair differs only in empty against absent.
    absentVersusEmpty.notes.reset();
    for (const YSubscription& changed : {later, otherRecord, absentVersusEmpty}) {
        EXPECT_NE(changed, base);
        // The repeated base must collapse into one entry while the changed copy stays, giving 2.
        EXPECT_EQ(QSet<YSubscription>({base, changed, base}).size(), 2);
    }
    YSubscription elsewhere = base;
    // One hour east, 23:59:59.125 on 31 January becomes 00:59:59.125 on 1 February. The calendar
    // day changes but the instant does not, so equality and hash must stay the same.
    elsewhere.createdAt = base.createdAt.toOffsetFromUtc(3600);
    ASSERT_EQ(elsewhere, base);
    EXPECT_EQ(qHash(elsewhere), qHash(base));

    YSubscriptionPaymentOccurrence skipped = occurrence();
    skipped.status = YSubscriptionPaymentOccurrenceStatus::skipped;
    EXPECT_EQ(QSet<YSubscriptionPaymentOccurrence>({occurrence(), skipped, occurrence()}).size(), 2);

    YFinanceRecord record;
    record.id = occurrence().financeRecordId.value();
    record.title = "Hosting";
    // The last value is createdFinanceRecord. Two copies follow, one with another title in the
    // nested record and one with the flag turned, and each must compare unequal.
    const YSubscriptionPaymentPayResult result{occurrence(), record, true};
    YSubscriptionPaymentPayResult renamed = result;
    renamed.financeRecord.title = "Hosting fee";
    YSubscriptionPaymentPayResult existing = result;
    existing.createdFinanceRecord = false;
    EXPECT_EQ(result, (YSubscriptionPaymentPayResult{occurrence(), record, true}));
    EXPECT_NE(result, renamed);
    EXPECT_NE(result, existing);
}

} // namespace
} // namespace yorvane
