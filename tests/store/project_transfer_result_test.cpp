/*
 * Decodes project transfer reports and soft-delete receipts from JSON replies, and takes a
 * project-company link to JSON and back. Each failure table starts from a reply that decodes,
 * applies one edit to a fresh copy and expects a DecodingError, so a case that stops throwing
 * points at a single field. The edits are plain functions on a QJsonObject, and inObject lifts one
 * of them onto a nested object. The remaining tests pin down equality and hashing: list order and
 * absent values count, while map insertion order and the UTC offset of a date do not.
 */
#include "core/json.h"
#include "store/project_transfer_result.h"
#include "store/wire/reply_decoding.h"
#include "store/y_project_company_link.h"
#include "support/printers.h"

#include "project_transfer_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

using Edit = std::function<void(QJsonObject&)>;

// The counters run from 1 to 13 with no repeats, so two fields read in the wrong order show up in
// the comparison. Each call parses the text anew, which lets a caller edit its copy freely.
QJsonObject reportObject()
{
    return json::parseObject(R"({"created":{"projects":1,"categories":2,"tasks":3,
        "checklist_items":4,"task_completions":5,"notes":6,"finance_records":7,"subscriptions":8,
        "subscription_prices":9,"subscription_payment_occurrences":10,"companies":11,"project_companies":12,
        "vault_records":13},
        "reused":{"categories":1,"companies":0},
        "remapped":{"categories":[{"from_id":"a","to_id":"b","label":"Build","reason":"label_exists"}]},
        "conflicts":[{"entity":"task","id":"t","message":"Duplicate id"}],
        "warnings":["Icon skipped.","Notes trimmed."]})");
}

// Turns an edit of a nested object into an edit of the whole reply. The key is captured as a bare
// pointer, so it has to outlive the returned function; the string literals passed here do.
Edit inObject(const char* key, Edit edit)
{
    return [key, edit](QJsonObject& r) {
        // toObject() gives a copy, so the edit has no effect on the reply until the insert below
        // puts the changed object back under the same key.
        QJsonObject inner = r[key].toObject();
        edit(inner);
        r.insert(key, inner);
    };
}

