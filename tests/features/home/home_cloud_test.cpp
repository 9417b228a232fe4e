// Home on the cloud store talking to the loopback backend: one full load reads the overview, the projects
// with their tasks, the personal vault and documents and the month's records, asks for a project's records only
// when the person may see its money, and a refresh the backend refuses keeps the dashboard with its banner; the
// records the backend's lists hold past a text's limit are counted in one banner over every card's read.

#include "backend/backend_fixture.h"
#include "core/ids.h"
#include "features/home/home_dashboard_model.h"
#include "home_window.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "store/cloud/cloud_project_data_store.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "weather/weather_fakes.h"

#include <QJsonArray>
#include <QSGRendererInterface>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The ids are fixed so a test can look for them in the raw queries the backend recorded. In the
// first test kShop goes out with finance allowed and kHidden with finance refused, which is the
// one difference that decides whether a project's records are requested.
const QUuid kShop = QUuid::fromString(u"{6c000000-0000-4000-8000-000000000001}"_s);
const QUuid kHidden = QUuid::fromString(u"{6c000000-0000-4000-8000-000000000002}"_s);
const QUuid kTask = QUuid::fromString(u"{6c000000-0000-4000-8000-000000000003}"_s);

// Both tests share this set-up: a fixed day, UTC as the device's zone, and one
// CloudProjectDataStore that later fills all six store places of the model. The static helpers
// build the JSON the backend answers with, so each test scripts its replies first and then lets
// the model load.
class HomeInTheCloud : public BackendTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below use what it sets up, and the store
        // is built only after api() has run, since it takes client.
        BackendTest::SetUp();
        Clock::setCurrent(&clock);
        DeviceTimeZone::setOverride(QTimeZone::utc());
        storeToken(kToken);
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
        // The weather reader runs on in-memory and fake services, so a full load can read its
        // weather block while the test scripts replies for the store's blocks alone.
        HomeWeatherReader::Services services;
        services.location = std::make_shared<InMemoryLocationProvider>();
        services.geocoder = std::make_shared<FakeGeocoder>();
        services.forecaster = std::make_shared<FakeForecaster>();
        services.defaults = std::make_shared<InMemoryUserDefaults>();
        weather.reader = std::make_shared<HomeWeatherReader>(services);
    }
    void TearDown() override
    {
        // The clock was handed over as a pointer to a member of this fixture, and the zone is set
        // for the whole process. Both are put back before the fixture is destroyed, or later tests
        // would read a clock that is gone.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
        BackendTest::TearDown();
    }

    // The finance argument ends up in access.sections.finance. With true the model asks for the
    // project's records, with false it must not, while the project still counts among the cloud
    // projects.
    static QJsonObject project(const QUuid& id, const char* name, const char* updatedAt, bool finance)
    {
        return {{u"id"_s, ids::lower(id)},
                {u"name"_s, QString::fromLatin1(name)},
                {u"mode"_s, u"cloud"_s},
                {u"status"_s, u"in_progress"_s},
                {u"createdAt"_s, u"2026-04-01T08:00:00.000Z"_s},
                {u"updatedAt"_s, QString::fromLatin1(updatedAt)},
                {u"access"_s, QJsonObject{{u"role"_s, u"member"_s},
                                          {u"sections"_s, QJsonObject{{u"finance"_s, finance}}}}}};
    }

    static QJsonObject overview()
    {
        // The items are built as YOverviewItem and written with toJson(), so the reply keeps the
        // shape of the type itself. The task is due at 10:30 UTC on the fixed day, which the focus
        // row shows as "10:30" because the device zone is UTC too.
        YOverviewItem task;
        task.id = u"task-"_s + ids::lower(kTask);
        task.sourceId = ids::lower(kTask);
        task.title = u"Ship the order"_s;
        task.scope = YTaskScope::project;
        task.projectName = u"Shop"_s;
        task.date = u"2026-05-15"_s;
        task.dueAt = u"2026-05-15T10:30:00.000Z"_s;
        YOverviewItem target;
        target.id = u"target-1"_s;
        target.kind = YOverviewItemKind::roadmapTarget;
        target.sourceId = u"target-1"_s;
        target.title = u"Launch"_s;
        target.date = u"2026-05-30"_s;
        target.status = u"in_progress"_s;
        // The progress travels as text in the metadata; "40" here becomes "40%" in the roadmap
        // row.
        target.metadata.insert(u"progressPercent"_s, u"40"_s);
        return {{u"window"_s, QJsonObject{{u"from"_s, u"2026-04-15"_s}, {u"to"_s, u"2026-06-14"_s},
                                          {u"today"_s, u"2026-05-15"_s}}},
                {u"items"_s, QJsonArray{task.toJson(), target.toJson()}},
                {u"counts"_s, QJsonObject{{u"totalOpenTasks"_s, 1}, {u"dueToday"_s, 1}, {u"overdue"_s, 0},
                                          {u"upcoming"_s, 0}, {u"remindersDueSoon"_s, 0}}},
                {u"financeTotals"_s, QJsonArray{}},
                {u"recentProjects"_s, QJsonArray{}}};
    }

    // A personal finance entry with amounts in minor units, so 5000 is 50.00. The currency is sent
    // in lower case while the totals are expected under "EUR", so the code is brought to upper
    // case on the way. Each call makes a new id, so two entries never count as one.
    static QJsonObject record(const char* day, qint64 amount, const char* type, const QString& title = u"Entry"_s)
    {
        return {{u"id"_s, ids::lower(QUuid::createUuid())}, {u"scope"_s, u"personal"_s},
                {u"type"_s, QString::fromLatin1(type)},     {u"title"_s, title},
                {u"amount_minor"_s, amount},                {u"currency"_s, u"eur"_s},
                {u"occurred_on"_s, QString::fromLatin1(day)}};
    }

    // The type is domain, so each record that is kept adds one to the first of the four document
    // and vault tiles.
    static QJsonObject vaultRecord(const QString& name)
    {
        return {{u"id"_s, ids::lower(QUuid::createUuid())}, {u"scope"_s, u"personal"_s}, {u"type"_s, u"domain"_s},
                {u"name"_s, name}, {u"details"_s, QJsonObject{}},
                {u"created_at"_s, u"2026-01-05T08:00:00.000Z"_s}, {u"updated_at"_s, u"2026-01-05T08:00:00.000Z"_s}};
    }

    static QJsonObject document(const QString& name)
    {
        return {{u"id"_s, ids::lower(QUuid::createUuid())}, {u"scope"_s, u"personal"_s}, {u"name"_s, name},
                {u"mime_type"_s, u"application/pdf"_s}, {u"size_bytes"_s, 1200},
                {u"created_at"_s, u"2026-05-01T08:00:00.000Z"_s}, {u"updated_at"_s, u"2026-05-01T08:00:00.000Z"_s}};
    }

    // Today is 15 May 2026. The overview window checked below, 15 April to 14 June, is this day
    // with thirty days on either side.
    FixedClock clock{QDateTime(QDate(2026, 5, 15), QTime(8, 0), QTimeZone::utc())};
    // The first test reads the model straight after loadAll(), without waiting, and depends on
    // this scope being alive for that.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<CloudProjectDataStore> store;
    WeatherServices weather;
};

