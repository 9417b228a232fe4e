/*
 * Exercises a local store's roadmap items through create, list, update and delete. The fixture
 * makes one local project and holds a settable clock, so the tests can name exact creation and
 * update times. Items go in through the create() helper, and what the store returns or lists is
 * compared with hand-written values. Refused calls are checked by their error sentence. Where
 * order or updatedAt matters, a test moves the clock between calls.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using test::expectStoreError;
using test::LocalStoreTest;
using test::utc;

const QUuid kP = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));
// Used both as a project id and as an item id that the store does not know.
const QUuid kOther = QUuid::fromString(QLatin1String("99999999-9999-4999-8999-999999999999"));

class LocalRoadmapTest : public LocalStoreTest {
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        store().createProject(kP, QString("P"), ProjectMode::local);
    }
    // Arguments left out reach the store as empty optionals, so the store picks the defaults. Mind
    // the order: this helper takes progress before position, while the body takes position before
    // the dates and progress last. Both are optional qint64, so a swap would still compile.
    YRoadmapItem create(const QUuid& id, std::optional<YRoadmapItemStatus> status = {},
                        std::optional<qint64> progress = {}, std::optional<qint64> position = {})
    {
        return store().createRoadmapItem({id, kP, YRoadmapItemKind::phase, QString("Item"), QString("About"), status,
                                          position, QString("2025-03-01"), QString("2025-04-01"), progress});
    }
    void advance(qint64 seconds) { clock_.clock().set(clock_.clock().now().addSecs(seconds)); }

    // Built with the fixture object, before SetUp runs, so the project made there already carries
    // 09:00.
    test::ScopedClock clock_{utc("2025-03-01T09:00:00Z")};
};

TEST_F(LocalRoadmapTest, CreateFillsDefaultsAndClampsProgress)
{
    struct Case {
        const char* name;
        std::optional<YRoadmapItemStatus> status;
        std::optional<qint64> progress;
        YRoadmapItemStatus storedStatus;
        qint64 storedProgress;
    };
    // A given progress is limited to 0..100 and wins over the status: done with 30 stays 30.
    // Without one, the status decides: done 100, in progress 50, blocked and planned 0.
    const Case cases[] = {
        {"150 clamps to 100", YRoadmapItemStatus::planned, 150, YRoadmapItemStatus::planned, 100},
        {"-5 clamps to 0", YRoadmapItemStatus::inProgress, -5, YRoadmapItemStatus::inProgress, 0},
        {"given progress kept", YRoadmapItemStatus::done, 30, YRoadmapItemStatus::done, 30},
        {"done gives 100", YRoadmapItemStatus::done, {}, YRoadmapItemStatus::done, 100},
        {"in progress gives 50", YRoadmapItemStatus::inProgress, {}, YRoadmapItemStatus::inProgress, 50},
        {"blocked gives 0", YRoadmapItemStatus::blocked, {}, YRoadmapItemStatus::blocked, 0},
        {"no status is planned at 0", {}, {}, YRoadmapItemStatus::planned, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUuid id = QUuid::createUuid();
        const YRoadmapItem item = create(id, c.status, c.progress);
        EXPECT_EQ(item.id, id);
        EXPECT_EQ(item.projectId, kP);
        EXPECT_EQ(item.status, c.storedStatus);
        EXPECT_EQ(item.progressPercent, c.storedProgress);
        // The items of earlier cases stay in the same project, yet an item made without a position
        // still gets 0, not the next free place.
        EXPECT_EQ(item.position, 0);
        EXPECT_EQ(item.description, "About");
        EXPECT_EQ(item.targetOn, "2025-04-01");
        EXPECT_EQ(item.createdAt, utc("2025-03-01T09:00:00Z"));
        EXPECT_EQ(item.updatedAt, item.createdAt);
    }
    // The roadmap leaves the project's updatedAt alone.
    EXPECT_EQ(store().listProjects().first().updatedAt, utc("2025-03-01T09:00:00Z"));
}

TEST_F(LocalRoadmapTest, ListsLiveItemsByPositionThenCreation)
{
    EXPECT_TRUE(store().listRoadmapItems(kP).isEmpty());
    // first and second share position 1, so their creation time has to decide between them. zero
    // is created last but sorts ahead by position, and gone at -1 would lead the list if deletion
    // did not hide it.
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid(), zero = QUuid::createUuid(),
                gone = QUuid::createUuid();
    create(first, {}, {}, 1);
    // Without this second both items at position 1 would have the same creation time and nothing
    // to order them by.
    advance(1);
    create(second, {}, {}, 1);
    advance(1);
    create(gone, {}, {}, -1);
    create(zero, {}, {}, 0);
    store().deleteRoadmapItem(gone);
    QList<QUuid> order;
    for (const YRoadmapItem& item : store().listRoadmapItems(kP))
        order.append(item.id);
    EXPECT_EQ(order, (QList<QUuid>{zero, first, second}));
}

TEST_F(LocalRoadmapTest, RefusesUnknownProjectsTakenIdsAndDeletedItems)
{
    // Created and deleted at once: the cases below show that the id stays taken for create but
    // counts as not found for update and delete.
    const QUuid id = QUuid::createUuid();
    create(id);
    store().deleteRoadmapItem(id);
    struct Case {
        const char* name;
        std::function<void()> call;
        QString message;
    };
    const QList<Case> cases = {
        {"list of unknown project", [&] { store().listRoadmapItems(kOther); }, "Project not found."},
        {"create in unknown project",
         [&] {
             store().createRoadmapItem({QUuid::createUuid(), kOther, YRoadmapItemKind::phase, QString("x"), {}, {}, {}, {},
                                        {}, {}});
         },
         "Project not found."},
        {"create with a deleted item's id", [&] { create(id); }, "Roadmap item already exists."},
        {"update deleted", [&] { store().updateRoadmapItem(id, {}); }, "Roadmap item not found."},
        {"delete twice", [&] { store().deleteRoadmapItem(id); }, "Roadmap item not found."},
        {"update unknown", [&] { store().updateRoadmapItem(kOther, {}); }, "Roadmap item not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStoreError(c.call, c.message);
    }
}

TEST_F(LocalRoadmapTest, UpdateAppliesTheBodyFieldByField)
{
    struct Case {
        const char* name;
        // Fields the function leaves unset mean "keep the stored value".
        std::function<void(UpdateRoadmapItemBody&)> fill;
        std::function<void(YRoadmapItem&)> expect; // changes applied to the item as created
    };
    // Each case starts from an item in progress at 40. A new status without progress moves it to
    // 100 for done and to 0 for planned, but blocked keeps the 40, unlike create, where blocked
    // starts at 0.
    const QList<Case> cases = {
        {"done without progress sets 100", [](auto& b) { b.status = YRoadmapItemStatus::done; },
         [](auto& i) {
             i.status = YRoadmapItemStatus::done;
             i.progressPercent = 100;
         }},
        {"done with progress 30 keeps 30",
         [](auto& b) {
             b.status = YRoadmapItemStatus::done;
             b.progressPercent = 30;
         },
         [](auto& i) {
             i.status = YRoadmapItemStatus::done;
             i.progressPercent = 30;
         }},
        {"blocked keeps progress", [](auto& b) { b.status = YRoadmapItemStatus::blocked; },
         [](auto& i) { i.status = YRoadmapItemStatus::blocked; }},
        {"planned sets 0", [](auto& b) { b.status = YRoadmapItemStatus::planned; },
         [](auto& i) {
             i.status = YRoadmapItemStatus::planned;
             i.progressPercent = 0;
         }},
        {"progress 150 clamps", [](auto& b) { b.progressPercent = 150; }, [](auto& i) { i.progressPercent = 100; }},
        {"kind and title",
         [](auto& b) {
             b.kind = YRoadmapItemKind::milestone;
             // The title is stored as given, outer spaces included.
             b.title = QString(" New ");
             b.position = 7;
         },
         [](auto& i) {
             i.kind = YRoadmapItemKind::milestone;
             i.title = " New ";
             i.position = 7;
         }},
        {"null description and target clear them",
         [](auto& b) {
             // A patch has three states: unset keeps the value, null clears it, and a value
             // replaces it.
             b.description = Patch<QString>::null();
             b.targetOn = Patch<QString>::null();
             // The day text is not checked by the update; it comes back unchanged.
             b.startOn = Patch<QString>::value("not a day");
         },
         [](auto& i) {
             i.description.reset();
             i.targetOn.reset();
             i.startOn = "not a day";
         }},
        {"empty body changes only updatedAt", [](auto&) {}, [](auto&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUuid id = QUuid::createUuid();
        YRoadmapItem expected = create(id, YRoadmapItemStatus::inProgress, 40);
        // Moves past the creation time, so that even the empty body has a visible effect on
        // updatedAt.
        advance(60);
        UpdateRoadmapItemBody body;
        c.fill(body);
        c.expect(expected);
        expected.updatedAt = clock_.clock().now();
        // Comparing the whole item also catches a field that changed without being asked to.
        EXPECT_EQ(store().updateRoadmapItem(id, body), expected);
        const QList<YRoadmapItem> listed = store().listRoadmapItems(kP);
        // Items of earlier cases are still listed, so the test looks for this one among them.
        EXPECT_TRUE(listed.contains(expected));
    }
}

} // namespace
} // namespace yorvane
