/*
 * Checks how replies about saved finance items and their value history are decoded and mapped, and
 * what JSON the creation body writes. A reply is first decoded by fromJson, where one malformed
 * entry throws for the whole reply; toModel then drops single entries whose ids or enum texts it
 * cannot read. Small builders supply valid objects, and the tests edit copies of them. The fixture
 * fixes the clock, which fills in dates that a reply leaves out. The creation body is compared as
 * exact compact text.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/finance_saved_item_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// Differs from each date written in the JSON below, so a result equal to it must have come from
// the clock.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const char* const kId = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kWorkspace = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kProject = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
const char* const kRecord = "9c3d5a2e-7e4f-4b1a-8d6c-0a1b2c3d4e5f";

QUuid uuid(const char* text) { return QUuid::fromString(QString(text)); }

// Holds the required keys only. Optional fields and both dates are missing, so a test that needs
// them must insert them.
QJsonObject itemObject()
{
    // The raw pieces end and begin with the quotes that surround each id. Starting from a
    // QByteArray is what makes + join text, as two plain char pointers cannot be added.
    return json::parseObject(QByteArray(R"({"id":")") + kId + R"(","workspaceId":")" + kWorkspace
                             + R"(","scope":"personal","type":"expense","label":"Rent","status":"active"})");
}

// The row's savedItemId matches the id of itemObject. There is no project id, notes or createdAt,
// so those start out absent.
QJsonObject historyObject()
{
    return json::parseObject(QByteArray(R"({"recordId":")") + kRecord + R"(","savedItemId":")" + kId
                             + R"(","scope":"personal","type":"income","title":"Fee","amountMinor":1250,
                                  "currency":"eur","occurredOn":"2026-02-03"})");
}

// An empty list still yields an items key with an empty array, which decodes, unlike an object
// without the key.
QJsonObject listOf(const QList<QJsonObject>& items)
{
    QJsonArray array;
    for (const QJsonObject& item : items)
        array.append(item);
    return {{"items", array}};
}

class FinanceSavedItemWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    // Must happen before clock_ is destroyed along with the fixture, or the current clock would be
    // left dangling.
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

// Covers the errors that throw, as opposed to the ones that later drop a single entry.
TEST_F(FinanceSavedItemWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Optional fields are checked too: defaultAmountMinor may be missing, but if it is there as
    // "1200" or 12.5 the reply fails. Null is refused for a required key such as workspaceId.
    const std::vector<std::pair<const char*, Edit>> itemCases{
        {"no id", [](QJsonObject& o) { o.remove("id"); }},
        {"null workspace", [](QJsonObject& o) { o.insert("workspaceId", QJsonValue::Null); }},
        {"no status", [](QJsonObject& o) { o.remove("status"); }},
        {"label a number", [](QJsonObject& o) { o.insert("label", 3); }},
        {"quoted default amount", [](QJsonObject& o) { o.insert("defaultAmountMinor", "1200"); }},
        {"fractional default amount", [](QJsonObject& o) { o.insert("defaultAmountMinor", 12.5); }},
        {"project id a number", [](QJsonObject& o) { o.insert("projectId", 1); }},
        {"created at a number", [](QJsonObject& o) { o.insert("createdAt", 0); }},
    };
    for (const auto& [name, edit] : itemCases) {
        SCOPED_TRACE(name);
        QJsonObject item = itemObject();
        edit(item);
        // A good item stands before the broken one, so this shows that the list is refused as a
        // whole and not cut down to its good part.
        EXPECT_THROW(FinanceSavedItemListResponseDTO::fromJson(listOf({itemObject(), item})), DecodingError);
        EXPECT_THROW(FinanceSavedItemResponseDTO::fromJson({{"item", item}}), DecodingError);
    }
    EXPECT_THROW(FinanceSavedItemListResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(FinanceSavedItemResponseDTO::fromJson({{"item", QJsonValue::Null}}), DecodingError);

    const std::vector<std::pair<const char*, Edit>> historyCases{
        {"no amount", [](QJsonObject& o) { o.remove("amountMinor"); }},
        {"quoted amount", [](QJsonObject& o) { o.insert("amountMinor", "1250"); }},
        {"no day", [](QJsonObject& o) { o.remove("occurredOn"); }},
        {"notes a bool", [](QJsonObject& o) { o.insert("notes", true); }},
    };
    for (const auto& [name, edit] : historyCases) {
        SCOPED_TRACE(name);
        QJsonObject row = historyObject();
        edit(row);
        EXPECT_THROW(FinanceSavedItemValueHistoryResponseDTO::fromJson({{"savedItemId", kId}, {"history", QJsonArray{row}}}),
                     DecodingError);
    }
    // The empty history is not the cause here; the missing savedItemId is. The next line shows the
    // reverse, so both keys are required.
    EXPECT_THROW(FinanceSavedItemValueHistoryResponseDTO::fromJson({{"history", QJsonArray{}}}), DecodingError);
    EXPECT_THROW(FinanceSavedItemValueHistoryResponseDTO::fromJson({{"savedItemId", kId}}), DecodingError);
}

// The two replies carry the same values and must give the same item. They are written out
// separately, so a field added to one has to be added to the other and to the expected item.
TEST_F(FinanceSavedItemWire, MapsAFullItemInEitherKeySpelling)
{
    // The unknown key holds an array, which shows that extra keys are ignored whatever their type.
    const QByteArray camel = QByteArray(R"({"item":{"id":")") + kId + R"(","workspaceId":")" + kWorkspace
                             + R"(","scope":"project","projectId":")" + kProject + R"(","catalogItemId":")" + kRecord
                             + R"(","type":"income","label":"Consulting","iconKey":"briefcase","color":"#6366F1",
        "defaultAmountMinor":150000,"defaultCurrency":"eur","notesTemplate":"Invoice #","createdByUserId":")" + kRecord
                             + R"(","status":"archived","createdAt":"2026-01-02T03:04:05.678Z","updatedAt":"2026-01-03T00:00:00Z",
        "unknownKey":[1]}})";
    const QByteArray snake = QByteArray(R"({"item":{"id":")") + kId + R"(","workspace_id":")" + kWorkspace
                             + R"(","scope":"project","project_id":")" + kProject + R"(","catalog_item_id":")" + kRecord
                             + R"(","type":"income","label":"Consulting","icon_key":"briefcase","color":"#6366F1",
        "default_amount_minor":150000,"default_currency":"eur","notes_template":"Invoice #","created_by_user_id":")" + kRecord
                             + R"(","status":"archived","created_at":"2026-01-02T03:04:05.678Z","updated_at":"2026-01-03T00:00:00Z",
        "unknown_key":[1]}})";

    YFinanceSavedItem expected;
    expected.id = uuid(kId);
    expected.workspaceId = uuid(kWorkspace);
    expected.scope = YTaskScope::project;
    expected.projectId = uuid(kProject);
    expected.catalogItemId = uuid(kRecord);
    expected.type = YFinanceRecordType::income;
    expected.label = "Consulting";
    expected.iconKey = QString("briefcase");
    expected.color = QString("#6366F1");
    expected.defaultAmountMinor = 150000;
    // The reply says "eur"; mapping upper-cases it.
    expected.defaultCurrency = QString("EUR");
    expected.notesTemplate = QString("Invoice #");
    expected.createdByUserId = uuid(kRecord);
    expected.status = YFinanceSavedItemStatus::archived;
    // The fraction .678 is kept as 678 milliseconds.
    expected.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    expected.updatedAt = QDateTime(QDate(2026, 1, 3), QTime(0, 0), Qt::UTC);

    for (const QByteArray& text : {camel, snake}) {
        SCOPED_TRACE(text.constData());
        EXPECT_EQ(wire::decodeReply<FinanceSavedItemResponseDTO>(text).toModel(), expected);
    }
}

// Each of these objects decodes without an error, so what is tested is the choice made by toModel:
// no item, an item with a field left absent, or an item with a changed value.
TEST_F(FinanceSavedItemWire, ItemMapping)
{
    using Edit = std::function<void(QJsonObject&)>;
    using Check = std::function<void(const std::optional<YFinanceSavedItem>&)>;
    // Shared by the cases where a required id or an enum text cannot be read, which costs the
    // whole item.
    const auto dropped = [](const std::optional<YFinanceSavedItem>& item) { EXPECT_EQ(item, std::nullopt); };
    // The braces case matters because QUuid::fromString accepts an id in braces, yet the item is
    // dropped. The mapping is thus stricter than Qt's parser, and swapping in a plain fromString
    // call would let such ids through. Letter case is still free in ids, but not in scope, type or
    // status.
    const std::vector<std::tuple<const char*, Edit, Check>> cases{
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "saved-1"); }, dropped},
        {"workspace not a UUID", [](QJsonObject& o) { o.insert("workspaceId", "{" + QString(kWorkspace) + "}"); }, dropped},
        {"scope capitalised", [](QJsonObject& o) { o.insert("scope", "Personal"); }, dropped},
        {"type capitalised", [](QJsonObject& o) { o.insert("type", "Expense"); }, dropped},
        {"unknown status", [](QJsonObject& o) { o.insert("status", "deleted"); }, dropped},
        {"upper-case ids are UUIDs", [](QJsonObject& o) { o.insert("id", QString(kId).toUpper()); },
         [](const std::optional<YFinanceSavedItem>& item) {
             // ASSERT returns from this lambda only, which protects the access below while the
             // loop goes on with the next case.
             ASSERT_TRUE(item);
             EXPECT_EQ(item->id, uuid(kId));
         }},
        {"optional ids that are not UUIDs become absent",
         [](QJsonObject& o) {
             // None of these three is needed for an item to exist, so unreadable text clears the
             // field and keeps the item.
             o.insert("projectId", "p-1");
             o.insert("catalogItemId", "");
             o.insert("createdByUserId", "user 7");
         },
         [](const std::optional<YFinanceSavedItem>& item) {
             ASSERT_TRUE(item);
             EXPECT_EQ(item->projectId, std::nullopt);
             EXPECT_EQ(item->catalogItemId, std::nullopt);
             EXPECT_EQ(item->createdByUserId, std::nullopt);
         }},
        {"currency upper-cased, not trimmed", [](QJsonObject& o) { o.insert("defaultCurrency", " usd"); },
         [](const std::optional<YFinanceSavedItem>& item) {
             ASSERT_TRUE(item);
             EXPECT_EQ(item->defaultCurrency, QString(" USD"));
         }},
        {"null optionals are absent",
         [](QJsonObject& o) {
             // Null in an optional field means the same as a missing key, while null in a required
             // one throws.
             o.insert("defaultAmountMinor", QJsonValue::Null);
             o.insert("defaultCurrency", QJsonValue::Null);
             o.insert("iconKey", QJsonValue::Null);
         },
         [](const std::optional<YFinanceSavedItem>& item) {
             ASSERT_TRUE(item);
             EXPECT_EQ(item->defaultAmountMinor, std::nullopt);
             EXPECT_EQ(item->defaultCurrency, std::nullopt);
             EXPECT_EQ(item->iconKey, std::nullopt);
             // Neither date is in the object, so both come from the clock.
             EXPECT_EQ(item->createdAt, kNow);
             EXPECT_EQ(item->updatedAt, kNow);
         }},
        {"each date falls back on its own", [](QJsonObject& o) { o.insert("createdAt", "2025-12-24T18:00:00Z"); },
         [](const std::optional<YFinanceSavedItem>& item) {
             ASSERT_TRUE(item);
             EXPECT_EQ(item->createdAt, QDateTime(QDate(2025, 12, 24), QTime(18, 0), Qt::UTC));
             // The missing updatedAt takes the clock's time and is not copied from the createdAt
             // that was sent.
             EXPECT_EQ(item->updatedAt, kNow);
         }},
    };
    for (const auto& [name, edit, check] : cases) {
        SCOPED_TRACE(name);
        QJsonObject object = itemObject();
        edit(object);
        // Maps the item without a reply around it, so a dropped item shows up as nullopt and not
        // as a shorter list.
        check(FinanceSavedItemDTO::fromJson(object).toModel());
    }
}

TEST_F(FinanceSavedItemWire, ListsDropItemsThatDoNotMapAndKeepOrder)
{
    QJsonObject first = itemObject();
    first.insert("label", "First");
    QJsonObject second = itemObject();
    // "paused" is no known status. The item stands between two good ones, so its removal also
    // shows whether the others keep their order.
    second.insert("status", "paused");
    QJsonObject third = itemObject();
    third.insert("label", "Third");
    third.insert("id", kRecord);
    const QList<YFinanceSavedItem> items = FinanceSavedItemListResponseDTO::fromJson(listOf({first, second, third})).toModel();
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].label, "First");
    EXPECT_EQ(items[1].label, "Third");
    // Here {} makes an empty list and not a list with one empty object; the latter would throw for
    // its missing id.
    EXPECT_TRUE(FinanceSavedItemListResponseDTO::fromJson(listOf({})).toModel().isEmpty());
}

// Five rows go in and two come out. Unreadable scope, record id or type drops a row, while an
// unreadable project id only clears that field.
TEST_F(FinanceSavedItemWire, ValueHistoryMapsRowsAsSent)
{
    QJsonObject project = historyObject();
    project.insert("scope", "project");
    project.insert("projectId", kProject);
    project.insert("notes", "March");
    project.insert("createdAt", "2026-02-03T12:00:00.5Z");
    QJsonObject badProject = historyObject();
    badProject.insert("projectId", "nope");
    QJsonObject badScope = historyObject();
    badScope.insert("scope", "team");
    QJsonObject badRecord = historyObject();
    badRecord.insert("recordId", "r-1");
    QJsonObject badType = historyObject();
    badType.insert("type", "transfer");

    // The reply's own savedItemId is not compared with the rows'.
    const QJsonObject reply{{"savedItemId", kWorkspace},
                            {"history", QJsonArray{project, badScope, badProject, badRecord, badType}}};
    const QList<YFinanceSavedItemValueHistoryEntry> rows = FinanceSavedItemValueHistoryResponseDTO::fromJson(reply).toModel();
    ASSERT_EQ(rows.size(), 2);

    YFinanceSavedItemValueHistoryEntry expected;
    expected.recordId = uuid(kRecord);
    expected.savedItemId = uuid(kId);
    expected.scope = YTaskScope::project;
    expected.projectId = uuid(kProject);
    expected.type = YFinanceRecordType::income;
    expected.title = "Fee";
    expected.amountMinor = 1250;
    expected.currency = "EUR";
    expected.occurredOn = "2026-02-03";
    expected.notes = QString("March");
    // A fraction of .5 means half a second, so 500 milliseconds and not 5.
    expected.createdAt = QDateTime(QDate(2026, 2, 3), QTime(12, 0, 0, 500), Qt::UTC);
    EXPECT_EQ(rows[0], expected);

    // This is the row whose project id was "nope". It survives with its personal scope, and its
    // missing createdAt is filled from the clock.
    EXPECT_EQ(rows[1].projectId, std::nullopt);
    EXPECT_EQ(rows[1].scope, YTaskScope::personal);
    EXPECT_EQ(rows[1].createdAt, kNow);
}

// Absent options must leave no key behind, not even a null one.
TEST_F(FinanceSavedItemWire, CreationBodyLeavesOutAbsentFields)
{
    // Given in upper case, while the expected texts show it in lower case and without braces.
    const QUuid id = uuid("0F8FAD5B-D9CB-469F-A165-70867728950E");
    const QUuid project = uuid(kProject);
    struct Case {
        const char* name;
        CreateFinanceSavedItemBody body;
        const char* expected;
    };
    // The arguments go by position: id, context, catalog item, type, label, icon, colour, amount,
    // currency, notes template. An amount of 0 and an empty template are set values and are
    // written. The currency is upper-cased and cut to at most three letters, so "usdx" becomes
    // "USD", while "eu" becomes "EU" and is neither padded nor refused. Replies are treated
    // differently: there " usd" keeps all four characters.
    const std::vector<Case> cases{
        {"personal, nothing optional",
         CreateFinanceSavedItemBody::make(id, FinanceContext::personal(), std::nullopt, YFinanceRecordType::expense, "Rent",
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","label":"Rent","scope":"personal","type":"expense"})"},
        {"project with everything",
         CreateFinanceSavedItemBody::make(id, FinanceContext::project(project), uuid(kRecord), YFinanceRecordType::income,
                                          "Fee", QString("briefcase"), QString("#6366F1"), 0, QString("eur"),
                                          QString("")),
         R"({"catalogItemId":"9c3d5a2e-7e4f-4b1a-8d6c-0a1b2c3d4e5f","color":"#6366F1","defaultAmountMinor":0,)"
         R"("defaultCurrency":"EUR","iconKey":"briefcase","id":"0f8fad5b-d9cb-469f-a165-70867728950e","label":"Fee",)"
         R"("notesTemplate":"","projectId":"1b4e28ba-2fa1-11d2-883f-0016d3cca427","scope":"project","type":"income"})"},
        {"four-letter currency cut to three",
         CreateFinanceSavedItemBody::make(id, FinanceContext::personal(), std::nullopt, YFinanceRecordType::expense, "A",
                                          std::nullopt, std::nullopt, 990, QString("usdx"), std::nullopt),
         R"({"defaultAmountMinor":990,"defaultCurrency":"USD","id":"0f8fad5b-d9cb-469f-a165-70867728950e","label":"A",)"
         R"("scope":"personal","type":"expense"})"},
        {"two-letter currency kept",
         CreateFinanceSavedItemBody::make(id, FinanceContext::personal(), std::nullopt, YFinanceRecordType::expense, "A",
                                          std::nullopt, std::nullopt, std::nullopt, QString("eu"), std::nullopt),
         R"({"defaultCurrency":"EU","id":"0f8fad5b-d9cb-469f-a165-70867728950e","label":"A","scope":"personal","type":"expense"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text comparison also catches extra keys. QJsonObject sorts its keys, so the expected
        // strings must list them alphabetically.
        EXPECT_EQ(json::compact(c.body.toJson()), QByteArray(c.expected));
    }
}

} // namespace
} // namespace yorvane
