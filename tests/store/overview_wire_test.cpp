/*
 * Checks how overview and agenda replies travel from JSON through the wire DTOs to
 * YOverviewSnapshot. The tests start from a small valid reply, item or project, change a copy and
 * run two stages: decodeReply, which throws DecodingError on a wrong shape, and toModel, which
 * drops or replaces well-formed values it does not know. One reply can feed both the overview and
 * the agenda DTO, so the tests also fix where they differ: the overview keeps the order and counts
 * it was sent, the agenda sorts and counts for itself. The fixture pins the clock because a recent
 * project without a readable update time takes the current time.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/overview_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// Differs from every update time used below, so a value that fell back to the clock cannot be
// mistaken for one that was parsed.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);

// Leaves out optional keys such as metadata, due_at and project_id, so a case that needs one must
// insert it. The source id follows from the id: "late" gives "late-src".
QJsonObject itemObject(const char* id, const char* kind, const char* date)
{
    return {{"id", id}, {"kind", kind}, {"source_id", QString(id) + "-src"}, {"title", id}, {"date", date},
        {"scope", "personal"}, {"completed", false}};
}

// The counts disagree with the items on purpose of comparison: seven open tasks are claimed while
// only one item is a task. A snapshot that shows 7 took the number from the reply, and one that
// shows 1 counted the items.
QJsonObject overviewReply()
{
    QJsonObject reply = json::parseObject(R"({
        "window":{"from":"2026-03-01","to":"2026-03-07","today":"2026-03-01"},
        "counts":{"total_open_tasks":7,"due_today":0,"overdue":0,"upcoming":0,"reminders_due_soon":0},
        "finance_totals":[{"currency":"USD","income_minor":5,"expense_minor":1,"balance_minor":4},
                          {"currency":"EUR","income_minor":2,"expense_minor":3,"balance_minor":-1}],
        "recent_projects":[{"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"Garden","status":"in_progress",
                            "updated_at":"2026-02-28T10:00:00.250Z"}]})");
    // The later date comes first, so sorted output (early, late) can be told from output left in
    // the order sent (late, early).
    reply.insert(
        "items", QJsonArray{itemObject("late", "task", "2026-03-05"), itemObject("early", "reminder", "2026-03-01")});
    return reply;
}

class OverviewWire : public ::testing::Test {
protected:
    // Clock receives the address of a fixture member, so TearDown has to withdraw it before the
    // fixture is destroyed.
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

// One bad field in the first item or project is enough to make decoding throw; no partly filled
// reply comes back.
TEST_F(OverviewWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Turns an edit of one item into an edit of the whole reply. Qt's toArray and toObject return
    // copies, so the changed item must go back into the array and the array back into the reply,
    // or the edit would be lost. The edit is captured by value because the returned lambda
    // outlives the parameter.
    const auto inItem = [](Edit edit) {
        return [edit](QJsonObject& r) {
            QJsonArray items = r["items"].toArray();
            QJsonObject first = items[0].toObject();
            edit(first);
            items[0] = first;
            r.insert("items", items);
        };
    };
    const auto inRecent = [](Edit edit) {
        return [edit](QJsonObject& r) {
            QJsonArray projects = r["recent_projects"].toArray();
            QJsonObject first = projects[0].toObject();
            edit(first);
            projects[0] = first;
            r.insert("recent_projects", projects);
        };
    };
    // The start of a name has meaning: the loop below also runs the agenda decoder for names
    // beginning with "item" or "window". A new case on either of those parts needs that prefix to
    // be checked against both replies.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"item without completed", inItem([](QJsonObject& i) { i.remove("completed"); })},
        {"item completed null", inItem([](QJsonObject& i) { i.insert("completed", QJsonValue::Null); })},
        {"item amount as text", inItem([](QJsonObject& i) { i.insert("amount_minor", "1200"); })},
        {"item id a number", inItem([](QJsonObject& i) { i.insert("id", 12); })},
        {"item date a number", inItem([](QJsonObject& i) { i.insert("date", 20260301); })},
        {"item metadata as text", inItem([](QJsonObject& i) { i.insert("metadata", "a=b"); })},
        {"item without kind", inItem([](QJsonObject& i) { i.remove("kind"); })},
        {"recent project id a number", inRecent([](QJsonObject& p) { p.insert("id", 7); })},
        {"recent project without status", inRecent([](QJsonObject& p) { p.remove("status"); })},
        {"recent project updated at a number", inRecent([](QJsonObject& p) { p.insert("updated_at", 1767323045); })},
        {"finance totals null", [](QJsonObject& r) { r.insert("finance_totals", QJsonValue::Null); }},
        {"finance total fractional",
            [](QJsonObject& r) {
                // Amounts are whole minor units, so 1.5 must be refused rather than rounded. The
                // other fields are valid, which leaves the fraction as the only reason to throw.
                r.insert("finance_totals",
                    QJsonArray{QJsonObject{
                        {"currency", "EUR"}, {"income_minor", 1.5}, {"expense_minor", 0}, {"balance_minor", 0}}});
            }},
        {"no counts", [](QJsonObject& r) { r.remove("counts"); }},
        {"window without today",
            [](QJsonObject& r) {
                r.insert("window", QJsonObject{{"from", "a"}, {"to", "b"}});
            }},
        {"no recent projects", [](QJsonObject& r) { r.remove("recent_projects"); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Built afresh for each case, so that one edit cannot cause the failure expected of the
        // next.
        QJsonObject reply = overviewReply();
        edit(reply);
        EXPECT_THROW(wire::decodeReply<OverviewSnapshotResponseDTO>(reply), DecodingError);
        // The agenda reads the window and the items but not counts, totals or recent projects, so
        // damage to those says nothing about it.
        if (QString(name).startsWith("item") || QString(name).startsWith("window")) {
            EXPECT_THROW(wire::decodeReply<AgendaSnapshotResponseDTO>(reply), DecodingError);
        }
    }
}

// Unlike the cases above, these replies decode; it is toModel that drops a single item and keeps
// its neighbours.
TEST_F(OverviewWire, ItemConversion)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        bool kept;
    };
    // An unknown kind or scope costs the item, and spelling is matched exactly: "Task" is not
    // "task", and a hyphen does not pass for an underscore. A project id that is no UUID costs
    // only the id.
    const std::vector<Case> cases{
        {"kind in capitals", [](QJsonObject& i) { i.insert("kind", "Task"); }, false},
        {"kind with a hyphen", [](QJsonObject& i) { i.insert("kind", "vault-renewal"); }, false},
        {"scope unknown", [](QJsonObject& i) { i.insert("scope", "team"); }, false},
        {"scope in capitals", [](QJsonObject& i) { i.insert("scope", "Project"); }, false},
        {"each kind", [](QJsonObject& i) { i.insert("kind", "subscription_payment"); }, true},
        {"project id not a UUID", [](QJsonObject& i) { i.insert("project_id", "garden"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject bad = itemObject("odd", "task", "2026-03-02");
        c.edit(bad);
        QJsonObject reply = overviewReply();
        QJsonArray items = reply["items"].toArray();
        // Goes between the two good items, and its date also lies between theirs. A kept item
        // gives three and sits at index 1 of the overview; a dropped one leaves two.
        items.insert(1, bad);
        reply.insert("items", items);
        const YOverviewSnapshot overview = wire::decodeReply<OverviewSnapshotResponseDTO>(reply).toModel();
        const YOverviewSnapshot agenda = wire::decodeReply<AgendaSnapshotResponseDTO>(reply).toModel("en_US");
        const qsizetype expected = c.kept ? 3 : 2;
        EXPECT_EQ(overview.items.size(), expected);
        EXPECT_EQ(agenda.items.size(), expected);
        if (c.kept) {
            EXPECT_FALSE(overview.items[1].projectId.has_value());
        }
    }

    // An item with its optional keys filled in shows that values pass through unchanged: the title
    // keeps its outer blanks, the date is not parsed and the currency stays in lower case.
    const std::optional<YOverviewItem> item = wire::decodeReply<OverviewItemDTO>(R"({"id":"t:1","kind":"task","source_id":"1","title":" Rent ",
        "date":"someday","due_at":"2026-03-02T09:00:00Z","scope":"project",
        "project_id":"6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40","project_name":"Garden","status":"in_progress",
        "completed":true,"recurrence":"FREQ=DAILY","amount_minor":-250,"currency":"eur",
        "metadata":{"occurrence_date":"2026-03-02"}})")
                                                  .toModel();
    ASSERT_TRUE(item.has_value());
    YOverviewItem expected;
    expected.id = "t:1";
    expected.kind = YOverviewItemKind::task;
    expected.sourceId = "1";
    expected.title = " Rent ";
    expected.date = "someday";
    expected.dueAt = "2026-03-02T09:00:00Z";
    expected.scope = YTaskScope::project;
    // The reply writes this id in capitals. QUuid compares the value and not the text, so the two
    // are equal.
    expected.projectId = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    expected.projectName = "Garden";
    expected.status = "in_progress";
    expected.completed = true;
    expected.recurrence = "FREQ=DAILY";
    expected.amountMinor = -250;
    expected.currency = "eur";
    // The backend client's key conversion reaches metadata member names too.
    expected.metadata = {{"occurrenceDate", "2026-03-02"}};
    EXPECT_EQ(*item, expected);
}

TEST_F(OverviewWire, MetadataValues)
{
    // Numbers and booleans become text, while null, arrays and objects become an empty string but
    // keep their key. The last number is 2^53 + 1, which a double cannot hold, so it is already
    // rounded to 9007199254740992 here and must come out with all its digits, not in exponent
    // form.
    const QJsonObject metadata{{"int", 3}, {"negative", -12}, {"fraction", 2.5}, {"yes", true}, {"no", false},
        {"null", QJsonValue::Null}, {"array", QJsonArray{1}}, {"object", QJsonObject{{"a", 1}}}, {"text", "x y"},
        {"big", 9007199254740993.0}};
    QJsonObject object = itemObject("a", "task", "2026-03-01");
    object.insert("metadata", metadata);
    const std::optional<YOverviewItem> item = wire::decodeReply<OverviewItemDTO>(object).toModel();
    ASSERT_TRUE(item.has_value());
    const QMap<QString, QString> expected{{"int", "3"}, {"negative", "-12"}, {"fraction", "2.5"}, {"yes", "true"},
        {"no", "false"}, {"null", ""}, {"array", ""}, {"object", ""}, {"text", "x y"}, {"big", "9007199254740992"}};
    EXPECT_EQ(item->metadata, expected);

    // Without a metadata key the map is empty and the item is still kept.
    const std::optional<YOverviewItem> bare = wire::decodeReply<OverviewItemDTO>(itemObject("b", "task", "x")).toModel();
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(bare->metadata.isEmpty());
}

TEST_F(OverviewWire, RecentProjects)
{
    struct Case {
        const char* name;
        QJsonObject project;
        std::optional<YOverviewRecentProject> expected;
    };
    const QUuid id = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    // Takes the object by value, so base stays intact for the next case. Undefined stands for a
    // missing key, which is a different case from an empty string.
    const auto with = [](QJsonObject o, const char* key, QJsonValue v) {
        if (v.isUndefined())
            o.remove(key);
        else
            o.insert(key, v);
        return o;
    };
    // 10:00 at two hours ahead of UTC is 08:00 UTC, the time expected below.
    const QJsonObject base{{"id", "6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"}, {"name", "Garden"}, {"status", "done"},
        {"updated_at", "2026-02-28T10:00:00+02:00"}};
    const QDateTime at(QDate(2026, 2, 28), QTime(8, 0), Qt::UTC);
    // Only an unusable id loses the project. An unknown status, including a known one in capitals,
    // becomes planning, and a missing, empty or date-only update time becomes the clock's time.
    const std::vector<Case> cases{
        {"done", base, YOverviewRecentProject{id, "Garden", YProjectStatus::done, at}},
        {"unknown status", with(base, "status", "archived"),
            YOverviewRecentProject{id, "Garden", YProjectStatus::planning, at}},
        {"status in capitals", with(base, "status", "DONE"),
            YOverviewRecentProject{id, "Garden", YProjectStatus::planning, at}},
        {"no update time", with(base, "updated_at", QJsonValue::Undefined),
            YOverviewRecentProject{id, "Garden", YProjectStatus::done, kNow}},
        {"empty update time", with(base, "updated_at", ""),
            YOverviewRecentProject{id, "Garden", YProjectStatus::done, kNow}},
        {"unreadable update time", with(base, "updated_at", "2026-02-28"),
            YOverviewRecentProject{id, "Garden", YProjectStatus::done, kNow}},
        {"id not a UUID", with(base, "id", "garden"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wire::decodeReply<OverviewRecentProjectDTO>(c.project).toModel(), c.expected);
        QJsonObject reply = overviewReply();
        // Replaces the reply's own project, so the resulting list holds one entry or, when the id
        // is bad, none.
        reply.insert("recent_projects", QJsonArray{c.project});
        EXPECT_EQ(
            wire::decodeReply<OverviewSnapshotResponseDTO>(reply).toModel().recentProjects.size(), c.expected ? 1 : 0);
    }
}

TEST_F(OverviewWire, OverviewIsTakenAsSent)
{
    const YOverviewSnapshot s = wire::decodeReply<OverviewSnapshotResponseDTO>(overviewReply()).toModel();
    EXPECT_EQ(s.window, (YOverviewWindow{"2026-03-01", "2026-03-07", "2026-03-01"}));
    ASSERT_EQ(s.items.size(), 2);
    EXPECT_EQ(s.items[0].id, "late");
    EXPECT_EQ(s.items[1].id, "early");
    // Still the seven that were sent, although the items hold a single task.
    EXPECT_EQ(s.counts, (YOverviewCounts{7, 0, 0, 0, 0}));
    EXPECT_EQ(s.financeTotals, (QList<YFinanceCurrencyTotal>{{"USD", 5, 1, 4}, {"EUR", 2, 3, -1}}));
    ASSERT_EQ(s.recentProjects.size(), 1);
    EXPECT_EQ(s.recentProjects[0].status, YProjectStatus::inProgress);
    // The quarter second of the sent time must survive parsing.
    EXPECT_EQ(s.recentProjects[0].updatedAt, QDateTime(QDate(2026, 2, 28), QTime(10, 0, 0, 250), Qt::UTC));
}

TEST_F(OverviewWire, AgendaIsSortedAndCounted)
{
    // Extra keys of the overview reply are ignored by the agenda reply.
    const YOverviewSnapshot s = wire::decodeReply<AgendaSnapshotResponseDTO>(overviewReply()).toModel("en_US");
    EXPECT_EQ(s.window, (YOverviewWindow{"2026-03-01", "2026-03-07", "2026-03-01"}));
    ASSERT_EQ(s.items.size(), 2);
    EXPECT_EQ(s.items[0].id, "early");
    EXPECT_EQ(s.items[1].id, "late");
    // Worked out from the items: only "late" is a task, so the open count is 1 and not the 7 in
    // the reply.
    EXPECT_EQ(s.counts, (YOverviewCounts{1, 1, 0, 1, 1}));
    EXPECT_TRUE(s.financeTotals.isEmpty());
    EXPECT_TRUE(s.recentProjects.isEmpty());

    // A window and an empty item list are all the agenda needs. The window's texts are not checked
    // as dates, so "a", "b" and "c" come through as they are.
    const QJsonObject minimal{
        {"window", QJsonObject{{"from", "a"}, {"to", "b"}, {"today", "c"}}}, {"items", QJsonArray{}}};
    EXPECT_EQ(AgendaSnapshotResponseDTO::fromJson(minimal).toModel("en_US"), YOverviewSnapshot::empty("a", "b", "c"));
}

} // namespace
} // namespace yorvane
