// The home views: the screen loads without a QML warning over the store of this computer, in each of its
// three arrangements, in a light and a dark preset (pictures go to YORVANE_UI_RENDER_DIR when it is set); the
// banner of a refused tick, and a tick from the row.

#include "features/home/home_dashboard_model.h"
#include "home_window.h"
#include "platform/in_memory_location_provider.h"
#include "platform/in_memory_user_defaults.h"
#include "store/local/local_project_data_store.h"
#include "support/mock_document_store.h"
#include "support/mock_finance_store.h"
#include "support/mock_overview_store.h"
#include "support/mock_project_store.h"
#include "support/mock_task_store.h"
#include "support/mock_vault_store.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"
#include "weather/weather_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

// Runs the home screen in real windows over a store seeded in a temporary directory, with money,
// vault and documents from mocks and the weather from fakes. The fixture fixes the clock and the
// time zone, seeds the data and builds a model; a test then shows the screen, finds items by their
// object names, and checks their geometry or clicks them. A model must outlive the scene that
// shows it, so tests declare it before the loader and the window. Tests end by taking the scene
// out of its window and asking the loader whether QML gave any warning. The plugins are imported
// here because a statically linked QML module is not found unless something refers to it.
Q_IMPORT_QML_PLUGIN(Yorvane_HomePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_WeatherPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;

class HomeViewsTest : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first window sets up its scene graph, hence
    // once for the suite and ahead of every test. Software rendering needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The clock and the time zone are set before the store is made and seeded, so whatever is
    // stamped or compared with today sees 15 May 2026 in UTC. A failed assertion on the directory
    // leaves this method before anything is written.
    void SetUp() override
    {
        Clock::setCurrent(&clock);
        DeviceTimeZone::setOverride(QTimeZone::utc());
        ASSERT_TRUE(dir.isValid());
        local = std::make_shared<LocalProjectDataStore>(QStringLiteral("signed-out"),
                                                        dir.filePath(QStringLiteral("local.store")));
        HomeWeatherReader::Services services;
        services.location = std::make_shared<InMemoryLocationProvider>();
        services.geocoder = geocoder;
        services.forecaster = std::make_shared<FakeForecaster>();
        services.defaults = defaults;
        weather.reader = std::make_shared<HomeWeatherReader>(services);
        // The saved place is the text "Lyon", and the geocoder answers both that and the fuller
        // "Lyon, France" with the same place. The reader was given these same geocoder and
        // defaults objects, so what is put in here is what it finds.
        geocoder->answers.insert("Lyon", {place("Lyon", "FR", "France")});
        geocoder->answers.insert("Lyon, France", {place("Lyon", "FR", "France")});
        defaults->setText(HomeWeatherReader::manualLocationKey, QStringLiteral("Lyon"));
        seed();
        seedMoneyAndVault();
    }

    // The month's money of every project and of the person, the vault and the documents, from mocks.
    void seedMoneyAndVault()
    {
        // Amounts are in minor units, so 420000 is 4200.00 euros. The personal records come to
        // 4200.00 less 1310.50, a surplus of 2889.50; those of a project to 2500.00 less 3100.25,
        // a loss of 600.25, so both signs get drawn.
        const auto money = [](const char* day, YFinanceRecordType type, qint64 amount) {
            YFinanceRecord r;
            r.occurredOn = QString::fromLatin1(day);
            r.currency = QStringLiteral("EUR");
            r.type = type;
            r.amountMinor = amount;
            return r;
        };
        ON_CALL(*finance, listFinanceRecords(_))
            .WillByDefault(Return(YFinanceRecordList{{money("2026-05-02", YFinanceRecordType::income, 420000),
                                                      money("2026-05-09", YFinanceRecordType::expense, 131050)},
                                                     {}}));
        // Captures by value because the mock calls this after the method has returned, when the
        // local helper it uses is gone. Whatever ids are asked for get the same two records, so no
        // project is without money.
        ON_CALL(*finance, listFinanceRecordsOfProjects(_)).WillByDefault([=](const QList<QUuid>& ids) {
            QHash<QUuid, QList<YFinanceRecord>> out;
            for (const QUuid& id : ids)
                out.insert(id, {money("2026-05-04", YFinanceRecordType::income, 250000),
                                money("2026-05-11", YFinanceRecordType::expense, 310025)});
            return out;
        });
        const auto vaultRecord = [](YVaultRecordType type) {
            YVaultRecord r;
            r.type = type;
            return r;
        };
        // The arguments are ignored: every listing returns two domains and one email.
        ON_CALL(*vault, listVaultRecords(_, _))
            .WillByDefault(Return(QList<YVaultRecord>{vaultRecord(YVaultRecordType::domain),
                                                      vaultRecord(YVaultRecordType::domain),
                                                      vaultRecord(YVaultRecordType::email)}));
        YDocumentList docs;
        docs.documents = {YDocument(), YDocument()};
        // The three figures agree with each other, 300 MiB and 724 MiB making up the 1024 MiB.
        // Change one and the others must follow.
        docs.usage = YDocumentUsage{300LL * 1024 * 1024, 1024LL * 1024 * 1024, 724LL * 1024 * 1024};
        ON_CALL(*documents, listDocuments(_)).WillByDefault(Return(docs));
    }
    // Both settings are global to the process, and the clock is a pointer to a member of this
    // fixture, so it must be taken back before the fixture is destroyed.
    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    // Makes five projects with three tasks each, all due on the clock's own day. The first task of
    // the first three projects is done, leaving 12 open and 3 done, more than the nine focus rows
    // hold. "Old Archive" is just a name: nothing here archives it, so there are five projects for
    // the four pulse rows.
    void seed()
    {
        const char* projects[] = {"Harbour Site", "Bakery Web Shop", "Quarterly Audit", "Garden Plan", "Old Archive"};
        const YProjectStatus statuses[] = {YProjectStatus::inProgress, YProjectStatus::planning, YProjectStatus::done,
                                           YProjectStatus::inProgress, YProjectStatus::planning};
        for (int p = 0; p < 5; ++p) {
            YProject made = local->createProject(QUuid::createUuid(), QString::fromLatin1(projects[p]), ProjectMode::local);
            // Creation takes no status, so it is set by an update of its own.
            UpdateProjectBody status;
            status.status = statuses[p];
            local->updateProject(made.id, status);
            for (int t = 0; t < 3; ++t) {
                CreateTaskBody body;
                body.id = QUuid::createUuid();
                body.context = TaskListContext::project(made.id);
                body.title = QStringLiteral("%1 step %2").arg(QString::fromLatin1(projects[p])).arg(t + 1);
                // The hours run from 9:30 for the first task to 9 + 4 + 2, or 15:30, for the last,
                // all later than the fixed clock's 8:00.
                body.dueAt = QDateTime(QDate(2026, 5, 15), QTime(9 + p + t, 30), QTimeZone::utc());
                const YTask task = local->createTask(body);
                if (t == 0 && p < 3) {
                    UpdateTaskBody done;
                    done.status = YTaskStatus::done;
                    local->updateTask(task.id, done);
                }
            }
        }
    }

    // Gives the model the seeded store and the mocks unless the caller brings its own stores. The
    // test is on the overview store alone, so a set passed without one is replaced as a whole and
    // its other stores are dropped.
    std::unique_ptr<HomeDashboardModel> makeModel(HomeDashboardModel::Stores stores = {})
    {
        if (!stores.overview)
            stores = {local, local, local, vault, documents, finance};
        return std::make_unique<HomeDashboardModel>(stores, weather, [] { return personTodayKey(); });
    }

    QQuickItem* show(QmlLoader& loader, QQuickWindow& window, HomeDashboardModel& model, QSize size)
    {
        return showHome(loader, window, model, weather, size);
    }

    // Counts the matching items below the given one, at any depth, without the item itself. Hidden
    // items count too, which lets a test notice something that was made but not shown.
    static int count(QQuickItem* under, const QString& name)
    {
        int found = 0;
        for (QQuickItem* each : under->childItems())
            found += (each->objectName() == name ? 1 : 0) + count(each, name);
        return found;
    }

    static QQuickItem* find(QQuickItem* under, const QString& name) { return findHomeItem(under, name); }

    void save(QQuickWindow& window, const QString& name)
    {
        // The window is grabbed even when no picture is wanted, so a scene that cannot be rendered
        // fails in an ordinary run as well. The preset is part of the file name, which keeps the
        // light and dark pictures apart.
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString out = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            image.save(out + "/home-" + name + '-' + wireString(YTheme::currentPreset()) + ".png");
        }
    }

    // Declared first so that it is set up before the other members and goes after them.
    InlineAsyncScope inlineAsync;
    FixedClock clock{QDateTime(QDate(2026, 5, 15), QTime(8, 0), QTimeZone::utc())};
    // Stands before the store because members are destroyed in reverse order: the fixture lets go
    // of the store before the directory holding its file is removed.
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
    std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
    // The nice mocks keep quiet about calls no test set an expectation for; the answers come from
    // the defaults set in SetUp.
    std::shared_ptr<::testing::NiceMock<MockFinanceStore>> finance = std::make_shared<::testing::NiceMock<MockFinanceStore>>();
    std::shared_ptr<::testing::NiceMock<MockVaultStore>> vault = std::make_shared<::testing::NiceMock<MockVaultStore>>();
    std::shared_ptr<::testing::NiceMock<MockDocumentStore>> documents =
        std::make_shared<::testing::NiceMock<MockDocumentStore>>();
    WeatherServices weather;
};

