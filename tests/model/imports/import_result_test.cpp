/*
 * Checks an import result in two ways: the one-line label computed from its counts, and the JSON
 * form that must decode to an equal value. fullResult builds on resultWith to give the JSON tests
 * a value with rows, errors and warnings. The round trip shows that its unedited JSON decodes, and
 * the strictness test relies on that: it encodes a new copy for each case, breaks one thing and
 * expects DecodingError, so the throw comes from the edit.
 */
#include "core/json.h"
#include "model/imports/y_import_apply_result.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

YImportApplyResult resultWith(qint64 imported, qint64 errors, qint64 warnings)
{
    YImportApplyResult result;
    result.summary.importedRows = imported;
    result.summary.errorRows = errors;
    result.summary.warningRows = warnings;
    return result;
}

TEST(ImportResult, SummaryLabel)
{
    struct Case {
        qint64 imported, errors, warnings;
        const char* label;
    };
    // The imported count picks the form. At zero or below, the label leaves warnings out and
    // mentions errors only when there are some: {0, 3, 2} reports 3 rows to fix and drops the 2
    // warnings. Above zero both counts are printed, zeros included. The large case guards the
    // 64-bit path: 4294967297 cut to 32 bits would be 1 and read as "1 warning".
    const Case cases[] = {
        {0, 0, 5, "No rows imported."},
        {0, 1, 0, "No rows imported. 1 row need fixes."},
        {0, 3, 2, "No rows imported. 3 rows need fixes."},
        {1, 0, 0, "Imported 1 row. 0 errors, 0 warnings."},
        {5, 1, 2, "Imported 5 rows. 1 error, 2 warnings."},
        {2, 2, 1, "Imported 2 rows. 2 errors, 1 warning."},
        {5'000'000'000, 1, 4'294'967'297, "Imported 5000000000 rows. 1 error, 4294967297 warnings."},
        // Counts below zero read as none.
        {-1, -4, 0, "No rows imported."},
        {-2, 2, 0, "No rows imported. 2 rows need fixes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(resultWith(c.imported, c.errors, c.warnings).summaryLabel(), QString(c.label));
    }
}

TEST(ImportResult, LabelIgnoresTheOtherFields)
{
    YImportApplyResult result = resultWith(3, 0, 0);
    // Taken before the edits, so the last comparison sees any influence they have.
    const QString label = result.summaryLabel();
    result.applied = true;
    result.summary.totalRows = 99;
    result.summary.validRows = 7;
    result.summary.skippedRows = 4;
    result.rows.append(YImportRowReport{});
    EXPECT_EQ(result.summaryLabel(), label);
}

YImportApplyResult fullResult()
{
    YImportApplyResult result = resultWith(1, 1, 1);
    result.applied = true;
    result.summary.target = "domain";
    result.summary.scope = "project";
    // Counts and row numbers past the 32-bit range survive the round trip.
    result.summary.totalRows = 5'000'000'000;
    YImportRowReport imported;
    imported.row = 2;
    imported.status = YImportRowStatus::imported;
    // A new id is drawn on each call, so two calls give unequal results; a test that compares must
    // hold on to one.
    imported.entityId = QUuid::createUuid();
    imported.warnings.append({QString("renewsAt"), "past_date", "The renewal date is in the past."});
    YImportRowReport failed;
    failed.row = 4'294'967'296;
    failed.status = YImportRowStatus::error;
    // An error about the whole row has no field. This entry carries only a code and a message and
    // must stay first: the JSON test reads index 0 to see that absent details are left out.
    failed.errors.append({std::nullopt, "duplicate_id", "This row repeats row 2."});
    failed.errors.append({QString("name"), "too_long", "name must be 300 characters or fewer."});
    // last() is the entry just appended, so its details must be set before the next append.
    failed.errors.last().limit = 300;
    YImportRowReport unread;
    unread.row = 1;
    unread.status = YImportRowStatus::error;
    unread.errors.append({std::nullopt, "csv_parse_error", "Unclosed quoted CSV field."});
    unread.errors.last().line = 7;
    unread.errors.last().reason = "unclosed_quote";
    // What an amount, a list of values, a due day and a default bring for their wording.
    failed.errors.append(
        {QString("amount"), "invalid_amount", "amount \"1.234\" must have at most 2 decimals for USD."});
    failed.errors.last().value = "1.234";
    failed.errors.last().currency = "USD";
    // What limit measures depends on the error: 300 characters above, 2 decimals here, and the
    // upper end of 1 to 120 for the interval count.
    failed.errors.last().limit = 2;
    failed.errors.append({QString("amount"), "invalid_amount", "amount \"-5\" is negative; amounts are written "
                                                               "without a sign. Use the type income."});
    failed.errors.last().value = "-5";
    failed.errors.last().hint = "Use the type income.";
    failed.errors.append({QString("status"), "invalid_enum", "status must be todo or done."});
    failed.errors.last().allowed = {"todo", "done"};
    failed.errors.append({QString("dueAt"), "invalid_date", "dueDate must be YYYY-MM-DD."});
    failed.errors.last().column = "dueDate";
    failed.errors.append({QString("billingIntervalCount"), "invalid_integer", "billingIntervalCount must be between "
                                                                              "1 and 120."});
    failed.errors.last().value = "0";
    failed.errors.last().minimum = 1;
    failed.errors.last().limit = 120;
    failed.errors.append({QString("amount"), "required", "amount or amountMinor is required."});
    failed.errors.last().alternatives = {"amount", "amountMinor"};
    imported.warnings.append({QString("type"), "defaulted", "type was missing and defaulted to expense."});
    imported.warnings.last().value = "expense";
    // The rows are copied here, so edits to them must come earlier. Their order matters too: index
    // 1 must be the failed row that the JSON test looks at.
    result.rows = {imported, failed, unread};
    result.assumptions = {"Amounts are read in the project currency."};
    return result;
}

TEST(ImportResult, JsonRoundTripLeavesOutAbsentFields)
{
    const YImportApplyResult result = fullResult();
    const QJsonObject json = result.toJson();
    EXPECT_FALSE(json.contains("summaryLabel"));
    const QJsonObject failedRow = json.value("rows").toArray().at(1).toObject();
    EXPECT_FALSE(failedRow.contains("entityId"));
    EXPECT_FALSE(failedRow.value("errors").toArray().at(0).toObject().contains("field"));
    EXPECT_FALSE(failedRow.value("errors").toArray().at(0).toObject().contains("limit"));
    EXPECT_FALSE(failedRow.value("errors").toArray().at(0).toObject().contains("line"));
    for (const char* key : {"value", "allowed", "currency", "column", "hint", "minimum", "alternatives", "reason"})
        EXPECT_FALSE(failedRow.value("errors").toArray().at(0).toObject().contains(key)) << key;
    EXPECT_EQ(YImportApplyResult::fromJson(json), result);
}

TEST(ImportResult, DecodingIsStrict)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Qt's JSON containers are values, and toArray and toObject return copies. An edited row must
    // go back into the array and the array into the object, or the case would decode unbroken
    // JSON.
    auto row = [](QJsonObject& o, const std::function<void(QJsonObject&)>& edit) {
        QJsonArray rows = o.value("rows").toArray();
        QJsonObject first = rows.at(0).toObject();
        edit(first);
        rows.replace(0, first);
        o.insert("rows", rows);
    };
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no assumptions", [](QJsonObject& o) { o.remove("assumptions"); }},
        {"applied null", [](QJsonObject& o) { o.insert("applied", QJsonValue::Null); }},
        {"summary count as text",
         [](QJsonObject& o) {
             QJsonObject s = o.value("summary").toObject();
             s.insert("errorRows", "1");
             o.insert("summary", s);
         }},
        {"unknown status", [&](QJsonObject& o) { row(o, [](QJsonObject& r) { r.insert("status", "warning"); }); }},
        {"status in another case", [&](QJsonObject& o) { row(o, [](QJsonObject& r) { r.insert("status", "Imported"); }); }},
        {"entity id not a UUID", [&](QJsonObject& o) { row(o, [](QJsonObject& r) { r.insert("entityId", "abc"); }); }},
        {"no warnings", [&](QJsonObject& o) { row(o, [](QJsonObject& r) { r.remove("warnings"); }); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject o = fullResult().toJson();
        edit(o);
        EXPECT_THROW(YImportApplyResult::fromJson(o), DecodingError);
    }
}

} // namespace
} // namespace yorvane
