// The home dashboard's model on the store of this computer, in a real SQLite file, with the weather over stand-in
// services: the full load, ticking the day's tasks (plain and repeating), what is ignored, failed blocks and
// ticks (through mocks of the store areas), overtaken loads and the weather city.

#include "features/agenda/agenda_model.h"
#include "core/async.h"
#include "features/home/home_dashboard_model.h"
#include "notifications/overview_notification_scheduler.h"
#include "notifications/overview_notifications_handle.h"
#include "platform/in_memory_desktop_notifier.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "store/local/local_project_data_store.h"
#include "support/mock_document_store.h"
#include "support/mock_finance_store.h"
#include "support/mock_overview_store.h"
#include "support/mock_project_store.h"
#include "support/mock_task_store.h"
#include "support/mock_vault_store.h"
#include "weather/weather_fakes.h"

#include <atomic>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;

// Tests arrange their data through one LocalProjectDataStore in a temporary directory and then
// look at it through a model from makeModel(). The weather fakes are members shared with the
// reader, so a test can change a stored city, a position or an answer between two loads and the
// model meets the change at its next read.
class HomeModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::setCurrent(&clock);
        DeviceTimeZone::setOverride(QTimeZone::utc());
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with a
        // store whose directory could not be made.
        ASSERT_TRUE(dir.isValid());
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("signed-out"),
                                                        dir.filePath(QStringLiteral("local.store")));
        // The reader gets the same shared objects as the fixture's members, not copies of them.
        // This is how defaults->setText() or forecaster->failing in a test reaches a model that
        // already exists.
        HomeWeatherReader::Services services;
        services.location = location;
        services.geocoder = geocoder;
        services.forecaster = forecaster;
        services.defaults = defaults;
        weather.reader = std::make_shared<HomeWeatherReader>(services);
        weather.location = location;
        // Lyon is the one city the geocoder knows at the start. Any other name finds nothing until
        // a test adds it.
        geocoder->answers.insert("Lyon", {place("Lyon", "FR", "France")});
    }
    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    // Without arguments all six areas are the local store. The choice looks at the overview alone:
    // a test that brings its own stores must set that one, or its whole list is replaced. Other
    // places may be left empty and are passed on as they are, as the tests with only overview,
    // projects and tasks do.
    std::unique_ptr<HomeDashboardModel> makeModel(HomeDashboardModel::Stores stores = {})
    {
        if (!stores.overview)
            stores = {local, local, local, local, local, local};
        auto model = std::make_unique<HomeDashboardModel>(stores, weather, [] { return personTodayKey(); });
        QObject::connect(model.get(), &HomeDashboardModel::changed, [this] { ++publications; });
        return model;
    }

    YProject project(const char* name, ProjectMode mode = ProjectMode::local)
    {
        return local->createProject(QUuid::createUuid(), QString::fromLatin1(name), mode);
    }

    // No project makes a personal task, no due time an undated one, and the recurrence is the text
    // of an iCalendar rule such as "FREQ=DAILY". The task goes straight into the store, so a model
    // sees it only at its next read.
    YTask task(const char* title, std::optional<QUuid> projectId, std::optional<QDateTime> due,
               std::optional<QString> recurrence = std::nullopt)
    {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = projectId ? TaskListContext::project(*projectId) : TaskListContext::personal();
        body.title = QString::fromLatin1(title);
        body.dueAt = std::move(due);
        body.recurrence = std::move(recurrence);
        return local->createTask(body);
    }

    // Times in May 2026, in UTC: at(15, 9) is nine o'clock on the fixed clock's own day, an hour
    // after its "now".
    QDateTime at(int day, int hour) const { return QDateTime(QDate(2026, 5, day), QTime(hour, 0), QTimeZone::utc()); }

    // The pointer leads into the model's current snapshot and holds only until the next one
    // replaces it. A tick reloads the overview, so tests copy the id before they toggle and look
    // the item up again afterwards. The model must already have a snapshot, and the first item
    // with the title wins.
    const YOverviewItem* itemTitled(const HomeDashboardModel& model, const char* title) const
    {
        for (const YOverviewItem& i : model.snapshot()->items) {
            if (i.title == QLatin1String(title))
                return &i;
        }
        return nullptr;
    }

    InlineAsyncScope inlineAsync;
    FixedClock clock{QDateTime(QDate(2026, 5, 15), QTime(8, 0), QTimeZone::utc())};
    // This reads the store afresh on each call, so it shows what was really written and not what
    // the model believes. Without a match it returns a default YTask, so the title must exist for
    // a check of the status to mean anything.
    YTask stored(const QUuid& projectId, const char* title) const
    {
        for (const YTask& t : local->listTasks(TaskListContext::project(projectId))) {
            if (t.title == QLatin1String(title))
                return t;
        }
        return {};
    }

    // Declared before the store, and so destroyed after it: the fixture lets go of the store
    // before the directory with its file is removed.
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    std::shared_ptr<InMemoryLocationProvider> location = std::make_shared<InMemoryLocationProvider>();
    std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
    std::shared_ptr<FakeForecaster> forecaster = std::make_shared<FakeForecaster>();
    std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
    WeatherServices weather;
    int publications = 0;
};

