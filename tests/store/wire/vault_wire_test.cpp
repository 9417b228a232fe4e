/*
 * Checks how JSON replies about vault records become model values, and how create and update
 * bodies become JSON. Reading has two stages: fromJson, or wire::decodeReply for raw bytes, checks
 * presence and JSON types and throws DecodingError; toModel then interprets the texts and gives an
 * empty optional, or a shorter list, where it cannot. Many tests start from a small valid object,
 * change one thing and compare the outcome, so the two stages can be told apart. The fixture
 * installs a fixed clock, because conversion fills in the current time where a date is missing or
 * unreadable.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/vault_wire.h"
#include "support/printers.h"
#include "support/wire_enum_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// Both the time the fixture's clock reports and the value expected wherever a date falls back to
// the conversion time.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QUuid kRecord = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
const QUuid kSubscription = QUuid::fromString(QString("a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d"));

// Carries just the keys a record needs to decode and convert. Every call builds a new object, so a
// case can edit its copy without touching the next one.
QJsonObject minimalRecord()
{
    return json::parseObject(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","type":"domain",
                                 "name":"example.org"})");
}

// The id is in capitals and the currency in lower case on purpose: conversion must still give
// kSubscription and "EUR". The optional provider and next billing day are left out.
QJsonObject subscriptionObject()
{
    return json::parseObject(R"({"id":"A3B9C1D2-0E4F-4A5B-8C6D-7E8F9A0B1C2D","name":"Renewal","status":"active",
        "billingInterval":"yearly","billingIntervalCount":1,"currentAmountMinor":1500,"currency":"eur"})");
}

QJsonObject listOf(const QJsonObject& record) { return {{"records", QJsonArray{record}}}; }

// Replaces the current clock for each test. Code that converts dates reads it through Clock, so
// the expected times can be exact.
class VaultWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    // setCurrent was given a pointer to a member of this fixture, so it has to be reset before the
    // fixture is destroyed; otherwise the global clock would point at a dead object.
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

// A missing required key or a value of the wrong JSON type throws, even when it concerns a field
// that may be absent, such as url or notes. One such record fails the entire list, unlike a
// well-typed text with an unusable meaning, which toModel deals with record by record.
TEST_F(VaultWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Turns an edit of a subscription into an edit of a record: it changes a fresh subscription
    // and then nests it. The edit runs before the insert because QJsonObject stores a copy, so
    // later changes to s would not reach r. The inner lambda captures edit by value since it
    // outlives this call's parameter.
    auto inSubscription = [](Edit edit) {
        return [edit](QJsonObject& r) {
            QJsonObject s = subscriptionObject();
            edit(s);
            r.insert("subscription", s);
        };
    };
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no id", [](QJsonObject& r) { r.remove("id"); }},
        {"id as number", [](QJsonObject& r) { r.insert("id", 12); }},
        {"scope null", [](QJsonObject& r) { r.insert("scope", QJsonValue::Null); }},
        {"no type", [](QJsonObject& r) { r.remove("type"); }},
        {"name as number", [](QJsonObject& r) { r.insert("name", 5); }},
        {"url as number", [](QJsonObject& r) { r.insert("url", 3); }},
        {"notes as boolean", [](QJsonObject& r) { r.insert("notes", true); }},
        {"project id as number", [](QJsonObject& r) { r.insert("projectId", 9); }},
        {"created at as number", [](QJsonObject& r) { r.insert("createdAt", 1767323045); }},
        {"details as text", [](QJsonObject& r) { r.insert("details", "term=1y"); }},
        {"details as array", [](QJsonObject& r) { r.insert("details", QJsonArray{"a"}); }},
        {"subscription as text", [](QJsonObject& r) { r.insert("subscription", "abc"); }},
        {"subscription without count", inSubscription([](QJsonObject& s) { s.remove("billingIntervalCount"); })},
        {"subscription count fractional", inSubscription([](QJsonObject& s) { s.insert("billingIntervalCount", 1.5); })},
        {"subscription amount as text", inSubscription([](QJsonObject& s) { s.insert("currentAmountMinor", "15"); })},
        {"subscription without currency", inSubscription([](QJsonObject& s) { s.remove("currency"); })},
        {"subscription provider as number", inSubscription([](QJsonObject& s) { s.insert("providerName", 1); })},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject record = minimalRecord();
        edit(record);
        // The same broken record goes through both reply shapes, the list under "records" and the
        // single one under "record", so neither may be more lenient than the other.
        EXPECT_THROW(VaultRecordListResponseDTO::fromJson(listOf(record)), DecodingError);
        EXPECT_THROW(VaultRecordResponseDTO::fromJson({{"record", record}}), DecodingError);
    }
    // The wrapping key is required too: an empty object, a null list and a single-record reply
    // that carries the list's key all throw instead of giving an empty result.
    EXPECT_THROW(VaultRecordListResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(VaultRecordListResponseDTO::fromJson({{"records", QJsonValue::Null}}), DecodingError);
    EXPECT_THROW(VaultRecordResponseDTO::fromJson({{"records", QJsonArray{minimalRecord()}}}), DecodingError);
}

TEST_F(VaultWire, MinimalRecord)
{
    QJsonObject record = minimalRecord();
    // Unknown keys are ignored, so a reply with added fields still decodes. The null details on
    // the next line count as no details, not as a type error.
    record.insert("someFutureKey", QJsonObject{{"x", 1}});
    record.insert("details", QJsonValue::Null);
    const std::optional<YVaultRecord> r = VaultRecordDTO::fromJson(record).toModel();
    ASSERT_TRUE(r.has_value());
    YVaultRecord expected;
    expected.id = kRecord;
    expected.scope = YTaskScope::personal;
    expected.type = YVaultRecordType::domain;
    expected.name = "example.org";
    // The record has no dates, so both take the clock's time. Fields not set on expected must stay
    // at their defaults in the result as well.
    expected.createdAt = kNow;
    expected.updatedAt = kNow;
    EXPECT_EQ(*r, expected);
}

// The two texts differ only in key spelling, including keys nested in subscription and details,
// and must give equal models. They go through wire::decodeReply from raw bytes, the path that
// accepts snake_case.
TEST_F(VaultWire, SnakeAndCamelKeysConvertAlike)
{
    // The null companyId and the financeRecordId that is text but not a UUID both decode; expected
    // leaves both fields unset, so neither drops the record or fails the reply.
    const QByteArray camel = R"({"records":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scope":"project",
        "projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","companyId":null,"financeRecordId":"not-an-id",
        "subscriptionId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d",
        "subscription":{"id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","name":"Renewal","providerName":"Registrar",
          "status":"active","billingInterval":"yearly","billingIntervalCount":1,"currentAmountMinor":1500,
          "currency":"eur","nextBillingOn":"2026-05-01"},
        "type":"domain","name":" example.org ","provider":"","url":"example.org","renewsAt":"2026-13-45",
        "renewalReminderOn":"2026-04-21","notes":"n","details":{"renewalTerm":"1y"},
        "createdAt":"2026-01-02T03:04:05.123Z","updatedAt":"2026-01-02T05:04:05+02:00"}]})";
    const QByteArray snake = R"({"records":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scope":"project",
        "project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","company_id":null,"finance_record_id":"not-an-id",
        "subscription_id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d",
        "subscription":{"id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","name":"Renewal","provider_name":"Registrar",
          "status":"active","billing_interval":"yearly","billing_interval_count":1,"current_amount_minor":1500,
          "currency":"eur","next_billing_on":"2026-05-01"},
        "type":"domain","name":" example.org ","provider":"","url":"example.org","renews_at":"2026-13-45",
        "renewal_reminder_on":"2026-04-21","notes":"n","details":{"renewal_term":"1y"},
        "created_at":"2026-01-02T03:04:05.123Z","updated_at":"2026-01-02T05:04:05+02:00"}]})";

    YVaultRecord expected;
    expected.id = kRecord;
    expected.scope = YTaskScope::project;
    expected.projectId = kProject;
    expected.subscriptionId = kSubscription;
    // Initialised by position, so these values must follow the declaration order of the struct's
    // fields. The currency is the one text that changes on the way: "eur" becomes "EUR".
    expected.subscription = YVaultLinkedSubscription{kSubscription, "Renewal", QString("Registrar"),
                                                     YSubscriptionStatus::active, YSubscriptionBillingInterval::yearly,
                                                     1, 1500, "EUR", QString("2026-05-01")};
    expected.type = YVaultRecordType::domain;
    // Texts are copied as they are: no trimming, empty stays empty, days are not checked.
    expected.name = " example.org ";
    expected.provider = QString("");
    expected.url = QString("example.org");
    expected.renewsAt = QString("2026-13-45");
    expected.renewalReminderOn = QString("2026-04-21");
    expected.notes = QString("n");
    // The key is camelCase even for the snake_case reply, because key conversion also reaches into
    // the details map: renewal_term becomes renewalTerm.
    expected.details = {{"renewalTerm", "1y"}};
    // Fractional seconds survive: .123 becomes 123 milliseconds.
    expected.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 123), Qt::UTC);
    // The reply says 05:04:05+02:00, which is 03:04:05 UTC. QDateTime equality compares the
    // instant, so this checks that the offset was applied, not which zone the result is stored in.
    expected.updatedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);

    for (const QByteArray& text : {camel, snake}) {
        SCOPED_TRACE(text.constData());
        EXPECT_EQ(wire::decodeReply<VaultRecordListResponseDTO>(text).toModel(), QList<YVaultRecord>{expected});
    }
}

// A record whose id, scope or type cannot be interpreted is left out without an error, while an
// unusable optional part is cleared and the record stays. Neighbours on both sides show that the
// others survive in their order.
TEST_F(VaultWire, ListKeepsOnlyConvertibleRecordsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        bool kept;
    };
    // Scope and type match exactly, including case. The id in braces is a case of its own because
    // QUuid::fromString accepts that form, so conversion needs a stricter check than that call
    // alone.
    const Case cases[] = {
        {"scope in another case", [](QJsonObject& r) { r.insert("scope", "Personal"); }, false},
        {"type in capitals", [](QJsonObject& r) { r.insert("type", "EMAIL"); }, false},
        {"type outside the three", [](QJsonObject& r) { r.insert("type", "server"); }, false},
        {"id not a UUID", [](QJsonObject& r) { r.insert("id", "record-2"); }, false},
        {"id in braces", [](QJsonObject& r) { r.insert("id", "{0f8fad5b-d9cb-469f-a165-70867728950e}"); }, false},
        {"project id not a UUID", [](QJsonObject& r) { r.insert("projectId", "p-1"); }, true},
        {"unusable subscription",
         [](QJsonObject& r) {
             // "expired" is text, so decoding passes; only the conversion of the status fails, and
             // the record is kept without its subscription. A subscription that is not an object
             // would throw instead.
             QJsonObject s = subscriptionObject();
             s.insert("status", "expired");
             r.insert("subscription", s);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three records start with the same id, so names tell them apart. Repeated ids are
        // therefore not merged by the list.
        QJsonObject first = minimalRecord();
        first.insert("name", "first");
        QJsonObject middle = minimalRecord();
        middle.insert("name", "middle");
        c.edit(middle);
        QJsonObject last = minimalRecord();
        last.insert("name", "last");
        const QList<YVaultRecord> records =
            VaultRecordListResponseDTO::fromJson({{"records", QJsonArray{first, middle, last}}}).toModel();
        QStringList names;
        for (const YVaultRecord& r : records)
            names << r.name;
        EXPECT_EQ(names, c.kept ? QStringList({"first", "middle", "last"}) : QStringList({"first", "last"}));
        // Each kept case spoils one of these two fields and never sets the other, so both must be
        // empty in either case.
        if (c.kept) {
            EXPECT_EQ(records.at(1).projectId, std::nullopt);
            EXPECT_EQ(records.at(1).subscription, std::nullopt);
        }
    }
}

// Converts the subscription without a surrounding record, so the empty optional that a record
// would turn into a cleared field is visible directly.
TEST_F(VaultWire, LinkedSubscriptionConversion)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        bool converts;
    };
    // An unusable id, status or interval makes the whole subscription unconvertible; there is no
    // partial result with a default in its place. Matching is case-sensitive, so "Active" fails
    // where "active" passes.
    const Case cases[] = {
        {"as sent", [](QJsonObject&) {}, true},
        {"id not a UUID", [](QJsonObject& s) { s.insert("id", "sub-1"); }, false},
        {"status in capitals", [](QJsonObject& s) { s.insert("status", "Active"); }, false},
        {"interval unknown", [](QJsonObject& s) { s.insert("billingInterval", "daily"); }, false},
        {"custom interval", [](QJsonObject& s) { s.insert("billingInterval", "custom"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject s = subscriptionObject();
        c.edit(s);
        const std::optional<YVaultLinkedSubscription> converted = VaultLinkedSubscriptionDTO::fromJson(s).toModel();
        EXPECT_EQ(converted.has_value(), c.converts);
        if (converted) {
            EXPECT_EQ(converted->id, kSubscription);
            EXPECT_EQ(converted->currency, "EUR");
            // Absent optional keys give nullopt, not an empty string.
            EXPECT_EQ(converted->providerName, std::nullopt);
            EXPECT_EQ(converted->nextBillingOn, std::nullopt);
        }
    }
}

// Strings, booleans and numbers in details become text; arrays, objects and nulls are dropped key
// by key, without failing the record.
TEST_F(VaultWire, DetailsKeepWhatReadsAsText)
{
    // Decodes a bare record, with no "record" key around it. Using raw text matters for the large
    // number, which must pass through the parser as well as the conversion. It is 2^53 + 1, which
    // a double cannot hold: going through one would give 9007199254740992.
    const std::optional<YVaultRecord> r = wire::decodeReply<VaultRecordDTO>(
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","type":"social",
        "name":"n","details":{"handle":"@me","verified":true,"hidden":false,"followers":3,"negative":-7,"ratio":0.25,
        "big":9007199254740993,"tags":["a"],"nested":{"a":"b"},"missing":null,"renewal_term":"1y"}})")
                                              .toModel();
    ASSERT_TRUE(r.has_value());
    const QMap<QString, QString> expected{{"handle", "@me"},     {"verified", "true"}, {"hidden", "false"},
                                          {"followers", "3"},    {"negative", "-7"},   {"ratio", "0.25"},
                                          {"big", "9007199254740993"}, {"renewalTerm", "1y"}};
    EXPECT_EQ(r->details, expected);

    // Null, absent and empty details are indistinguishable in the model: each gives an empty map.
    for (const char* text : {R"({"details":null})", R"({})", R"({"details":{}})"}) {
        SCOPED_TRACE(text);
        QJsonObject o = minimalRecord();
        const QJsonObject extra = json::parseObject(text);
        // Lays the case's keys over the minimal record; insert replaces a key that is already
        // there. The case {} adds nothing and so tests the absent key.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        EXPECT_TRUE(VaultRecordDTO::fromJson(o).toModel()->details.isEmpty());
    }
}

// Unreadable date text neither throws nor drops the record; the clock's time takes its place. Only
// a value of another JSON type, such as a number, is a decoding error.
TEST_F(VaultWire, DatesThatCannotBeReadBecomeTheConversionTime)
{
    // A day alone and a date with a space instead of the T are rejected like plain words. Only the
    // full form with T and Z is read here.
    const std::pair<const char*, QDateTime> cases[] = {
        {R"({})", kNow},
        {R"({"createdAt":null})", kNow},
        {R"({"createdAt":"yesterday"})", kNow},
        {R"({"createdAt":"2026-01-02"})", kNow},
        {R"({"createdAt":"2026-01-02 03:04:05"})", kNow},
        {R"({"createdAt":"2026-01-02T03:04:05Z"})", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        QJsonObject o = minimalRecord();
        const QJsonObject extra = json::parseObject(text);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        const std::optional<YVaultRecord> r = VaultRecordDTO::fromJson(o).toModel();
        EXPECT_EQ(r->createdAt, expected);
        // updatedAt is absent in every case, so it must fall back by itself, even when createdAt
        // was read. It does not copy createdAt.
        EXPECT_EQ(r->updatedAt, kNow);
    }
}

// Fields of an update have up to three states: untouched writes no key, a null Patch writes null,
// and a value writes that value. Keeping untouched and null apart is what lets a body clear one
// field and leave the rest alone.
TEST_F(VaultWire, UpdateBodyEncoding)
{
    // QUuid does not keep letter case, so capitals here still appear in lower case in the JSON,
    // without the braces QUuid::toString adds by default.
    const QUuid company = QUuid::fromString(QString("B1C2D3E4-F5A6-4B7C-8D9E-0F1A2B3C4D5E"));
    struct Case {
        const char* name;
        std::function<void(UpdateVaultRecordBody&)> edit;
        const char* json;
    };
    // Name and details show that an empty value still counts as set: a default QString writes ""
    // and an empty map writes {}, where an untouched field would write nothing.
    const Case cases[] = {
        {"nothing set", [](UpdateVaultRecordBody&) {}, "{}"},
        {"clear notes", [](UpdateVaultRecordBody& b) { b.notes = Patch<QString>::null(); }, R"({"notes":null})"},
        {"set name only", [](UpdateVaultRecordBody& b) { b.name = QString("new"); }, R"({"name":"new"})"},
        {"set empty name", [](UpdateVaultRecordBody& b) { b.name = QString(); }, R"({"name":""})"},
        {"ids set and cleared",
         [&](UpdateVaultRecordBody& b) {
             b.companyId = Patch<QUuid>::value(company);
             b.financeRecordId = Patch<QUuid>::null();
             b.subscriptionId = Patch<QUuid>::null();
         },
         R"({"companyId":"b1c2d3e4-f5a6-4b7c-8d9e-0f1a2b3c4d5e","financeRecordId":null,"subscriptionId":null})"},
        {"every text field",
         [](UpdateVaultRecordBody& b) {
             b.type = YVaultRecordType::social;
             b.provider = Patch<QString>::value("Net");
             b.url = Patch<QString>::null();
             b.renewsAt = Patch<QString>::value("2026-05-01");
         },
         R"({"type":"social","provider":"Net","url":null,"renewsAt":"2026-05-01"})"},
        {"empty details replace the map", [](UpdateVaultRecordBody& b) { b.details = QMap<QString, QString>(); },
         R"({"details":{}})"},
        {"details", [](UpdateVaultRecordBody& b) { b.details = QMap<QString, QString>{{"identifier", "x"}}; },
         R"({"details":{"identifier":"x"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateVaultRecordBody body;
        c.edit(body);
        // Compares parsed objects, so key order and spacing in the expected text do not matter,
        // but an extra or missing key does.
        EXPECT_EQ(body.toJson(), json::parseObject(c.json));
    }

    // A body that changes every field writes exactly the keys its enumeration names.
    UpdateVaultRecordBody everything;
    // Which value a field gets is unimportant here. A null Patch and an empty map are enough,
    // because both still write their key.
    everything.companyId = Patch<QUuid>::value(company);
    everything.financeRecordId = Patch<QUuid>::null();
    everything.subscriptionId = Patch<QUuid>::null();
    everything.type = YVaultRecordType::email;
    everything.name = QString("n");
    everything.provider = Patch<QString>::null();
    everything.url = Patch<QString>::null();
    everything.renewsAt = Patch<QString>::null();
    everything.notes = Patch<QString>::null();
    everything.details = QMap<QString, QString>();
    test::expectConsistentWireStrings<UpdateVaultRecordBody::Key>();
    // QJsonObject::keys() returns the keys sorted, so the enumeration's strings must be sorted as
    // well. A new Key whose field is not set above, or a field written under a name outside the
    // enumeration, makes the lists differ.
    EXPECT_EQ(everything.toJson().keys(), test::sortedWireStrings<UpdateVaultRecordBody::Key>());
}

// Unlike an update, a create body has no null state in these cases: an optional field that is not
// set is simply left out. Details are written even when empty, and scope is written without being
// set.
TEST_F(VaultWire, CreateBodyEncoding)
{
    CreateVaultRecordBody minimal;
    minimal.id = QUuid::fromString(QString("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    minimal.type = YVaultRecordType::email;
    minimal.name = "Mailbox";
    // The context was not touched, so the default gives scope "personal" and no projectId key.
    EXPECT_EQ(minimal.toJson(), json::parseObject(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal",
                                                      "type":"email","name":"Mailbox","details":{}})"));

    // Copies the minimal body, so id, type and name carry over and the lines below add only what
    // was left out before.
    CreateVaultRecordBody full = minimal;
    // One assignment yields two keys: the project context writes scope "project" together with its
    // projectId.
    full.context = VaultContext::project(kProject);
    full.companyId = kProject;
    full.financeRecordId = kRecord;
    full.subscriptionId = kSubscription;
    full.provider = QString("Host");
    full.url = QString("https://mail.example");
    full.renewsAt = QString("2026-05-01");
    // An empty string is a value, not an unset field, so the expected JSON contains "notes":""
    // instead of omitting the key.
    full.notes = QString("");
    full.details = {{"identifier", "me@example.org"}};
    EXPECT_EQ(full.toJson(), json::parseObject(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"project",
        "projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","companyId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "financeRecordId":"0f8fad5b-d9cb-469f-a165-70867728950e","subscriptionId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d",
        "type":"email","name":"Mailbox","provider":"Host","url":"https://mail.example","renewsAt":"2026-05-01",
        "notes":"","details":{"identifier":"me@example.org"}})"));
}

} // namespace
} // namespace yorvane
