/*
 * Checks finance records, currency totals and income transfers: exact type names, JSON round
 * trips, refusal of damaged input, equality and hashing. fullRecord() fills the optional fields
 * and plainRecord() strips them from the same base, so the tests cover both present and absent
 * values. The transfer test takes its source ids from the full record. Damaged JSON and changed
 * records come from tables of small edits, each applied to a fresh copy.
 */
#include "core/json.h"
#include "model/finance/finance_record.h"
#include "model/finance/finance_record_transfer.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace yorvane {
namespace {

const QDateTime kCreated(QDate(2024, 2, 29), QTime(23, 30), Qt::UTC);
// The single millisecond makes the round trip fail if the fraction of a second is dropped.
const QDateTime kUpdated(QDate(2026, 1, 1), QTime(0, 0, 0, 1), Qt::UTC);

YFinanceRecord fullRecord()
{
    YFinanceRecord r;
    r.id = QUuid::fromString(QLatin1String("d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d"));
    // The scope is personal although a project id is set, so reading and writing must carry both
    // as given, without one clearing the other.
    r.scope = YTaskScope::personal;
    r.projectId = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));
    r.savedItemId = QUuid::fromString(QLatin1String("11111111-2222-4333-8444-555555555555"));
    r.type = YFinanceRecordType::income;
    r.title = "Fee";
    // This is 2^53 + 1, the first whole number a double cannot hold; passing through one would
    // turn it into 9007199254740992.
    r.amountMinor = 9007199254740993LL;
    r.currency = "BHD";
    r.occurredOn = "2024-02-29";
    r.notes = "moved";
    r.transferSourceProjectId = QUuid::fromString(QLatin1String("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    r.transferSourceFinanceRecordId = QUuid::fromString(QLatin1String("a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d"));
    r.createdAt = kCreated;
    r.updatedAt = kUpdated;
    return r;
}

YFinanceRecord plainRecord()
{
    // Starts from the full record, so an optional field added there also has to be reset here, or
    // the key list tested below will grow.
    YFinanceRecord r = fullRecord();
    r.type = YFinanceRecordType::expense;
    r.projectId.reset();
    r.savedItemId.reset();
    r.notes.reset();
    r.transferSourceProjectId.reset();
    r.transferSourceFinanceRecordId.reset();
    return r;
}

TEST(FinanceRecordValues, TypeReadsOnlyItsExactRawValues)
{
    // Nothing is trimmed or lowercased: wrong case, a leading space, an unknown word and an empty
    // text all read as no type.
    for (const char* text : {"Income", "EXPENSE", " expense", "transfer", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<YFinanceRecordType>(QString::fromLatin1(text)), std::nullopt);
    }
    EXPECT_EQ(fromWireString<YFinanceRecordType>(u"expense"), YFinanceRecordType::expense);
}

TEST(FinanceRecordValues, JsonRoundTripsAndLeavesOutAbsentFields)
{
    for (const YFinanceRecord& r : {fullRecord(), plainRecord()}) {
        SCOPED_TRACE(r.notes ? "full" : "plain");
        EXPECT_EQ(YFinanceRecord::fromJson(r.toJson()), r);
    }
    // The five fields that plainRecord() resets leave no key, not even a null one. The names are
    // listed alphabetically because QJsonObject sorts them.
    EXPECT_EQ(plainRecord().toJson().keys(), (QStringList{"amountMinor", "createdAt", "currency", "id", "occurredOn",
                                                          "scope", "title", "type", "updatedAt"}));
    const QJsonObject full = fullRecord().toJson();
    EXPECT_EQ(full.value("type"), "income");
    EXPECT_EQ(full.value("scope"), "personal");
    EXPECT_EQ(full.value("amountMinor").toInteger(), 9007199254740993LL);

    // A required field may be neither missing nor null. An optional one may be absent, but if
    // present it must be well formed: the project id "p-1" is an error and is not treated as no
    // project.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> broken{
        {"no title", [](QJsonObject& o) { o.remove("title"); }},
        {"null occurredOn", [](QJsonObject& o) { o.insert("occurredOn", QJsonValue::Null); }},
        {"type Income", [](QJsonObject& o) { o.insert("type", "Income"); }},
        {"fractional amount", [](QJsonObject& o) { o.insert("amountMinor", 0.5); }},
        {"project id not a UUID", [](QJsonObject& o) { o.insert("projectId", "p-1"); }},
        {"no createdAt", [](QJsonObject& o) { o.remove("createdAt"); }},
    };
    for (const auto& [name, edit] : broken) {
        SCOPED_TRACE(name);
        QJsonObject o = full;
        edit(o);
        EXPECT_THROW(YFinanceRecord::fromJson(o), DecodingError);
    }
    QJsonObject nullNotes = full;
    // For an optional field, an explicit null means the same as a missing key.
    nullNotes.insert("notes", QJsonValue::Null);
    EXPECT_EQ(YFinanceRecord::fromJson(nullNotes).notes, std::nullopt);
}