TEST_F(HomeViewsTest, EachArrangementLoadsCleanInALightAndADarkPreset)
{
    struct Scene {
        const char* name;
        QSize size;
        const char* arrangement;
    };
    // Measured by the limits of home::arrangement, 1280 leaves 1224 of content and is wide, 1000
    // leaves 944 and is medium, 700 leaves 644 and is narrow. The 2000 high scene gives the page
    // far more height than the others.
    const Scene scenes[] = {{"1920", {1920, 1080}, "wide"},
                            {"1280", {1280, 820}, "wide"},
                            {"1280-whole-page", {1280, 2000}, "wide"},
                            {"medium-1000", {1000, 820}, "medium"},
                            {"narrow-700", {700, 820}, "narrow"}};
    // The preset is shared by the whole process, so the one found here is put back at the end for
    // the tests that follow.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : scenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            auto model = makeModel();
            QmlLoader loader;
            QQuickWindow window;
            QQuickItem* root = show(loader, window, *model, scene.size);
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            EXPECT_TRUE(model->hasSnapshot());
            QQuickItem* scroll = find(root, "homeScroll");
            ASSERT_NE(scroll, nullptr);
            EXPECT_TRUE(scroll->isVisible());
            EXPECT_EQ(scroll->property("arrangement").toString(), scene.arrangement);
            // Both lists are at their limits: four of the five seeded projects, and nine of the
            // fifteen tasks due today.
            EXPECT_EQ(model->pulseRows().count(), 4);
            EXPECT_EQ(model->focusRows().count(), 9);
            // Cards of one row share their height; the wide arrangement's side column splits the row's height.
            const auto height = [&](const char* name) {
                QQuickItem* card = find(root, QString::fromLatin1(name));
                return card ? card->height() : -1.0;
            };
            const QString arrangement = QString::fromLatin1(scene.arrangement);
            for (const char* name : {"financeCard", "todayFocusCard", "weatherCard", "syncStatusCard", "docsVaultCard",
                                     "projectPulseCard", "roadmapsCard", "agendaTimelineCard"}) {
                QQuickItem* card = find(root, QString::fromLatin1(name));
                ASSERT_NE(card, nullptr) << name;
                EXPECT_TRUE(card->isVisible()) << name;
                // A card lower than its implicit height has less room than its content asks for.
                // Half a pixel is allowed for rounding in the layout.
                EXPECT_GE(card->height(), card->implicitHeight() - 0.5) << name << " is clipped";
            }
            // A card's subtitle ("Month to date") reads whole under its title.
            int subtitles = 0;
            // A std::function captured by reference, since a plain lambda cannot name itself to go
            // down into the children.
            std::function<void(QQuickItem*)> readSubtitles = [&](QQuickItem* item) {
                for (QQuickItem* child : item->childItems()) {
                    if (child->objectName() == u"cardSubtitle" && child->isVisible()) {
                        ++subtitles;
                        EXPECT_FALSE(child->property("truncated").toBool()) << child->property("text").toString().toStdString();
                    }
                    readSubtitles(child);
                }
            };
            readSubtitles(root);
            // Without this the check above would pass on a page where no subtitle was found at
            // all.
            EXPECT_GE(subtitles, 1);
            if (arrangement == "wide") {
                EXPECT_DOUBLE_EQ(height("financeCard"), height("todayFocusCard"));
                // The 14 is the gap between the two stacked cards: weather, gap and sync status
                // together reach exactly as far down as the focus card beside them.
                EXPECT_DOUBLE_EQ(height("weatherCard") + height("syncStatusCard") + 14, height("todayFocusCard"));
                EXPECT_DOUBLE_EQ(height("docsVaultCard"), height("projectPulseCard"));
                EXPECT_DOUBLE_EQ(height("roadmapsCard"), height("projectPulseCard"));
                EXPECT_GE(height("financeCard"), 390);
            } else if (arrangement == "medium") {
                EXPECT_DOUBLE_EQ(height("financeCard"), height("todayFocusCard"));
                EXPECT_DOUBLE_EQ(height("weatherCard"), height("syncStatusCard"));
                EXPECT_DOUBLE_EQ(height("docsVaultCard"), height("projectPulseCard"));
                EXPECT_GE(height("roadmapsCard"), 250);
            }
            // The rows of each list stand one under another, never drawn over each other.
            for (const char* name : {"pulseRow", "focusRow", "roadmapRow"}) {
                QList<QQuickItem*> rows;
                // A hidden child is skipped with everything below it, unlike in count(), because
                // only rows that are drawn can overlap.
                std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                    for (QQuickItem* child : item->childItems()) {
                        if (!child->isVisible())
                            continue;
                        if (child->objectName() == QLatin1String(name))
                            rows.append(child);
                        collect(child);
                    }
                };
                collect(root);
                // The order of child items need not be their order on screen, so rows are sorted
                // by their position in the scene before neighbours are compared.
                std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
                    return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
                });
                // With a row at 100 that is 40 high, the next must start at 139.5 or lower down
                // the page. The height check catches rows collapsed to nothing, which could not
                // overlap.
                for (qsizetype i = 1; i < rows.size(); ++i) {
                    const double top = rows[i]->mapToScene(QPointF()).y();
                    const double bottomBefore = rows[i - 1]->mapToScene(QPointF(0, rows[i - 1]->height())).y();
                    EXPECT_GE(top + 0.5, bottomBefore) << name << " " << i;
                    EXPECT_GT(rows[i]->height(), 0) << name << " " << i;
                }
            }
            // What is not shown is not made: the finance rows' other layout, the personal flows, the banner and
            // the failed load's page.
            const int financeRows = model->financeRows().count();
            EXPECT_EQ(financeRows, 3);
            // Hidden items count here, so if both layouts were made for the three rows and one
            // merely hidden, the sum would be 6.
            EXPECT_EQ(count(root, "financeWideRow") + count(root, "financeCompactRow"), financeRows);
            EXPECT_EQ(find(root, "financeFlows"), nullptr);
            EXPECT_EQ(find(root, "homeBanner"), nullptr);
            EXPECT_EQ(find(root, "homeError"), nullptr);
            save(window, QString::fromLatin1(scene.name));
            // The finance card's personal scope: its figures and the two flows.
            model->setFinanceScope(QStringLiteral("personal"));
            QCoreApplication::processEvents();
            QQuickItem* flows = find(root, "financeFlows");
            ASSERT_NE(flows, nullptr);
            EXPECT_TRUE(flows->isVisible());
            EXPECT_EQ(find(root, "financeFooter")->property("label").toString(), "Open Personal");
            save(window, QString::fromLatin1(scene.name) + "-personal");
            // The scene leaves the window before the warnings are checked, so a warning raised by
            // its leaving counts as well.
            root->setParentItem(nullptr);
            loader.expectClean();
        }
    }
    YTheme::setCurrentPreset(previous);
}

