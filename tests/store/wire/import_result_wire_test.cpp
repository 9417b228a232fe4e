/*
 * Takes CSV import replies from JSON to model and import requests from model to JSON. Decoding
 * checks that required fields are present and of the right type and throws DecodingError
 * otherwise, while mapping tolerates unknown statuses and unusable entity ids. The tests share one
 * complete reply, which is first decoded as it stands and then damaged in one place at a time.
 */
#include "core/json.h"
#include "store/wire/import_result_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

// Row 2 carries the only warning and an upper-case entity id, row 3 the only error, and row 4 an
// unknown key. The edits further down rely on the first row having a warning, so keep one there
// when changing this text.
const char* const kReply = R"({"applied":true,
    "summary":{"target":"task","scope":"personal","total_rows":3,"valid_rows":0,"imported_rows":2,"skipped_rows":0,
               "error_rows":1,"warning_rows":1},
    "rows":[
      {"row":2,"status":"imported","errors":[],"warnings":[{"field":"due","code":"past_date","message":"Due date is past."}],
       "entity_id":"0F8FAD5B-D9CB-469F-A165-70867728950E"},
      {"row":3,"status":"error","errors":[{"field":null,"code":"missing_title","message":"Add a title."}],"warnings":[]},
      {"row":4,"status":"imported","errors":[],"warnings":[],"unknown":1}],
    "assumptions":["Dates are read as yyyy-MM-dd."],
    "extra":"ignored"})";

TEST(ImportResultWire, DecodesAndMapsAReply)
{
    const YImportApplyResult result = wire::decodeReply<ImportApplyResponseDTO>(kReply).toModel();
    EXPECT_TRUE(result.applied);
    // The counts follow the order total, valid, imported, skipped, error, warning, so 3, 0, 2, 0,
    // 1, 1 matches the summary in kReply.
    EXPECT_EQ(result.summary, (YImportReportSummary{"task", "personal", 3, 0, 2, 0, 1, 1}));
    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.rows.at(0).row, 2);
    EXPECT_EQ(result.rows.at(0).status, YImportRowStatus::imported);
    EXPECT_EQ(result.rows.at(0).entityId, QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e")));
    EXPECT_EQ(result.rows.at(0).warnings, (QList<YImportRowIssue>{{QString("due"), "past_date", "Due date is past."}}));
    // A null field in the JSON becomes an absent one in the model, not an empty text.
    EXPECT_EQ(result.rows.at(1).errors, (QList<YImportRowIssue>{{std::nullopt, "missing_title", "Add a title."}}));
    EXPECT_EQ(result.rows.at(2).entityId, std::nullopt);
    EXPECT_EQ(result.assumptions, QStringList{"Dates are read as yyyy-MM-dd."});
    // The label leaves out the zero counts for valid and skipped rows and uses the singular for 1
    // error and 1 warning.
    EXPECT_EQ(result.summaryLabel(), "Imported 2 rows. 1 error, 1 warning.");
}