TEST_F(HomeInTheCloud, AFullLoadReadsEveryBlockFromTheBackend)
{
    backend.on(u"GET"_s, u"overview"_s, ScriptedReply::envelope(overview()));
    backend.on(u"GET"_s, u"projects"_s,
               ScriptedReply::envelope(QJsonObject{{u"projects"_s, QJsonArray{
                   project(kShop, "Shop", "2026-05-10T08:00:00.000Z", true),
                   project(kHidden, "Payroll", "2026-05-12T08:00:00.000Z", false)}}}));
    backend.on(u"GET"_s, u"tasks"_s, ScriptedReply::envelope(QJsonObject{{u"tasks"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"vault/records"_s,
               ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{QJsonObject{
                   {u"id"_s, ids::lower(QUuid::createUuid())}, {u"scope"_s, u"personal"_s}, {u"type"_s, u"domain"_s},
                   {u"name"_s, u"shop.test"_s}, {u"details"_s, QJsonObject{}},
                   {u"created_at"_s, u"2026-01-05T08:00:00.000Z"_s}, {u"updated_at"_s, u"2026-01-05T08:00:00.000Z"_s}}}}}));
    // The list is empty but the usage is filled in. The tile must therefore read "0" and not stay
    // blank, and 512 of 1024 MB must read "512 MB / 1.0 GB".
    backend.on(u"GET"_s, u"documents"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"documents"_s, QJsonArray{}},
                   {u"usage"_s, QJsonObject{{u"used_bytes"_s, 512 * 1024 * 1024LL}, {u"quota_bytes"_s, 1024 * 1024 * 1024LL}}}}));
    // This one reply answers the personal request and the Shop request alike, which is why both
    // totals are compared with the same value later. The entry of 28 April lies outside the month:
    // 5000 income less 1200 expense leaves 3800, and the 999 must not show up.
    backend.on(u"GET"_s, u"finance/records"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"records"_s, QJsonArray{record("2026-05-02", 5000, "income"), record("2026-05-14", 1200, "expense"),
                                             record("2026-04-28", 999, "income")}},
                   {u"totals_by_currency"_s, QJsonArray{}}}));

    HomeDashboardModel model({store, store, store, store, store, store}, weather, [] { return personTodayKey(); });
    model.loadAll();

    // The later checks take first() and at(0), so the test stops here, with the model's own error
    // text, when no overview arrived.
    ASSERT_TRUE(model.hasSnapshot()) << model.errorMessageText().toStdString();
    EXPECT_EQ(backend.requests(u"GET"_s, u"/api/v1/overview"_s).first().rawQuery, u"from=2026-04-15&to=2026-06-14"_s);
    ASSERT_EQ(model.todayItems().size(), 1);
    EXPECT_EQ(model.focusRows().at(0).timeLabel, u"10:30"_s);
    ASSERT_EQ(model.roadmapRows().count(), 1);
    EXPECT_EQ(model.roadmapRows().at(0).percentText, u"40%"_s);
    EXPECT_EQ(model.cloudProjectCount(), 2);
    // The tiles hold the one domain record, two blanks for vault types without records, and the
    // documents. A blank and "0" are different answers: the document list was read and is empty.
    EXPECT_EQ(model.docsTileCounts(), (QStringList{u"1"_s, QString(), QString(), u"0"_s}));
    EXPECT_EQ(model.docsUsageText(), u"512 MB / 1.0 GB"_s);

    // The personal records, and one project's: the one whose money the person may not see is not asked for.
    QStringList financeQueries;
    for (const RecordedRequest& r : backend.requests(u"GET"_s, u"/api/v1/finance/records"_s))
        financeQueries.append(r.rawQuery);
    // Sorting only steadies the failure message, since the checks below do not depend on which
    // request came first.
    financeQueries.sort();
    EXPECT_EQ(financeQueries.size(), 2) << financeQueries.join(u" | "_s).toStdString();
    EXPECT_FALSE(financeQueries.join(u" "_s).contains(ids::lower(kHidden)));
    EXPECT_TRUE(financeQueries.join(u" "_s).contains(ids::lower(kShop)));
    const QList<YFinanceCurrencyTotal> month{{u"EUR"_s, 5000, 1200, 3800}};
    EXPECT_EQ(model.personalFinanceTotals(), month);
    EXPECT_EQ(model.projectFinanceTotals(), month);
    ASSERT_EQ(model.projectFinanceSummaries().size(), 1);
    EXPECT_EQ(model.projectFinanceSummaries().first().project.name, u"Shop"_s);

    // A refresh the backend refuses: the dashboard stays, with the refresh banner.
    backend.on(u"GET"_s, u"overview"_s, ScriptedReply::failure(503, u"unavailable"_s, u"The service is resting."_s));
    model.loadAll();
    EXPECT_TRUE(model.hasSnapshot());
    EXPECT_EQ(model.bannerText(), u"refresh"_s);
    EXPECT_TRUE(model.errorMessageText().contains(u"The cloud ran into a problem. Try again later."_s))
        << model.errorMessageText().toStdString();
    EXPECT_FALSE(model.errorMessageText().contains(u"resting"_s)) << "the backend's words go to the log";
    EXPECT_FALSE(model.isLoading());
}

