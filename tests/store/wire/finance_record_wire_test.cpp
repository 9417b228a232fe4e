/*
 * Checks how JSON replies about finance records turn into model values, and how request bodies
 * turn into JSON. Replies go through two stages: fromJson throws DecodingError on a malformed
 * object, then toModel builds the model and leaves out what it cannot map. The builders return
 * valid objects that the cases edit, so a case differs from the good form only in what it names.
 * The reply tests share a fixture with a fixed clock, because timestamps that are missing or
 * unreadable take the current time. The body test needs no clock and compares compact JSON text.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/finance_record_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"
#include "support/wire_enum_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// No JSON in these tests carries this time, so finding it in a result proves that the clock
// fallback was used and not a parsed value.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
// The four ids all differ, so a mapping that put one id into another's field would fail a
// comparison.
const char* const kRecord = "d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d";
const char* const kOther = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kProject = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kTransfer = "a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d";

// QUuid::fromString returns a null id for text it cannot parse, so a mistyped constant does not
// fail here but shows up later as a mismatch.
QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }

// The optional ids and notes are left out, so the unedited row also shows that they may be
// missing. The id is a parameter so that one list can hold two rows that can be told apart.
QJsonObject recordRow(const char* id = kRecord)
{
    QJsonObject o = json::parseObject(R"({"scope":"personal","type":"expense","title":"Rent","amountMinor":120000,
        "currency":"eur","occurredOn":"2026-02-28","createdAt":"2026-02-28T10:00:00+01:00",
        "updatedAt":"2026-02-28T09:00:00.750Z"})");
    o.insert("id", QString::fromLatin1(id));
    return o;
}

// The balance of 1 does not follow from 5000 - 7000 = -2000, so a mapping that worked it out again
// would fail.
QJsonObject totalRow(const char* currency)
{
    return {{"currency", currency}, {"incomeMinor", 5000}, {"expenseMinor", 7000}, {"balanceMinor", 1}};
}

// Notes, createdAt and updatedAt are left out, so the mapped transfer is expected to have no notes
// and to take both times from the clock.
QJsonObject transferRow()
{
    return {{"id", kTransfer},      {"sourceProjectId", kProject}, {"sourceFinanceRecordId", kOther},
            {"personalFinanceRecordId", kRecord}, {"amountMinor", 4200}, {"currency", "chf"},
            {"transferredOn", "2024-02-29"}};
}

// Keeps the list order, so one comparison shows both which rows survived and where they stand.
QList<QUuid> recordIds(const QList<YFinanceRecord>& records)
{
    QList<QUuid> out;
    for (const YFinanceRecord& r : records)
        out.append(r.id);
    return out;
}

class FinanceRecordWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    // The clock is a member of the fixture, which gtest destroys after each test. Without this
    // reset the current clock would point at a destroyed object.
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

// Sends each edited row through the list reply and the single-record reply, so both paths must
// treat it alike.
TEST_F(FinanceRecordWire, RecordRowDecodingAndMapping)
{
    using Check = std::function<void(const YFinanceRecord&)>;
    // Fails means fromJson throws. Dropped means the row decodes but toModel leaves it out of the
    // list, or returns nullopt for a single record. Maps means a record comes out.
    enum class Outcome { Fails, Dropped, Maps };
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        // May be empty, and is used only for rows that map.
        Check check;
    };
    // A missing required key or a wrong JSON type fails decoding: 12.5 is not rounded and the text
    // "1200" is not read as a number. Text that is present but names no known scope or type, or is
    // no UUID in the id, only drops the row. Matching is case-sensitive, so "Expense" is not
    // "expense".
    const std::vector<Case> cases{
        {"well-formed row", [](QJsonObject&) {}, Outcome::Maps,
         [](const YFinanceRecord& r) {
             EXPECT_EQ(r.id, uuid(kRecord));
             EXPECT_EQ(r.scope, YTaskScope::personal);
             EXPECT_EQ(r.type, YFinanceRecordType::expense);
             EXPECT_EQ(r.title, "Rent");
             EXPECT_EQ(r.amountMinor, 120000);
             EXPECT_EQ(r.currency, "EUR");
             EXPECT_EQ(r.occurredOn, "2026-02-28");
             EXPECT_EQ(r.projectId, std::nullopt);
             EXPECT_EQ(r.savedItemId, std::nullopt);
             EXPECT_EQ(r.notes, std::nullopt);
             // The row says 10:00 at +01:00, which is 09:00 UTC.
             EXPECT_EQ(r.createdAt, QDateTime(QDate(2026, 2, 28), QTime(9, 0), Qt::UTC));
             // The fraction .750 must survive as 750 milliseconds.
             EXPECT_EQ(r.updatedAt, QDateTime(QDate(2026, 2, 28), QTime(9, 0, 0, 750), Qt::UTC));
         }},
        {"no title", [](QJsonObject& o) { o.remove("title"); }, Outcome::Fails, {}},
        {"null occurredOn", [](QJsonObject& o) { o.insert("occurredOn", QJsonValue::Null); }, Outcome::Fails, {}},
        {"fractional amount", [](QJsonObject& o) { o.insert("amountMinor", 12.5); }, Outcome::Fails, {}},
        {"amount as text", [](QJsonObject& o) { o.insert("amountMinor", "1200"); }, Outcome::Fails, {}},
        {"id as a number", [](QJsonObject& o) { o.insert("id", 7); }, Outcome::Fails, {}},
        {"notes as a number", [](QJsonObject& o) { o.insert("notes", 7); }, Outcome::Fails, {}},
        {"type Expense", [](QJsonObject& o) { o.insert("type", "Expense"); }, Outcome::Dropped, {}},
        {"type transfer", [](QJsonObject& o) { o.insert("type", "transfer"); }, Outcome::Dropped, {}},
        {"scope Personal", [](QJsonObject& o) { o.insert("scope", "Personal"); }, Outcome::Dropped, {}},
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "rec-1"); }, Outcome::Dropped, {}},
        {"unreadable optional ids become absent",
         [](QJsonObject& o) {
             o.insert("scope", "project");
             // Unlike the row's own id, a bad optional id does not cost the whole record; only
             // that field becomes absent.
             o.insert("projectId", "p-1");
             o.insert("savedItemId", "");
             o.insert("transferSourceProjectId", "00000000-0000-0000-0000-00000000000");
             o.insert("transferSourceFinanceRecordId", "not-a-uuid");
         },
         Outcome::Maps,
         [](const YFinanceRecord& r) {
             EXPECT_EQ(r.scope, YTaskScope::project);
             // A record with project scope still maps without a project id, so code that uses the
             // model cannot take scope project as proof that projectId is set.
             EXPECT_EQ(r.projectId, std::nullopt);
             EXPECT_EQ(r.savedItemId, std::nullopt);
             EXPECT_EQ(r.transferSourceProjectId, std::nullopt);
             EXPECT_EQ(r.transferSourceFinanceRecordId, std::nullopt);
         }},
        {"readable optional ids",
         [](QJsonObject& o) {
             o.insert("type", "income");
             // Upper-case hex digits parse to the same id. The scope stays personal here, so a
             // project id is kept whatever the scope.
             o.insert("projectId", QString::fromLatin1(kProject).toUpper());
             o.insert("savedItemId", kOther);
             o.insert("transferSourceProjectId", kProject);
             o.insert("transferSourceFinanceRecordId", kTransfer);
             o.insert("notes", " from project ");
         },
         Outcome::Maps,
         [](const YFinanceRecord& r) {
             EXPECT_EQ(r.type, YFinanceRecordType::income);
             EXPECT_EQ(r.projectId, uuid(kProject));
             EXPECT_EQ(r.savedItemId, uuid(kOther));
             EXPECT_EQ(r.transferSourceProjectId, uuid(kProject));
             EXPECT_EQ(r.transferSourceFinanceRecordId, uuid(kTransfer));
             // The spaces at both ends are kept, as notes are not trimmed.
             EXPECT_EQ(r.notes, QString(" from project "));
         }},
        {"no createdAt and an empty updatedAt",
         [](QJsonObject& o) {
             o.remove("createdAt");
             o.insert("updatedAt", "");
         },
         Outcome::Maps,
         [](const YFinanceRecord& r) {
             EXPECT_EQ(r.createdAt, kNow);
             EXPECT_EQ(r.updatedAt, kNow);
         }},
        {"a bare day is no timestamp", [](QJsonObject& o) { o.insert("createdAt", "2026-02-28"); }, Outcome::Maps,
         [](const YFinanceRecord& r) { EXPECT_EQ(r.createdAt, kNow); }},
        {"amounts and days copied without checks",
         [](QJsonObject& o) {
             // This is -(2^53 + 1), which a double cannot hold; going through one would give
             // -9007199254740992. The check therefore fails if the amount ever loses its integer
             // form.
             o.insert("amountMinor", -9007199254740993LL);
             // February has no 30th, yet the text comes through unchanged, because the day is
             // carried as a string and not checked against the calendar.
             o.insert("occurredOn", "2026-02-30");
             o.insert("currency", " usd");
             o.insert("title", "");
         },
         Outcome::Maps,
         [](const YFinanceRecord& r) {
             EXPECT_EQ(r.amountMinor, -9007199254740993LL);
             EXPECT_EQ(r.occurredOn, "2026-02-30");
             // Upper-casing is the only change made to the code; the leading space stays.
             EXPECT_EQ(r.currency, " USD");
             EXPECT_EQ(r.title, "");
         }},
        {"unknown keys ignored", [](QJsonObject& o) { o.insert("category", QJsonObject{{"a", 1}}); }, Outcome::Maps,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject row = recordRow();
        c.edit(row);
        // The edited row comes first and a good one follows. That shows that a row which fails
        // takes the whole list with it, while a dropped row leaves its neighbour in place.
        const QJsonObject listResponse{{"records", QJsonArray{row, recordRow(kOther)}},
                                       {"totalsByCurrency", QJsonArray{totalRow("eur")}}};
        if (c.outcome == Outcome::Fails) {
            EXPECT_THROW(FinanceRecordListResponseDTO::fromJson(listResponse), DecodingError);
            EXPECT_THROW(FinanceRecordResponseDTO::fromJson({{"record", row}}), DecodingError);
            continue;
        }
        const YFinanceRecordList list = FinanceRecordListResponseDTO::fromJson(listResponse).toModel();
        // The totals are the same whether or not the row was dropped, so they come from the reply
        // and not from the surviving records. The extra parentheses keep the commas inside the
        // braces from splitting the macro's arguments.
        EXPECT_EQ(list.totalsByCurrency, (QList<YFinanceCurrencyTotal>{{"EUR", 5000, 7000, 1}}));
        const std::optional<YFinanceRecord> single = FinanceRecordResponseDTO::fromJson({{"record", row}}).toModel();
        if (c.outcome == Outcome::Dropped) {
            EXPECT_EQ(recordIds(list.records), QList<QUuid>{uuid(kOther)});
            EXPECT_EQ(single, std::nullopt);
            continue;
        }
        // ASSERT leaves the test at once, so first() and last() are not called on a list that may
        // be empty.
        ASSERT_EQ(list.records.size(), 2);
        EXPECT_EQ(list.records.last().id, uuid(kOther));
        // Guards the dereference below, which is undefined on an empty optional.
        ASSERT_TRUE(single.has_value());
        EXPECT_EQ(*single, list.records.first());
        if (c.check)
            c.check(list.records.first());
    }
}

// An empty records array is a valid reply. The totals usd, jpy and USD come out as three entries
// in that order, so the currency is no unique key even after upper-casing.
TEST_F(FinanceRecordWire, ListResponseAsAWhole)
{
    // Totals are copied as delivered: never merged, sorted or recomputed, even when the balance disagrees.
    const QJsonObject response{{"records", QJsonArray{}},
                               {"totalsByCurrency", QJsonArray{totalRow("usd"), totalRow("jpy"), totalRow("USD")}}};
    EXPECT_EQ(FinanceRecordListResponseDTO::fromJson(response).toModel().totalsByCurrency,
              (QList<YFinanceCurrencyTotal>{{"USD", 5000, 7000, 1}, {"JPY", 5000, 7000, 1}, {"USD", 5000, 7000, 1}}));

    // Both top-level keys are required, and null does not stand in for an empty array. A total has
    // no dropped state in these cases: one bad entry fails the whole reply.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> failing{
        {"no totalsByCurrency", [](QJsonObject& o) { o.remove("totalsByCurrency"); }},
        {"no records", [](QJsonObject& o) { o.remove("records"); }},
        {"records null", [](QJsonObject& o) { o.insert("records", QJsonValue::Null); }},
        {"total without balance",
         [](QJsonObject& o) {
             QJsonObject t = totalRow("usd");
             t.remove("balanceMinor");
             o.insert("totalsByCurrency", QJsonArray{t});
         }},
        {"total with a text amount",
         [](QJsonObject& o) {
             QJsonObject t = totalRow("usd");
             t.insert("incomeMinor", "5000");
             o.insert("totalsByCurrency", QJsonArray{t});
         }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        // Works on a fresh copy, so the edits do not add up from case to case.
        QJsonObject o = response;
        edit(o);
        EXPECT_THROW(FinanceRecordListResponseDTO::fromJson(o), DecodingError);
    }
}

// Decodes the same reply in both key spellings and expects equal results.
TEST_F(FinanceRecordWire, SnakeCaseRepliesDecodeLikeCamelCase)
{
    const QByteArray snake = R"({"records":[{"id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d","scope":"personal",
        "project_id":null,"saved_item_id":"0f8fad5b-d9cb-469f-a165-70867728950e","type":"income","title":"Fee",
        "amount_minor":1234,"currency":"kwd","occurred_on":"2028-02-29","notes":"n",
        "transfer_source_project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "transfer_source_finance_record_id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d",
        "created_at":"2026-01-01T00:00:00Z","updated_at":"2026-01-01T00:00:00Z"}],
        "totals_by_currency":[{"currency":"kwd","income_minor":1234,"expense_minor":0,"balance_minor":1234}]})";
    // The camelCase text is derived from the snake_case one, so the values cannot drift apart.
    QByteArray camel = snake;
    // The order matters, because replace changes every occurrence. The name project_id is also the
    // end of transfer_source_project_id; replaced first, it would leave transfer_source_projectId,
    // which the longer pair no longer matches.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"transfer_source_project_id", "transferSourceProjectId"},
             {"transfer_source_finance_record_id", "transferSourceFinanceRecordId"}, {"project_id", "projectId"},
             {"saved_item_id", "savedItemId"}, {"amount_minor", "amountMinor"}, {"occurred_on", "occurredOn"},
             {"created_at", "createdAt"},
             {"updated_at", "updatedAt"}, {"totals_by_currency", "totalsByCurrency"}, {"income_minor", "incomeMinor"},
             {"expense_minor", "expenseMinor"}, {"balance_minor", "balanceMinor"}})
        camel.replace(from, to);
    // Catches a key added to the snake_case text without a pair above. The values must stay free
    // of underscores too, or this fails for the wrong reason.
    ASSERT_FALSE(camel.contains('_'));

    // Goes through decodeReply, while the other tests in this fixture hand camelCase keys straight
    // to fromJson.
    const auto decode = [](const QByteArray& text) {
        return wire::decodeReply<FinanceRecordListResponseDTO>(json::parseObject(text)).toModel();
    };
    const YFinanceRecordList fromSnake = decode(snake);
    EXPECT_EQ(fromSnake, decode(camel));
    // Equality alone would also hold if both spellings lost the same field, so the checks from
    // here on compare with fixed values.
    ASSERT_EQ(fromSnake.records.size(), 1);
    const YFinanceRecord& r = fromSnake.records.first();
    EXPECT_EQ(r.savedItemId, uuid(kOther));
    EXPECT_EQ(r.transferSourceProjectId, uuid(kProject));
    EXPECT_EQ(r.transferSourceFinanceRecordId, uuid(kTransfer));
    EXPECT_EQ(r.amountMinor, 1234);
    EXPECT_EQ(r.currency, "KWD");
    EXPECT_EQ(r.occurredOn, "2028-02-29");
    EXPECT_EQ(fromSnake.totalsByCurrency, (QList<YFinanceCurrencyTotal>{{"KWD", 1234, 0, 1234}}));
}

// The result is all or nothing: a transfer without a usable record, or with any of its four ids
// unreadable, gives nullopt and not a partial result.
TEST_F(FinanceRecordWire, IncomeTransferNeedsEveryIdAndItsRecord)
{
    QJsonObject record = recordRow();
    record.insert("type", "income");
    const std::optional<YFinanceIncomeTransferResult> result =
        FinanceIncomeTransferResponseDTO::fromJson({{"transfer", transferRow()}, {"record", record}}).toModel();
    ASSERT_TRUE(result.has_value());
    // The four leading ids have the same type, so a swapped pair would still compile; their order
    // is transfer, source project, source record, personal record.
    EXPECT_EQ(result->transfer, (YFinanceIncomeTransfer{uuid(kTransfer), uuid(kProject), uuid(kOther), uuid(kRecord),
                                                        4200, "CHF", "2024-02-29", std::nullopt, kNow, kNow}));
    EXPECT_EQ(result->record.id, uuid(kRecord));

    // For each id, text that is no UUID passes decoding and fails mapping, while a missing key
    // already fails decoding.
    for (const char* key : {"id", "sourceProjectId", "sourceFinanceRecordId", "personalFinanceRecordId"}) {
        SCOPED_TRACE(key);
        QJsonObject transfer = transferRow();
        transfer.insert(key, "not-a-uuid");
        EXPECT_EQ(FinanceIncomeTransferResponseDTO::fromJson({{"transfer", transfer}, {"record", record}}).toModel(),
                  std::nullopt);
        transfer.remove(key);
        EXPECT_THROW(FinanceIncomeTransferResponseDTO::fromJson({{"transfer", transfer}, {"record", record}}),
                     DecodingError);
    }
    QJsonObject unmappable = record;
    // "team" is no known scope, so the record does not map, and the valid transfer beside it is
    // not returned either.
    unmappable.insert("scope", "team");
    EXPECT_EQ(
        FinanceIncomeTransferResponseDTO::fromJson({{"transfer", transferRow()}, {"record", unmappable}}).toModel(),
        std::nullopt);
    EXPECT_THROW(FinanceIncomeTransferResponseDTO::fromJson({{"transfer", transferRow()}}), DecodingError);
}

// Fields that were not set must be missing from the JSON, not null. QJsonObject keeps its keys
// sorted, so the expected texts are in alphabetical order whatever the order of assignment.
TEST(FinanceRecordBodies, EncodeExactlyTheKeysThatAreSet)
{
    // No context is assigned, yet the expected text has scope personal, so that is the default.
    CreateFinanceRecordBody personal;
    personal.id = uuid(kRecord);
    personal.type = YFinanceRecordType::expense;
    personal.title = "Rent";
    personal.amountMinor = 120000;
    personal.currency = "eur";
    personal.occurredOn = "2026-02-28";

    CreateFinanceRecordBody project = personal;
    // Given in upper case, but expected in lower case and without braces in the body.
    project.context = FinanceContext::project(QUuid::fromString(QLatin1String("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40")));
    project.savedItemId = uuid(kOther);
    project.type = YFinanceRecordType::income;
    // Empty text counts as set and is written as "", unlike notes that were never assigned.
    project.notes = "";

    UpdateFinanceRecordBody clearNotes;
    // A patch field has three states: untouched leaves the key out, null() writes JSON null, and
    // value() writes the value.
    clearNotes.notes = Patch<QString>::null();
    UpdateFinanceRecordBody everything;
    everything.savedItemId =
        Patch<QUuid>::value(QUuid::fromString(QLatin1String("0F8FAD5B-D9CB-469F-A165-70867728950E")));
    everything.type = YFinanceRecordType::income;
    everything.title = "Salary";
    // Zero is a real amount and must be written, not taken for unset.
    everything.amountMinor = 0;
    // Stays "jpy" in the expected text: the update body writes the currency as given, while the
    // create body turns "eur" into "EUR".
    everything.currency = "jpy";
    everything.occurredOn = "2028-02-29";
    everything.notes = Patch<QString>::value("n");
    UpdateFinanceRecordBody unlink;
    unlink.savedItemId = Patch<QUuid>::null();

    CreateFinanceIncomeTransferBody transfer{uuid(kProject), uuid(kOther), std::nullopt, std::nullopt};
    CreateFinanceIncomeTransferBody dated{uuid(kProject), uuid(kOther), QStringLiteral("2026-02-28"),
                                          QStringLiteral("bonus")};

    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {personal.toJson(), R"({"amountMinor":120000,"currency":"EUR","id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d",)"
                            R"("occurredOn":"2026-02-28","scope":"personal","title":"Rent","type":"expense"})"},
        {project.toJson(), R"({"amountMinor":120000,"currency":"EUR","id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d",)"
                           R"("notes":"","occurredOn":"2026-02-28","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",)"
                           R"("savedItemId":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"project",)"
                           R"("title":"Rent","type":"income"})"},
        {UpdateFinanceRecordBody{}.toJson(), "{}"},
        {clearNotes.toJson(), R"({"notes":null})"},
        {unlink.toJson(), R"({"savedItemId":null})"},
        {everything.toJson(), R"({"amountMinor":0,"currency":"jpy","notes":"n","occurredOn":"2028-02-29",)"
                              R"("savedItemId":"0f8fad5b-d9cb-469f-a165-70867728950e","title":"Salary",)"
                              R"("type":"income"})"},
        {transfer.toJson(), R"({"sourceFinanceRecordId":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
                            R"("sourceProjectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"})"},
        {dated.toJson(), R"({"notes":"bonus","sourceFinanceRecordId":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
                         R"("sourceProjectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","transferredOn":"2026-02-28"})"},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(json::compact(body), QByteArray(expected));
    }

    test::expectConsistentWireStrings<UpdateFinanceRecordBodyKey>();
    // This body sets a field for each key of the enum, so a key added there without being set
    // above makes the lists differ. The helper's list is sorted because keys() returns sorted
    // names.
    EXPECT_EQ(everything.toJson().keys(), test::sortedWireStrings<UpdateFinanceRecordBodyKey>());
}

} // namespace
} // namespace yorvane
