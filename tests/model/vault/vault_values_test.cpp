/*
 * Checks vault records, the subscription summary inside them, and companies: exact wire texts,
 * JSON in both directions, and equality. The builders stack up, since fullRecord starts from
 * bareRecord and embeds linkedSubscription, and the tests then take away or change single parts.
 * Optional fields may be missing or null, but a value that is present must be valid, or the whole
 * record is refused with DecodingError.
 */
#include "core/json.h"
#include "model/vault/y_company.h"
#include "model/vault/y_vault_record.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

const QDateTime kCreated(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);

YVaultLinkedSubscription linkedSubscription()
{
    YVaultLinkedSubscription s;
    s.id = QUuid::createUuid();
    s.name = "Domain renewal";
    s.providerName = QString("Registrar");
    s.status = YSubscriptionStatus::paused;
    s.billingInterval = YSubscriptionBillingInterval::yearly;
    s.billingIntervalCount = 2;
    s.currentAmountMinor = 1299;
    s.currency = "EUR";
    s.nextBillingOn = QString("2026-05-01");
    return s;
}

// Sets only what a record needs. The id is random, so two calls give unequal records and a test
// must keep one result to compare with.
YVaultRecord bareRecord()
{
    YVaultRecord r;
    r.id = QUuid::createUuid();
    r.scope = YTaskScope::personal;
    r.type = YVaultRecordType::email;
    r.name = "Mailbox";
    r.createdAt = kCreated;
    // A minute after createdAt, so a reader that mixed up the two times would fail the round trip.
    r.updatedAt = kCreated.addSecs(60);
    return r;
}

YVaultRecord fullRecord()
{
    YVaultRecord r = bareRecord();
    r.scope = YTaskScope::project;
    r.projectId = QUuid::createUuid();
    r.companyId = QUuid::createUuid();
    r.financeRecordId = QUuid::createUuid();
    r.subscription = linkedSubscription();
    // Matches the embedded summary here; the round trip test pulls the two apart on purpose.
    r.subscriptionId = r.subscription->id;
    r.type = YVaultRecordType::domain;
    r.provider = QString("Registrar");
    // Present but empty, which must come back as an empty text and not as an absent url.
    r.url = QString("");
    r.renewsAt = QString("2026-05-01");
    r.renewalReminderOn = QString("2026-04-21");
    r.notes = QString("Auto-renew is off.");
    r.details = {{"identifier", "example.org"}, {"renewalTerm", "1 year"}};
    return r;
}

TEST(VaultValues, EnumerationsMatchExactly)
{
    EXPECT_EQ(fromWireString<YVaultRecordType>(u"domain"), YVaultRecordType::domain);
    for (const char* text : {"Domain", " domain", "domain ", "DOMAIN", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<YVaultRecordType>(QString(text)), std::nullopt);
    }
    EXPECT_EQ(fromWireString<YCompanyType>(u"client"), YCompanyType::client);
    EXPECT_EQ(fromWireString<YCompanyType>(u"Client"), std::nullopt);
}

TEST(VaultValues, RecordRoundTripsInEveryShape)
{
    // The subscription id and the summary are stored independently. Either may be missing, or they
    // may name different subscriptions, and the JSON must keep the record as it is without filling
    // in or correcting one from the other.
    YVaultRecord idWithoutSummary = fullRecord();
    idWithoutSummary.subscription.reset();
    YVaultRecord summaryWithoutId = fullRecord();
    summaryWithoutId.subscriptionId.reset();
    YVaultRecord linkedMismatch = fullRecord();
    linkedMismatch.subscriptionId = QUuid::createUuid();
    YVaultRecord subscriptionWithoutOptionals = fullRecord();
    subscriptionWithoutOptionals.subscription->providerName.reset();
    subscriptionWithoutOptionals.subscription->nextBillingOn.reset();

    const std::pair<const char*, YVaultRecord> cases[] = {
        {"bare", bareRecord()},
        {"full", fullRecord()},
        {"subscription id without summary", idWithoutSummary},
        {"summary without subscription id", summaryWithoutId},
        {"summary of another id", linkedMismatch},
        {"subscription without optionals", subscriptionWithoutOptionals},
    };
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        // Goes through compact JSON text and not just the object in memory, so the writing and
        // parsing of the text are covered too.
        EXPECT_EQ(YVaultRecord::fromJson(json::parseObject(json::compact(record.toJson()))), record);
    }
}

