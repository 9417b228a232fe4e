/*
 * Checks how the backend's export of a cloud project becomes a snapshot for this computer. A good
 * reply is built from the shared fixture, an Edit changes one thing in it, and the outcome is
 * compared with a snapshot derived from the same fixture. Faults show at two stages: JSON of the
 * wrong shape throws while decoding, and a well-shaped value that cannot be used makes
 * toSnapshot() return nothing. Some flaws in optional fields are tolerated and cost no more than
 * the field. The reminder day and the body that completes a transfer are tested on their own at
 * the end.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/cloud_project_to_local_export_response_dto.h"
#include "store/local_project_to_cloud_import_body.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include "project_transfer_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace yorvane {
namespace {

using Dto = CloudProjectToLocalExportResponseDTO;
using Edit = std::function<void(QJsonObject&)>;
namespace fx = test::fixture;

// The backend's export of the fixture project: the same records as the import body, with the backend's
// own additions (note authors, note categories) and its warnings.
QJsonObject exportReply()
{
    // Starting from the import body means that a record added to the fixture appears here too,
    // under the same keys.
    QJsonObject snapshot = LocalProjectToCloudImportBody(test::projectSnapshot()).toJson();
    // Qt's JSON arrays and objects are values, so notes and projectNote are copies. Each has to be
    // put back, the note into the array and the array into the snapshot, or the additions are
    // lost.
    QJsonArray notes = snapshot["notes"].toArray();
    QJsonObject projectNote = notes[0].toObject();
    projectNote.insert("createdByUserId", "u-1");
    // The blanks around the id and the e-mail are there to be trimmed: the expected author has
    // neither. The editor below has just an id, and the expected snapshot adds nothing for it,
    // while a later case with an e-mail does get an editor.
    projectNote.insert("author", QJsonObject{{"id", " u-1 "}, {"email", " ana@example.org "}, {"displayName", "Ana"}});
    projectNote.insert("updatedBy", QJsonObject{{"id", "u-2"}});
    notes[0] = projectNote;
    snapshot.insert("notes", notes);
    // The id and both times are no valid values, and the export still converts. Note categories
    // have to decode, as the case without a slug shows, but their content is not checked any
    // further.
    snapshot.insert("noteCategories",
        QJsonArray{QJsonObject{{"id", "not checked"}, {"name", "Ideas"}, {"slug", "ideas"}, {"position", 0},
            {"createdAt", "x"}, {"updatedAt", "y"}}});
    return QJsonObject{
        {"snapshot", snapshot}, {"warnings", QJsonArray{"Documents stay in the cloud.", "2 invites dropped."}}};
}

// Edits the record at `index` of a snapshot list.
Edit inRecord(const char* list, int index, std::function<void(QJsonObject&)> edit)
{
    // The arguments are captured by value because the Edit runs long after this function has
    // returned. The list name is kept as a bare pointer, so it has to be a literal or something
    // that lives as long. "project" is a single object and not a list, so the index has no meaning
    // for it.
    return [list, index, edit](QJsonObject& reply) {
        QJsonObject snapshot = reply["snapshot"].toObject();
        if (QString(list) == "project") {
            QJsonObject project = snapshot["project"].toObject();
            edit(project);
            snapshot.insert("project", project);
        } else {
            // Each level is a copy, so the change travels back step by step, from the record to
            // the list, the snapshot and the reply. The index has to lie inside the list.
            QJsonArray records = snapshot[list].toArray();
            QJsonObject record = records[index].toObject();
            edit(record);
            records[index] = record;
            snapshot.insert(list, records);
        }
        reply.insert("snapshot", snapshot);
    };
}

// For edits to the snapshot's own keys, such as taking a whole list away, where inRecord() reaches
// only into a record.
Edit inSnapshot(std::function<void(QJsonObject&)> edit)
{
    return [edit](QJsonObject& reply) {
        QJsonObject snapshot = reply["snapshot"].toObject();
        edit(snapshot);
        reply.insert("snapshot", snapshot);
    };
}

std::optional<Dto::Result> convert(const QJsonObject& reply)
{
    // Runs both stages. An empty result comes from the mapping alone, and an exception from the
    // decoding is not caught here, so a test that expects an empty result also fails when its edit
    // broke the shape instead.
    return wire::decodeReply<Dto>(reply).toSnapshot();
}

// What the fixture becomes on this computer: a local project of the same records, with what no transfer
// carries left out and what the mapping derives filled in.
LocalProjectExportSnapshot expectedLocalSnapshot()
{
    // Starting from the fixture makes the comparison strict: each field not touched below has to
    // come through the round trip unchanged.
    LocalProjectExportSnapshot s = test::projectSnapshot();
    s.project.mode = ProjectMode::local;
    // This flag is derived from whether the reply has icon data. The case without an icon expects
    // false.
    s.project.hasCustomIcon = true;
    s.project.access.reset();
    for (YTaskCategory& category : s.categories) {
        category.scope.reset();
        category.projectId.reset();
    }
    for (YTask& task : s.tasks) {
        task.assigneeUserId.reset();
        task.nextOccurrenceAt.reset();
    }
    s.tasks[2].recurrence.reset();
    // The links are made to fit the kind of note: the first gains its project, the second loses
    // its project id and the third its task id.
    s.notes[0].projectId = fx::project;
    s.notes[0].createdByUserId = "u-1";
    // The fields are id, display name, e-mail and avatar. The first and third are the trimmed
    // forms of what exportReply() puts in.
    s.notes[0].author = YNoteUserSummary{"u-1", "Ana", "ana@example.org", std::nullopt};
    s.notes[1].projectId.reset();
    s.notes[2].taskId.reset();
    // The currency is written out here and not taken from the fixture, so the mapping has to
    // produce exactly this spelling. The same holds for the other three amounts below.
    s.financeRecords[0].currency = "EUR";
    s.financeRecords[0].savedItemId.reset();
    s.subscriptions[0].currency = "EUR";
    s.subscriptions[0].monthlyEquivalentMinor.reset();
    s.subscriptions[0].linkedVaultRecords.clear();
    s.subscriptionPrices[0].currency = "EUR";
    s.subscriptionPaymentOccurrences[0].currency = "EUR";
    s.vaultRecords[0].subscription.reset();
    return s;
}

void expectSnapshotsEqual(const LocalProjectExportSnapshot& actual, const LocalProjectExportSnapshot& expected)
{
    // Comparing part by part lets a failure name the list that differs. A list added to the
    // snapshot later has to be added here as well, or nothing compares it.
    EXPECT_EQ(actual.project, expected.project);
    EXPECT_EQ(actual.categories, expected.categories);
    EXPECT_EQ(actual.tasks, expected.tasks);
    EXPECT_EQ(actual.notes, expected.notes);
    EXPECT_EQ(actual.financeRecords, expected.financeRecords);
    EXPECT_EQ(actual.subscriptions, expected.subscriptions);
    EXPECT_EQ(actual.subscriptionPrices, expected.subscriptionPrices);
    EXPECT_EQ(actual.subscriptionPaymentOccurrences, expected.subscriptionPaymentOccurrences);
    EXPECT_EQ(actual.companies, expected.companies);
    EXPECT_EQ(actual.projectCompanies, expected.projectCompanies);
    EXPECT_EQ(actual.vaultRecords, expected.vaultRecords);
    EXPECT_EQ(actual.iconData, expected.iconData);
}

TEST(CloudProjectToLocalExport, FixtureBecomesALocalProjectWithTheBackendsWarnings)
{
    const std::optional<Dto::Result> result = convert(exportReply());
    // The result is dereferenced next, so the test has to stop here if there is none.
    ASSERT_TRUE(result.has_value());
    expectSnapshotsEqual(result->snapshot, expectedLocalSnapshot());
    EXPECT_EQ(result->warnings, (QStringList{"Documents stay in the cloud.", "2 invites dropped."}));
}

TEST(CloudProjectToLocalExport, SnakeCaseKeysReadAlike)
{
    // The reply holds the five lists that must be present, four of them under keys that read the
    // same in both spellings, plus one optional list. The other optional lists and the warnings
    // are absent and are expected to come out empty.
    const QByteArray snake = R"({"snapshot":{"project":{"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"P",
        "status":"done","icon_base64":"","created_at":"2025-01-06T08:15:30Z","updated_at":"2025-01-06T08:15:30.5Z"},
        "categories":[],"tasks":[],"checklist_items":[],"task_completions":[],"notes":[],
        "vault_records":[{"id":"dd000000-0000-4000-8000-000000000001","type":"email","name":"m","renews_at":"2025-01-05",
          "created_at":"2025-01-06T08:15:30Z","updated_at":"2025-01-06T08:15:30Z"}]}})";
    const std::optional<Dto::Result> result = convert(json::parseObject(snake));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->snapshot.project.status, YProjectStatus::done);
    // The fraction .5 is half a second, so 500 milliseconds and not 5.
    EXPECT_EQ(result->snapshot.project.updatedAt, test::utc(2025, 1, 6, 8, 15, 30, 500));
    // An empty icon text is empty icon data, not none.
    EXPECT_EQ(result->snapshot.iconData, QByteArray());
    // The flag follows the presence of the icon key and not the size of the data.
    EXPECT_TRUE(result->snapshot.project.hasCustomIcon);
    ASSERT_EQ(result->snapshot.vaultRecords.size(), 1);
    // Ten days before 5 January crosses the year: five days back is 31 December, five more is 26
    // December.
    EXPECT_EQ(result->snapshot.vaultRecords[0].renewalReminderOn, "2024-12-26");
    EXPECT_TRUE(result->snapshot.vaultRecords[0].details.isEmpty());
    EXPECT_TRUE(result->snapshot.financeRecords.isEmpty());
    EXPECT_TRUE(result->warnings.isEmpty());
}

TEST(CloudProjectToLocalExport, DecodingRules)
{
    // Nothing is converted to fit: "1" and 1.5 are no position, and 1 is no truth value. A
    // required list may be neither absent nor null, unlike the optional ones in the second table.
    const std::vector<std::pair<const char*, Edit>> failing{
        {"no snapshot", [](QJsonObject& r) { r.remove("snapshot"); }},
        {"no checklist items", inSnapshot([](QJsonObject& s) { s.remove("checklistItems"); })},
        {"checklist items null", inSnapshot([](QJsonObject& s) { s.insert("checklistItems", QJsonValue::Null); })},
        {"no notes", inSnapshot([](QJsonObject& s) { s.remove("notes"); })},
        {"task position as text", inRecord("tasks", 0, [](QJsonObject& t) { t.insert("position", "1"); })},
        {"task position fractional", inRecord("tasks", 0, [](QJsonObject& t) { t.insert("position", 1.5); })},
        {"checklist done as 1", inRecord("checklistItems", 0, [](QJsonObject& c) { c.insert("done", 1); })},
        {"note category without slug", inRecord("noteCategories", 0, [](QJsonObject& c) { c.remove("slug"); })},
        {"vault details with a number",
            inRecord("vaultRecords", 0,
                [](QJsonObject& v) {
                    // The details map texts to texts, so a single number in them spoils the record
                    // and with it the whole reply.
                    v.insert("details", QJsonObject{{"term", 1}});
                })},
        {"note author as text", inRecord("notes", 0, [](QJsonObject& n) { n.insert("author", "Ana"); })},
        {"project without created at", inRecord("project", 0, [](QJsonObject& p) { p.remove("createdAt"); })},
        {"warnings as text", [](QJsonObject& r) { r.insert("warnings", "careful"); }},
        {"a warning that is a number",
            [](QJsonObject& r) {
                // The second element is wrong while the first is fine, so each element has to be
                // checked and not just the first.
                r.insert("warnings", QJsonArray{"a", 2});
            }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        QJsonObject reply = exportReply();
        edit(reply);
        // Calls fromJson() directly and not convert(), so that the refusal is shown to come from
        // the decoding alone.
        EXPECT_THROW(Dto::fromJson(reply), DecodingError);
    }

    // Decoding looks at shape and not at meaning. The unknown task status passes here because it
    // is a text, and the mapping refuses such a status in the next test. In the same way an author
    // that is an empty object passes, while an author given as text does not.
    const std::vector<std::pair<const char*, Edit>> decoding{
        {"finance records absent", inSnapshot([](QJsonObject& s) { s.remove("financeRecords"); })},
        {"finance records null", inSnapshot([](QJsonObject& s) { s.insert("financeRecords", QJsonValue::Null); })},
        {"every optional list absent", inSnapshot([](QJsonObject& s) {
             // These eight lists are the optional ones, removed together to show that none of them
             // needs another in order to decode.
             for (const char* key : {"noteCategories", "financeRecords", "subscriptions", "subscriptionPrices",
                      "subscriptionPaymentOccurrences", "companies", "projectCompanies", "vaultRecords"})
                 s.remove(key);
         })},
        {"warnings null", [](QJsonObject& r) { r.insert("warnings", QJsonValue::Null); }},
        {"vault record without details", inRecord("vaultRecords", 0, [](QJsonObject& v) { v.remove("details"); })},
        {"author an empty object", inRecord("notes", 0, [](QJsonObject& n) { n.insert("author", QJsonObject{}); })},
        {"unknown task status", inRecord("tasks", 0, [](QJsonObject& t) { t.insert("status", "blocked"); })},
    };
    for (const auto& [name, edit] : decoding) {
        SCOPED_TRACE(name);
        QJsonObject reply = exportReply();
        edit(reply);
        EXPECT_NO_THROW(Dto::fromJson(reply));
    }
}

TEST(CloudProjectToLocalExport, OneBadRecordRefusesTheWholeExport)
{
    // Each edit puts a text where a text belongs, so the decoding succeeds and the refusal comes
    // from the mapping. Both pointers are kept as they are, which is fine for the literals passed
    // below.
    const auto setText = [](const char* key, const char* value) {
        return [key, value](QJsonObject& o) { o.insert(key, value); };
    };
    // These are the values a record cannot do without. Names are matched with their letter case,
    // so "In_Progress", "Task" and "Domain" are unknown. A time needs the full form: a day alone,
    // a blank in place of the T, or a bare count of seconds is refused. Icon text has to be strict
    // base64: "iVBORw0KGg" has 10 characters and would need two padding signs to reach 12. Several
    // cases spoil the second or third record, which shows that the check does not stop at the
    // first.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"project id", inRecord("project", 0, setText("id", "6f1c2a7e"))},
        {"project status", inRecord("project", 0, setText("status", "In_Progress"))},
        {"project created at", inRecord("project", 0, setText("createdAt", "2025-01-06"))},
        {"project updated at", inRecord("project", 0, setText("updatedAt", "yesterday"))},
        {"icon not base64", inRecord("project", 0, setText("iconBase64", "iVBOR*w0"))},
        {"icon with a line break", inRecord("project", 0, setText("iconBase64", "iVBO\nRw0K"))},
        {"icon without padding", inRecord("project", 0, setText("iconBase64", "iVBORw0KGg"))},
        {"category id", inRecord("categories", 1, setText("id", "Buy"))},
        {"checklist item id", inRecord("checklistItems", 0, setText("id", "1"))},
        {"checklist item task id", inRecord("checklistItems", 1, setText("taskId", "task-1"))},
        {"completion task id", inRecord("taskCompletions", 0, setText("taskId", ""))},
        {"task id", inRecord("tasks", 2, setText("id", "7a000000"))},
        {"task status", inRecord("tasks", 0, setText("status", "doing"))},
        {"task updated at", inRecord("tasks", 1, setText("updatedAt", "2025-02-01 17:00:00"))},
        {"note scope", inRecord("notes", 1, setText("scope", "Task"))},
        {"note created at", inRecord("notes", 2, setText("createdAt", ""))},
        {"finance record type", inRecord("financeRecords", 0, setText("type", "refund"))},
        {"subscription status", inRecord("subscriptions", 0, setText("status", "cancelled"))},
        {"subscription interval", inRecord("subscriptions", 0, setText("billingInterval", "daily"))},
        {"price subscription id", inRecord("subscriptionPrices", 1, setText("subscriptionId", "x"))},
        {"payment status", inRecord("subscriptionPaymentOccurrences", 1, setText("status", "due"))},
        {"payment subscription id", inRecord("subscriptionPaymentOccurrences", 0, setText("subscriptionId", "x"))},
        {"company type", inRecord("companies", 0, setText("type", "vendor"))},
        {"company link company id", inRecord("projectCompanies", 0, setText("companyId", "shed"))},
        {"vault record type", inRecord("vaultRecords", 0, setText("type", "Domain"))},
        {"vault record updated at", inRecord("vaultRecords", 0, setText("updatedAt", "1738429200"))},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject reply = exportReply();
        edit(reply);
        // Has to be an empty result. An exception here would mean that the edit changed the shape
        // of the reply and not just a value.
        EXPECT_FALSE(convert(reply).has_value());
    }
}

// A checklist item or completion of a task the export does not hold has nowhere to go on this computer: the
// export is refused with the local import's own sentence rather than arriving without it.
TEST(CloudProjectToLocalExport, ChecklistAndCompletionsOfNoExportedTaskRefuseTheExport)
{
    // Adds a record after the existing ones, so the fixture's own items and completions stay valid
    // and the new record is the only cause of a refusal.
    const auto append = [](const char* list, QJsonObject record) {
        return inSnapshot([list, record](QJsonObject& s) {
            QJsonArray records = s[list].toArray();
            records.append(record);
            s.insert(list, records);
        });
    };
    // The task ids are well formed and simply belong to no task, which separates these cases from
    // the malformed ids above. The second is written in upper case. As letter case does not matter
    // for ids, it must fail because the task is unknown and not because of its spelling.
    const std::vector<std::tuple<const char*, Edit, QString>> cases{
        {"checklist item", append("checklistItems", QJsonObject{{"id", "1c000000-0000-4000-8000-000000000003"},
                                    {"taskId", "7a000000-0000-4000-8000-0000000000ff"}, {"title", "Lost"},
                                    {"done", false}, {"position", 0}}),
            "Snapshot checklist item references an unknown task."},
        {"completion", append("taskCompletions", QJsonObject{{"taskId", "7A000000-0000-4000-8000-0000000000FF"},
                                 {"occurrenceDate", "2025-02-02"}}),
            "Snapshot completion references an unknown task."},
    };
    for (const auto& [name, edit, sentence] : cases) {
        SCOPED_TRACE(name);
        QJsonObject reply = exportReply();
        edit(reply);
        QString refusal;
        // The sentence comes back through the optional pointer, while the empty result remains the
        // sign of refusal.
        EXPECT_FALSE(wire::decodeReply<Dto>(reply).toSnapshot(&refusal).has_value());
        EXPECT_EQ(refusal, sentence);
    }
    // A fresh variable, so that the last check shows a successful conversion leaving the text
    // empty.
    QString refusal;
    EXPECT_TRUE(wire::decodeReply<Dto>(exportReply()).toSnapshot(&refusal).has_value());
    EXPECT_EQ(refusal, QString());
}

TEST(CloudProjectToLocalExport, ToleratedFlaws)
{
    // An edit to the reply goes with the matching edit to the expected snapshot. An empty expect
    // means that the flaw leaves no trace in the result.
    struct Case {
        const char* name;
        Edit edit;
        std::function<void(LocalProjectExportSnapshot&)> expect;
    };
    // The rule behind the table is that a bad value in an optional field costs that field and
    // nothing else. A link that is no id and a time that cannot be read are treated as absent.
    // Valid values are normalised: 17:00 at +01:00 is stored as 16:00 UTC, and an id in upper case
    // equals the same id in lower case. A repeat rule is not trimmed, so one blank stays a rule
    // while an empty text is none.
    const std::vector<Case> cases{
        {"task category id invalid", inRecord("tasks", 0, [](QJsonObject& t) { t.insert("categoryId", "Build"); }),
            [](LocalProjectExportSnapshot& s) { s.tasks[0].categoryId.reset(); }},
        {"task due at unreadable", inRecord("tasks", 0, [](QJsonObject& t) { t.insert("dueAt", "2025-03-01"); }),
            [](LocalProjectExportSnapshot& s) { s.tasks[0].dueAt.reset(); }},
        {"project archived at unreadable",
            inRecord("project", 0, [](QJsonObject& p) { p.insert("archivedAt", "soon"); }),
            [](LocalProjectExportSnapshot&) {}},
        {"project archived",
            inRecord("project", 0, [](QJsonObject& p) { p.insert("archivedAt", "2025-02-01T17:00:00+01:00"); }),
            [](LocalProjectExportSnapshot& s) { s.project.archivedAt = test::utc(2025, 2, 1, 16, 0); }},
        {"project without icon", inRecord("project", 0, [](QJsonObject& p) { p.remove("iconBase64"); }),
            [](LocalProjectExportSnapshot& s) {
                // The data and the flag have to go together. An absent key gives no icon data,
                // whereas an empty text gives empty data with the flag still set.
                s.iconData.reset();
                s.project.hasCustomIcon = false;
            }},
        {"note task id invalid", inRecord("notes", 1, [](QJsonObject& n) { n.insert("taskId", "7a"); }),
            [](LocalProjectExportSnapshot& s) { s.notes[1].taskId.reset(); }},
        {"note category id invalid", inRecord("notes", 0, [](QJsonObject& n) { n.insert("categoryId", "ideas"); }),
            [](LocalProjectExportSnapshot& s) { s.notes[0].categoryId.reset(); }},
        {"note of another format, unpinned",
            inRecord("notes", 0,
                [](QJsonObject& n) {
                    // The other body format leaves no mark on the expected note, and a missing
                    // pinned key reads as false.
                    n.insert("bodyFormat", "html");
                    n.remove("pinned");
                }),
            [](LocalProjectExportSnapshot& s) { s.notes[0].pinned = false; }},
        {"author with a blank id",
            inRecord("notes", 0,
                [](QJsonObject& n) {
                    // The id is trimmed before it is judged, so two blanks count as no id. Without
                    // an id the author is dropped although the e-mail is usable.
                    n.insert("author", QJsonObject{{"id", "  "}, {"email", "ana@example.org"}});
                }),
            [](LocalProjectExportSnapshot& s) { s.notes[0].author.reset(); }},
        {"editor with id and e-mail",
            inRecord("notes", 0,
                [](QJsonObject& n) {
                    n.insert(
                        "updatedBy", QJsonObject{{"id", "u-2"}, {"email", "bo@example.org"}, {"avatarUrl", "a.png"}});
                }),
            [](LocalProjectExportSnapshot& s) {
                // A missing display name becomes an empty text and not a missing value. The avatar
                // is taken over as it stands.
                s.notes[0].updatedBy = YNoteUserSummary{"u-2", "", "bo@example.org", "a.png"};
            }},
        {"payment finance record id invalid",
            inRecord("subscriptionPaymentOccurrences", 0, [](QJsonObject& p) { p.insert("financeRecordId", "F1"); }),
            [](LocalProjectExportSnapshot& s) { s.subscriptionPaymentOccurrences[0].financeRecordId.reset(); }},
        {"vault links invalid",
            inRecord("vaultRecords", 0,
                [](QJsonObject& v) {
                    v.insert("companyId", "shed");
                    // An empty text is no id either, and it clears the link just as the malformed
                    // company id does.
                    v.insert("subscriptionId", "");
                    v.insert("financeRecordId", "x");
                }),
            [](LocalProjectExportSnapshot& s) {
                s.vaultRecords[0].companyId.reset();
                s.vaultRecords[0].subscriptionId.reset();
            }},
        {"vault renewal not a day",
            inRecord("vaultRecords", 0, [](QJsonObject& v) { v.insert("renewsAt", "30.03.2025"); }),
            [](LocalProjectExportSnapshot& s) {
                // The renewal text is kept as it came, even though it is no day that can be read.
                // Only the reminder derived from it is missing.
                s.vaultRecords[0].renewsAt = "30.03.2025";
                s.vaultRecords[0].renewalReminderOn.reset();
            }},
        {"vault without renewal or details",
            inRecord("vaultRecords", 0,
                [](QJsonObject& v) {
                    v.remove("renewsAt");
                    v.remove("details");
                }),
            [](LocalProjectExportSnapshot& s) {
                s.vaultRecords[0].renewsAt.reset();
                s.vaultRecords[0].renewalReminderOn.reset();
                // Missing details become an empty map and not a reason to refuse the record.
                s.vaultRecords[0].details.clear();
            }},
        {"upper-case ids",
            inRecord("tasks", 1, [](QJsonObject& t) { t.insert("id", "7A000000-0000-4000-8000-000000000002"); }),
            [](LocalProjectExportSnapshot&) {}},
        {"blank repeat rule stays a rule", inRecord("tasks", 0, [](QJsonObject& t) { t.insert("recurrence", " "); }),
            [](LocalProjectExportSnapshot& s) { s.tasks[0].recurrence = " "; }},
        {"empty repeat rule is none", inRecord("tasks", 1, [](QJsonObject& t) { t.insert("recurrence", ""); }),
            [](LocalProjectExportSnapshot& s) { s.tasks[1].recurrence.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject reply = exportReply();
        c.edit(reply);
        const std::optional<Dto::Result> result = convert(reply);
        ASSERT_TRUE(result.has_value());
        // Both the reply and the expectation are built anew for each case, because the edits
        // change them in place and would otherwise add up.
        LocalProjectExportSnapshot expected = expectedLocalSnapshot();
        c.expect(expected);
        expectSnapshotsEqual(result->snapshot, expected);
    }
}

TEST(CloudProjectToLocalExport, ChecklistAndCompletionsAttachInOrder)
{
    const auto item = [](const char* id, const char* task, qint64 position) {
        return QJsonObject{{"id", id}, {"taskId", task}, {"title", id}, {"done", false}, {"position", position}};
    };
    // The id of the fixture's first task, whose record is appended a second time below.
    const char* twin = "7a000000-0000-4000-8000-000000000001";
    QJsonObject reply = exportReply();
    // The Edit is called at once, within the same statement, so capturing local variables by
    // reference is fine here.
    inSnapshot([&](QJsonObject& s) {
        // These replace the fixture's lists, so no other task has items or completions left. The
        // items arrive in the wrong order with positions 2, 1 and 1. Sorting by position puts c
        // last, and the tie between b and A is settled by id, which gives a1, b1, c2.
        s.insert("checklistItems",
            QJsonArray{item("1c000000-0000-4000-8000-00000000000c", twin, 2),
                item("1c000000-0000-4000-8000-00000000000b", twin, 1),
                item("1C000000-0000-4000-8000-00000000000A", twin, 1)});
        // The later day comes first, so the order expected below has to come from sorting by day.
        s.insert("taskCompletions",
            QJsonArray{QJsonObject{{"taskId", twin}, {"occurrenceDate", "2025-01-10"}},
                QJsonObject{{"taskId", twin}, {"occurrenceDate", "2025-01-02"}}});
        // A second task with the same id receives the same items.
        QJsonArray tasks = s["tasks"].toArray();
        // The fixture has three tasks, so the copy lands at index 3, and the loop below looks at 0
        // and 3.
        tasks.append(tasks[0]);
        s.insert("tasks", tasks);
    })(reply);
    const std::optional<Dto::Result> result = convert(reply);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->snapshot.tasks.size(), 4);
    for (int index : {0, 3}) {
        SCOPED_TRACE(index);
        const YTask& task = result->snapshot.tasks[index];
        QStringList order;
        // Shortens an item to the last digit of its id and its position, such as "a1". The id is
        // printed from its parsed form, so the A sent in upper case appears as a lower-case
        // letter.
        for (const YChecklistItem& i : task.checklistItems)
            order << i.id.toString(QUuid::WithoutBraces).right(1) + QString::number(i.position);
        EXPECT_EQ(order, (QStringList{"a1", "b1", "c2"}));
        QStringList days;
        for (const YTaskCompletion& c : task.completions)
            days << c.occurrenceDate;
        EXPECT_EQ(days, (QStringList{"2025-01-02", "2025-01-10"}));
    }
    // The second task was named by no item and no completion, so both of its lists are empty and
    // the call still succeeds.
    EXPECT_TRUE(result->snapshot.tasks[1].checklistItems.isEmpty());
    EXPECT_TRUE(result->snapshot.tasks[1].completions.isEmpty());
}

TEST(CloudProjectToLocalExport, ReminderDayIsTenCivilDaysEarlier)
{
    // The days are counted on the calendar and not in hours. In Berlin, 240 hours before midnight
    // on 5 April 2025 is 23:00 on 25 March, because the clocks went forward in between, yet the
    // answer has to be 26 March. The leap year counts too: ten days before 5 March 2024 passes 29
    // February and ends on the 24th. A day that does not exist, or one not written as four, two
    // and two digits, gives no reminder.
    const std::vector<std::pair<const char*, std::optional<QString>>> cases{
        {"2025-03-15", "2025-03-05"},
        // Across the spring and autumn clock changes in Europe and America.
        {"2025-03-30", "2025-03-20"},
        {"2025-04-05", "2025-03-26"},
        {"2025-11-02", "2025-10-23"},
        {"2024-03-05", "2024-02-24"},
        {"2025-01-05", "2024-12-26"},
        {"2025-02-30", std::nullopt},
        {"2025-3-15", std::nullopt},
        {"15.03.2025", std::nullopt},
        {"", std::nullopt},
    };
    // The expected days are the same for all three zones, so the device's zone must have no
    // influence. The last zone lies far ahead of UTC, where the local day often differs from the
    // UTC day.
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Pacific/Apia"}) {
        DeviceTimeZone::setOverride(QTimeZone(zone));
        for (const auto& [day, expected] : cases) {
            SCOPED_TRACE(std::string(zone) + " " + day);
            EXPECT_EQ(Dto::reminderDate(QString(day)), expected);
        }
    }
    // The override applies beyond this test, so it has to be taken back. The checks in the loop
    // are EXPECTs, which do not leave the function. An ASSERT there could skip this line and leave
    // the zone set for later tests.
    DeviceTimeZone::setOverride(std::nullopt);
}

TEST(CloudProjectToLocalCompleteBody, SingleLowerCaseKey)
{
    // Comparing the whole object also rules out further keys. The id is written in lower case and
    // without the braces that QUuid puts around it by default.
    EXPECT_EQ(CloudProjectToLocalCompleteBody{fx::project}.toJson(),
        (QJsonObject{{"localProjectId", "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"}}));
}

} // namespace
} // namespace yorvane