TEST(ImportResultWire, CountsAndRowNumbersBeyondThirtyTwoBits)
{
    // Cut to 32 bits, 4294967296 would become 0 and 4294967297 would become 1, so a narrower
    // integer anywhere on the way from JSON to model shows up as a wrong count.
    const QJsonObject summary = json::parseObject(R"({"target":"task","scope":"personal","totalRows":5000000000,
        "validRows":4294967296,"importedRows":4294967297,"skippedRows":0,"errorRows":0,"warningRows":1})");
    EXPECT_EQ(ImportReportSummaryDTO::fromJson(summary).toModel(),
              (YImportReportSummary{"task", "personal", 5'000'000'000, 4'294'967'296, 4'294'967'297, 0, 0, 1}));
    const QJsonObject row = json::parseObject(R"({"row":8589934592,"status":"valid","errors":[],"warnings":[]})");
    EXPECT_EQ(ImportRowReportDTO::fromJson(row).toModel().row, 8'589'934'592);
}

TEST(ImportResultWire, EveryRequiredFieldIsRequired)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Reading a nested value from a QJsonObject yields a copy, so an edit has no effect until the
    // changed copy is inserted back. The helpers below repeat this at each level they open.
    auto inSummary = [](Edit edit) {
        return [edit](QJsonObject& o) {
            QJsonObject s = o.value("summary").toObject();
            edit(s);
            o.insert("summary", s);
        };
    };
    // Applies the edit to the first row only; the other two stay well formed, so a failure shows
    // that one bad row is enough to reject the reply.
    auto inRow = [](Edit edit) {
        return [edit](QJsonObject& o) {
            QJsonArray rows = o.value("rows").toArray();
            QJsonObject row = rows.at(0).toObject();
            edit(row);
            rows.replace(0, row);
            o.insert("rows", rows);
        };
    };
    // Builds on inRow to reach the first warning of the first row. It goes through warnings
    // because the errors list of that row is empty.
    auto inIssue = [inRow](Edit edit) {
        return inRow([edit](QJsonObject& row) {
            QJsonArray issues = row.value("warnings").toArray();
            QJsonObject issue = issues.at(0).toObject();
            edit(issue);
            issues.replace(0, issue);
            row.insert("warnings", issues);
        });
    };
    // Each edit breaks one thing: a key is removed, set to null or given another type. A count of
    // 1.5 is refused rather than rounded, and entity_id may be absent, as in kReply, but not a
    // number.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no assumptions", [](QJsonObject& o) { o.remove("assumptions"); }},
        {"assumption not text", [](QJsonObject& o) { o.insert("assumptions", QJsonArray{1}); }},
        {"applied as text", [](QJsonObject& o) { o.insert("applied", "true"); }},
        {"no summary", [](QJsonObject& o) { o.remove("summary"); }},
        {"rows null", [](QJsonObject& o) { o.insert("rows", QJsonValue::Null); }},
        {"summary without totalRows", inSummary([](QJsonObject& s) { s.remove("total_rows"); })},
        {"summary scope null", inSummary([](QJsonObject& s) { s.insert("scope", QJsonValue::Null); })},
        {"summary count fractional", inSummary([](QJsonObject& s) { s.insert("error_rows", 1.5); })},
        {"row without status", inRow([](QJsonObject& r) { r.remove("status"); })},
        {"row status as number", inRow([](QJsonObject& r) { r.insert("status", 1); })},
        {"row without errors", inRow([](QJsonObject& r) { r.remove("errors"); })},
        {"row number as text", inRow([](QJsonObject& r) { r.insert("row", "2"); })},
        {"entity id as number", inRow([](QJsonObject& r) { r.insert("entity_id", 5); })},
        {"issue without code", inIssue([](QJsonObject& i) { i.remove("code"); })},
        {"issue field as number", inIssue([](QJsonObject& i) { i.insert("field", 3); })},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Parsing the reply anew keeps the damage of one case from reaching the next.
        QJsonObject o = json::parseObject(kReply);
        edit(o);
        EXPECT_THROW(wire::decodeReply<ImportApplyResponseDTO>(o), DecodingError);
    }
}

TEST(ImportResultWire, RowStatusAndEntityIdNeverFail)
{
    struct Case {
        const char* status;
        YImportRowStatus mapped;
    };
    // Matching is exact and case-sensitive. Anything outside the four known statuses, such as
    // "Imported" or an empty text, maps to error, so an unknown status is not taken for a success.
    const Case cases[] = {
        {"valid", YImportRowStatus::valid},     {"imported", YImportRowStatus::imported},
        {"skipped", YImportRowStatus::skipped}, {"error", YImportRowStatus::error},
        {"warning", YImportRowStatus::error},   {"Imported", YImportRowStatus::error},
        {"", YImportRowStatus::error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The DTO is filled directly, which skips decoding and tests the mapping alone. The entity
        // id "abc" is no UUID and has to come out absent while the row itself is kept.
        ImportRowReportDTO dto{1, c.status, {}, {}, QString("abc")};
        const YImportRowReport report = dto.toModel();
        EXPECT_EQ(report.status, c.mapped);
        EXPECT_EQ(report.entityId, std::nullopt);
    }
}

TEST(ImportResultWire, RequestBody)
{
    const QUuid project = QUuid::fromString(QString("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"));
    struct Case {
        const char* name;
        ImportCSVBody body;
        const char* json;
    };
    // The scope follows from the project id: without one it is "personal" and no projectId key is
    // written, with one it is "project". An empty csv text is still sent, and the id goes out in
    // lower case although it was given in upper case.
    const Case cases[] = {
        {"personal tasks, empty text", ImportCSVBody::make("task", std::nullopt, ""),
         R"({"target":"task","scope":"personal","csv":""})"},
        {"project subscriptions", ImportCSVBody::make("subscription", project, "name,amount\nHost,5\n"),
         R"({"target":"subscription","scope":"project","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "csv":"name,amount\nHost,5\n"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing parsed objects makes key order and whitespace irrelevant, but an extra or
        // missing key still fails.
        EXPECT_EQ(c.body.toJson(), json::parseObject(c.json));
    }
}

} // namespace
} // namespace yorvane