TEST(ProjectTransferReport, Reads)
{
    const ProjectTransferReport report = wire::decodeReply<ProjectTransferReport>(reportObject());
    // Aggregate initialisation follows the declaration order of the fields, so moving a counter
    // within Created breaks this line even when decoding is right.
    EXPECT_EQ(report.created, (ProjectTransferReport::Created{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(report.reused, (ProjectTransferReport::Reused{1, 0}));
    EXPECT_EQ(
        report.remapped.categories, (QList<ProjectTransferReport::CategoryRemap>{{"a", "b", "Build", "label_exists"}}));
    EXPECT_EQ(report.conflicts, (QList<ProjectTransferReport::Conflict>{{"task", "t", "Duplicate id"}}));
    EXPECT_EQ(report.warnings, (QStringList{"Icon skipped.", "Notes trimmed."}));

    QJsonObject lean = reportObject();
    // A null company count is legal and reads as absent, which is not the same as the 0 in the
    // full reply. An empty warnings list is legal too, whereas a missing or null one fails in the
    // table of the next test.
    lean.insert("reused", QJsonObject{{"categories", 0}, {"companies", QJsonValue::Null}});
    lean.insert("warnings", QJsonArray{});
    const ProjectTransferReport leanReport = wire::decodeReply<ProjectTransferReport>(lean);
    EXPECT_FALSE(leanReport.reused.companies.has_value());
    EXPECT_TRUE(leanReport.warnings.isEmpty());
}

TEST(ProjectTransferReport, Failures)
{
    // The name is the trace printed on failure. Every edit leaves the rest of the reply valid, so
    // the throw can only come from the field it touches.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"reused without categories", inObject("reused", [](QJsonObject& o) { o.remove("categories"); })},
        {"no warnings", [](QJsonObject& r) { r.remove("warnings"); }},
        {"warnings null", [](QJsonObject& r) { r.insert("warnings", QJsonValue::Null); }},
        {"created missing one counter", inObject("created", [](QJsonObject& o) { o.remove("vault_records"); })},
        {"counter as text", inObject("created", [](QJsonObject& o) { o.insert("tasks", "3"); })},
        {"remap without reason",
            [](QJsonObject& r) {
                // Replaces the whole remapped object with one entry that has both ids and a label.
                // The reason is the part left out, and it is required.
                r.insert("remapped",
                    QJsonObject{
                        {"categories", QJsonArray{QJsonObject{{"fromId", "a"}, {"toId", "b"}, {"label", "L"}}}}});
            }},
        {"conflict id a number",
            [](QJsonObject& r) {
                // The id has to be JSON text: the number 1 is refused here and not turned into
                // "1".
                r.insert("conflicts", QJsonArray{QJsonObject{{"entity", "task"}, {"id", 1}, {"message", "m"}}});
            }},
        {"no remapped", [](QJsonObject& r) { r.remove("remapped"); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject report = reportObject();
        edit(report);
        EXPECT_THROW(wire::decodeReply<ProjectTransferReport>(report), DecodingError);
    }
}

TEST(ProjectTransferReport, Equality)
{
    const ProjectTransferReport base = wire::decodeReply<ProjectTransferReport>(reportObject());
    ProjectTransferReport reordered = base;
    // Swapping two warnings keeps the same set of texts, so the inequality shows that their order
    // is part of the value.
    std::swap(reordered.warnings[0], reordered.warnings[1]);
    EXPECT_NE(reordered, base);
    ProjectTransferReport withoutCompanies = base;
    // The base holds a count of 0 for companies. Clearing it gives an absent count, and the two
    // must stay distinct.
    withoutCompanies.reused.companies.reset();
    EXPECT_NE(withoutCompanies, base);

    // Maps are equal by their pairs, whatever the order of insertion.
    ProjectTransferResult a;
    a.categoryIdMap.insert("x", "1");
    a.categoryIdMap.insert("y", "2");
    ProjectTransferResult b;
    b.categoryIdMap.insert("y", "2");
    b.categoryIdMap.insert("x", "1");
    EXPECT_EQ(a, b);
}

TEST(CloudProjectSoftDeleteReceipt, Reads)
{
    // The two dates use different forms on purpose: deleted_at is epoch seconds (1767323045 is
    // 2026-01-02 03:04:05 UTC), and purge_after is text without a zone, which is read as UTC.
    const QJsonObject receipt = json::parseObject(R"({
        "cloud_project_id":"6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40","local_project_id":"11111111-2222-4333-8444-555555555555",
        "deleted":true,"deleted_at":1767323045,"purge_after":"2026-02-01 10:00:00","soft_delete_days":30})");
    const CloudProjectSoftDeleteReceipt r = wire::decodeReply<CloudProjectSoftDeleteReceipt>(receipt);
    EXPECT_EQ(r.cloudProjectId, test::fixture::project);
    EXPECT_EQ(r.localProjectId, test::fixture::otherProject);
    EXPECT_TRUE(r.deleted);
    EXPECT_EQ(r.deletedAt, QDateTime::fromSecsSinceEpoch(1767323045, Qt::UTC));
    EXPECT_EQ(r.purgeAfter, test::utc(2026, 2, 1, 10, 0));
    EXPECT_EQ(r.softDeleteDays, 30);

    // Several edits insert a camel-case key beside the snake-case one that is already in the
    // receipt. For "purge after null" the object then holds a valid purge_after and a null
    // purgeAfter, and decoding must still fail, so the good spelling may not hide the bad one.
    const std::vector<std::pair<const char*, Edit>> failing{
        {"local id not a UUID", [](QJsonObject& o) { o.insert("localProjectId", "local-1"); }},
        {"deleted at unreadable", [](QJsonObject& o) { o.insert("deletedAt", "yesterday"); }},
        {"purge after missing", [](QJsonObject& o) { o.remove("purge_after"); }},
        {"purge after null", [](QJsonObject& o) { o.insert("purgeAfter", QJsonValue::Null); }},
        {"days as text", [](QJsonObject& o) { o.insert("softDeleteDays", "30"); }},
        {"deleted as text", [](QJsonObject& o) { o.insert("deleted", "true"); }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        QJsonObject o = receipt;
        edit(o);
        EXPECT_THROW(wire::decodeReply<CloudProjectSoftDeleteReceipt>(o), DecodingError);
    }
}

// The link is written with upper-case ids and with dates in UTC that always show three digits of
// milliseconds, as in "17:00:00.000Z".
TEST(YProjectCompanyLink, JsonFormEqualityAndHash)
{
    namespace fx = test::fixture;
    const YProjectCompanyLink link{fx::companyLink, fx::project, fx::company, fx::created, fx::updated};
    const QJsonObject json = link.toJson();
    EXPECT_EQ(json,
        (QJsonObject{{"id", "11C00000-0000-4000-8000-000000000001"},
            {"projectId", "6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"},
            {"companyId", "C0C00000-0000-4000-8000-000000000001"}, {"createdAt", "2025-01-06T08:15:30.125Z"},
            {"updatedAt", "2025-02-01T17:00:00.000Z"}}));
    QJsonObject lower = json;
    // Reading ignores the case of an id although writing uses upper case, so a link survives a
    // round trip through a sender that lowers its ids.
    lower.insert("id", "11c00000-0000-4000-8000-000000000001");
    EXPECT_EQ(YProjectCompanyLink::fromJson(lower), link);
    // All five keys are required. Each round removes one from a fresh copy, so the other four are
    // present when the decoder throws.
    for (const char* key : {"id", "projectId", "companyId", "createdAt", "updatedAt"}) {
        SCOPED_TRACE(key);
        QJsonObject missing = json;
        missing.remove(key);
        EXPECT_THROW(YProjectCompanyLink::fromJson(missing), DecodingError);
    }

    YProjectCompanyLink later = link;
    later.updatedAt = later.updatedAt.addSecs(1);
    EXPECT_NE(later, link);
    EXPECT_NE(qHash(later), qHash(link));
    YProjectCompanyLink elsewhere = link;
    // The same instant at another offset: 08:15:30.125Z becomes 07:15:30.125-01:00. QDateTime
    // compares instants, so the links stay equal, and the hash must then agree or a hashed
    // container would miss the entry. The ASSERT comes first because the hash check means nothing
    // for unequal links.
    elsewhere.createdAt = link.createdAt.toOffsetFromUtc(-3600);
    ASSERT_EQ(elsewhere, link);
    EXPECT_EQ(qHash(elsewhere), qHash(link));
}

} // namespace
} // namespace yorvane