// The timeline card, last on the page, is made in the first frame only when its top is in sight; otherwise right
// after it, in its place, where scrolling down finds it.
TEST_F(HomeViewsTest, TheLastCardIsMadeAfterTheFirstFrameUnlessItsTopIsInSight)
{
    struct Case {
        const char* name;
        QSize size;
        bool inFirstFrame;
    };
    for (const Case& c : {Case{"below the fold", {1280, 700}, false}, Case{"medium, below", {1000, 820}, false},
                          Case{"top in sight", {1280, 900}, true}, Case{"whole page", {1280, 2000}, true}}) {
        SCOPED_TRACE(c.name);
        auto model = makeModel();
        QmlLoader loader;
        QQuickWindow window;
        // Stays empty until a frame has been swapped and then keeps its first answer, so later
        // frames cannot overwrite it. It also tells "no frame yet" from "the card was not there".
        std::optional<bool> madeAtFirstFrame;
        // Connected before the screen is shown, or the first frame could pass unseen. The direct
        // connection looks at the items during the signal itself; a queued one could run after the
        // card had been made.
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                if (!madeAtFirstFrame)
                    madeAtFirstFrame = find(window.contentItem(), QStringLiteral("agendaTimelineCard")) != nullptr;
            },
            Qt::DirectConnection);
        QQuickItem* root = show(loader, window, *model, c.size);
        ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        ASSERT_TRUE(madeAtFirstFrame.has_value());
        EXPECT_EQ(*madeAtFirstFrame, c.inFirstFrame);

        QQuickItem* card = find(root, "agendaTimelineCard");
        ASSERT_NE(card, nullptr);
        QQuickItem* scroll = find(root, "homeScroll");
        QQuickItem* above = find(root, "roadmapsCard");
        // Scrolls to the very end. Where the page fits in the window the difference is negative,
        // and the maximum keeps the position at 0.
        scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height()));
        QCoreApplication::processEvents();
        // Both cards are mapped into the scroll area, so the figures are places in what is
        // visible: the card must begin at least the gap of 14 below the roadmaps card and end
        // within the area's height.
        const QRectF shown = card->mapRectToItem(scroll, QRectF(0, 0, card->width(), card->height()));
        EXPECT_TRUE(card->isVisible());
        EXPECT_GE(shown.top(), above->mapRectToItem(scroll, QRectF(0, 0, above->width(), above->height())).bottom() + 14 - 0.5);
        EXPECT_LE(shown.bottom(), scroll->height() + 0.5);
        EXPECT_GE(card->height(), card->implicitHeight() - 0.5);
        root->setParentItem(nullptr);
        loader.expectClean();
    }
}

