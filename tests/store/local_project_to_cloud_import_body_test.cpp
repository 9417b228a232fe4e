/*
 * Checks both directions of moving a local project to the cloud: the JSON body built from an
 * export snapshot, and the decoding of the backend's reply. The body tests start from
 * projectSnapshot() or its project, change a detail, pass the snapshot through bodyJson() and look
 * at the written keys. An optional value that is not set is left out of the body, whereas lists
 * are written even when empty. A reply goes through decodeReply(), which throws on a wrong shape,
 * and then toResult(), which gives no value when the project id cannot be read.
 */
#include "core/json.h"
#include "store/local_project_to_cloud_import_body.h"
#include "store/local_project_to_cloud_import_response_dto.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include "project_transfer_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

using test::projectSnapshot;
namespace fx = test::fixture;

QJsonObject bodyJson(const LocalProjectExportSnapshot& snapshot)
{
    return LocalProjectToCloudImportBody(snapshot).toJson();
}

// Must stay in alphabetical order, because QJsonObject::keys() returns its keys sorted and the
// whole list is compared at once. A new list in the body needs its entry here at its sorted place.
const QStringList kAllKeys{"categories", "checklistItems", "companies", "financeRecords", "noteCategories", "notes",
    "project", "projectCompanies", "subscriptionPaymentOccurrences", "subscriptionPrices", "subscriptions",
    "taskCompletions", "tasks", "vaultRecords"};

// Every object below `value` free of null.
bool containsNull(const QJsonValue& value)
{
    // True as soon as one null is found at any depth; the walk stops there. A missing key does not
    // count, as it is no member to walk over.
    if (value.isNull())
        return true;
    if (value.isObject()) {
        for (const QJsonValue& member : value.toObject())
            if (containsNull(member))
                return true;
    }
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            if (containsNull(element))
                return true;
    }
    return false;
}

TEST(LocalProjectToCloudImportBody, FixtureMatchesGoldenFile)
{
    const QByteArray golden = test::readGolden("local_project_to_cloud_import_body.json");
    ASSERT_FALSE(golden.isEmpty()) << "golden file missing";
    const QJsonObject body = bodyJson(projectSnapshot());
    // Compared as indented text, so layout and key names count as well as values, and a failure
    // shows readable lines.
    EXPECT_EQ(QString::fromUtf8(json::pretty(body)), QString::fromUtf8(golden));
    EXPECT_FALSE(containsNull(body));
}

TEST(LocalProjectToCloudImportBody, EmptyProjectWritesEveryList)
{
    LocalProjectExportSnapshot snapshot;
    snapshot.project = projectSnapshot().project;
    const QJsonObject body = bodyJson(snapshot);
    EXPECT_EQ(body.keys(), kAllKeys);
    for (const QString& key : kAllKeys) {
        SCOPED_TRACE(key.toStdString());
        if (key != "project") {
            // value() of a missing key is undefined, which is not equal to an empty array, so this
            // also catches a list that was left out.
            EXPECT_EQ(body.value(key), QJsonValue(QJsonArray{}));
        }
    }
    const QJsonObject project = body.value("project").toObject();
    EXPECT_EQ(project.keys(), (QStringList{"createdAt", "id", "name", "status", "updatedAt"}));
    EXPECT_EQ(project.value("id"), "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40");
    EXPECT_EQ(project.value("status"), "in_progress");
    EXPECT_EQ(project.value("createdAt"), "2025-01-06T08:15:30.125Z");
}