TEST_F(HomeModelTest, AFullLoadFillsEveryBlock)
{
    const YProject harbour = project("Harbour Site");
    const YProject bakery = project("Bakery Web");
    // Of Harbour's three tasks two are due today, one of them done, and one is due on the 20th.
    // Bakery has one due today and one undated. That gives three items for today, two of them
    // open, but five tasks in the projects' progress.
    task("Pour concrete", harbour.id, at(15, 9));
    task("Order rails", harbour.id, at(20, 9));
    const YTask done = task("Survey", harbour.id, at(15, 11));
    UpdateTaskBody finish;
    finish.status = YTaskStatus::done;
    local->updateTask(done.id, finish);
    task("Call plumber", bakery.id, at(15, 14));
    task("Someday", bakery.id, std::nullopt);
    // The city must be stored before the model is made, because the model shows it in its editor
    // field before any load, as checked just below.
    defaults->setText(HomeWeatherReader::manualLocationKey, QStringLiteral("Lyon"));

    auto model = makeModel();
    // Both testers are attached before the load, so they watch the row models while these fill up
    // and check that the rows they announce match the rows they hold.
    QAbstractItemModelTester focusTester(model->focusRowModel());
    QAbstractItemModelTester pulseTester(model->pulseRowModel());
    EXPECT_EQ(model->manualWeatherLocation(), "Lyon");
    publications = 0;
    EXPECT_FALSE(model->storeBlocksIn()) << "nothing read before the first load";
    model->loadAll();

    EXPECT_FALSE(model->isLoading());
    EXPECT_TRUE(model->storeBlocksIn());
    ASSERT_TRUE(model->hasSnapshot());
    EXPECT_EQ(model->snapshot()->window.from, "2026-04-15");
    EXPECT_EQ(model->snapshot()->window.to, "2026-06-14");
    QStringList today;
    for (const YOverviewItem& i : model->todayItems())
        today.append(i.title);
    EXPECT_EQ(today.size(), 3);
    EXPECT_TRUE(today.contains("Pour concrete") && today.contains("Survey") && today.contains("Call plumber"));
    // The count per scope includes the completed Survey, the open count does not: three against
    // two.
    EXPECT_EQ(model->projectFocusCount(), 3);
    EXPECT_EQ(model->personalFocusCount(), 0);
    EXPECT_EQ(model->focusOpenCount(), 2);
    // The open count is the chosen scope's.
    model->setFocusScope(QStringLiteral("personal"));
    // The choice of scope changes only the figure for the chosen scope; the counts per scope stay
    // as they are, and none of this needs another load.
    EXPECT_EQ(model->focusOpenCount(), 0);
    EXPECT_EQ(model->projectFocusCount(), 3);
    model->setFocusScope(QStringLiteral("project"));
    EXPECT_EQ(model->focusOpenCount(), 2);
    ASSERT_EQ(model->focusRows().count(), 3);
    // The rows are not in order of time: the task at 14:00 stands before the one at 09:00, and the
    // completed one comes last although it is due between them.
    EXPECT_EQ(model->focusRows().at(0).title, "Call plumber");
    EXPECT_EQ(model->focusRows().at(0).timeLabel, "14:00");
    EXPECT_EQ(model->focusRows().at(0).sourceLabel, "Bakery Web");
    EXPECT_EQ(model->focusRows().at(1).title, "Pour concrete");
    EXPECT_EQ(model->focusRows().at(1).timeLabel, "09:00");

    ASSERT_EQ(model->pulseProjects().size(), 2);
    // This computer's store holds local projects only.
    EXPECT_EQ(model->cloudProjectCount(), 0);
    EXPECT_EQ(model->localProjectCount(), 2);
    // Progress covers the whole project and not just today: Harbour's three include the task of
    // the 20th, and Bakery's two include the undated one.
    EXPECT_EQ(model->projectStats().value(harbour.id).total, 3);
    EXPECT_EQ(model->projectStats().value(harbour.id).done, 1);
    EXPECT_EQ(model->projectStats().value(bakery.id).total, 2);
    EXPECT_FALSE(model->projectsUnavailable());

    EXPECT_EQ(model->weatherSnapshot().state, HomeWeatherState::ready);
    EXPECT_EQ(forecaster->calls().size(), 1);
    EXPECT_TRUE(location->calls().isEmpty()) << "a full load never asks for the position";
    EXPECT_EQ(model->bannerText(), "none");

    EXPECT_EQ(model->focusRows().at(2).title, "Survey") << "completed ones last";
    // On the day's timeline a completed item says so beside its time, in the person's language.
    const auto blockTime = [&model](const char* title) {
        for (int i = 0; i < model->timelineBlocks().count(); ++i) {
            if (model->timelineBlocks().at(i).title == QLatin1String(title))
                return model->timelineBlocks().at(i).timeText;
        }
        return QString();
    };
    EXPECT_EQ(blockTime("Survey"), "11:00 · Done");
    EXPECT_EQ(blockTime("Pour concrete"), "09:00");
    // Changing the language rewrites the texts already on show. No load runs between the English
    // and the German check.
    model->setLanguageCode(QStringLiteral("de"));
    EXPECT_EQ(blockTime("Survey"), "11:00 · Erledigt");
    model->setLanguageCode(QStringLiteral("en"));
    // This computer's store keeps no personal tasks: the personal scope is empty.
    model->setFocusScope(QStringLiteral("personal"));
    EXPECT_EQ(model->focusRows().count(), 0);
}

// The store of this computer for Home's first screen only: its read of the whole window is refused, so what Home
// shows comes from its first read alone.
class FirstReadOfLocal : public MockOverviewStore {
public:
    explicit FirstReadOfLocal(std::shared_ptr<LocalProjectDataStore> store)
        : local(std::move(store))
    {
        ON_CALL(*this, loadOverview(_, _))
            .WillByDefault(Throw(LocalProjectStoreError::unavailable(QStringLiteral("not on the first screen"))));
        // The expectation names no action, so calls still get the refusal set above. It is there
        // to tell gMock that any number of calls is welcome, which keeps it from warning about
        // them.
        EXPECT_CALL(*this, loadOverview(_, _)).Times(::testing::AnyNumber());
    }
    // A real override in place of a mocked method: the first screen's read goes to the actual
    // store, and its answers come from the real rows.
    QList<YOverviewItem> loadNearestOccurrences(const QString& from, const QString& to, const QString& today,
                                                Days days) override
    {
        return local->loadNearestOccurrences(from, to, today, days);
    }

    std::shared_ptr<LocalProjectDataStore> local;
};

// Writes each item as one line, such as "Daily | 2026-05-15 done", and sorts the lines. Two lists
// then compare by what they hold, repeated entries included, whatever order the Agenda and Home
// keep.
QStringList dayEntries(const QList<YOverviewItem>& items)
{
    QStringList out;
    for (const YOverviewItem& item : items)
        out.append(item.title + QStringLiteral(" | ") + item.date.value_or(QString())
                   + (item.completed ? QStringLiteral(" done") : QStringLiteral(" open")));
    out.sort();
    return out;
}

// Home's first screen shows, for each day, the items the Agenda shows for it: repeating tasks by their rules and
// their completed days, and single tasks by their day.
TEST_F(HomeModelTest, TheFirstScreenShowsTheAgendasItemsOfTheDay)
{
    const YProject harbour = project("Harbour");
    // The rules are chosen so that each tested day differs. 15 May 2026 is a Friday and brings
    // Daily, Fridays and Monthly; the 16th brings Daily and Every other day, which counts from the
    // 2nd; the 18th is a Monday and brings Daily, Mondays and Every other day.
    const YTask daily = task("Daily", harbour.id, at(1, 7), QStringLiteral("FREQ=DAILY"));
    task("Fridays", harbour.id, at(1, 9), QStringLiteral("FREQ=WEEKLY;BYDAY=FR"));
    task("Mondays", harbour.id, at(4, 9), QStringLiteral("FREQ=WEEKLY;BYDAY=MO"));
    task("Every other day", harbour.id, at(2, 10), QStringLiteral("FREQ=DAILY;INTERVAL=2"));
    task("Monthly", harbour.id, QDateTime(QDate(2026, 4, 15), QTime(12, 0), QTimeZone::utc()),
         QStringLiteral("FREQ=MONTHLY"));
    const YTask doneToday = task("Done today", harbour.id, at(15, 14));
    task("Due today", harbour.id, at(15, 16));
    task("Due tomorrow", harbour.id, at(16, 9));
    task("Due yesterday", harbour.id, at(14, 9));
    task("Late on Monday", harbour.id, at(18, 23));
    task("Undated", harbour.id, std::nullopt);
    // Only the occurrence of the 15th is completed. Daily must show as done on that day and as
    // open on the 16th and the 18th.
    local->completeOccurrence(daily.id, QStringLiteral("2026-05-15"));
    UpdateTaskBody done;
    done.status = YTaskStatus::done;
    local->updateTask(doneToday.id, done);
    const auto overview = std::make_shared<FirstReadOfLocal>(local);

    for (const int day : {15, 16, 18}) {
        // The clock moves before either model is made, because both take their "today" from it.
        clock.set(at(day, 8));
        const QString today = personTodayKey();
        SCOPED_TRACE(today.toStdString());
        AgendaModuleModel agenda({local, local, local, local});
        agenda.loadWindow();
        ASSERT_FALSE(agenda.errorMessage());
        // What is expected comes from the Agenda itself and not from a written list, so the test
        // holds the two screens to each other. The check that follows keeps two empty lists from
        // passing as equal.
        const QStringList expected = dayEntries(agenda.selectedDayItems());
        ASSERT_FALSE(expected.isEmpty());

        auto model = makeModel({overview, local, local, local, local, local});
        model->loadAll();
        ASSERT_TRUE(model->hasSnapshot());
        // The blocks count as in although the read of the whole window was refused: the first
        // screen's answer is enough for that.
        EXPECT_TRUE(model->storeBlocksIn());
        EXPECT_EQ(dayEntries(model->todayItems()), expected);
        // The first read holds no task of another day, which no card shows.
        QStringList otherDays;
        for (const YOverviewItem& item : model->snapshot()->items) {
            if (item.kind == YOverviewItemKind::task && item.date != today)
                otherDays.append(item.title + QStringLiteral(" | ") + item.date.value_or(QString()));
        }
        EXPECT_TRUE(otherDays.isEmpty()) << qPrintable(otherDays.join(QStringLiteral(", ")));
    }
}