// A card's title cut short tells itself whole in a tip on hover; a title that fits has no tip made for it.
TEST_F(HomeViewsTest, ACardTitleCutShortHasItsTipAndOneThatFitsHasNone)
{
    QmlLoader loader;
    QQuickWindow window;
    // The two frames differ in the room for their titles: 400 for two short words, 160 for a
    // sentence that cannot fit.
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.Home
        Item {
            HomeCardFrame {
                objectName: "short"
                width: 400
                title: "Today Focus"
            }
            HomeCardFrame {
                objectName: "long"
                y: 200
                width: 160
                title: "A title far too long for the narrow card it heads"
            }
        })"));
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    root->setSize({400, 400});
    window.resize(400, 400);
    root->setParentItem(window.contentItem());
    window.show();
    // Hovering is delivered through the window, so it has to be on screen before the mouse is
    // moved.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The title's tip holder, and the popup it makes the first time it shows.
    const auto childOf = [](QQuickItem* card, const char* type) -> QObject* {
        for (QObject* each : card->findChildren<QObject*>())
            if (QByteArray(each->metaObject()->className()).startsWith(type) || each->inherits(type))
                return each;
        return nullptr;
    };
    EXPECT_EQ(childOf(find(root, "short"), "YTextTip"), nullptr);
    QQuickItem* longCard = find(root, "long");
    QObject* holder = childOf(longCard, "YTextTip");
    ASSERT_NE(holder, nullptr);
    // The holder's parent is the title itself, which gives the test the item to hover without a
    // name for it.
    QQuickItem* title = qobject_cast<QQuickItem*>(holder->parent());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->property("truncated").toBool());
    QTest::mouseMove(&window, title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint());
    QObject* tip = nullptr;
    // The popup is made on the first hover and may take a moment to show, so it is looked up again
    // on every try, for two seconds at most.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tip = childOf(longCard, "QQuickToolTip");
            return tip && tip->property("visible").toBool();
        },
        2000));
    EXPECT_EQ(tip->property("text").toString(), "A title far too long for the narrow card it heads");
    root->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(HomeViewsTest, ARefusedTickShowsItsBannerAndAClickTicks)
{
    // Reading goes through to the seeded store while every update throws, so the rows are there to
    // be ticked and the refusal comes from the write alone.
    auto tasks = std::make_shared<::testing::NiceMock<MockTaskStore>>();
    ON_CALL(*tasks, listTasks(_)).WillByDefault([this](const TaskListContext& in) { return local->listTasks(in); });
    ON_CALL(*tasks, updateTask(_, _)).WillByDefault(Throw(Error(QStringLiteral("The task is locked by a sync."))));
    auto model = makeModel({local, local, tasks, vault, documents, finance});
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window, *model, {1280, 820});
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();

    // A finance row opens its project at the finance tab.
    QSignalSpy opened(find(root, "screen"), SIGNAL(openProject(QString, QString)));
    QQuickItem* financeRow = find(root, "financeRowButton");
    ASSERT_NE(financeRow, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      financeRow->mapToScene(QPointF(financeRow->width() / 2, financeRow->height() / 2)).toPoint());
    ASSERT_EQ(opened.size(), 1);
    // The first button found belongs to the first finance summary of the model, so the two orders
    // have to agree. The id travels as text without braces.
    EXPECT_EQ(opened.first().at(0).toString(), model->projectFinanceSummaries().first().project.id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(opened.first().at(1).toString(), "finance");
    QQuickItem* check = find(root, "focusCheck");
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      check->mapToScene(QPointF(check->width() / 2, check->height() / 2)).toPoint());
    // The store's own message reaches the model unchanged, and dismissing the banner below empties
    // it again.
    EXPECT_EQ(model->actionError(), QString("The task is locked by a sync."));
    // The banner is made on demand, so events are processed before it is looked up.
    QCoreApplication::processEvents();
    QQuickItem* banner = find(root, "homeBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    save(window, QStringLiteral("banner"));
    QQuickItem* dismiss = find(root, "bannerDismiss");
    ASSERT_NE(dismiss, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      dismiss->mapToScene(QPointF(dismiss->width() / 2, dismiss->height() / 2)).toPoint());
    EXPECT_FALSE(model->actionError());
    root->setParentItem(nullptr);
    loader.expectClean();
}