TEST(VaultValues, AbsentFieldsAreLeftOut)
{
    const QJsonObject json = bareRecord().toJson();
    for (const char* key : {"projectId", "companyId", "financeRecordId", "subscriptionId", "subscription", "provider",
                            "url", "renewsAt", "renewalReminderOn", "notes"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(json.contains(key));
    }
    // Details are written as an empty object even when there are none. The reader requires the
    // key, so leaving it out would make the record unreadable.
    EXPECT_EQ(json.value("details"), QJsonObject());
    EXPECT_EQ(json.value("type"), "email");
    EXPECT_EQ(json.value("scope"), "personal");
}

TEST(VaultValues, RecordDecodingIsStrict)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Details must be an object whose members are texts, and null does not stand in for it.
    // Optional fields are checked as well once they are present, as with a number for url or "p1"
    // for projectId.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no details", [](QJsonObject& o) { o.remove("details"); }},
        {"details null", [](QJsonObject& o) { o.insert("details", QJsonValue::Null); }},
        {"details member not text", [](QJsonObject& o) { o.insert("details", QJsonObject{{"term", 1}}); }},
        {"no id", [](QJsonObject& o) { o.remove("id"); }},
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "record-1"); }},
        {"scope in capitals", [](QJsonObject& o) { o.insert("scope", "Personal"); }},
        {"type in capitals", [](QJsonObject& o) { o.insert("type", "EMAIL"); }},
        {"no name", [](QJsonObject& o) { o.remove("name"); }},
        {"no updatedAt", [](QJsonObject& o) { o.remove("updatedAt"); }},
        {"url as number", [](QJsonObject& o) { o.insert("url", 3); }},
        {"project id not a UUID", [](QJsonObject& o) { o.insert("projectId", "p1"); }},
        {"subscription without currency",
         [](QJsonObject& o) {
             // A summary that is valid but for its currency. The subscription is optional as a
             // whole, but its own required keys are not.
             QJsonObject s = linkedSubscription().toJson();
             s.remove("currency");
             o.insert("subscription", s);
         }},
        {"subscription status unknown",
         [](QJsonObject& o) {
             QJsonObject s = linkedSubscription().toJson();
             s.insert("status", "expired");
             o.insert("subscription", s);
         }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // A new record for each case, so no edit carries over into the next.
        QJsonObject o = bareRecord().toJson();
        edit(o);
        EXPECT_THROW(YVaultRecord::fromJson(o), DecodingError);
    }

    // Optional fields may also arrive as null.
    const YVaultRecord bare = bareRecord();
    // Writing left these keys out, so the nulls are new; the result must equal the record that
    // never had them.
    QJsonObject nulls = bare.toJson();
    for (const char* key : {"projectId", "subscription", "provider", "notes"})
        nulls.insert(key, QJsonValue::Null);
    EXPECT_EQ(YVaultRecord::fromJson(nulls), bare);
}

TEST(VaultValues, EqualityTakesEveryField)
{
    const YVaultRecord a = fullRecord();
    YVaultRecord b = a;
    EXPECT_EQ(a, b);
    b.updatedAt = b.updatedAt.addMSecs(1);
    EXPECT_NE(a, b);
    // Starts again from the original, so the next difference has to be noticed by itself.
    b = a;
    // Changes a value inside the embedded summary, so equality must look into it and not just at
    // the subscription id.
    b.subscription->currentAmountMinor += 1;
    EXPECT_NE(a, b);
    b = a;
    // The added value is empty, but the extra key alone makes the details differ.
    b.details.insert("extra", "");
    EXPECT_NE(a, b);
}

TEST(VaultValues, Company)
{
    YCompany company;
    company.id = QUuid::createUuid();
    company.type = YCompanyType::client;
    company.name = "Acme";
    company.createdAt = company.updatedAt = kCreated;
    // The two optional fields are unset, so their keys must be missing and the company must still
    // read back equal.
    const QJsonObject bare = company.toJson();
    EXPECT_FALSE(bare.contains("websiteUrl"));
    EXPECT_FALSE(bare.contains("notes"));
    EXPECT_EQ(YCompany::fromJson(bare), company);

    company.websiteUrl = QString("https://acme.example");
    company.notes = QString("Invoices monthly");
    EXPECT_EQ(YCompany::fromJson(company.toJson()), company);

    // Removes one required key at a time from a complete company, so the optional fields that are
    // present cannot make up for it.
    for (const char* key : {"id", "type", "name", "createdAt", "updatedAt"}) {
        SCOPED_TRACE(key);
        QJsonObject o = company.toJson();
        o.remove(key);
        EXPECT_THROW(YCompany::fromJson(o), DecodingError);
    }
    QJsonObject wrongType = company.toJson();
    // Close to a real value in look, but not one of the known types, so the reader must throw.
    wrongType.insert("type", "Company");
    EXPECT_THROW(YCompany::fromJson(wrongType), DecodingError);
}

} // namespace
} // namespace yorvane