// A start that opens on Home reads ahead: the dashboard's first full load takes those answers, which are what
// the store held when the reads began, and they serve that one load of that day only.
TEST_F(HomeModelTest, AFullLoadTakesTheReadsBegunAheadForItsStoreAndDay)
{
    const YProject harbour = project("Harbour Site");
    task("Pour concrete", harbour.id, at(15, 9));
    task("Order rails", harbour.id, at(15, 11));
    // Every card's figures, as text.
    const auto shown = [](const HomeDashboardModel& model) {
        QStringList out;
        for (const YOverviewItem& item : model.todayItems())
            out.append(u"today "_s + item.title);
        for (const YProject& p : model.pulseProjects())
            out.append(u"pulse %1 %2/%3"_s.arg(p.name).arg(model.projectStats().value(p.id).done).arg(
                model.projectStats().value(p.id).total));
        out.append(u"counts "_s + model.projectCountsText() + u' ' + model.docsTileCounts().join(u','));
        out.append(u"finance %1 %2 %3"_s.arg(model.financeBody(), model.financeFigures().balanceText)
                       .arg(model.projectFinanceSummaries().size()));
        out.append(u"roadmap %1"_s.arg(model.roadmapCount()));
        out.sort();
        return out;
    };
    // This model loads before any read is begun ahead and serves as the measure: it shows the
    // store with two tasks.
    auto plain = makeModel();
    plain->loadAll();
    ASSERT_EQ(plain->todayItems().size(), 2);

    HomeDashboardModel::readAhead(DataStoreHandle(local));
    // The reads must be finished before the next task is written. Otherwise they might already
    // contain it, and the test could not tell an answer begun ahead from a fresh one.
    asyncPool().waitForDone();
    task("Written after the reads began", harbour.id, at(15, 14));
    auto ahead = makeModel();
    // The whole window, read once the window has drawn the first screen, waits while it stays hidden.
    QQuickWindow hidden;
    // The window is set before the load and never shown, which holds back the read of the whole
    // window. Without it the third task would already be in the model when the answers begun ahead
    // are compared.
    ahead->setWindow(&hidden);
    ahead->loadAll();
    ASSERT_TRUE(ahead->hasSnapshot());
    EXPECT_TRUE(ahead->storeBlocksIn());
    EXPECT_FALSE(ahead->errorMessage());
    EXPECT_EQ(shown(*ahead), shown(*plain)) << "the answers begun ahead";
    // Taking the window away ends the wait, and the overview is read from the store as it is now,
    // third task included. The projects are not read again by this: the pulse still says 0/2 until
    // the next loadAll() makes it 0/3.
    ahead->setWindow(nullptr);
    EXPECT_EQ(ahead->todayItems().size(), 3) << "the whole window is read afresh";
    EXPECT_EQ(shown(*ahead).filter(u"pulse"_s), QStringList{u"pulse Harbour Site 0/2"_s});
    ahead->loadAll();
    EXPECT_EQ(shown(*ahead).filter(u"pulse"_s), QStringList{u"pulse Harbour Site 0/3"_s}) << "the next load reads again";

    // Begun for the day before, they are not taken.
    HomeDashboardModel::readAhead(DataStoreHandle(local));
    asyncPool().waitForDone();
    // The answers are ready but belong to the 15th, and the clock now says the 16th. The new task
    // is written after they were read, so the model can show it only if it left them alone and
    // read for itself.
    clock.set(at(16, 8));
    task("Due the next day", harbour.id, at(16, 9));
    auto nextDay = makeModel();
    nextDay->loadAll();
    ASSERT_EQ(nextDay->todayItems().size(), 1);
    EXPECT_EQ(nextDay->todayItems().first().title, "Due the next day");
}

TEST_F(HomeModelTest, TickingATaskWritesTheStoreAndShowsTheNewState)
{
    const YProject harbour = project("Harbour Site");
    const YTask pour = task("Pour concrete", harbour.id, at(15, 9));
    const YTask daily = task("Water plants", harbour.id, at(15, 7), QStringLiteral("FREQ=DAILY"));
    auto model = makeModel();
    model->loadAll();
    const YOverviewItem* pourItem = itemTitled(*model, "Pour concrete");
    ASSERT_NE(pourItem, nullptr);
    // The id is copied because the tick replaces the snapshot that pourItem points into.
    const QString pourId = pourItem->id;
    const int open = model->focusOpenCount();

    // Without a wait, the next checks see the finished tick: the store was written, the overview
    // read again and the id taken out of togglingIds(). Only the overview is read again, so the
    // project's progress still says 0 done until the next full load.
    model->toggle(pourId);
    EXPECT_EQ(stored(harbour.id, "Pour concrete").status, YTaskStatus::done);
    EXPECT_EQ(model->focusOpenCount(), open - 1) << "the card's count follows the tick";
    EXPECT_EQ(model->projectStats().value(harbour.id).done, 0) << "ticks do not reread the projects";
    EXPECT_TRUE(itemTitled(*model, "Pour concrete")->completed);
    EXPECT_TRUE(model->togglingIds().isEmpty());
    // The direction of a tick comes from the item as it is shown now. The same call that completed
    // the task therefore reopens it.
    model->toggle(pourId);
    EXPECT_EQ(stored(harbour.id, "Pour concrete").status, YTaskStatus::todo);
    EXPECT_EQ(model->focusOpenCount(), open);

    // A repeating task is completed for its day's occurrence.
    const YOverviewItem* water = itemTitled(*model, "Water plants");
    ASSERT_NE(water, nullptr) << [&] {
        QStringList titles;
        for (const YOverviewItem& i : model->snapshot()->items)
            titles.append(i.title + u'@' + i.date.value_or(QString()));
        return titles.join(u", ").toStdString();
    }();
    model->toggle(water->id);
    const YTask after = stored(harbour.id, "Water plants");
    // The tick is recorded as a completion of one day, 2026-05-15, and not as the end of the whole
    // series.
    ASSERT_EQ(after.completions.size(), 1);
    EXPECT_EQ(after.completions.first().occurrenceDate, "2026-05-15");
    EXPECT_TRUE(itemTitled(*model, "Water plants")->completed);
    Q_UNUSED(daily);
    EXPECT_FALSE(model->actionError());
}

// Id and title are the same text, so itemTitled() finds these items by the name a test toggles.
// Each is dated on the fixed day and starts without a recurrence.
YOverviewItem overviewItem(const char* id, YOverviewItemKind kind, QString sourceId)
{
    YOverviewItem i;
    i.id = QString::fromLatin1(id);
    i.kind = kind;
    i.sourceId = std::move(sourceId);
    i.title = QString::fromLatin1(id);
    i.date = QStringLiteral("2026-05-15");
    return i;
}

