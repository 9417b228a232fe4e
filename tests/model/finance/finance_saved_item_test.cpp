/*
 * Checks how a saved finance item turns into a catalog suggestion, and how it and its value
 * history entry survive being written to JSON and read back. The tests start from one fixture with
 * its optional fields filled in, then copy it and clear or change fields, so a failure points at
 * the altered part. JSON checks compare whole values after toJson and fromJson, which makes the
 * types' own equality part of what is tested.
 */
#include "core/json.h"
#include "model/finance/finance_saved_item.h"
#include "model/finance/finance_saved_item_value_history_entry.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

YFinanceSavedItem savedItem()
{
    YFinanceSavedItem s;
    // Written with capitals on purpose for the suggestion test: the parsed id has no letter case,
    // and the key built from it must come out in lower case.
    s.id = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    s.workspaceId = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    s.scope = YTaskScope::project;
    s.projectId = QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
    s.catalogItemId = QUuid::fromString(QStringLiteral("00000000-0000-4000-9000-000000000009"));
    s.type = YFinanceRecordType::expense;
    s.label = "Hosting";
    s.iconKey = QString("server.rack");
    s.color = QString("#0EA5E9");
    s.defaultAmountMinor = 2000;
    s.defaultCurrency = QString("EUR");
    s.notesTemplate = QString("Monthly");
    s.createdByUserId = QUuid::fromString(QStringLiteral("9C3D5A2E-7E4F-4B1A-8D6C-0A1B2C3D4E5F"));
    s.status = YFinanceSavedItemStatus::active;
    s.createdAt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    // The 5 ms matter: a text form that stopped at seconds would read back as a different instant
    // and break the round trip.
    s.updatedAt = QDateTime(QDate(2026, 1, 2), QTime(9, 0, 0, 5), Qt::UTC);
    return s;
}

TEST(FinanceSavedItem, CatalogSuggestion)
{
    const YFinanceSavedItem expense = savedItem();
    const YFinanceCatalogItem suggestion = expense.catalogSuggestionItem();
    EXPECT_EQ(suggestion.id, expense.id);
    EXPECT_EQ(suggestion.kind, YFinanceCatalogKind::expenseCategory);
    EXPECT_EQ(suggestion.source, YFinanceCatalogSource::user);
    EXPECT_EQ(suggestion.key, "saved-item:0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(suggestion.label, "Hosting");
    EXPECT_EQ(suggestion.iconKey, expense.iconKey);
    EXPECT_EQ(suggestion.color, expense.color);
    EXPECT_EQ(suggestion.status, YFinanceCatalogStatus::active);
    EXPECT_EQ(suggestion.createdByUserId, QString("9c3d5a2e-7e4f-4b1a-8d6c-0a1b2c3d4e5f"));
    EXPECT_EQ(suggestion.createdAt, expense.createdAt);
    EXPECT_EQ(suggestion.updatedAt, expense.updatedAt);

    // Copying the expense and changing a few fields shows that kind follows type, status follows
    // status, and absent optionals stay absent instead of becoming empty texts.
    YFinanceSavedItem income = expense;
    income.type = YFinanceRecordType::income;
    income.status = YFinanceSavedItemStatus::archived;
    income.createdByUserId.reset();
    income.iconKey.reset();
    const YFinanceCatalogItem archived = income.catalogSuggestionItem();
    EXPECT_EQ(archived.kind, YFinanceCatalogKind::incomeSource);
    EXPECT_EQ(archived.status, YFinanceCatalogStatus::archived);
    EXPECT_EQ(archived.createdByUserId, std::nullopt);
    EXPECT_EQ(archived.iconKey, std::nullopt);
}

TEST(FinanceSavedItem, JsonRoundTripsAndLeavesOutAbsentFields)
{
    const YFinanceSavedItem full = savedItem();
    EXPECT_EQ(YFinanceSavedItem::fromJson(full.toJson()), full);

    YFinanceSavedItem bare = full;
    bare.scope = YTaskScope::personal;
    bare.projectId.reset();
    bare.catalogItemId.reset();
    bare.iconKey.reset();
    bare.color.reset();
    bare.defaultAmountMinor.reset();
    bare.defaultCurrency.reset();
    bare.notesTemplate.reset();
    bare.createdByUserId.reset();
    const QJsonObject written = bare.toJson();
    // QJsonObject returns its keys sorted, so this list must stay alphabetical. An absent optional
    // leaves no key at all, not even a null one.
    EXPECT_EQ(written.keys(), (QStringList{"createdAt", "id", "label", "scope", "status", "type", "updatedAt", "workspaceId"}));
    EXPECT_EQ(YFinanceSavedItem::fromJson(written), bare);
    EXPECT_NE(qHash(bare, 0), qHash(full, 0));

    // Starting from an object that was just read successfully leaves the status text as the sole
    // reason for the throw.
    QJsonObject unknownStatus = written;
    unknownStatus.insert("status", "paused");
    EXPECT_THROW(YFinanceSavedItem::fromJson(unknownStatus), DecodingError);
    EXPECT_EQ(fromWireString<YFinanceSavedItemStatus>(u"Active"), std::nullopt);
}

TEST(FinanceSavedItem, ValueHistoryEntryJson)
{
    YFinanceSavedItemValueHistoryEntry entry;
    entry.recordId = QUuid::fromString(QStringLiteral("9c3d5a2e-7e4f-4b1a-8d6c-0a1b2c3d4e5f"));
    entry.savedItemId = savedItem().id;
    entry.scope = YTaskScope::personal;
    entry.type = YFinanceRecordType::income;
    entry.title = "Fee";
    entry.amountMinor = -5;
    entry.currency = "EUR";
    // February has no 30th day, yet the entry must come back equal: the day is carried as text and
    // not checked against the calendar. The negative amount passes in the same way.
    entry.occurredOn = "2026-02-30";
    entry.createdAt = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    const QJsonObject written = entry.toJson();
    EXPECT_FALSE(written.contains("projectId"));
    EXPECT_FALSE(written.contains("notes"));
    EXPECT_EQ(YFinanceSavedItemValueHistoryEntry::fromJson(written), entry);

    // The same entry again with two optionals present, so both the absent and the filled form are
    // covered.
    entry.notes = QString("n");
    entry.projectId = savedItem().projectId;
    EXPECT_EQ(YFinanceSavedItemValueHistoryEntry::fromJson(entry.toJson()), entry);
}

} // namespace
} // namespace yorvane
