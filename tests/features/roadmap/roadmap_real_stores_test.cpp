// The roadmap board on the stores people have: the store of this computer on a real SQLite file, and the cloud
// store talking to the loopback backend. What the board shows after each action is what the store keeps.

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "core/ids.h"
#include "features/roadmap/roadmap_board_model.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_project_data_store.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::ElementsAre;

// Flattens each item to one string of title, wire status and percent, so a single ElementsAre
// checks content and order together. An item Build that is inProgress at 10 becomes "Build
// in_progress 10".
QStringList titles(const QList<YRoadmapItem>& items)
{
    QStringList out;
    for (const YRoadmapItem& item : items)
        out.append(item.title + u' ' + wireString(item.status) + u' ' + QString::number(item.progressPercent));
    return out;
}

// Each test works on a local store over an SQLite file in the test's temp directory, with one
// local project already made, since the store refuses items for a project it does not know.
class RoadmapOnThisComputer : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"roadmap-test"_s, path(u"store.sqlite"_s));
        project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    }

    // The tests assert right after each board call without waiting, which depends on this scope
    // being alive. Declared before the store, it is also destroyed after it.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<LocalProjectDataStore> store;
    QUuid project;
};

TEST_F(RoadmapOnThisComputer, WhatTheBoardShowsIsWhatTheStoreKeeps)
{
    RoadmapBoardModel board(store);
    board.load(project);
    EXPECT_EQ(board.contentText(), u"empty"_s);

    // The blanks around the title are trimmed before it is kept, and the blank target counts as no
    // date, so targetOn stays unset below.
    ASSERT_TRUE(board.add(u" Research "_s, YRoadmapItemKind::phase, u"2025-03-01"_s, u" "_s));
    ASSERT_TRUE(board.add(u"Build"_s, YRoadmapItemKind::phase, {}, u"2025-05-01"_s));
    ASSERT_TRUE(board.add(u"Launch day"_s, YRoadmapItemKind::milestone, {}, {}));
    EXPECT_THAT(titles(board.items()), ElementsAre("Research planned 0", "Build planned 0", "Launch day planned 0"));
    EXPECT_EQ(board.items().at(0).startOn, u"2025-03-01"_s);
    EXPECT_FALSE(board.items().at(0).targetOn);
    // The three adds took positions 0, 1 and 2, so the next one would be 3.
    EXPECT_EQ(board.nextPosition(), 3);

    // Setting done also takes the progress to 100, so the later step of 10 on this item has
    // nothing left to add and must raise no error. The items are read from the board anew for each
    // call, so each action gets the current copy.
    board.updateStatus(board.items().at(0), YRoadmapItemStatus::done);
    board.updateStatus(board.items().at(1), YRoadmapItemStatus::inProgress);
    board.adjustProgress(board.items().at(1), 10);
    board.adjustProgress(board.items().at(0), 10);
    board.deleteItem(board.items().at(2));
    EXPECT_FALSE(board.errorMessage());
    EXPECT_THAT(titles(board.items()), ElementsAre("Research done 100", "Build in_progress 10"));

    // A second model shares nothing with the first but the store. Comparing whole items also
    // covers ids, dates and positions, which titles() leaves out.
    RoadmapBoardModel reopened(store);
    reopened.load(project);
    EXPECT_EQ(reopened.items(), board.items());
}

TEST_F(RoadmapOnThisComputer, TheStoresRefusalsReachTheBoardAsItsSentences)
{
    RoadmapBoardModel board(store);
    board.load(QUuid::createUuid());
    board.add(u"Orphan"_s, YRoadmapItemKind::phase, {}, {});
    EXPECT_EQ(board.errorMessage(), u"Project not found."_s);
    // The pair of empty content and a banner shows that the message came from the add: a failed
    // load with no items would have given loadError without a banner.
    EXPECT_EQ(board.contentChoice(), (roadmap::ContentChoice{roadmap::Content::empty, true}));

    board.load(project);
    ASSERT_TRUE(board.add(u"Kept"_s, YRoadmapItemKind::phase, {}, {}));
    const YRoadmapItem kept = board.items().first();
    // The item goes behind the board's back, so the board still shows a row that the store no
    // longer has and the update must fail.
    store->deleteRoadmapItem(kept.id);
    board.updateStatus(kept, YRoadmapItemStatus::done);
    EXPECT_TRUE(board.errorMessage().has_value());
    // The refused change leaves the row as it was, planned at 0, and the id leaves the busy set
    // although the call failed, so the row can be used again.
    EXPECT_THAT(titles(board.items()), ElementsAre("Kept planned 0"));
    EXPECT_TRUE(board.busyItemIds().isEmpty());
}