// Wraps the items in the window that belongs to the fixed day, 15 April to 14 June, as a store's
// answer would.
YOverviewSnapshot snapshotOf(QList<YOverviewItem> items)
{
    return YOverviewSnapshot::make({QStringLiteral("2026-04-15"), QStringLiteral("2026-06-14"),
                                    QStringLiteral("2026-05-15")},
                                   std::move(items), {}, {}, QStringLiteral("en_GB"));
}

TEST_F(HomeModelTest, TicksTheStoreRefusesOrThatMakeNoSense)
{
    auto overview = std::make_shared<::testing::NiceMock<MockOverviewStore>>();
    auto projects = std::make_shared<::testing::NiceMock<MockProjectStore>>();
    // Strict on purpose: a call to the task store that no expectation covers fails the test, which
    // is how the ignored ticks are checked.
    auto tasks = std::make_shared<::testing::StrictMock<MockTaskStore>>();
    const QUuid plainId = QUuid::createUuid();
    const QUuid repeatId = QUuid::createUuid();
    YOverviewItem plain = overviewItem("plain", YOverviewItemKind::task, plainId.toString(QUuid::WithoutBraces));
    // The metadata names 13 May while the item itself is dated the 15th, so the call shows which
    // of the two was used. The item is completed, so its tick must take the completion back.
    YOverviewItem repeatFromMeta = overviewItem("meta", YOverviewItemKind::task, repeatId.toString(QUuid::WithoutBraces));
    repeatFromMeta.recurrence = QStringLiteral("FREQ=WEEKLY");
    repeatFromMeta.metadata.insert(QStringLiteral("occurrenceDate"), QStringLiteral("2026-05-13"));
    repeatFromMeta.completed = true;
    YOverviewItem repeatFromDay = repeatFromMeta;
    repeatFromDay.id = QStringLiteral("day");
    // An empty date in the metadata counts as none, and the item's own day, the 15th, steps in.
    // Without that day either, as in the copy below, no occurrence can be named.
    repeatFromDay.metadata.insert(QStringLiteral("occurrenceDate"), QString());
    repeatFromDay.completed = false;
    YOverviewItem repeatNoDay = repeatFromDay;
    repeatNoDay.id = QStringLiteral("noday");
    repeatNoDay.date = std::nullopt;
    // The reminder, the renewal, the payment and the target all carry the valid id of a task, so
    // only their kind can keep them from the store. The last one is a task, but its id is not a
    // UUID.
    const QList<YOverviewItem> items{
        plain, repeatFromMeta, repeatFromDay, repeatNoDay,
        overviewItem("reminder", YOverviewItemKind::reminder, plainId.toString()),
        overviewItem("renewal", YOverviewItemKind::vaultRenewal, plainId.toString()),
        overviewItem("payment", YOverviewItemKind::subscriptionPayment, plainId.toString()),
        overviewItem("target", YOverviewItemKind::roadmapTarget, plainId.toString()),
        overviewItem("notAnId", YOverviewItemKind::task, QStringLiteral("tsk_1")),
    };
    ON_CALL(*overview, loadOverview(_, _)).WillByDefault(Return(snapshotOf(items)));
    // With no projects there is no progress to ask for, so loading does not touch the strict task
    // store.
    ON_CALL(*projects, listProjects()).WillByDefault(Return(QList<YProject>{}));
    // The vault, document and finance places stay empty, and the full load has to manage without
    // them.
    auto model = makeModel({overview, projects, tasks, {}, {}, {}});
    model->loadAll();

    // Nothing but tasks with a task id reach the store (the strict mock fails on any call).
    for (const char* ignored : {"reminder", "renewal", "payment", "target", "notAnId", "unknown"})
        model->toggle(QString::fromLatin1(ignored));
    EXPECT_TRUE(model->togglingIds().isEmpty());

    // The occurrence: from the metadata, else the item's day, else nothing to send.
    EXPECT_CALL(*tasks, uncompleteOccurrence(repeatId, QString("2026-05-13"))).WillOnce(Return(YTask()));
    model->toggle(QStringLiteral("meta"));
    EXPECT_CALL(*tasks, completeOccurrence(repeatId, QString("2026-05-15"))).WillOnce(Return(YTask()));
    model->toggle(QStringLiteral("day"));
    model->toggle(QStringLiteral("noday"));
    // The tick ends in a message and not in a call, and the strict mock would report it if one
    // were made.
    EXPECT_EQ(model->actionError(), HomeDashboardModel::noOccurrenceMessage());
    EXPECT_TRUE(model->togglingIds().isEmpty()) << "it can be ticked again at once";

    // A refusal keeps the item as it was and shows the store's words in the banner.
    EXPECT_CALL(*tasks, updateTask(plainId, ::testing::Field(&UpdateTaskBody::status, std::optional(YTaskStatus::done))))
        .WillOnce(Throw(Error(QStringLiteral("Disk full"))));
    model->toggle(QStringLiteral("plain"));
    EXPECT_EQ(model->actionError(), QString("Disk full"));
    EXPECT_EQ(model->bannerText(), "action");
    EXPECT_TRUE(model->togglingIds().isEmpty());
    // The item changes only after the store has accepted the tick, so there is nothing to turn
    // back after a refusal.
    EXPECT_FALSE(itemTitled(*model, "plain")->completed);
    model->dismissActionError();
    EXPECT_EQ(model->bannerText(), "none");

    // A second tap while the first is on its way is dropped.
    EXPECT_CALL(*tasks, updateTask(plainId, _)).WillOnce([&](const QUuid&, const UpdateTaskBody&) {
        model->toggle(QStringLiteral("plain"));
        EXPECT_TRUE(model->togglingIds().contains(QStringLiteral("plain")));
        return YTask();
    });
    model->toggle(QStringLiteral("plain"));
    EXPECT_FALSE(model->actionError());
}

TEST_F(HomeModelTest, FailedBlocksKeepWhatTheyHadAndSayWhereTheyFailed)
{
    auto overview = std::make_shared<::testing::NiceMock<MockOverviewStore>>();
    auto projects = std::make_shared<::testing::NiceMock<MockProjectStore>>();
    auto tasks = std::make_shared<::testing::NiceMock<MockTaskStore>>();
    YProject one;
    one.id = QUuid::createUuid();
    one.name = QStringLiteral("One");
    // A load that reads its first screen reads the whole window after it.
    EXPECT_CALL(*overview, loadOverview(_, _))
        .WillOnce(Throw(Error(QStringLiteral("Store locked"))))
        .WillOnce(Return(snapshotOf({})))
        .WillOnce(Return(snapshotOf({})))
        .WillOnce(Throw(Error(QStringLiteral("Store locked"))));
    // One call for each load: the first brings a project and the other two fail. The progress of
    // tasks is asked for once, since only the first load has a list to ask about.
    EXPECT_CALL(*projects, listProjects())
        .WillOnce(Return(QList<YProject>{one}))
        .WillOnce(Throw(Error(QStringLiteral("Offline"))))
        .WillOnce(Throw(Error(QStringLiteral("Offline"))));
    EXPECT_CALL(*tasks, taskProgress(_, _)).WillOnce(Return(QHash<QUuid, YTaskProgress>{{one.id, {0, 1}}}));
    auto model = makeModel({overview, projects, tasks, {}, {}, {}});

    model->loadAll();
    // The blocks fail separately: without an overview the project and its progress are still
    // shown.
    EXPECT_FALSE(model->hasSnapshot());
    EXPECT_EQ(model->errorMessage(), QString("Store locked"));
    EXPECT_EQ(model->pulseProjects().size(), 1);
    EXPECT_EQ(model->projectStats().value(one.id).total, 1);

    model->loadAll();
    EXPECT_TRUE(model->hasSnapshot());
    EXPECT_FALSE(model->errorMessage());
    EXPECT_TRUE(model->projectsUnavailable());
    EXPECT_EQ(model->pulseProjects().size(), 1) << "a failed block keeps what it showed";

    model->loadAll();
    EXPECT_TRUE(model->hasSnapshot()) << "the last overview stays on show";
    // The same refusal as in the first load is now a refresh that failed, since there is something
    // to keep on show.
    EXPECT_EQ(model->bannerText(), "refresh");
    EXPECT_FALSE(model->isLoading());
}

