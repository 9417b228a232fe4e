/*
 * Checks how JSON payment-history replies become a YFinancePaymentHistoryResponse, in two stages:
 * decoding into a DTO, which throws DecodingError when the shape is wrong, and toModel(), which
 * returns nullopt when a top-level value is not recognised. Small builder functions produce a
 * valid camelCase reply, and a table of cases edits a fresh copy of it and states at which stage
 * it should stop or what the model should hold. A second test sends the same reply through
 * wire::decodeReply with snake_case and camelCase keys and expects equal models. Both tests run
 * under a fixed clock, because the mapping uses the current time where a timestamp can't be read.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/payment_history_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// Differs from the 08:00 generatedAt in historyReply(), so a test can tell a timestamp that was
// read from one filled in by the clock.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const char* const kProject = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kSub = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kRecord = "d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d";

// QUuid::fromString gives a null UUID for malformed text instead of failing, so the constants
// passed here must be well formed for a comparison to mean anything.
QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }

// Currency codes go in lower case on purpose: the model is expected to hold them in upper case, so
// "eur" here is matched against "EUR" in the checks. The amounts differ from each other, so
// swapped fields show up, and they add up: 100 - 200 - 50 = -150.
QJsonObject currencyTotal(const char* currency)
{
    return {{"currency", currency}, {"incomeMinor", 100},  {"expenseMinor", 200},
            {"subscriptionMinor", 50}, {"netMinor", -150}, {"count", 3}};
}

// A reference total is a currency total plus missingRateCount. That key is required, so passing a
// plain currencyTotal() as a reference total is how a case below provokes a decoding error.
QJsonObject referenceTotal(const char* currency)
{
    QJsonObject o = currencyTotal(currency);
    o.insert("missingRateCount", 1);
    return o;
}

// Builds a row with the keys the decoder needs and leaves out optional ones such as createdAt,
// subscriptionId and savedItemId. The defaults map cleanly; other source or kind values let a case
// build a row that decodes but is dropped by the mapping. The rate date is one day before the
// payment date, so the two can't be confused unnoticed.
QJsonObject row(const char* id, const char* source = "finance_record", const char* kind = "expense")
{
    return {{"id", id},
            {"source", source},
            {"entryType", kind},
            {"itemKey", "record:rent"},
            {"itemLabel", "Rent"},
            {"title", "Rent"},
            {"status", "paid"},
            {"date", "2026-02-28"},
            {"month", "2026-02"},
            {"amountMinor", 120000},
            {"currency", "eur"},
            {"referenceAmounts",
             QJsonArray{QJsonObject{{"currency", "usd"}, {"amountMinor", 130000}, {"fxDate", "2026-02-27"},
                                    {"missingRate", false}}}}};
}

// Leaves out itemId and providerName, which are optional. The kind is a parameter because an
// unrecognised one removes the summary from the model.
QJsonObject itemSummary(const char* key, const char* kind)
{
    return {{"itemKey", key},
            {"itemLabel", "Rent"},
            {"entryType", kind},
            {"totalsByCurrency", QJsonArray{currencyTotal("eur")}},
            {"referenceTotals", QJsonArray{referenceTotal("usd")}},
            {"count", 2},
            {"firstDate", "2026-01-31"},
            {"lastDate", "2026-02-28"}};
}

// The base reply must both decode and map without any edit, since each case changes it and credits
// the result to that change. The year, query and projectId keys are absent here. The month
// summary's reference total is in gbp while the top-level one is in usd, so reading the wrong list
// is noticed.
QJsonObject historyReply()
{
    return {{"generatedAt", "2026-03-01T08:00:00Z"},
            {"scope", "personal"},
            {"from", "2026-02-01"},
            {"to", "2026-02-28"},
            {"period", "1m"},
            {"entryType", "all"},
            {"baseCurrency", "usd"},
            {"referenceCurrencies", QJsonArray{"usd", "eur", "gbp"}},
            {"totalsByCurrency", QJsonArray{currencyTotal("eur")}},
            {"referenceTotals", QJsonArray{referenceTotal("usd")}},
            {"monthSummaries", QJsonArray{QJsonObject{{"month", "2026-02"},
                                                      {"totalsByCurrency", QJsonArray{currencyTotal("eur")}},
                                                      {"referenceTotals", QJsonArray{referenceTotal("gbp")}},
                                                      {"count", 3}}}},
            {"itemSummaries", QJsonArray{itemSummary("record:rent", "expense")}},
            {"rows", QJsonArray{row("row-1")}}};
}

// Keeps the order of the rows, so one comparison shows both which rows survived and that their
// order did not change.
QStringList rowIds(const YFinancePaymentHistoryResponse& r)
{
    QStringList out;
    for (const YFinancePaymentHistoryEntry& e : r.rows)
        out.append(e.id);
    return out;
}

// Installs the fixed clock for the length of one test. TearDown must reset the current clock,
// because clock_ is a member and is destroyed with the fixture; otherwise the global pointer would
// outlive its target.
class PaymentHistoryWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(PaymentHistoryWire, ReplyDecodingAndMapping)
{
    using Check = std::function<void(const YFinancePaymentHistoryResponse&)>;
    // Fails means fromJson throws. Rejected means fromJson succeeds but toModel() returns nullopt.
    // Maps means both succeed and a model comes out.
    enum class Outcome { Fails, Rejected, Maps };
    struct Case {
        const char* name;
        // QJsonObject::insert replaces the value when the key exists, so an edit can override a
        // base value as well as add a key.
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        // May be empty, which it is for cases that produce no model and for those where mapping
        // successfully is all that matters.
        Check check;
    };
    // An unknown scope, period or top-level entryType rejects the whole reply, and matching is
    // case-sensitive: "1m" maps but "1M" does not. Unknown values inside rows or item summaries
    // cost just that element.
    const std::vector<Case> cases{
        {"complete reply", [](QJsonObject&) {}, Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             EXPECT_EQ(r.generatedAt, QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));
             EXPECT_EQ(r.scope, YTaskScope::personal);
             EXPECT_EQ(r.period, YFinancePaymentHistoryPeriod::oneMonth);
             EXPECT_EQ(r.entryType, YFinancePaymentHistoryEntryType::all);
             // Absent optional keys become nullopt, not zero or an empty string.
             EXPECT_EQ(r.year, std::nullopt);
             EXPECT_EQ(r.query, std::nullopt);
             EXPECT_EQ(r.from, "2026-02-01");
             EXPECT_EQ(r.to, "2026-02-28");
             EXPECT_EQ(r.baseCurrency, "USD");
             EXPECT_EQ(r.referenceCurrencies, (QStringList{"USD", "EUR", "GBP"}));
             EXPECT_EQ(r.totalsByCurrency,
                       (QList<YFinancePaymentHistoryCurrencyTotal>{{"EUR", 100, 200, 50, -150, 3}}));
             EXPECT_EQ(r.referenceTotals,
                       (QList<YFinancePaymentHistoryReferenceTotal>{{"USD", 100, 200, 50, -150, 3, 1}}));
             // The size is asserted before indexing, since reading past the end of a QList is
             // undefined. ASSERT_EQ inside this lambda leaves the lambda alone, so the loop goes
             // on to the next case.
             ASSERT_EQ(r.monthSummaries.size(), 1);
             EXPECT_EQ(r.monthSummaries[0].referenceTotals[0].currency, "GBP");
             EXPECT_EQ(r.monthSummaries[0].totalsByCurrency[0].currency, "EUR");
             ASSERT_EQ(r.itemSummaries.size(), 1);
             EXPECT_EQ(r.itemSummaries[0].entryType, YFinancePaymentHistoryEntryKind::expense);
             EXPECT_EQ(r.itemSummaries[0].referenceTotals[0].currency, "USD");
             ASSERT_EQ(r.rows.size(), 1);
             const YFinancePaymentHistoryEntry& e = r.rows[0];
             EXPECT_EQ(e.source, YFinancePaymentHistorySource::financeRecord);
             EXPECT_EQ(e.entryType, YFinancePaymentHistoryEntryKind::expense);
             EXPECT_EQ(e.currency, "EUR");
             EXPECT_EQ(e.referenceAmounts, (QList<YFinancePaymentHistoryReferenceAmount>{
                                               {"USD", 130000, QStringLiteral("2026-02-27"), false}}));
             // row() sets no createdAt, so the mapping fills in the fixed clock's time.
             EXPECT_EQ(e.createdAt, kNow);
         }},
        {"scope team", [](QJsonObject& o) { o.insert("scope", "team"); }, Outcome::Rejected, {}},
        {"period 24m", [](QJsonObject& o) { o.insert("period", "24m"); }, Outcome::Rejected, {}},
        {"period 1M", [](QJsonObject& o) { o.insert("period", "1M"); }, Outcome::Rejected, {}},
        {"filter transfer", [](QJsonObject& o) { o.insert("entryType", "transfer"); }, Outcome::Rejected, {}},
        {"a year", [](QJsonObject& o) {
             o.insert("period", "year");
             // The base from and to dates stay in February 2026 while year says 2024, and the
             // reply still maps: these fields are not checked against each other.
             o.insert("year", 2024);
             // The surrounding blanks must survive, as the query is passed on untrimmed.
             o.insert("query", " rent ");
             o.insert("entryType", "subscription");
         },
         Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             EXPECT_EQ(r.period, YFinancePaymentHistoryPeriod::year);
             EXPECT_EQ(r.year, 2024);
             EXPECT_EQ(r.query, QString(" rent "));
             EXPECT_EQ(r.entryType, YFinancePaymentHistoryEntryType::subscription);
         }},
        {"project with its id",
         [](QJsonObject& o) {
             o.insert("scope", "project");
             o.insert("projectId", kProject);
         },
         Outcome::Maps, [](const YFinancePaymentHistoryResponse& r) { EXPECT_EQ(r.projectId, uuid(kProject)); }},
        {"project id not a UUID",
         [](QJsonObject& o) {
             o.insert("scope", "project");
             o.insert("projectId", "p-1");
         },
         Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             EXPECT_EQ(r.scope, YTaskScope::project);
             // A malformed project id is turned into nullopt and does not reject the reply, even
             // though the scope is project.
             EXPECT_EQ(r.projectId, std::nullopt);
         }},
        {"empty generatedAt", [](QJsonObject& o) { o.insert("generatedAt", ""); }, Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) { EXPECT_EQ(r.generatedAt, kNow); }},
        {"unreadable generatedAt", [](QJsonObject& o) { o.insert("generatedAt", "2026-03-01"); }, Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) { EXPECT_EQ(r.generatedAt, kNow); }},
        {"no generatedAt", [](QJsonObject& o) { o.remove("generatedAt"); }, Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) { EXPECT_EQ(r.generatedAt, kNow); }},
        {"currencies upper-cased, blanks kept",
         [](QJsonObject& o) {
             // The leading blank shows that codes are upper-cased but not trimmed: " eur" becomes
             // " EUR".
             o.insert("baseCurrency", " eur");
             o.insert("referenceCurrencies", QJsonArray{"gbp", "Usd"});
         },
         Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             EXPECT_EQ(r.baseCurrency, " EUR");
             EXPECT_EQ(r.referenceCurrencies, (QStringList{"GBP", "USD"}));
         }},
        {"rows that do not map are dropped",
         [](QJsonObject& o) {
             QJsonObject subscription = row("row-4", "subscription_occurrence", "subscription");
             subscription.insert("subscriptionId", kSub);
             // Not a UUID, so the field becomes nullopt while the row itself is kept.
             subscription.insert("financeRecordId", "r-1");
             subscription.insert("savedItemId", kRecord);
             subscription.insert("status", "Skipped");
             // Half a second written as ".5" must be read as 500 milliseconds.
             subscription.insert("createdAt", "2026-02-01T10:00:00.5Z");
             subscription.insert("itemId", "sub:1");
             subscription.insert("providerName", "Acme");
             subscription.insert("notes", "n");
             // Row-2 has an unknown source. Row-3 uses "all", which is valid as the reply's filter
             // but is not a kind an entry can have. Both are dropped, leaving row-1, row-4 and
             // row-5. Row-5 pairs a billing source with "income" and stays, so source and kind are
             // judged separately.
             o.insert("rows", QJsonArray{row("row-1"), row("row-2", "manual"), row("row-3", "finance_record", "all"),
                                         subscription, row("row-5", "subscription_next_billing", "income")});
         },
         Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             EXPECT_EQ(rowIds(r), (QStringList{"row-1", "row-4", "row-5"}));
             const YFinancePaymentHistoryEntry& s = r.rows[1];
             EXPECT_EQ(s.source, YFinancePaymentHistorySource::subscriptionOccurrence);
             EXPECT_EQ(s.entryType, YFinancePaymentHistoryEntryKind::subscription);
             EXPECT_EQ(s.subscriptionId, uuid(kSub));
             EXPECT_EQ(s.financeRecordId, std::nullopt);
             EXPECT_EQ(s.savedItemId, uuid(kRecord));
             // Status is carried as free text with its capital letter, unlike source and kind,
             // which map to enums.
             EXPECT_EQ(s.status, "Skipped");
             EXPECT_EQ(s.itemId, QString("sub:1"));
             EXPECT_EQ(s.createdAt, QDateTime(QDate(2026, 2, 1), QTime(10, 0, 0, 500), Qt::UTC));
             EXPECT_EQ(r.rows[2].source, YFinancePaymentHistorySource::subscriptionNextBilling);
             EXPECT_EQ(r.rows[2].entryType, YFinancePaymentHistoryEntryKind::income);
             // Totals and summaries stay whatever happens to the rows.
             EXPECT_EQ(r.totalsByCurrency.size(), 1);
             EXPECT_EQ(r.monthSummaries.size(), 1);
         }},
        {"item summaries of unknown kinds are dropped, month summaries never",
         [](QJsonObject& o) {
             QJsonObject withProvider = itemSummary("sub:1", "subscription");
             withProvider.insert("providerName", "Acme");
             withProvider.insert("itemId", "1");
             // Of the four kinds, "other" and "all" are not entry kinds, so "sub:1" and "d"
             // remain, in that order.
             o.insert("itemSummaries", QJsonArray{itemSummary("a", "other"), withProvider, itemSummary("c", "all"),
                                                  itemSummary("d", "income")});
             o.insert("monthSummaries",
                      QJsonArray{QJsonObject{{"month", "2026-01"}, {"totalsByCurrency", QJsonArray{}},
                                             {"referenceTotals", QJsonArray{}}, {"count", 0}},
                                 QJsonObject{{"month", "bogus"}, {"totalsByCurrency", QJsonArray{}},
                                             {"referenceTotals", QJsonArray{}}, {"count", 0}}});
         },
         Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             ASSERT_EQ(r.itemSummaries.size(), 2);
             EXPECT_EQ(r.itemSummaries[0].itemKey, "sub:1");
             EXPECT_EQ(r.itemSummaries[0].providerName, QString("Acme"));
             EXPECT_EQ(r.itemSummaries[0].itemId, QString("1"));
             EXPECT_EQ(r.itemSummaries[1].itemKey, "d");
             ASSERT_EQ(r.monthSummaries.size(), 2);
             // The month is kept as plain text and not parsed, so even "bogus" goes through.
             EXPECT_EQ(r.monthSummaries[1].month, "bogus");
         }},
        {"reference amount without a rate",
         [](QJsonObject& o) {
             QJsonObject e = row("row-1");
             // An amount and rate date may be missing, as in the gbp entry, or null, as in the usd
             // one; both give nullopt. The missingRate flag itself must be present.
             e.insert("referenceAmounts", QJsonArray{QJsonObject{{"currency", "gbp"}, {"missingRate", true}},
                                                     QJsonObject{{"currency", "usd"}, {"amountMinor", QJsonValue::Null},
                                                                 {"fxDate", QJsonValue::Null}, {"missingRate", true}}});
             o.insert("rows", QJsonArray{e});
         },
         Outcome::Maps,
         [](const YFinancePaymentHistoryResponse& r) {
             ASSERT_EQ(r.rows.size(), 1);
             EXPECT_EQ(r.rows[0].referenceAmounts,
                       (QList<YFinancePaymentHistoryReferenceAmount>{{"GBP", std::nullopt, std::nullopt, true},
                                                                     {"USD", std::nullopt, std::nullopt, true}}));
         }},
        {"no rows", [](QJsonObject& o) { o.remove("rows"); }, Outcome::Fails, {}},
        {"null baseCurrency", [](QJsonObject& o) { o.insert("baseCurrency", QJsonValue::Null); }, Outcome::Fails, {}},
        {"no from", [](QJsonObject& o) { o.remove("from"); }, Outcome::Fails, {}},
        {"year as text", [](QJsonObject& o) { o.insert("year", "2024"); }, Outcome::Fails, {}},
        {"reference currency as a number", [](QJsonObject& o) { o.insert("referenceCurrencies", QJsonArray{1}); },
         Outcome::Fails, {}},
        {"reference amount without missingRate",
         [](QJsonObject& o) {
             QJsonObject e = row("row-1");
             e.insert("referenceAmounts", QJsonArray{QJsonObject{{"currency", "gbp"}}});
             o.insert("rows", QJsonArray{e});
         },
         Outcome::Fails, {}},
        {"row without a month",
         [](QJsonObject& o) {
             // This row's source is unknown, so the mapping would have dropped it. The missing
             // month still fails the whole reply, because decoding reads all rows before the
             // mapping filters them.
             QJsonObject e = row("row-2", "manual");
             e.remove("month");
             o.insert("rows", QJsonArray{row("row-1"), e});
         },
         Outcome::Fails, {}},
        {"reference total without missingRateCount",
         [](QJsonObject& o) { o.insert("referenceTotals", QJsonArray{currencyTotal("usd")}); }, Outcome::Fails, {}},
        {"item summary without lastDate",
         [](QJsonObject& o) {
             // Same order of stages as for rows: a summary of an unknown kind must still be
             // complete to get through decoding.
             QJsonObject s = itemSummary("a", "other");
             s.remove("lastDate");
             o.insert("itemSummaries", QJsonArray{s});
         },
         Outcome::Fails, {}},
        {"unknown keys ignored", [](QJsonObject& o) { o.insert("cursor", "next"); }, Outcome::Maps, {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure message below, since the line numbers are shared by
        // the whole table.
        SCOPED_TRACE(c.name);
        // Built anew each time so that one case's edit can't leak into the next.
        QJsonObject o = historyReply();
        c.edit(o);
        // Handled first because fromJson throws here, so there is no DTO on which to call
        // toModel().
        if (c.outcome == Outcome::Fails) {
            EXPECT_THROW(FinancePaymentHistoryResponseDTO::fromJson(o), DecodingError);
            continue;
        }
        const std::optional<YFinancePaymentHistoryResponse> reply =
            FinancePaymentHistoryResponseDTO::fromJson(o).toModel();
        if (c.outcome == Outcome::Rejected) {
            EXPECT_EQ(reply, std::nullopt);
            continue;
        }
        // Guards the dereference below. Being in the test body, a failure here ends the whole
        // test, so later cases don't run.
        ASSERT_TRUE(reply.has_value());
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.check)
            c.check(*reply);
    }
}

// Unlike the table above, which calls fromJson directly, this goes from raw text through
// parseObject and decodeReply. The camelCase text is derived from the snake_case one, so the two
// can differ in their keys but not in their data.
TEST_F(PaymentHistoryWire, SnakeCaseRepliesDecodeLikeCamelCase)
{
    const QByteArray snake = R"({"generated_at":"2026-03-01T08:00:00Z","scope":"project",
        "project_id":"0f8fad5b-d9cb-469f-a165-70867728950e","from":"2024-01-01","to":"2024-12-31","period":"year",
        "year":2024,"entry_type":"expense","base_currency":"usd","reference_currencies":["usd"],
        "totals_by_currency":[],"reference_totals":[{"currency":"usd","income_minor":0,"expense_minor":5,
        "subscription_minor":0,"net_minor":-5,"count":1,"missing_rate_count":0}],
        "month_summaries":[{"month":"2024-02","totals_by_currency":[],"reference_totals":[],"count":1}],
        "item_summaries":[{"item_key":"k","item_id":"1","item_label":"Rent","entry_type":"expense",
        "provider_name":null,"totals_by_currency":[],"reference_totals":[],"count":1,"first_date":"2024-02-29",
        "last_date":"2024-02-29"}],"rows":[{"id":"r","source":"finance_record","entry_type":"expense","item_key":"k",
        "item_label":"Rent","title":"Rent","saved_item_id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d",
        "finance_record_id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d","status":"paid","date":"2024-02-29",
        "month":"2024-02","amount_minor":5,"currency":"usd","reference_amounts":[{"currency":"usd","amount_minor":5,
        "fx_date":"2024-02-29","missing_rate":false}],"created_at":"2024-02-29T12:00:00Z"}]})";
    QByteArray camel = snake;
    // Each pair replaces plain text wherever it occurs, with no regard for word ends, so order
    // matters: missing_rate_count has to come before missing_rate, or it would turn into
    // missingRate_count.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"saved_item_id", "savedItemId"}, {"generated_at", "generatedAt"}, {"project_id", "projectId"},
             {"entry_type", "entryType"},
             {"base_currency", "baseCurrency"}, {"reference_currencies", "referenceCurrencies"},
             {"totals_by_currency", "totalsByCurrency"}, {"reference_totals", "referenceTotals"},
             {"income_minor", "incomeMinor"}, {"expense_minor", "expenseMinor"},
             {"subscription_minor", "subscriptionMinor"}, {"net_minor", "netMinor"},
             {"missing_rate_count", "missingRateCount"}, {"month_summaries", "monthSummaries"},
             {"item_summaries", "itemSummaries"}, {"item_key", "itemKey"}, {"item_id", "itemId"},
             {"item_label", "itemLabel"}, {"provider_name", "providerName"}, {"first_date", "firstDate"},
             {"last_date", "lastDate"}, {"finance_record_id", "financeRecordId"},
             {"amount_minor", "amountMinor"}, {"reference_amounts", "referenceAmounts"}, {"fx_date", "fxDate"},
             {"missing_rate", "missingRate"}, {"created_at", "createdAt"}})
        camel.replace(from, to);
    // A scratch copy to prove that no snake_case key was left out of the list above. The value
    // "finance_record" rightly keeps its underscore, so it is cut out first; the result is no
    // longer valid JSON and is just searched.
    QByteArray keysOnly = camel;
    keysOnly.replace("\"finance_record\"", "");
    ASSERT_FALSE(keysOnly.contains('_'));

    const auto decode = [](const QByteArray& text) {
        return wire::decodeReply<FinancePaymentHistoryResponseDTO>(json::parseObject(text)).toModel();
    };
    const std::optional<YFinancePaymentHistoryResponse> fromSnake = decode(snake);
    ASSERT_TRUE(fromSnake.has_value());
    // Compares the optionals and so the whole models. The field checks that follow are still
    // needed: a key ignored in both spellings would leave the two models equal but incomplete.
    EXPECT_EQ(fromSnake, decode(camel));
    EXPECT_EQ(fromSnake->projectId, uuid(kProject));
    EXPECT_EQ(fromSnake->year, 2024);
    EXPECT_EQ(fromSnake->entryType, YFinancePaymentHistoryEntryType::expense);
    ASSERT_EQ(fromSnake->monthSummaries.size(), 1);
    EXPECT_EQ(fromSnake->monthSummaries[0].month, "2024-02");
    EXPECT_EQ(fromSnake->referenceTotals[0].missingRateCount, 0);
    ASSERT_EQ(fromSnake->itemSummaries.size(), 1);
    // 2024 is a leap year, so 29 February is a real date; it is expected back as the same text.
    EXPECT_EQ(fromSnake->itemSummaries[0].firstDate, "2024-02-29");
    ASSERT_EQ(fromSnake->rows.size(), 1);
    const YFinancePaymentHistoryEntry& e = fromSnake->rows[0];
    EXPECT_EQ(e.financeRecordId, uuid(kRecord));
    EXPECT_EQ(e.savedItemId, uuid(kRecord));
    // Noon on that day differs from kNow, which shows that created_at was read and the clock
    // fallback was not used.
    EXPECT_EQ(e.createdAt, QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(e.referenceAmounts[0].fxDate, QString("2024-02-29"));
}

} // namespace
} // namespace yorvane
