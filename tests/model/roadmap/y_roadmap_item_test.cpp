/*
 * Checks how roadmap items are written, read, compared and hashed. The tests start from one fully
 * filled item and change or remove one thing at a time, so a failure points at that thing. Reading
 * is strict: a missing required key or a kind in the wrong case throws DecodingError, while absent
 * optional fields are fine.
 */
#include "core/json.h"
#include "model/roadmap/y_roadmap_item.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <vector>

namespace yorvane {
namespace {

// Uses fixed ids and times, so two calls give equal items; the equality and hash checks below rely
// on that.
YRoadmapItem fullItem()
{
    YRoadmapItem item;
    item.id = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
    item.projectId = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    item.kind = YRoadmapItemKind::milestone;
    item.title = "Launch";
    item.description = QString("Public release");
    item.status = YRoadmapItemStatus::inProgress;
    item.position = 3;
    item.startOn = QString("2026-03-01");
    item.targetOn = QString("2026-04-01");
    item.progressPercent = 40;
    // The 120 milliseconds make the round trip fail if fractions of a second are lost.
    item.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 120), Qt::UTC);
    item.updatedAt = QDateTime(QDate(2026, 1, 3), QTime(0, 0), Qt::UTC);
    return item;
}

TEST(RoadmapItemValues, WireTextsMatchExactly)
{
    EXPECT_EQ(wireString(YRoadmapItemStatus::inProgress), "in_progress");
    EXPECT_EQ(fromWireString<YRoadmapItemStatus>(u"in_progress"), YRoadmapItemStatus::inProgress);
    EXPECT_EQ(fromWireString<YRoadmapItemKind>(u"milestone"), YRoadmapItemKind::milestone);
    for (const char* text : {"Phase", "PHASE", "", " phase"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<YRoadmapItemKind>(QString::fromUtf8(text)), std::nullopt);
    }
    for (const char* text : {"in-progress", "inProgress", "Done", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromWireString<YRoadmapItemStatus>(QString::fromUtf8(text)), std::nullopt);
    }
}

TEST(RoadmapItemValues, EveryFieldTakesPartInEqualityAndHash)
{
    const YRoadmapItem base = fullItem();
    EXPECT_EQ(base, fullItem());
    EXPECT_EQ(qHash(base), qHash(fullItem()));

    // An absent description and an empty one are separate cases, since the optional must keep them
    // apart.
    const std::vector<std::pair<const char*, std::function<void(YRoadmapItem&)>>> changes{
        {"title", [](YRoadmapItem& i) { i.title = "Launch!"; }},
        {"progress", [](YRoadmapItem& i) { i.progressPercent = 41; }},
        {"update time", [](YRoadmapItem& i) { i.updatedAt = i.updatedAt.addMSecs(1); }},
        {"description absent", [](YRoadmapItem& i) { i.description.reset(); }},
        {"description empty", [](YRoadmapItem& i) { i.description = QString(); }},
        {"target moved to start", [](YRoadmapItem& i) {
             // The start becomes absent and its former date turns up as the target, so the item
             // has one date fewer than the base.
             i.startOn.reset();
             i.targetOn = QString("2026-03-01");
         }},
    };
    QSet<YRoadmapItem> set{base};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        YRoadmapItem other = base;
        change(other);
        EXPECT_NE(other, base);
        EXPECT_NE(qHash(other), qHash(base));
        set.insert(other);
    }
    // Also proves that the changed items differ from one another, not just from the base: six
    // changes plus the base must leave seven entries.
    EXPECT_EQ(set.size(), qsizetype(changes.size() + 1));
}

TEST(RoadmapItemValues, JsonRoundTripAndRequiredKeys)
{
    const YRoadmapItem item = fullItem();
    EXPECT_EQ(YRoadmapItem::fromJson(item.toJson()), item);

    // Leaves only the required fields set. Its JSON is shown to decode first, so each exception in
    // the loop below comes from the one key removed there.
    YRoadmapItem bare = item;
    bare.description.reset();
    bare.startOn.reset();
    bare.targetOn.reset();
    const QJsonObject bareJson = bare.toJson();
    EXPECT_FALSE(bareJson.contains("description"));
    EXPECT_FALSE(bareJson.contains("startOn"));
    EXPECT_FALSE(bareJson.contains("targetOn"));
    EXPECT_EQ(YRoadmapItem::fromJson(bareJson), bare);

    for (const char* key : {"id", "projectId", "kind", "title", "status", "position", "progressPercent", "createdAt",
                            "updatedAt"}) {
        SCOPED_TRACE(key);
        QJsonObject o = bareJson;
        o.remove(QString::fromLatin1(key));
        EXPECT_THROW(YRoadmapItem::fromJson(o), DecodingError);
    }
    // Kind names are matched by case when read from JSON too, not only by fromWireString.
    QJsonObject capital = bareJson;
    capital.insert("kind", "Milestone");
    EXPECT_THROW(YRoadmapItem::fromJson(capital), DecodingError);
}

} // namespace
} // namespace yorvane