TEST_F(HomeModelTest, TheWeatherCityAndThisComputersPosition)
{
    auto model = makeModel();
    model->loadAll();
    // No stored city and no position yet.
    EXPECT_EQ(model->weatherSnapshot().state, HomeWeatherState::locationPermissionNeeded);

    // The flag passed to the provider says whether the person may be asked for permission. A load
    // passes false, the explicit choice of the current position further down passes true.
    EXPECT_EQ(location->calls(), QList<bool>{false}) << "a full load never asks the person";
    // Typing only changes the field. The city is stored and the weather read again when
    // saveManualLocation() is called.
    model->setManualWeatherLocation(QStringLiteral("Lyon"));
    model->saveManualLocation();
    // Stored, and rewritten by the reader in the form it found.
    EXPECT_EQ(defaults->text(HomeWeatherReader::manualLocationKey), QString("Lyon, France"));
    EXPECT_EQ(model->weatherSnapshot().state, HomeWeatherState::ready);

    // The position refused: the typed city stays in force and comes back into the field.
    location->setAnswer(LocationError(LocationError::Reason::permissionDenied));
    // With the position refused and no city to be found either, the unsaved "Lyo" gives way in the
    // field to the city that is still stored.
    geocoder->answers.clear();
    model->setManualWeatherLocation(QStringLiteral("Lyo"));
    model->useCurrentWeatherLocation();
    EXPECT_EQ(location->calls(), (QList<bool>{false, true}));
    // The reader stored the city in its full form when it found it.
    EXPECT_EQ(model->manualWeatherLocation(), "Lyon, France");
    EXPECT_TRUE(defaults->text(HomeWeatherReader::manualLocationKey).has_value());

    // The position found: the stored city goes.
    location->setAnswer(GeoFix{45.7, 4.8, clock.now()});
    model->useCurrentWeatherLocation();
    EXPECT_EQ(model->weatherSnapshot().state, HomeWeatherState::ready);
    EXPECT_EQ(model->manualWeatherLocation(), "");
    EXPECT_FALSE(defaults->text(HomeWeatherReader::manualLocationKey).has_value());

    // A setup elsewhere stored a city: the editor shows it and the weather is read again.
    defaults->setText(HomeWeatherReader::manualLocationKey, QStringLiteral("Bonn"));
    model->reloadWeatherSettings();
    EXPECT_EQ(model->manualWeatherLocation(), "Bonn");
}

TEST_F(HomeModelTest, AnOvertakenLoadIsDropped)
{
    const YProject harbour = project("Harbour Site");
    task("Pour concrete", harbour.id, at(15, 9));
    auto model = makeModel();
    int nested = 0;
    // While the first weather read runs, a second full load starts and ends: the first's answers land after
    // the second's and must not replace them, and only the second ends the loading state.
    geocoder->duringSearch = [&] {
        // The nested load searches for the city too and so comes through here again. The counter
        // lets only the first search start a load; without it the loads would nest without end.
        if (nested++ > 0)
            return;
        // The forecaster fails only while the second load runs. The first load then goes on and
        // gets a good forecast, so a state of ready at the end would mean that the older answer
        // had replaced the newer one.
        forecaster->failing = true;
        model->loadAll();
        forecaster->failing = false;
    };
    // The hook sits in the search for a city, so a stored city is needed for it to be reached at
    // all.
    defaults->setText(HomeWeatherReader::manualLocationKey, QStringLiteral("Lyon"));
    model->loadAll();
    EXPECT_EQ(model->weatherSnapshot().state, HomeWeatherState::providerUnavailable)
        << "the later load's answer stays";
    EXPECT_FALSE(model->isLoading());
}

// The amount is in minor units and the currency is kept as given, so a test can mix "usd" and
// "USD" and see them added together.
YFinanceRecord moneyOn(const char* day, const char* currency, YFinanceRecordType type, qint64 amount)
{
    YFinanceRecord r;
    r.occurredOn = QString::fromLatin1(day);
    r.currency = QString::fromLatin1(currency);
    r.type = type;
    r.amountMinor = amount;
    return r;
}

// The day in May sets when the project was last changed, and the finance card lists the newest
// first. No access object is set, which counts as being allowed to see the money.
YProject projectUpdated(const char* name, int day)
{
    YProject p;
    p.id = QUuid::createUuid();
    p.name = QString::fromLatin1(name);
    p.updatedAt = QDateTime(QDate(2026, 5, day), QTime(9, 0), QTimeZone::utc());
    return p;
}