const QUuid kCloudProject = QUuid::fromString(u"{6b000000-0000-4000-8000-000000000001}"_s);
const QUuid kFirst = QUuid::fromString(u"{6b000000-0000-4000-8000-00000000000a}"_s);
const QUuid kSecond = QUuid::fromString(u"{6b000000-0000-4000-8000-00000000000b}"_s);

// Builds an item as the backend sends it, with snake_case keys and ids through ids::lower. The
// kind is always phase and no days are given.
QJsonObject itemJson(const QUuid& id, const QString& title, qint64 position, const QString& status, qint64 progress)
{
    return {{u"id"_s, ids::lower(id)},      {u"project_id"_s, ids::lower(kCloudProject)}, {u"kind"_s, u"phase"_s},
            {u"title"_s, title},            {u"status"_s, status},                         {u"position"_s, position},
            {u"progress_percent"_s, progress}, {u"created_at"_s, u"2026-01-05T08:00:00.000Z"_s}};
}

// The token is stored before api() is called, and the store comes last because it is built on
// client.
class RoadmapInTheCloud : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        storeToken(kToken);
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
    }

    InlineAsyncScope inlineCalls;
    std::shared_ptr<CloudProjectDataStore> store;
};

TEST_F(RoadmapInTheCloud, TheBoardReadsAndPatchesThroughTheBackend)
{
    // The reply lists position 2 before position 1 on purpose. After the load the board still
    // shows the backend's order, which makes the later sorting visible.
    backend.on(u"GET"_s, u"roadmap-items"_s,
               ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{itemJson(kSecond, u"Build"_s, 2, u"planned"_s, 0),
                                                                          itemJson(kFirst, u"Research"_s, 1, u"in_progress"_s, 95)}}}));
    backend.on(u"PATCH"_s, u"roadmap-items/"_s + ids::lower(kFirst),
               ScriptedReply::envelope(QJsonObject{{u"item"_s, itemJson(kFirst, u"Research"_s, 1, u"in_progress"_s, 100)}}));
    backend.on(u"DELETE"_s, u"roadmap-items/"_s + ids::lower(kSecond), ScriptedReply::envelope(QJsonObject{}));
    backend.on(u"POST"_s, u"roadmap-items"_s, ScriptedReply::failure(403, u"forbidden"_s, u"Roadmap is read-only for you."_s));

    RoadmapBoardModel board(store);
    board.load(kCloudProject);
    EXPECT_THAT(titles(board.items()), ElementsAre("Build planned 0", "Research in_progress 95"));
    const auto lists = backend.requests(u"GET"_s, u"/api/v1/roadmap-items"_s);
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first().rawQuery, u"projectId="_s + ids::lower(kCloudProject));

    // 95 plus 10 would be 105, so the board caps it and sends 100. The patch holds that one field
    // and nothing else of the item.
    board.adjustProgress(board.items().at(1), 10);
    const auto patches = backend.requests(u"PATCH"_s, u"/api/v1/roadmap-items/"_s + ids::lower(kFirst));
    ASSERT_EQ(patches.size(), 1);
    EXPECT_EQ(patches.first().json().toObject(), (QJsonObject{{u"progressPercent"_s, 100}}));
    EXPECT_THAT(titles(board.items()), ElementsAre("Research in_progress 100", "Build planned 0")) << "sorted after the change";

    // Index 1 is Build only because the change before it sorted the list by position.
    board.deleteItem(board.items().at(1));
    EXPECT_THAT(titles(board.items()), ElementsAre("Research in_progress 100"));

    board.add(u"Launch"_s, YRoadmapItemKind::milestone, {}, u"2026-06-01"_s);
    const auto posts = backend.requests(u"POST"_s, u"/api/v1/roadmap-items"_s);
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject body = posts.first().json().toObject();
    // Research is left at position 1, so the new item asks for 2. Using the number of items, 1,
    // would have collided with it.
    EXPECT_EQ(body.value(u"position"_s).toInt(), 2);
    EXPECT_EQ(body.value(u"status"_s).toString(), u"planned"_s);
    EXPECT_FALSE(body.contains(u"progressPercent"_s));
    // The sentence shown is the app's own for a refusal of this kind, not the text that came with
    // the 403.
    EXPECT_TRUE(board.errorMessageText().contains(u"The cloud does not allow this for your account."_s))
        << board.errorMessageText().toStdString();
    EXPECT_FALSE(board.errorMessageText().contains(u"read-only"_s)) << "the backend's words go to the log";
    EXPECT_TRUE(board.showsBanner());
}

} // namespace
} // namespace yorvane::test