TEST(LocalProjectToCloudImportBody, ProjectIconAndArchive)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> icon;
        bool hasCustomIcon;
        std::optional<QString> expected;
    };
    // The bytes alone decide whether iconBase64 is written; hasCustomIcon plays no part. The bits
    // of ff 00 10 split into the six-bit groups 63, 48, 0 and 16, which are /, w, A and Q. Empty
    // bytes are still a value and give an empty text, not a missing key.
    const std::vector<Case> cases{
        {"bytes", QByteArray("\xff\x00\x10", 3), false, "/wAQ"},
        {"no bytes although flagged", std::nullopt, true, std::nullopt},
        {"empty bytes", QByteArray(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalProjectExportSnapshot snapshot;
        snapshot.project = projectSnapshot().project;
        snapshot.project.hasCustomIcon = c.hasCustomIcon;
        snapshot.project.archivedAt = test::utc(2025, 2, 3, 4, 5, 6, 7);
        snapshot.iconData = c.icon;
        const QJsonObject project = bodyJson(snapshot).value("project").toObject();
        EXPECT_EQ(project.contains("iconBase64"), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(project.value("iconBase64"), *c.expected);
        }
        EXPECT_EQ(project.value("archivedAt"), "2025-02-03T04:05:06.007Z");
    }
}

TEST(LocalProjectToCloudImportBody, NotesBelongToTheMovedProject)
{
    struct Case {
        const char* name;
        YNoteScope scope;
        std::optional<QUuid> taskId;
        std::optional<QUuid> projectId;
        std::optional<QString> expectedTaskId;
        std::optional<QString> expectedProjectId;
    };
    const QString taskText = "7a000000-0000-4000-8000-000000000001";
    const QString projectText = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
    // The scope decides which id is written, whatever the note holds. A personal note loses both
    // ids, a task note keeps only its task id, and a project note gets the id of the project being
    // moved: a note that holds otherProject is written with projectText, and so is one without a
    // project id.
    const std::vector<Case> cases{
        {"personal with ids", YNoteScope::personal, fx::plainTask, fx::project, std::nullopt, std::nullopt},
        {"task without task id", YNoteScope::task, std::nullopt, fx::project, std::nullopt, std::nullopt},
        {"task", YNoteScope::task, fx::plainTask, std::nullopt, taskText, std::nullopt},
        {"project with another project", YNoteScope::project, fx::plainTask, fx::otherProject, std::nullopt,
            projectText},
        {"project without project id", YNoteScope::project, std::nullopt, std::nullopt, std::nullopt, projectText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalProjectExportSnapshot snapshot = projectSnapshot();
        YNote note = snapshot.notes.first();
        note.scope = c.scope;
        note.taskId = c.taskId;
        note.projectId = c.projectId;
        note.pinned = false;
        note.position.reset();
        snapshot.notes = {note};
        const QJsonObject written = bodyJson(snapshot).value("notes").toArray().at(0).toObject();
        EXPECT_EQ(written.value("taskId").toString(), c.expectedTaskId.value_or(QString()));
        // A missing key also reads as an empty text on the line above, so presence is checked on
        // its own.
        EXPECT_EQ(written.contains("taskId"), c.expectedTaskId.has_value());
        EXPECT_EQ(written.value("projectId").toString(), c.expectedProjectId.value_or(QString()));
        EXPECT_EQ(written.contains("projectId"), c.expectedProjectId.has_value());
        EXPECT_EQ(written.value("pinned"), QJsonValue(false));
        EXPECT_FALSE(written.contains("position"));
        EXPECT_EQ(written.value("bodyFormat"), "markdown");
    }
}

TEST(LocalProjectToCloudImportBody, ChecklistItemsAndCompletionsFollowTheTaskWalk)
{
    LocalProjectExportSnapshot snapshot = projectSnapshot();
    // An item filed under a task that is not its own keeps its own task id, in the place of the holder.
    const QUuid stray = test::uuid("1C000000-0000-4000-8000-000000000009");
    // Items are written in the order of the tasks that hold them, then in the order within each
    // task, but the task id comes from the item. So the item held by tasks[1] comes out as 09@03.
    // The copy put into tasks[2] is written again as 02@01: nothing is dropped as a duplicate.
    snapshot.tasks[1].checklistItems = {YChecklistItem{stray, fx::emptyRuleTask, "Stray", false, 7}};
    snapshot.tasks[2].checklistItems = {snapshot.tasks[0].checklistItems.at(1)};
    // Completions follow the same rule: this one is held by tasks[2] but names plainTask, so it
    // comes last, as 2025-01-01@01, although its date is the earliest.
    snapshot.tasks[2].completions = {YTaskCompletion{fx::plainTask, "2025-01-01"}};
    const QJsonObject body = bodyJson(snapshot);

    QStringList items;
    for (const QJsonValue& item : body.value("checklistItems").toArray())
        items << item["id"].toString().right(2) + "@" + item["taskId"].toString().right(2);
    EXPECT_EQ(items, (QStringList{"01@01", "02@01", "09@03", "02@01"}));

    QStringList completions;
    for (const QJsonValue& c : body.value("taskCompletions").toArray())
        completions << c["occurrenceDate"].toString() + "@" + c["taskId"].toString().right(2);
    EXPECT_EQ(completions, (QStringList{"2025-01-06@02", "2025-01-13@02", "2025-01-01@01"}));
}

TEST(LocalProjectToCloudImportBody, TextsAreCopiedAndCurrenciesUpperCased)
{
    const QJsonObject body = bodyJson(projectSnapshot());
    const QJsonObject task = body["tasks"][0].toObject();
    // The spaces at both ends stay, so the text is not trimmed.
    EXPECT_EQ(task["description"], " Concrete, 2 m² ");
    for (const char* list :
        {"financeRecords", "subscriptions", "subscriptionPrices", "subscriptionPaymentOccurrences"}) {
        SCOPED_TRACE(list);
        for (const QJsonValue& record : body[list].toArray())
            EXPECT_EQ(record["currency"], "EUR");
    }
    // Every id in lower case: no upper-case hex digit anywhere in the document.
    const QString text = QString::fromUtf8(json::compact(body));
    // QUuid writes lower case, so toUpper() gives the form that must not occur.
    for (const QUuid& id : {fx::project, fx::plainTask, fx::company, fx::domain, fx::expense})
        EXPECT_FALSE(text.contains(id.toString(QUuid::WithoutBraces).toUpper())) << id.toString().toStdString();
}

TEST(LocalProjectToCloudImportBody, EmptyRepeatRuleIsNotRepeating)
{
    LocalProjectExportSnapshot snapshot = projectSnapshot();
    snapshot.tasks[0].recurrence = " ";
    const QJsonArray tasks = bodyJson(snapshot).value("tasks").toArray();
    // A blank is a rule (a bad one, the backend's to judge); the empty text is none.
    EXPECT_EQ(tasks[0]["recurrence"], " ");
    EXPECT_EQ(tasks[1]["recurrence"], "FREQ=WEEKLY;BYDAY=MO");
    EXPECT_FALSE(tasks[2].toObject().contains("recurrence"));
}

TEST(LocalProjectToCloudImportBody, VaultDetailsAlwaysWritten)
{
    LocalProjectExportSnapshot snapshot = projectSnapshot();
    snapshot.vaultRecords[0].details.clear();
    const QJsonObject record = bodyJson(snapshot)["vaultRecords"][0].toObject();
    EXPECT_EQ(record["details"], QJsonValue(QJsonObject{}));
}

// --- The backend's answer ----------------------------------------------------------------------------------

QJsonObject reportObject()
{
    // Here reused names a single counter and the reply still decodes, so a counter may be missing
    // from the report.
    return json::parseObject(R"({"created":{"projects":1,"categories":2,"tasks":3,"checklistItems":2,
        "taskCompletions":2,"notes":3,"financeRecords":1,"subscriptions":1,"subscriptionPrices":2,
        "subscriptionPaymentOccurrences":2,"companies":1,"projectCompanies":1,"vaultRecords":1},
        "reused":{"categories":0},"remapped":{"categories":[]},"conflicts":[],"warnings":[]})");
}