// Every card's list from the backend holds one record with a text past its limit (another program wrote it): the
// overview, the projects, the personal vault and documents, the personal records and each of two projects'
// records, the two projects' read on threads of their own. Home shows the others, and its one banner counts the
// seven left out in the person's language, the project finance card's list of projects being the pulse's.
TEST_F(HomeInTheCloud, OneBannerCountsWhatEveryCardsReadLeftOut)
{
    // Qt wants the graphics API chosen before the first window is constructed, so this comes ahead
    // of everything else. The software renderer lets the window draw without a graphics device.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QUuid other = QUuid::fromString(u"{6c000000-0000-4000-8000-000000000004}"_s);
    QJsonObject withPastLimit = overview();
    QJsonArray items = withPastLimit.value(u"items"_s).toArray();
    // The long item is a copy of the task due today with another id and title. If it were not left
    // out, todayItems() would hold two entries instead of one.
    QJsonObject longTask = items.first().toObject();
    longTask.insert(u"id"_s, u"task-long"_s);
    longTask.insert(u"title"_s, titlePastItsLimit());
    items.append(longTask);
    withPastLimit.insert(u"items"_s, items);
    // The id and the empty name passed here are both replaced just below. Finance is allowed, so
    // if this project slipped through it would appear as a third project and as a third finance
    // summary.
    QJsonObject longProject = project(kHidden, "", "2026-05-13T08:00:00.000Z", true);
    longProject.insert(u"id"_s, ids::lower(QUuid::createUuid()));
    longProject.insert(u"name"_s, titlePastItsLimit());
    backend.on(u"GET"_s, u"overview"_s, ScriptedReply::envelope(withPastLimit));
    backend.on(u"GET"_s, u"projects"_s,
               ScriptedReply::envelope(QJsonObject{{u"projects"_s, QJsonArray{
                   project(kShop, "Shop", "2026-05-10T08:00:00.000Z", true),
                   project(other, "Bakery", "2026-05-11T08:00:00.000Z", true), longProject}}}));
    backend.on(u"GET"_s, u"tasks"_s, ScriptedReply::envelope(QJsonObject{{u"tasks"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"vault/records"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"records"_s, QJsonArray{vaultRecord(u"shop.test"_s), vaultRecord(titlePastItsLimit())}}}));
    backend.on(u"GET"_s, u"documents"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"documents"_s, QJsonArray{document(u"Lease.pdf"_s), document(titlePastItsLimit())}},
                   {u"usage"_s, QJsonObject{{u"used_bytes"_s, 1024}, {u"quota_bytes"_s, 1024 * 1024 * 1024LL}}}}));
    // The reply is given three times, for the person, for Shop and for Bakery, so its one long
    // title counts three times. With one each from overview, projects, vault and documents that
    // makes the seven expected below.
    backend.on(u"GET"_s, u"finance/records"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"records"_s, QJsonArray{record("2026-05-02", 5000, "income"),
                                             record("2026-05-03", 700, "expense", titlePastItsLimit())}},
                   {u"totals_by_currency"_s, QJsonArray{}}}));

    // The model is declared before the loader and the window, so it is destroyed after them and
    // the shown page never outlives the model it reads.
    HomeDashboardModel model({store, store, store, store, store, store}, weather, [] { return personTodayKey(); });
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = showHome(loader, window, model, weather, {1280, 820});
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(window, &loader.engine());
    person.show(PersonWindow::compact);
    // The test does not call loadAll() itself: showing Home starts the load. Some reads run on
    // other threads, so it waits up to five seconds for the store's blocks instead of checking at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.storeBlocksIn(); }, 5000));

    EXPECT_EQ(model.todayItems().size(), 1) << "the overview's other item is shown";
    EXPECT_EQ(model.cloudProjectCount(), 2);
    EXPECT_EQ(model.docsTileCounts(), (QStringList{u"1"_s, QString(), QString(), u"1"_s}));
    EXPECT_EQ(model.projectFinanceSummaries().size(), 2);
    // The helper walks through the languages, and the callback hands each one to the model, whose
    // texts follow its own language code. The engine's interface language is set apart from that
    // and is put back to English below.
    expectLeftOutToldInEachLanguage(person, loader.engine(), 7,
                                    [&](const QString& language) { model.setLanguageCode(language); });
    EXPECT_EQ(model.bannerText(), u"leftOut"_s);
    interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s);
    // The page leaves the window before the locals are destroyed. The window was declared after
    // the loader and so goes first, and by then it must no longer hold the loader's item.
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
