/*
 * Checks how roadmap replies become YRoadmapItem values and how request bodies become JSON. A
 * reply is read in two steps: fromJson tests that keys are present and of the right JSON type and
 * throws DecodingError for the whole reply, then toModel turns items into models and leaves out
 * those whose ids, kind or status it can't read. A missing or unreadable time takes the current
 * Clock reading, so the fixture installs a fixed clock before each test. The body tests go the
 * other way and look at which keys toJson writes.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/roadmap_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace yorvane {
namespace {

// Serves both as the reading of the fixed clock and as the expected value of a time that falls
// back to it. No time in the rows below equals it, so a fallback can't be mistaken for a parsed
// value.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QUuid kItem = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));

QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// Holds just the keys that the decoder requires, so a test that removes one breaks the item, and a
// test that needs an absent optional field has it already. Each call builds a fresh object, so
// edits don't leak between cases.
QJsonObject minimalItem()
{
    return object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
                      "kind":"phase","title":"Design","status":"planned","position":1,"progressPercent":0})");
}

// Clock keeps the pointer that SetUp gives it, so TearDown must take it away before clock_ is
// destroyed with the fixture.
class RoadmapWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(RoadmapWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Each edit breaks one key of an item that is otherwise fine. The required keys fail when
    // missing, null or of another type; description, startOn and createdAt may be absent but still
    // fail when they hold a number.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no id", [](QJsonObject& i) { i.remove("id"); }},
        {"no project id", [](QJsonObject& i) { i.remove("projectId"); }},
        {"kind null", [](QJsonObject& i) { i.insert("kind", QJsonValue::Null); }},
        {"no title", [](QJsonObject& i) { i.remove("title"); }},
        {"no status", [](QJsonObject& i) { i.remove("status"); }},
        {"no position", [](QJsonObject& i) { i.remove("position"); }},
        {"no progress", [](QJsonObject& i) { i.remove("progressPercent"); }},
        {"progress as text", [](QJsonObject& i) { i.insert("progressPercent", "50"); }},
        {"position fractional", [](QJsonObject& i) { i.insert("position", 1.5); }},
        {"description as number", [](QJsonObject& i) { i.insert("description", 1); }},
        {"start day as number", [](QJsonObject& i) { i.insert("startOn", 20260301); }},
        {"created at as number", [](QJsonObject& i) { i.insert("createdAt", 1767323045); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject item = minimalItem();
        edit(item);
        // The intact item comes first to show that one broken item fails the full list instead of
        // being left out of it.
        EXPECT_THROW(RoadmapItemListResponseDTO::fromJson({{"items", QJsonArray{minimalItem(), item}}}), DecodingError);
        EXPECT_THROW(RoadmapItemResponseDTO::fromJson({{"item", item}}), DecodingError);
    }
    EXPECT_THROW(RoadmapItemListResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(RoadmapItemListResponseDTO::fromJson({{"item", minimalItem()}}), DecodingError);
    EXPECT_THROW(RoadmapItemResponseDTO::fromJson({{"item", QJsonValue::Null}}), DecodingError);
}

TEST_F(RoadmapWire, FullItemReadsAlikeInSnakeAndCamelCase)
{
    // The values probe the edges: an upper-case id, an offset time, a month 13, a negative
    // position, 150 percent and an unknown owner key, which has no effect on the result.
    const char* camel = R"({"item":{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",
        "projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","kind":"milestone","title":" Launch ",
        "description":"","status":"in_progress","position":-3,"startOn":"2026-13-01","targetOn":"2026-04-01",
        "progressPercent":150,"createdAt":"2026-01-02T03:04:05.120Z","updatedAt":"2026-01-03T00:00:00-05:00",
        "deletedAt":null,"owner":"x"}})";
    const char* snake = R"({"item":{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",
        "project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","kind":"milestone","title":" Launch ",
        "description":"","status":"in_progress","position":-3,"start_on":"2026-13-01","target_on":"2026-04-01",
        "progress_percent":150,"created_at":"2026-01-02T03:04:05.120Z","updated_at":"2026-01-03T00:00:00-05:00",
        "deleted_at":null,"owner":"x"}})";

    YRoadmapItem expected;
    expected.id = kItem;
    expected.projectId = kProject;
    expected.kind = YRoadmapItemKind::milestone;
    // Texts, days, position and progress are copied without checks.
    expected.title = " Launch ";
    // An empty description stays a present, empty text and doesn't turn into nullopt.
    expected.description = QString("");
    expected.status = YRoadmapItemStatus::inProgress;
    expected.position = -3;
    expected.startOn = QString("2026-13-01");
    expected.targetOn = QString("2026-04-01");
    expected.progressPercent = 150;
    expected.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 120), Qt::UTC);
    // Midnight at -05:00 is 05:00 UTC on the same day.
    expected.updatedAt = QDateTime(QDate(2026, 1, 3), QTime(5, 0), Qt::UTC);

    for (const char* text : {camel, snake}) {
        SCOPED_TRACE(text);
        // These replies enter as raw text through decodeReply, which must accept both key styles;
        // the other tests hand camelCase objects straight to fromJson.
        EXPECT_EQ(wire::decodeReply<RoadmapItemResponseDTO>(text).toModel(), expected);
    }
}

TEST_F(RoadmapWire, ItemConversion)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        // Tells whether the edited item survives toModel. The check is called for kept items only,
        // so it may be empty when this is false.
        bool kept;
        std::function<void(const YRoadmapItem&)> check;
    };
    const Case cases[] = {
        {"kind with a capital", [](QJsonObject& i) { i.insert("kind", "Phase"); }, false, {}},
        {"status with a hyphen", [](QJsonObject& i) { i.insert("status", "in-progress"); }, false, {}},
        {"status as the case name", [](QJsonObject& i) { i.insert("status", "inProgress"); }, false, {}},
        {"status empty", [](QJsonObject& i) { i.insert("status", ""); }, false, {}},
        {"id not a UUID", [](QJsonObject& i) { i.insert("id", "item-2"); }, false, {}},
        {"project id not a UUID", [](QJsonObject& i) { i.insert("projectId", "p"); }, false, {}},
        {"blocked", [](QJsonObject& i) { i.insert("status", "blocked"); }, true,
         [](const YRoadmapItem& i) { EXPECT_EQ(i.status, YRoadmapItemStatus::blocked); }},
        {"no times", [](QJsonObject&) {}, true,
         [](const YRoadmapItem& i) {
             EXPECT_EQ(i.createdAt, kNow);
             EXPECT_EQ(i.updatedAt, kNow);
             EXPECT_EQ(i.description, std::nullopt);
             EXPECT_EQ(i.startOn, std::nullopt);
         }},
        {"created at a bare day, updated without fraction",
         [](QJsonObject& i) {
             // A bare day isn't taken as a moment, so createdAt falls back to the clock, while
             // updatedAt is read on its own and needs no fraction.
             i.insert("createdAt", "2026-01-02");
             i.insert("updatedAt", "2026-01-02T03:04:05Z");
         },
         true,
         [](const YRoadmapItem& i) {
             EXPECT_EQ(i.createdAt, kNow);
             EXPECT_EQ(i.updatedAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edited item sits between two good ones, so the titles prove that dropping it leaves
        // its neighbours and their order alone.
        QJsonObject first = minimalItem();
        first.insert("title", "first");
        QJsonObject middle = minimalItem();
        middle.insert("title", "middle");
        c.edit(middle);
        QJsonObject last = minimalItem();
        last.insert("title", "last");
        const QList<YRoadmapItem> items =
            RoadmapItemListResponseDTO::fromJson({{"items", QJsonArray{first, middle, last}}}).toModel();
        QStringList titles;
        for (const YRoadmapItem& i : items)
            titles << i.title;
        EXPECT_EQ(titles, c.kept ? QStringList({"first", "middle", "last"}) : QStringList({"first", "last"}));
        // EXPECT_EQ lets the test go on after a mismatch, so the size is tested again before at(1)
        // is used.
        if (c.kept && items.size() == 3)
            c.check(items.at(1));
    }
}

TEST_F(RoadmapWire, BodiesTellUnchangedFromClearedFromSet)
{
    // Parsed from upper-case text; the create bodies must still write it in lower case and without
    // braces.
    const QUuid upper = QUuid::fromString(QString("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    auto update = [](std::function<void(UpdateRoadmapItemBody&)> fill) {
        UpdateRoadmapItemBody body;
        fill(body);
        return body.toJson();
    };
    struct Case {
        const char* name;
        QJsonObject actual;
        const char* expected;
    };
    const Case cases[] = {
        {"update: nothing", update([](UpdateRoadmapItemBody&) {}), "{}"},
        {"update: status only", update([](UpdateRoadmapItemBody& b) { b.status = YRoadmapItemStatus::done; }),
         R"({"status":"done"})"},
        {"update: description cleared",
         update([](UpdateRoadmapItemBody& b) { b.description = Patch<QString>::null(); }), R"({"description":null})"},
        {"update: days cleared",
         update([](UpdateRoadmapItemBody& b) {
             // A Patch field has three states: left alone it writes no key, null() writes a JSON
             // null, and value() writes the text, even an empty one.
             b.startOn = Patch<QString>::null();
             b.targetOn = Patch<QString>::null();
         }),
         R"({"startOn":null,"targetOn":null})"},
        {"update: every field set",
         update([](UpdateRoadmapItemBody& b) {
             b.kind = YRoadmapItemKind::milestone;
             b.title = QString("T");
             b.description = Patch<QString>::value("");
             b.status = YRoadmapItemStatus::inProgress;
             // Zero is a set value and must be written, not treated as absent.
             b.position = 0;
             b.startOn = Patch<QString>::value("2026-03-01");
             b.targetOn = Patch<QString>::value("2026-04-01");
             b.progressPercent = 40;
         }),
         R"({"kind":"milestone","title":"T","description":"","status":"in_progress","position":0,
             "startOn":"2026-03-01","targetOn":"2026-04-01","progressPercent":40})"},
        {"create: minimal", [&] {
             // The kind isn't set here yet comes out as phase, so the create body has a default
             // for it; unset status, position, days and progress are left out.
             CreateRoadmapItemBody b;
             b.id = upper;
             b.projectId = QUuid::fromString(QString("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"));
             b.title = "Design";
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "kind":"phase","title":"Design"})"},
        {"create: everything", [&] {
             CreateRoadmapItemBody b;
             b.id = upper;
             b.projectId = kProject;
             b.kind = YRoadmapItemKind::milestone;
             b.title = "Launch";
             b.description = QString("d");
             b.status = YRoadmapItemStatus::blocked;
             b.position = 2;
             b.startOn = QString("2026-03-01");
             b.targetOn = QString("2026-04-01");
             b.progressPercent = 0;
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "kind":"milestone","title":"Launch","description":"d","status":"blocked","position":2,
             "startOn":"2026-03-01","targetOn":"2026-04-01","progressPercent":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are compared as objects, so the order of keys in the expected text doesn't
        // matter.
        EXPECT_EQ(c.actual, object(c.expected));
    }
    EXPECT_EQ(wireString(UpdateRoadmapItemBody::CodingKeys::progressPercent), "progressPercent");
}

} // namespace
} // namespace yorvane