QJsonObject importReply()
{
    QJsonObject reply = json::parseObject(R"({"project":{"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "name":"Garden shed","mode":"cloud","status":"in_progress","created_at":"2025-01-06T08:15:30.125Z",
        "updated_at":"2025-02-01T17:00:00Z"},
        "category_id_map":{"c0000000-0000-4000-8000-00000000000a":"c0000000-0000-4000-8000-0000000000aa"}})");
    // The expected report in DecodesAndConverts is read from the same reportObject(), so the two
    // cannot drift apart.
    reply.insert("report", reportObject());
    return reply;
}

TEST(LocalProjectToCloudImportResponse, DecodesAndConverts)
{
    const std::optional<ProjectTransferResult> result =
        wire::decodeReply<LocalProjectToCloudImportResponseDTO>(importReply()).toResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->project.id, fx::project);
    EXPECT_EQ(result->project.mode, ProjectMode::cloud);
    EXPECT_EQ(result->project.status, YProjectStatus::inProgress);
    EXPECT_EQ(result->project.updatedAt, fx::updated);
    EXPECT_EQ(result->categoryIdMap,
        (QMap<QString, QString>{{"c0000000-0000-4000-8000-00000000000a", "c0000000-0000-4000-8000-0000000000aa"}}));
    EXPECT_EQ(result->report, ProjectTransferReport::fromJson(reportObject()));
    EXPECT_EQ(result->report.created.tasks, 3);
}

TEST(LocalProjectToCloudImportResponse, Failures)
{
    using Edit = std::function<void(QJsonObject&)>;
    const std::vector<std::pair<const char*, Edit>> unreadable{
        {"no category map", [](QJsonObject& r) { r.remove("category_id_map"); }},
        {"report null", [](QJsonObject& r) { r.insert("report", QJsonValue::Null); }},
        {"no project", [](QJsonObject& r) { r.remove("project"); }},
        {"map value a number",
            [](QJsonObject& r) {
                // The good category_id_map is still in the reply, so the error shows that the
                // camel-case key is read too and that a bad value under it is not hidden by the
                // other key.
                r.insert("categoryIdMap", QJsonObject{{"a", 1}});
            }},
        {"map as array", [](QJsonObject& r) { r.insert("categoryIdMap", QJsonArray{}); }},
    };
    for (const auto& [name, edit] : unreadable) {
        SCOPED_TRACE(name);
        // A fresh reply for each case, so that one edit cannot cause the failure of the next.
        QJsonObject reply = importReply();
        edit(reply);
        EXPECT_THROW(wire::decodeReply<LocalProjectToCloudImportResponseDTO>(reply), DecodingError);
    }

    QJsonObject reply = importReply();
    // toObject() gives a copy, so the changed project has to be put back into the reply.
    QJsonObject project = reply["project"].toObject();
    project.insert("id", "not-a-uuid");
    reply.insert("project", project);
    // A text that is no UUID still passes the decoding; the refusal comes from toResult() as an
    // empty optional, not as an exception.
    EXPECT_FALSE(wire::decodeReply<LocalProjectToCloudImportResponseDTO>(reply).toResult().has_value());
}

} // namespace
} // namespace yorvane
