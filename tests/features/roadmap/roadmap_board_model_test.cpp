// The roadmap board on the fake store: the order it shows, what its actions send and how their answers and
// failures land, the busy marks and overlapping loads, and what a new item is sent with.

#include "roadmap_fixture.h"

#include "core/ids.h"
#include "features/roadmap/roadmap_lists.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace yorvane::test {
namespace {

using ::testing::ElementsAre;

TEST_F(RoadmapInlineTest, AListKeepsTheStoresOrderUntilAChangeSortsByPositionThenCreation)
{
    // Created on 4 January, a day before the default of the other three, and listed last, so the
    // store's order and the sorted order differ for the two items at position 2.
    const YRoadmapItem early = R("Early two", 2).created(kCreated.addDays(-1));
    show({R("Three", 3), R("One", 1), R("Late two", 2), early});
    // A load takes the list as the store gives it, even though the positions run 3, 1, 2, 2.
    EXPECT_THAT(titles(board->items()), ElementsAre("Three", "One", "Late two", "Early two"));

    // Changing one item sorts the whole list once the answer lands: position 1, then the two items
    // at 2 with the older first, then 3. Calls run inline here, so the new order is there when
    // updateStatus returns.
    board->updateStatus(shown("Three"), YRoadmapItemStatus::blocked);
    EXPECT_THAT(titles(board->items()), ElementsAre("One", "Early two", "Late two", "Three"));
    EXPECT_EQ(shown("Three").status, YRoadmapItemStatus::blocked);
}

TEST_F(RoadmapInlineTest, AStatusIsSentAloneAndTheStoresAnswerWithItsProgressIsShown)
{
    show({R("Design").status(YRoadmapItemStatus::inProgress).progress(40), R("Build", 1).status(YRoadmapItemStatus::done)});

    board->updateStatus(shown("Design"), YRoadmapItemStatus::done);
    // Build is already done, yet the change is still sent, as the second expected call shows. The
    // board does not drop a status that equals the current one.
    board->updateStatus(shown("Build"), YRoadmapItemStatus::done);
    board->updateStatus(shown("Build"), YRoadmapItemStatus::planned);

    EXPECT_THAT(store->calls(), ElementsAre(R"(updateRoadmapItem Design {"status":"done"})",
                                            R"(updateRoadmapItem Build {"status":"done"})",
                                            R"(updateRoadmapItem Build {"status":"planned"})"));
    // The requests held no progress, so these values can only come from the store's answer: Design
    // goes from 40 to 100 when done, and Build falls to 0 when it is planned again. An item that
    // merely had its status patched locally would still show 40.
    EXPECT_EQ(shown("Design").progressPercent, 100);
    EXPECT_EQ(shown("Build").progressPercent, 0);
}

TEST_F(RoadmapInlineTest, AProgressStepIsHeldWithinZeroAndAHundredAndSentEvenWhenUnchanged)
{
    // The value sent is the stored progress plus the delta, held within 0 and 100: 95 + 10 = 105
    // becomes 100, 5 - 10 = -5 becomes 0, and 40 - 10 stays 30. The full item stays at 100 and is
    // sent all the same.
    struct Case {
        const char* name;
        qint64 stored;
        qint64 delta;
        const char* sent;
    };
    const Case cases[] = {
        {"up to the top", 95, 10, R"({"progressPercent":100})"},
        {"down to the floor", 5, -10, R"({"progressPercent":0})"},
        {"already full", 100, 10, R"({"progressPercent":100})"},
        {"a plain step", 40, -10, R"({"progressPercent":30})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round replaces the store's items and empties its call log, so the check below sees
        // just the one call of this case.
        show({R("Step").progress(c.stored)});
        board->adjustProgress(shown("Step"), c.delta);
        EXPECT_THAT(store->calls(), ElementsAre(QStringLiteral("updateRoadmapItem Step ") + QString::fromUtf8(c.sent)));
        EXPECT_EQ(shown("Step").status, YRoadmapItemStatus::planned) << "a step leaves the status alone";
    }
}

TEST_F(RoadmapInlineTest, AFailedChangeKeepsTheListSaysWhyAndClearsItsBusyMark)
{
    show({R("Design").progress(40), R("Build", 1)});
    const QList<YRoadmapItem> before = board->items();
    // The spy starts after the load, so it counts only the signals of the change that follows.
    QSignalSpy changed(board.get(), &RoadmapBoardModel::changed);

    store->failOn(QStringLiteral("updateRoadmapItem"), 1, QStringLiteral("Roadmap item not found."));
    board->updateStatus(shown("Design"), YRoadmapItemStatus::done);
    // The whole items are compared, not just titles, so a status shown early and left in place
    // after the failure would be caught.
    EXPECT_EQ(board->items(), before);
    EXPECT_EQ(board->errorMessage(), QStringLiteral("Roadmap item not found."));
    EXPECT_TRUE(board->busyItemIds().isEmpty());
    EXPECT_FALSE(board->rows().at(0).isBusy);
    // Start and failure both fall inside the one inline updateStatus call, and the board must
    // signal once for the pair rather than once for each.
    EXPECT_EQ(changed.count(), 1) << "one operation, one publication";

    store->failOn(QStringLiteral("deleteRoadmapItem"), 1, QStringLiteral("The server could not be reached."));
    board->deleteItem(shown("Build"));
    EXPECT_EQ(board->items(), before);
    EXPECT_EQ(board->errorMessage(), QStringLiteral("The server could not be reached."));
    EXPECT_TRUE(board->busyItemIds().isEmpty());
    // Items are still there, so the page stays on the timeline and the failure only raises the
    // banner, which is the second value.
    EXPECT_EQ(board->contentChoice(), (roadmap::ContentChoice{roadmap::Content::timeline, true}));
}

TEST_F(RoadmapInlineTest, ADeleteRemovesTheItemWithoutSortingAndClearsAnEarlierMessage)
{
    // The order is deliberately unsorted: with One gone, a sort would give Two, Three, while the
    // expected list keeps Three, Two.
    show({R("Three", 3), R("One", 1), R("Two", 2)});
    store->failOn(QStringLiteral("updateRoadmapItem"));
    board->updateStatus(shown("Two"), YRoadmapItemStatus::done);
    // Makes sure a message is really there first, otherwise the later check that the delete
    // cleared it would prove nothing.
    ASSERT_TRUE(board->errorMessage());

    board->deleteItem(shown("One"));
    EXPECT_THAT(titles(board->items()), ElementsAre("Three", "Two"));
    EXPECT_FALSE(board->errorMessage());
    EXPECT_THAT(titles(store->items), ElementsAre("Three", "Two"));
}

TEST_F(RoadmapInlineTest, OnlyALoadOfAnEmptyRoadmapShowsTheIndicator)
{
    std::optional<bool> loadingDuringCall;
    // The gate runs inside the store's call, which is the only moment an inline load can be seen
    // running. The optional stays empty if no list call is made, so comparing it with true or
    // false also proves that the call happened.
    store->gate = [&](const QString& operation) {
        if (operation == u"listRoadmapItems")
            loadingDuringCall = board->isLoading();
    };
    board->load(kProject);
    EXPECT_EQ(loadingDuringCall, true);
    EXPECT_FALSE(board->isLoading());

    store->items = {R("Design")};
    // This load still starts from an empty board and so records true again. Only the next one
    // starts with an item on screen and must overwrite it with false.
    board->load(kProject);
    ASSERT_EQ(board->items().size(), 1);
    board->load(kProject);
    EXPECT_EQ(loadingDuringCall, false) << "a refresh keeps the list on screen";
}

TEST_F(RoadmapInlineTest, AFailedRefreshKeepsTheListAndAFailedFirstLoadFillsThePage)
{
    store->failOn(QStringLiteral("listRoadmapItems"), 1, QStringLiteral("Could not reach the server."));
    board->load(kProject);
    // With no items to keep, the error takes the whole page instead of a banner.
    EXPECT_EQ(board->contentText(), QStringLiteral("loadError"));
    EXPECT_EQ(board->errorMessageText(), QStringLiteral("Could not reach the server."));

    store->items = {R("Design")};
    // A successful load also clears the earlier error, so the failure below starts from a board
    // without a banner.
    board->load(kProject);
    EXPECT_EQ(board->contentText(), QStringLiteral("timeline"));
    EXPECT_FALSE(board->showsBanner());

    store->failOn(QStringLiteral("listRoadmapItems"));
    board->load(kProject);
    EXPECT_THAT(titles(board->items()), ElementsAre("Design"));
    EXPECT_TRUE(board->showsBanner());
}

TEST_F(RoadmapInlineTest, ANewItemIsPlannedTrimmedAfterTheHighestPositionWithBlankDaysLeftOut)
{
    // Loading an empty list still matters: it gives the board its project, without which add
    // refuses.
    show({});
    EXPECT_TRUE(board->add(QStringLiteral("  Launch \n"), YRoadmapItemKind::milestone, QStringLiteral("  "),
                           QStringLiteral(" 2025-03-01\n")));
    ASSERT_EQ(store->calls().size(), 1);
    const QString sent = store->calls().first();
    // The fields are looked up one by one, so the test does not depend on the order of the keys in
    // the JSON.
    EXPECT_TRUE(sent.startsWith(QStringLiteral("createRoadmapItem Launch {"))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("kind":"milestone")")));
    // An empty list gives the first item position 0.
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("position":0)")));
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("status":"planned")")));
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("targetOn":"2025-03-01")")));
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("projectId":")") + ids::lower(kProject)));
    // The blank start day is left out rather than sent as an empty string, and progress and
    // description are not sent for a new item either.
    for (const char* absent : {"startOn", "progressPercent", "description"})
        EXPECT_FALSE(sent.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_THAT(titles(board->items()), ElementsAre("Launch"));
    EXPECT_EQ(board->contentText(), QStringLiteral("timeline"));

    // The highest position is 5 and belongs to the middle item, so the new one gets 6. Neither the
    // count of 3 nor the last item's 1 + 1 would give that.
    show({R("A", 0), R("B", 5), R("C", 1)});
    EXPECT_TRUE(board->add(QStringLiteral("D"), YRoadmapItemKind::phase, {}, {}));
    EXPECT_TRUE(store->calls().first().contains(QStringLiteral(R"("position":6)")));
    EXPECT_THAT(titles(board->items()), ElementsAre("A", "C", "B", "D")) << "the new item sorts the list";
}

TEST_F(RoadmapInlineTest, ABlankTitleOrNoProjectAddsNothing)
{
    EXPECT_FALSE(board->add(QStringLiteral("Launch"), YRoadmapItemKind::phase, {}, {})) << "nothing loaded yet";
    show({});
    // Spaces, a line break and a tab trim to nothing, which counts as no title.
    EXPECT_FALSE(board->add(QStringLiteral(" \n\t "), YRoadmapItemKind::phase, {}, {}));
    EXPECT_TRUE(store->calls().isEmpty());
}

TEST_F(RoadmapInlineTest, AFailedAddHandsTheTitleBackAndShowsABannerOverTheEmptyRoadmap)
{
    show({});
    QSignalSpy failed(board.get(), &RoadmapBoardModel::addFailed);
    store->failOn(QStringLiteral("createRoadmapItem"), 1, QStringLiteral("Project not found."));
    board->add(QStringLiteral(" Launch "), YRoadmapItemKind::phase, {}, {});
    ASSERT_EQ(failed.count(), 1);
    // The title comes back as it was typed, with its spaces, and not in the trimmed form used for
    // sending.
    EXPECT_EQ(failed.first().first().toString(), QStringLiteral(" Launch "));
    EXPECT_EQ(board->contentChoice(), (roadmap::ContentChoice{roadmap::Content::empty, true}));
    EXPECT_EQ(board->errorMessageText(), QStringLiteral("Project not found."));

    // A load that succeeds takes the banner away, while the page stays on the empty view.
    board->load(kProject);
    EXPECT_EQ(board->contentChoice(), (roadmap::ContentChoice{roadmap::Content::empty, false}));
}

TEST_F(RoadmapInlineTest, RowsCarryTheirStepTheirEndsAndWhatTheirButtonsMayDo)
{
    // The three progress values sit on the limits and beyond: 0 blocks only the decrease, 100
    // blocks only the increase, and 150 blocks neither. The descriptions set an empty text against
    // one made of blanks.
    show({R("First").progress(0).description(QString()), R("Middle", 1).progress(100).description(QStringLiteral("  ")),
          R("Last", 2).progress(150).days(QStringLiteral("2025-03-01"), {})});
    const auto& rows = board->rows();
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.at(0).stepNumber, 1);
    EXPECT_TRUE(rows.at(0).isFirst);
    EXPECT_FALSE(rows.at(0).isLast);
    EXPECT_FALSE(rows.at(0).showsDescription()) << "an empty description shows no line";
    EXPECT_FALSE(rows.at(0).canDecrease());
    EXPECT_TRUE(rows.at(0).canIncrease());
    EXPECT_TRUE(rows.at(1).showsDescription()) << "blanks still show";
    EXPECT_TRUE(rows.at(1).canDecrease());
    EXPECT_FALSE(rows.at(1).canIncrease());
    EXPECT_EQ(rows.at(2).stepNumber, 3);
    EXPECT_TRUE(rows.at(2).isLast);
    EXPECT_TRUE(rows.at(2).canDecrease() && rows.at(2).canIncrease()) << "outside 0 to 100 both steps stay open";
    EXPECT_EQ(rows.at(2).startOn(), QStringLiteral("2025-03-01"));
    // A missing day reads as an empty string, so a row needs no separate check for it.
    EXPECT_EQ(rows.at(2).targetOn(), QString());

    // Middle's own item does not change here, yet its row must be updated because being last
    // depends on its neighbours.
    board->deleteItem(shown("Last"));
    EXPECT_TRUE(board->rows().at(1).isLast) << "the row before a deleted last one closes the rail";
}

// ---- Calls that overlap: the worker pool answers while the test holds a call at its gate ----

class RoadmapOverlapTest : public RoadmapTest {
protected:
    void TearDown() override
    {
        // Frees a worker still waiting on this semaphore when a failed ASSERT has left the test
        // early; without it waitForDone would block forever. The pool must be idle before the base
        // class takes the clock away.
        release.release(100);
        asyncPool().waitForDone();
        RoadmapTest::TearDown();
    }
    // Keeps the event loop running while it waits, so answers from the pool can reach the board on
    // the test's thread. It returns false after five seconds.
    bool settle(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

    // The two semaphores work as a pair: a worker releases entered when it reaches the gate, then
    // waits on release until the test lets it go on.
    QSemaphore release;
    QSemaphore entered;
};

TEST_F(RoadmapOverlapTest, AnOverlappedLoadAnsweringLastIsDropped)
{
    store->items = {R("Old project item").project(kOtherProject), R("New project item")};
    // Atomic because the gate runs on pool threads, and two loads may pass it at once.
    std::atomic<int> lists = 0;
    store->gate = [&](const QString& operation) {
        // The first load waits until the second has answered.
        if (operation == u"listRoadmapItems" && ++lists == 1) {
            entered.release();
            release.acquire();
        }
    };
    board->load(kOtherProject);
    // The first load must be at its gate before the second starts, otherwise the counter could
    // hold back the wrong one.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    board->load(kProject);
    ASSERT_TRUE(settle([&] { return board->items().size() == 1; }));
    EXPECT_THAT(titles(board->items()), ElementsAre("New project item"));

    release.release();
    // The late answer must have had its chance to land before the last check: first the worker
    // finishes, then the events it posted are handled. Without both steps the list could look
    // right only because the answer was still on its way.
    asyncPool().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_THAT(titles(board->items()), ElementsAre("New project item"));
}

TEST_F(RoadmapOverlapTest, OverlappingChangesKeepEachBusyMarkUntilTheirOwnEnd)
{
    {
        // The load runs inline only within this block; after it, calls go to the pool again and
        // can overlap.
        InlineAsyncScope inlineLoad;
        show({R("Design"), R("Build", 1)});
    }
    QSemaphore releaseDelete;
    store->gate = [&](const QString& operation) {
        if (operation == u"deleteRoadmapItem") {
            entered.release();
            releaseDelete.acquire();
        }
    };
    // Copies, because shown() hands out a reference into the board's list, and that list changes
    // while the calls below land.
    const YRoadmapItem design = shown("Design");
    const YRoadmapItem build = shown("Build");
    board->deleteItem(design);
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    // The gate holds only deletes, so this update, though started second, ends first.
    board->updateStatus(build, YRoadmapItemStatus::done);
    EXPECT_TRUE(board->rows().at(0).isBusy);
    EXPECT_TRUE(board->rows().at(1).isBusy);

    ASSERT_TRUE(settle([&] { return !board->busyItemIds().contains(build.id); }));
    // The end of the update must take away its own mark and no other.
    EXPECT_TRUE(board->busyItemIds().contains(design.id)) << "the running delete stays marked";
    EXPECT_TRUE(board->rows().at(0).isBusy);
    EXPECT_FALSE(board->rows().at(0).canDelete());

    releaseDelete.release();
    ASSERT_TRUE(settle([&] { return board->busyItemIds().isEmpty(); }));
    EXPECT_THAT(titles(board->items()), ElementsAre("Build"));
}

TEST_F(RoadmapOverlapTest, TwoChangesOfOneItemKeepItBusyUntilTheLaterEnds)
{
    {
        InlineAsyncScope inlineLoad;
        show({R("Design")});
    }
    QSemaphore releaseFirst;
    std::atomic<int> updates = 0;
    store->gate = [&](const QString& operation) {
        // Only the first update is held; the second passes and answers while the first is still
        // waiting.
        if (operation == u"updateRoadmapItem" && ++updates == 1) {
            entered.release();
            releaseFirst.acquire();
        }
    };
    const YRoadmapItem design = shown("Design");
    board->updateStatus(design, YRoadmapItemStatus::inProgress);
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    board->updateStatus(design, YRoadmapItemStatus::done);
    ASSERT_TRUE(settle([&] { return shown("Design").status == YRoadmapItemStatus::done; }));
    // Both changes belong to the same id, so clearing the mark at whichever end comes first would
    // already have lost it here. It has to last until no change of the item is left.
    EXPECT_TRUE(board->rows().at(0).isBusy) << "the first change still runs";

    releaseFirst.release();
    ASSERT_TRUE(settle([&] { return board->busyItemIds().isEmpty(); }));
    EXPECT_FALSE(board->rows().at(0).isBusy);
}

// ---- Pure list rules ----

TEST(RoadmapLists, NextPositionIsOneAboveTheHighest)
{
    EXPECT_EQ(roadmap::nextPosition({}), 0);
    // The result follows the highest position, 4, and not the count of items or the last one in
    // the list.
    EXPECT_EQ(roadmap::nextPosition({R("a", 0), R("b", 4), R("c", 2)}), 5);
    // The highest may be negative: -5 gives -4, so the result is not lifted to 0 when there are
    // items.
    EXPECT_EQ(roadmap::nextPosition({R("a", -5), R("b", -9)}), -4);
}

TEST(RoadmapLists, AnAnswerForAnItemNoLongerShownIsNotAddedBack)
{
    // Each R gets its own random id, so this item matches nothing in the list, and the list comes
    // back unchanged.
    const YRoadmapItem gone = R("Gone", 1);
    const QList<YRoadmapItem> after = roadmap::withUpdated({R("Kept", 2)}, gone);
    EXPECT_THAT(titles(after), ElementsAre("Kept"));
}

} // namespace
} // namespace yorvane::test
