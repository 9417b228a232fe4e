// A local project holding a text past its limit (kept from before there was one) moves to the cloud only once the
// text is shortened: the move is refused before anything is sent, naming the task and the field, and the project
// stays whole on this computer. At the limit it moves there and back whole.

#include "real_moves_fixture.h"

#include "core/ids.h"
#include "core/text_limits.h"
#include "store/local/sqlite_database.h"

#include <sqlite3.h>

namespace yorvane::test {
namespace {

class HybridTextLimitsTest : public RealMovesTest {
protected:
    // The task's title as an older version of the store kept it, written into the store file itself.
    void keepTitle(const QUuid& task, const QString& title)
    {
        SqliteDatabase db(path(u"signed-out/store.sqlite"_s), SQLITE_OPEN_READWRITE);
        SqliteStatement update = db.prepare(u"UPDATE \"LocalTaskRecord\" SET \"title\" = ?2 WHERE \"id\" = ?1"_s);
        update.bind(1, ids::lower(task));
        update.bind(2, title);
        update.run();
    }
};

TEST_F(HybridTextLimitsTest, aTitlePastTheLimitStopsTheMoveBeforeAnythingIsSent)
{
    const qsizetype limit = TextLimits::limitOf(TextKind::name);
    const QUuid id = QUuid::createUuid();
    store->createProject(id, u"Long titles"_s, ProjectMode::local);
    CreateTaskBody task;
    task.id = QUuid::createUuid();
    task.context = TaskListContext::project(id);
    task.title = u"Short"_s;
    store->createTask(task);
    transfer.serve(id);

    const QString tooLong = u"Quarterly report "_s + QString(limit, u'x');
    keepTitle(task.id, tooLong);
    const std::optional<QStringList> before = localShape(id);
    ASSERT_TRUE(before);
    ASSERT_TRUE(before->join(u'\n').contains(tooLong)) << "the kept title reads back whole";
    backend.clearRequests();
    try {
        store->transferLocalProjectToCloud(id);
        ADD_FAILURE() << "the move went ahead";
    } catch (const TextTooLongError& error) {
        EXPECT_EQ(error.message(),
                  u"The title of \"Quarterly report xxxxxxxxxxxxxxxxxxxxxxx…\" has 317 characters; it can have at "
                  u"most 300. Shorten it and try again."_s);
        EXPECT_EQ(error.field(), u"title"_s);
    }
    EXPECT_TRUE(backend.requests().isEmpty()) << "nothing is sent";
    EXPECT_EQ(localShape(id), before) << "the project stays whole on this computer";
    expectListedOnceAs(id, ProjectMode::local);

    const QString atLimit(limit, u'y');
    keepTitle(task.id, atLimit);
    store->transferLocalProjectToCloud(id);
    const std::optional<QStringList> there = cloudShape(id);
    ASSERT_TRUE(there);
    EXPECT_TRUE(there->join(u'\n').contains(atLimit));
    store->transferCloudProjectToLocal(id);
    const std::optional<QStringList> back = localShape(id);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->join(u'\n').contains(atLimit)) << "the title at the limit comes back whole";
}

} // namespace
} // namespace yorvane::test