// Each card's read on its own: while the first load's read of that card runs, a second load starts and ends;
// the first answer, landing last, must not replace the second's.
TEST_F(HomeModelTest, EachCardKeepsTheLatestLoadsAnswer)
{
    YOverviewSnapshot oldWindow;
    YOverviewItem oldItem;
    oldItem.id = QStringLiteral("old");
    oldItem.title = QStringLiteral("Old");
    oldWindow.items = {oldItem};
    YOverviewSnapshot newWindow = oldWindow;
    newWindow.items.front().id = QStringLiteral("new");
    newWindow.items.front().title = QStringLiteral("New");
    YProject first;
    first.id = QUuid::createUuid();
    first.name = QStringLiteral("Old");
    first.mode = ProjectMode::local;
    YProject second = first;
    second.id = QUuid::createUuid();
    second.name = QStringLiteral("New");

    auto overview = std::make_shared<::testing::NiceMock<MockOverviewStore>>();
    auto projects = std::make_shared<::testing::NiceMock<MockProjectStore>>();
    auto finance = std::make_shared<::testing::NiceMock<MockFinanceStore>>();
    // The usual answers are the new ones. Each case below changes one store so that its first read
    // gives the old answer, and that is the only place an old value can come from.
    ON_CALL(*overview, loadOverview(_, _)).WillByDefault(Return(newWindow));
    ON_CALL(*projects, listProjects()).WillByDefault(Return(QList<YProject>{first, second}));
    const auto money = [](qint64 amount) {
        return YFinanceRecordList{{moneyOn("2026-05-03", "EUR", YFinanceRecordType::income, amount)}, {}};
    };
    ON_CALL(*finance, listFinanceRecords(_)).WillByDefault([&](const FinanceContext&) { return money(700); });

    // A case puts one mock among five local stores. overtake() arranges for a second load to run
    // inside the first read of that card, and check() looks for the second load's value.
    struct Case {
        const char* card;
        HomeDashboardModel::Stores stores;
        std::function<void(std::function<void()> nested)> overtake;
        std::function<void(const HomeDashboardModel&)> check;
    };
    const std::vector<Case> cases{
        {"overview", {overview, local, local, local, local, local},
         [&](std::function<void()> nested) {
             // The lambda outlives overtake(), so it copies what it needs, nested included. The
             // counter sits behind a shared pointer because a copied value could not be changed
             // inside the lambda. It goes up before nested() runs, so the inner load sees 2 and
             // gets the new window, and only then does the outer call return the old one.
             ON_CALL(*overview, loadOverview(_, _)).WillByDefault([=, calls = std::make_shared<int>(0)](const QString&, const QString&) {
                 if (++*calls > 1)
                     return newWindow;
                 nested();
                 return oldWindow;
             });
         },
         [](const HomeDashboardModel& m) {
             ASSERT_TRUE(m.snapshot().has_value());
             ASSERT_EQ(m.snapshot()->items.size(), 1);
             EXPECT_EQ(m.snapshot()->items.front().title, QStringLiteral("New"));
         }},
        {"projects", {local, projects, local, local, local, local},
         [&](std::function<void()> nested) {
             // The overtaken answer holds one project and the later one two, both local, so the
             // count of local projects tells which of them stayed.
             ON_CALL(*projects, listProjects()).WillByDefault([=, calls = std::make_shared<int>(0)] {
                 if (++*calls > 1)
                     return QList<YProject>{first, second};
                 nested();
                 return QList<YProject>{first};
             });
         },
         [](const HomeDashboardModel& m) { EXPECT_EQ(m.localProjectCount(), 2); }},
        {"personal finance", {local, local, local, local, local, finance},
         [&](std::function<void()> nested) {
             // 100 is the late answer of the first load and 700 that of the second. A total of 100
             // would mean that the older one had won, and 800 that the two had been added.
             ON_CALL(*finance, listFinanceRecords(_)).WillByDefault([=, calls = std::make_shared<int>(0)](const FinanceContext&) {
                 if (++*calls > 1)
                     return money(700);
                 nested();
                 return money(100);
             });
         },
         [](const HomeDashboardModel& m) {
             EXPECT_EQ(m.personalFinanceTotals(), (QList<YFinanceCurrencyTotal>{{QStringLiteral("EUR"), 700, 0, 700}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        auto model = makeModel(c.stores);
        HomeDashboardModel* raw = model.get();
        c.overtake([raw] { raw->loadAll(); });
        model->loadAll();
        c.check(*model);
        EXPECT_FALSE(model->isLoading());
        // The changed answer holds a bare pointer to this turn's model, which is destroyed at the
        // end of the turn. The plain answers are put back so that no later call can reach it.
        ON_CALL(*overview, loadOverview(_, _)).WillByDefault(Return(newWindow));
        ON_CALL(*projects, listProjects()).WillByDefault(Return(QList<YProject>{first, second}));
        ON_CALL(*finance, listFinanceRecords(_)).WillByDefault([&](const FinanceContext&) { return money(700); });
    }
}

TEST_F(HomeModelTest, TheMonthsMoneyPersonalAndPerProject)
{
    auto projects = std::make_shared<::testing::NiceMock<MockProjectStore>>();
    auto finance = std::make_shared<::testing::StrictMock<MockFinanceStore>>();
    const auto income = YFinanceRecordType::income;
    const auto expense = YFinanceRecordType::expense;
    // The days of change, 12, 10 and 8, fix the order Shop, Quiet, Broken. The store returns the
    // projects in another order, so the order checked below is the card's own.
    const YProject shop = projectUpdated("Shop", 12);
    const YProject quiet = projectUpdated("Quiet", 10);
    const YProject broken = projectUpdated("Broken", 8);
    YProject hidden = projectUpdated("Hidden", 14);
    // An access object that grants nothing hides the project's money, while the projects without
    // such an object stay visible.
    hidden.access = YProjectAccess();
    YProject archived = projectUpdated("Archived", 13);
    archived.archivedAt = archived.updatedAt;
    ON_CALL(*projects, listProjects()).WillByDefault(Return(QList<YProject>{broken, hidden, shop, archived, quiet}));

    // Hidden and archived projects are never asked for; one project's records cannot be read.
    QHash<QUuid, QList<YFinanceRecord>> answers;
    // Lower and upper case codes make one currency, today still counts and the last day of April
    // does not: 1000 income and 1250 expense, a balance of -250.
    answers.insert(shop.id, {moneyOn("2026-05-02", "usd", income, 1000), moneyOn("2026-05-15", "USD", expense, 1250),
                             moneyOn("2026-04-30", "USD", income, 9999)});
    // Quiet has an entry with no records, while Broken has no entry at all. The first means that
    // nothing happened this month, the second that the project's records could not be read.
    answers.insert(quiet.id, {});
    // The mock calls this through a reference, so giving it another function later changes the
    // answer of the next load without a new expectation.
    std::function<QHash<QUuid, QList<YFinanceRecord>>()> projectAnswer = [&] { return answers; };
    EXPECT_CALL(*finance, listFinanceRecords(_)).WillRepeatedly([&](const FinanceContext& in) {
        // Project records must come through the one read for all projects, so only the personal
        // context is accepted here. The entry of 16 May lies after today and its 7 must not be
        // counted.
        EXPECT_TRUE(in.isPersonal()) << "a project's records asked for on their own";
        return YFinanceRecordList{{moneyOn("2026-05-03", "EUR", income, 500), moneyOn("2026-05-16", "EUR", income, 7)},
                                  {}};
    });
    // Atomic, so that the count holds whichever thread the read runs on.
    std::atomic<int> projectCalls = 0;
    EXPECT_CALL(*finance, listFinanceRecordsOfProjects(_)).WillRepeatedly([&](const QList<QUuid>& ids) {
        ++projectCalls;
        EXPECT_EQ(ids, (QList<QUuid>{shop.id, quiet.id, broken.id}));
        return projectAnswer();
    });
    auto model = makeModel({local, projects, local, local, local, finance});
    model->loadAll();

    EXPECT_EQ(projectCalls, 1) << "one read for every project";
    EXPECT_EQ(model->personalFinanceTotals(), (QList<YFinanceCurrencyTotal>{{QStringLiteral("EUR"), 500, 0, 500}}));
    EXPECT_FALSE(model->personalFinanceUnavailable());
    EXPECT_EQ(model->projectFinanceTotals(), (QList<YFinanceCurrencyTotal>{{QStringLiteral("USD"), 1000, 1250, -250}}));
    EXPECT_FALSE(model->projectFinanceUnavailable()) << "one failure among answers that brought records";
    QStringList order;
    for (const HomeProjectFinanceSummary& summary : model->projectFinanceSummaries())
        order.append(summary.project.name + (summary.failed ? QStringLiteral("!") : QString()));
    EXPECT_EQ(order, (QStringList{QStringLiteral("Shop"), QStringLiteral("Quiet"), QStringLiteral("Broken!")}));

    // What the card shows of it.
    EXPECT_EQ(model->financeBody(), "projectRows");
    EXPECT_EQ(model->financeProjectCount(), 3);
    const HomeFinanceFigures figures = model->financeFigures();
    EXPECT_TRUE(figures.balanceNegative);
    EXPECT_TRUE(figures.balanceText.startsWith(u'-')) << figures.balanceText.toStdString();
    EXPECT_TRUE(figures.balanceText.contains(QStringLiteral("2.50"))) << figures.balanceText.toStdString();
    // The bars are measured against the larger of the two amounts: 1000 of 1250 is 0.8, and the
    // expense fills its bar.
    EXPECT_DOUBLE_EQ(figures.incomeShare, 0.8);
    EXPECT_DOUBLE_EQ(figures.expenseShare, 1.0);
    ASSERT_EQ(model->financeRows().count(), 3);
    EXPECT_TRUE(model->financeRows().at(0).hasTotals);
    EXPECT_EQ(model->financeRows().at(1).note, "No project records this month");
    EXPECT_EQ(model->financeRows().at(2).note, "Project finance could not be loaded");
    EXPECT_EQ(model->financeRows().at(2).balanceText, QString(QChar(0x2014)));
    // Both scopes were loaded together, so switching shows the other figures without another read.
    model->setFinanceScope(QStringLiteral("personal"));
    EXPECT_EQ(model->financeBody(), "personal");
    EXPECT_EQ(model->financeFigures().currency, "EUR");

    // No project's records read, or the read failing as a whole: nothing to show, said so in the project scope
    // only.
    const std::vector<std::pair<const char*, std::function<QHash<QUuid, QList<YFinanceRecord>>()>>> failures{
        {"no project answered", [] { return QHash<QUuid, QList<YFinanceRecord>>(); }},
        {"the read failed", []() -> QHash<QUuid, QList<YFinanceRecord>> { throw Error(QStringLiteral("Timed out")); }},
    };
    for (const auto& [name, failure] : failures) {
        SCOPED_TRACE(name);
        projectAnswer = failure;
        model->setFinanceScope(QStringLiteral("personal"));
        model->loadAll();
        EXPECT_TRUE(model->projectFinanceUnavailable());
        EXPECT_TRUE(model->projectFinanceTotals().isEmpty());
        // The list of projects itself was read, so its three rows remain, each marked as failed.
        EXPECT_EQ(model->projectFinanceSummaries().size(), 3) << "the rows stay, each saying it failed";
        EXPECT_EQ(model->financeBody(), "personal");
        model->setFinanceScope(QStringLiteral("project"));
        EXPECT_EQ(model->financeBody(), "error");
    }

    // Every project answering with nothing is no failure.
    projectAnswer = [&] { return QHash<QUuid, QList<YFinanceRecord>>{{shop.id, {}}, {quiet.id, {}}, {broken.id, {}}}; };
    model->loadAll();
    EXPECT_FALSE(model->projectFinanceUnavailable());
    EXPECT_EQ(model->financeBody(), "projectRows");
    EXPECT_EQ(model->financeRows().at(0).note, "No project records this month");
}

// On the store of this computer the card's figures are those of each project's own record list, as a call per
// project would give them: this month's records to today, per currency, archived projects left out.
TEST_F(HomeModelTest, TheMonthsMoneyOfEveryProjectFromTheLocalStore)
{
    // Writes a record into the real store, for a project or, without one, for the person. It
    // returns the record so that the caller can delete it again. The day also serves as the title.
    const auto add = [&](std::optional<QUuid> projectId, const char* day, const char* currency,
                         YFinanceRecordType type, qint64 amount) {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = projectId ? FinanceContext::project(*projectId) : FinanceContext::personal();
        body.type = type;
        body.title = QString::fromLatin1(day);
        body.amountMinor = amount;
        body.currency = QString::fromLatin1(currency);
        body.occurredOn = QString::fromLatin1(day);
        return local->createFinanceRecord(body);
    };
    const auto income = YFinanceRecordType::income;
    const auto expense = YFinanceRecordType::expense;
    const YProject harbour = project("Harbour Site");
    const YProject bakery = project("Bakery Web");
    const YProject quiet = project("Quiet");
    const YProject archived = project("Old Archive");
    // Each record tests one rule. For Harbour 120000 and 30050 count, the latter under a lower
    // case code, while the records of 16 May, of 30 April and the deleted 5000 do not. With
    // Bakery's expense of 1000 the EUR total is 120000 less 31050, which is 88950.
    add(harbour.id, "2026-05-02", "EUR", income, 120000);
    add(harbour.id, "2026-05-15", "eur", expense, 30050);
    add(harbour.id, "2026-05-16", "EUR", income, 999) /* after today */;
    add(harbour.id, "2026-04-30", "EUR", income, 777) /* last month */;
    local->deleteFinanceRecord(add(harbour.id, "2026-05-03", "EUR", expense, 5000).id);
    add(bakery.id, "2026-05-01", "USD", income, 4200);
    add(bakery.id, "2026-05-10", "EUR", expense, 1000);
    add(archived.id, "2026-05-05", "EUR", income, 100000);
    add(std::nullopt, "2026-05-04", "EUR", income, 31);
    // Archived only after its record was written: the 100000 is still in the store and must be
    // left out because of its project.
    UpdateProjectBody archive;
    archive.archived = true;
    local->updateProject(archived.id, archive);

    auto model = makeModel();
    model->loadAll();

    // What each project's own list gives, in the card's order (the newest project first).
    QList<YFinanceRecord> all;
    QList<std::pair<QString, QList<YFinanceCurrencyTotal>>> expected;
    // The expected rows come from one list per project and the month's totals over it, while the
    // model reads all projects at once. Both ways must agree, and the written figures below keep a
    // mistake shared by the two from going unseen.
    for (const YProject& p : home::financeProjects(local->listProjects())) {
        const QList<YFinanceRecord> records = local->listFinanceRecords(FinanceContext::project(p.id)).records;
        all.append(records);
        expected.append({p.name, home::monthToDateTotals(records, personTodayKey())});
    }
    ASSERT_EQ(expected.size(), 3) << "the archived project is left out";
    QList<std::pair<QString, QList<YFinanceCurrencyTotal>>> shown;
    for (const HomeProjectFinanceSummary& summary : model->projectFinanceSummaries()) {
        EXPECT_FALSE(summary.failed) << summary.project.name.toStdString();
        shown.append({summary.project.name, summary.totals});
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(model->projectFinanceTotals(), home::monthToDateTotals(all, personTodayKey()));
    EXPECT_EQ(model->projectFinanceTotals(),
              (QList<YFinanceCurrencyTotal>{{QStringLiteral("EUR"), 120000, 31050, 88950},
                                            {QStringLiteral("USD"), 4200, 0, 4200}}));
    EXPECT_FALSE(model->projectFinanceUnavailable());
    EXPECT_EQ(model->personalFinanceTotals(), (QList<YFinanceCurrencyTotal>{{QStringLiteral("EUR"), 31, 0, 31}}));
    ASSERT_EQ(model->financeRows().count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const HomeFinanceRow& row = model->financeRows().at(i);
        SCOPED_TRACE(row.name.toStdString());
        // The rows are compared by position, so this checks their order as well as their names.
        EXPECT_EQ(row.name, expected.at(i).first);
        if (row.name == QStringLiteral("Quiet")) {
            EXPECT_EQ(row.note, "No project records this month");
        }
        if (row.name == QStringLiteral("Harbour Site")) {
            // Harbour alone: 120000 less 30050 is 89950 minor units, shown as 899.50.
            EXPECT_TRUE(row.balanceText.contains(QStringLiteral("899.50"))) << row.balanceText.toStdString();
        }
    }
}

TEST_F(HomeModelTest, FinanceFailuresEmptyTheirPartOnly)
{
    auto projects = std::make_shared<::testing::NiceMock<MockProjectStore>>();
    auto finance = std::make_shared<::testing::NiceMock<MockFinanceStore>>();
    // A full load asks for the projects twice, once for the pulse and once for the finance card.
    // The first load uses up both good answers, and from the second load on both callers meet the
    // failure.
    EXPECT_CALL(*projects, listProjects())
        .WillOnce(Return(QList<YProject>{projectUpdated("Shop", 3)}))
        .WillOnce(Return(QList<YProject>{projectUpdated("Shop", 3)}))
        .WillRepeatedly(Throw(Error(QStringLiteral("Offline"))));
    ON_CALL(*finance, listFinanceRecords(_)).WillByDefault([](const FinanceContext&) -> YFinanceRecordList {
        throw Error(QStringLiteral("Locked"));
    });
    ON_CALL(*finance, listFinanceRecordsOfProjects(_)).WillByDefault([](const QList<QUuid>& ids) {
        QHash<QUuid, QList<YFinanceRecord>> out;
        for (const QUuid& id : ids)
            out.insert(id, {moneyOn("2026-05-03", "USD", YFinanceRecordType::income, 500)});
        return out;
    });
    auto model = makeModel({local, projects, local, local, local, finance});
    model->loadAll();
    // The personal read throws while the project read answers, and each part keeps its own flag
    // and its own totals.
    EXPECT_TRUE(model->personalFinanceUnavailable());
    EXPECT_TRUE(model->personalFinanceTotals().isEmpty());
    EXPECT_EQ(model->projectFinanceTotals().size(), 1) << "the project part goes on";

    // The project list fails in both loaders: the pulse keeps its projects, the finance rows go.
    model->loadAll();
    EXPECT_TRUE(model->projectsUnavailable());
    EXPECT_EQ(model->pulseProjects().size(), 1);
    EXPECT_TRUE(model->projectFinanceUnavailable());
    // Here the list of projects is missing, not just their records. There is nothing to make rows
    // from, so the finance card empties, while the pulse keeps what it had.
    EXPECT_TRUE(model->projectFinanceSummaries().isEmpty());
    EXPECT_TRUE(model->projectFinanceTotals().isEmpty());
    EXPECT_EQ(model->financeRows().count(), 0);
    EXPECT_EQ(model->financeBody(), "error");
    EXPECT_FALSE(model->isLoading());
}

// A tick reloads the overview, and that overview goes to the desktop reminders like any other.
TEST_F(HomeModelTest, TheOverviewReadAfterATickReachesTheReminders)
{
    // The scheduler holds a reference to the notifier and the model holds a handle to the
    // scheduler. Declared in this order, each is destroyed before the one it uses.
    InMemoryDesktopNotifier notifier;
    OverviewNotificationScheduler scheduler{notifier};
    // The scheduler has a clock and a zone of its own. Tied to the fixed clock and UTC, it sees
    // the task of 16 May, 09:00 as still to come and plans its reminder.
    scheduler.setClock([] { return Clock::current().now(); });
    scheduler.setZone([] { return QTimeZone::utc(); });
    scheduler.setAccess(OverviewNotificationScheduler::Access::granted);
    scheduler.openAccount(dir.filePath(QStringLiteral("reminders.json")));
    const YProject harbour = project("Harbour Site");
    task("Pour concrete", harbour.id, at(16, 9));
    auto model = makeModel();
    // Set before the first load, so that the overview of that load already reaches the scheduler.
    model->setProperty("notifications", QVariant::fromValue(OverviewNotificationsHandle(&scheduler)));
    model->loadAll();
    ASSERT_EQ(scheduler.pending().size(), 1);
    const YOverviewItem* pour = itemTitled(*model, "Pour concrete");
    ASSERT_NE(pour, nullptr);
    const QString id = pour->id;

    model->toggle(id);
    // No full load runs between these checks: the overview read after the tick is what removes the
    // reminder, and the one after the second tick brings it back.
    EXPECT_TRUE(scheduler.pending().isEmpty()) << "the done task reminds no more";
    model->toggle(id);
    EXPECT_EQ(scheduler.pending().size(), 1) << "reopened, it reminds again";
}

TEST_F(HomeModelTest, PersonalDocumentsAndVaultRecordsAreCounted)
{
    auto vault = std::make_shared<::testing::NiceMock<MockVaultStore>>();
    auto documents = std::make_shared<::testing::NiceMock<MockDocumentStore>>();
    const auto vaultRecord = [](YVaultRecordType type) {
        YVaultRecord r;
        r.type = type;
        return r;
    };
    // 512 of 1024 bytes used gives the text "512 B / 1 KB" and the fraction 0.5 below.
    YDocumentList three;
    three.documents = {YDocument(), YDocument(), YDocument()};
    three.usage = YDocumentUsage{512, 1024, 512};
    // Three answers for three loads, in the personal context and without a project. The vault
    // answers each time, while the documents fail in the second load, so that load shows what one
    // failing half does to the card.
    EXPECT_CALL(*vault, listVaultRecords(VaultContext::personal(), std::optional<QUuid>()))
        .WillOnce(Return(QList<YVaultRecord>{vaultRecord(YVaultRecordType::domain), vaultRecord(YVaultRecordType::domain),
                                             vaultRecord(YVaultRecordType::email)}))
        .WillOnce(Return(QList<YVaultRecord>{}))
        .WillOnce(Return(QList<YVaultRecord>{}));
    EXPECT_CALL(*documents, listDocuments(DocumentContext::personal()))
        .WillOnce(Return(three))
        .WillOnce(Throw(Error(QStringLiteral("Offline"))))
        .WillOnce(Return(YDocumentList()));
    auto model = makeModel({local, local, local, vault, documents, local});
    // Before a load the counts are absent and the tiles blank, so that "not read yet" cannot be
    // taken for "none".
    EXPECT_FALSE(model->vaultCounts()) << "nothing loaded is not zero";
    EXPECT_EQ(model->docsTileCounts(), (QStringList{QString(), QString(), QString(), QString()}));

    model->loadAll();
    // Two domains, one email, none of the third kind, three documents. A vault type without
    // records stays blank.
    EXPECT_EQ(model->docsTileCounts(), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QString(), QStringLiteral("3")}));
    EXPECT_EQ(model->docsUsageText(), "512 B / 1 KB");
    EXPECT_DOUBLE_EQ(model->docsUsageFraction(), 0.5);
    EXPECT_FALSE(model->docsVaultUnavailable());

    // A failed document list keeps the counts shown and says the block failed.
    model->loadAll();
    EXPECT_TRUE(model->docsVaultUnavailable());
    // The vault's second answer was empty and did arrive, yet the tile still says "2". Vault and
    // documents are one block: when either read fails, the counts of both stay as they were.
    EXPECT_EQ(model->docsTileCounts().at(0), "2");

    // No records is an empty count per type, and no usage reads "Not connected".
    model->loadAll();
    EXPECT_FALSE(model->docsVaultUnavailable());
    ASSERT_TRUE(model->vaultCounts());
    // The counts are present but hold no type, unlike the absent counts before the first load. The
    // vault tiles are blank in both cases, and only the document tile tells them apart, with "0"
    // in place of a blank.
    EXPECT_TRUE(model->vaultCounts()->isEmpty());
    EXPECT_EQ(model->docsTileCounts(), (QStringList{QString(), QString(), QString(), QStringLiteral("0")}));
    EXPECT_EQ(model->docsUsageText(), "Not connected");
}

} // namespace
} // namespace yorvane::test