// Only the overview fails, the other stores being the seeded one. With no earlier snapshot to fall
// back on, the error page takes the place of the cards, which exist but stay hidden.
TEST_F(HomeViewsTest, AFirstLoadThatFailsOffersRetry)
{
    auto overview = std::make_shared<::testing::NiceMock<MockOverviewStore>>();
    ON_CALL(*overview, loadOverview(_, _)).WillByDefault(Throw(Error(QStringLiteral("The store is locked."))));
    auto model = makeModel({overview, local, local, local, local, local});
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window, *model, {1280, 820});
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    EXPECT_TRUE(find(root, "homeError")->isVisible());
    EXPECT_FALSE(find(root, "homeScroll")->isVisible());
    save(window, QStringLiteral("error"));
    root->setParentItem(nullptr);
    loader.expectClean();
}

// An overview whose reply held a record with a title past its limit shows the others, and the banner above the
// cards says that one record could not be read, in the person's language; the read after a tick, whole, clears it.
TEST_F(HomeViewsTest, ARecordTheOverviewLeftOutIsToldInTheBannerUntilAReadIsWhole)
{
    // The mock reads this on every load, so changing it later decides what the next read leaves
    // out. Being atomic, it may be read from another thread than the one that sets it.
    std::atomic<int> pastLimit = 1;
    auto overview = std::make_shared<::testing::NiceMock<MockOverviewStore>>();
    ON_CALL(*overview, loadOverview(_, _)).WillByDefault([&](const QString& from, const QString& to) {
        return overviewReadBack(local->loadOverview(from, to), pastLimit);
    });
    auto model = makeModel({overview, local, local, vault, documents, finance});
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = show(loader, window, *model, {1280, 820});
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(window, &loader.engine());
    person.show(PersonWindow::compact);
    EXPECT_EQ(model->focusRows().count(), 9) << "the records read are all shown";
    // As the screen's own model follows the person's language.
    expectLeftOutToldInEachLanguage(person, loader.engine(), 1,
                                    [&](const QString& language) { model->setLanguageCode(language); });
    // This banner has neither a retry nor a dismiss button; it goes when a read comes back whole,
    // as the steps below show.
    EXPECT_FALSE(person.showsNamed(u"bannerRetry"_s));
    EXPECT_FALSE(person.showsNamed(u"bannerDismiss"_s));
    save(window, QStringLiteral("records-left-out-de"));
    // Set before the click, because the tick is what brings on the next read. The tick itself
    // succeeds here, the tasks coming from the seeded store, so no action banner takes the place
    // of the one that goes.
    pastLimit = 0;
    person.clickNamed(u"focusCheck"_s);
    // Waits for the banner to be gone, the false asking for absence; the reading after a tick need
    // not be finished when the click returns.
    EXPECT_TRUE(person.waitForNamed(u"homeBanner"_s, false));
    EXPECT_FALSE(person.showsText(leftOutSentences(1).last().text));
    // Puts the language back to English after the walk through the languages, before the scene is
    // taken down.
    interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s);
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
