// Home's reads begun ahead of its dashboard: who may claim one, what it answers, and a dashboard's full load on
// the store of this computer that takes them and shows what a load without them shows.

#include "features/home/home_dashboard_model.h"
#include "core/async.h"
#include "features/home/home_read_ahead.h"
#include "store/local/local_project_data_store.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>

#include <atomic>
#include <stdexcept>

namespace yorvane::test {
namespace {

TEST(HomeReadAhead, EachReadGoesToOneTakerOfItsAreaNameAndDay)
{
    auto area = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    std::atomic<int> runs{0};
    const auto counted = [&runs](int value) {
        return [&runs, value] {
            ++runs;
            return std::any(value);
        };
    };
    home_read_ahead::begin(QStringLiteral("2026-05-15"),
                           {{area, QStringLiteral("overview"), counted(7)},
                            {area, QStringLiteral("failing"), [] () -> std::any { throw std::runtime_error("no disk"); }},
                            {other, QStringLiteral("overview"), counted(8)}});
    EXPECT_EQ(home_read_ahead::claim(area.get(), QStringLiteral("overview"), QStringLiteral("2026-05-16")), nullptr)
        << "another day";
    EXPECT_EQ(home_read_ahead::claim(area.get(), QStringLiteral("projects"), QStringLiteral("2026-05-15")), nullptr)
        << "another name";
    const home_read_ahead::Claimed claimed
        = home_read_ahead::claim(area.get(), QStringLiteral("overview"), QStringLiteral("2026-05-15"));
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(std::any_cast<int>(home_read_ahead::answer(claimed)), 7);
    EXPECT_EQ(home_read_ahead::claim(area.get(), QStringLiteral("overview"), QStringLiteral("2026-05-15")), nullptr)
        << "claimed once";

    const home_read_ahead::Claimed failing
        = home_read_ahead::claim(area.get(), QStringLiteral("failing"), QStringLiteral("2026-05-15"));
    ASSERT_NE(failing, nullptr);
    EXPECT_THROW(home_read_ahead::answer(failing), std::runtime_error) << "its taker meets its error";

    // What the load did not claim is for no one.
    home_read_ahead::end();
    EXPECT_EQ(home_read_ahead::claim(other.get(), QStringLiteral("overview"), QStringLiteral("2026-05-15")), nullptr);

    // A store gone takes its reads with it.
    home_read_ahead::begin(QStringLiteral("2026-05-15"), {{other, QStringLiteral("overview"), counted(9)}});
    const void* address = other.get();
    other.reset();
    EXPECT_EQ(home_read_ahead::claim(address, QStringLiteral("overview"), QStringLiteral("2026-05-15")), nullptr);
    home_read_ahead::end();
}

class HomeReadAheadModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::setCurrent(&clock);
        DeviceTimeZone::setOverride(QTimeZone::utc());
        ASSERT_TRUE(dir.isValid());
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("signed-out"),
                                                        dir.filePath(QStringLiteral("local.store")));
    }
    void TearDown() override
    {
        home_read_ahead::end();
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    // Every card's figures as one text.
    static QStringList shown(const HomeDashboardModel& model)
    {
        QStringList out;
        for (const YOverviewItem& item : model.todayItems())
            out.append(QStringLiteral("today ") + item.title + (item.completed ? QStringLiteral(" done") : QString()));
        for (const YProject& project : model.pulseProjects())
            out.append(QStringLiteral("pulse ") + project.name + QStringLiteral(" ")
                       + QString::number(model.projectStats().value(project.id).done) + QStringLiteral("/")
                       + QString::number(model.projectStats().value(project.id).total));
        out.append(QStringLiteral("counts ") + model.projectCountsText() + QStringLiteral(" ")
                   + model.docsTileCounts().join(u','));
        out.append(QStringLiteral("finance ") + model.financeBody() + QStringLiteral(" ")
                   + model.financeFigures().balanceText + QStringLiteral(" ")
                   + QString::number(model.projectFinanceSummaries().size()));
        out.append(QStringLiteral("roadmap ") + QString::number(model.roadmapCount()));
        out.sort();
        return out;
    }

    InlineAsyncScope inlineAsync;
    FixedClock clock{QDateTime(QDate(2026, 5, 15), QTime(8, 0), QTimeZone::utc())};
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
};

// The answers are what the store held when the reads began; they serve the one full load they were begun for.
TEST_F(HomeReadAheadModel, AFullLoadTakesTheReadsBegunAheadForItsStoreAndDay)
{
    const YProject harbour = local->createProject(QUuid::createUuid(), QStringLiteral("Harbour Site"), ProjectMode::local);
    const auto task = [&](const char* title, int day) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::project(harbour.id);
        body.title = QString::fromLatin1(title);
        body.dueAt = QDateTime(QDate(2026, 5, day), QTime(9, 0), QTimeZone::utc());
        local->createTask(body);
    };
    task("Pour concrete", 15);
    task("Order rails", 15);
    const HomeDashboardModel::Stores stores{local, local, local, local, local, local};
    HomeDashboardModel plain(stores, {}, [] { return personTodayKey(); });
    plain.loadAll();
    ASSERT_EQ(plain.todayItems().size(), 2);

    HomeDashboardModel::readAhead(DataStoreHandle(local));
    asyncPool().waitForDone();
    task("Written after the reads began", 15);
    HomeDashboardModel ahead(stores, {}, [] { return personTodayKey(); });
    // The whole window, read once the window has drawn the first screen, waits while it stays hidden.
    QQuickWindow hidden;
    ahead.setWindow(&hidden);
    ahead.loadAll();
    ASSERT_TRUE(ahead.hasSnapshot());
    EXPECT_TRUE(ahead.storeBlocksIn());
    EXPECT_FALSE(ahead.errorMessage());
    EXPECT_EQ(shown(ahead), shown(plain)) << "the answers begun ahead";
    ahead.setWindow(nullptr);
    EXPECT_EQ(ahead.todayItems().size(), 3) << "the whole window is read afresh";
    EXPECT_EQ(shown(ahead).filter(QStringLiteral("pulse")), QStringList{QStringLiteral("pulse Harbour Site 0/2")});
    ahead.loadAll();
    EXPECT_EQ(shown(ahead).filter(QStringLiteral("pulse")), QStringList{QStringLiteral("pulse Harbour Site 0/3")})
        << "the next load reads again";

    // Begun for the day before, they are not taken.
    HomeDashboardModel::readAhead(DataStoreHandle(local));
    asyncPool().waitForDone();
    clock.set(QDateTime(QDate(2026, 5, 16), QTime(8, 0), QTimeZone::utc()));
    task("Due the next day", 16);
    HomeDashboardModel nextDay(stores, {}, [] { return personTodayKey(); });
    nextDay.loadAll();
    ASSERT_EQ(nextDay.todayItems().size(), 1);
    EXPECT_EQ(nextDay.todayItems().first().title, "Due the next day");
}

} // namespace
} // namespace yorvane::test