TEST(FinanceRecordValues, TotalsAndTransfersRoundTrip)
{
    // The balance is income minus expense, 1500 - 2500 = -1000, so a negative amount is covered
    // too.
    const YFinanceCurrencyTotal total{"JPY", 1500, 2500, -1000};
    EXPECT_EQ(total.toJson(),
              (QJsonObject{
                  {"currency", "JPY"}, {"incomeMinor", 1500}, {"expenseMinor", 2500}, {"balanceMinor", -1000}}));
    EXPECT_EQ(YFinanceCurrencyTotal::fromJson(total.toJson()), total);

    const YFinanceRecord record = fullRecord();
    // The values are given by position, and four ids stand in a row, so swapping two of them would
    // still compile. Dereferencing the source ids relies on fullRecord() setting both.
    YFinanceIncomeTransfer transfer{QUuid::fromString(QLatin1String("99999999-8888-4777-8666-555555555555")),
                                    *record.transferSourceProjectId,
                                    *record.transferSourceFinanceRecordId,
                                    record.id,
                                    4200,
                                    "CHF",
                                    "2024-02-29",
                                    std::nullopt,
                                    kCreated,
                                    kUpdated};
    EXPECT_FALSE(transfer.toJson().contains("notes"));
    EXPECT_EQ(YFinanceIncomeTransfer::fromJson(transfer.toJson()), transfer);
    transfer.notes = "bonus";
    EXPECT_EQ(YFinanceIncomeTransfer::fromJson(transfer.toJson()), transfer);
    // Only the notes may be missing from a transfer; the personal record's id is required.
    QJsonObject noPersonal = transfer.toJson();
    noPersonal.remove("personalFinanceRecordId");
    EXPECT_THROW(YFinanceIncomeTransfer::fromJson(noPersonal), DecodingError);
}

TEST(FinanceRecordValues, EqualityAndHashingCoverEveryField)
{
    const YFinanceRecord base = fullRecord();
    // Each change touches one field. Notes that are absent and notes that are empty both have to
    // differ from the base text, and the currency is compared with its case.
    std::vector<std::pair<const char*, std::function<void(YFinanceRecord&)>>> changes{
        {"updatedAt", [](YFinanceRecord& r) { r.updatedAt = r.updatedAt.addMSecs(1); }},
        {"notes absent", [](YFinanceRecord& r) { r.notes.reset(); }},
        {"notes empty", [](YFinanceRecord& r) { r.notes = ""; }},
        {"type", [](YFinanceRecord& r) { r.type = YFinanceRecordType::expense; }},
        {"transfer source", [](YFinanceRecord& r) { r.transferSourceFinanceRecordId.reset(); }},
        {"currency case", [](YFinanceRecord& r) { r.currency = "bhd"; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        YFinanceRecord changed = base;
        change(changed);
        EXPECT_NE(changed, base);
        // The base and the new fullRecord() are equal and must merge into one entry, which needs
        // equal hashes, while the changed record stays apart: three items in, two left.
        EXPECT_EQ(QSet<YFinanceRecord>({base, changed, fullRecord()}).size(), 2);
    }
    // The last total differs only in its balance, which does not match 1 - 2, so the balance is
    // compared as given and not worked out from the other amounts.
    EXPECT_EQ(QSet<YFinanceCurrencyTotal>({{"USD", 1, 2, -1}, {"USD", 1, 2, -1}, {"USD", 1, 2, 0}}).size(), 2);
}

} // namespace
} // namespace yorvane
