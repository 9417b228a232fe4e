// A move of a project to the cloud in the real main window, signed in over the loopback backend, with Home and
// the top bar's search opened beside each of its steps. An earlier move to this computer did not end: the
// backend refused to be told of it, so its tidy-up is sent again at the start, and the backend answers that late:
// the start's once the window is up, and any other only once the move has ended. The person asks for the move as
// they do (the project's ⚙ › Transfer › Move to Cloud); while the backend holds each of its calls in turn (the
// import, then each document), they open Home from the sidebar and press Ctrl K and type the project's name.
// Each shows the project once. Once everything has ended, the move said it succeeded, Home and the search show
// the project once as a cloud project, the cloud holds it whole and was never told to delete it, this computer
// holds none of it, and the earlier project is as it was.

#include "walk_fixture.h"

#include "app/state/app_state_fixture.h"
#include "backend/api_client.h"
#include "backend/http_session.h"
#include "platform/in_memory_secret_store.h"
#include "store/hybrid/real_moves_fixture.h"
#include "store/local/local_data_scope.h"
#include "store/project_syncing.h"

namespace yorvane::test {
namespace {

const QString kMovedName = u"Harbor Relaunch"_s;
const QString kEarlierName = u"Orchard Ledger"_s;
// Held calls wait for the test, never for the client's time-out: a list that waited for one would still wait
// when the move has ended.
constexpr std::chrono::seconds kPatience{30};

struct Route {
    QString method;
    QString path;
};

QString projectPath(const QUuid& id) { return u"projects/"_s + ids::lower(id); }
Route completionOf(const QUuid& id) { return {u"POST"_s, projectPath(id) + u"/sync/cloud-to-local/complete"_s}; }
Route uploadOf(const QUuid& document) { return {u"PUT"_s, u"documents/"_s + ids::lower(document) + u"/content"_s}; }
const Route kImport{u"POST"_s, u"projects/sync/local-to-cloud"_s};

// A project's lines, kind by kind, as one text that a failure prints readably; "(nowhere)" for no project.
std::string joined(const std::optional<QStringList>& shape)
{
    return shape ? shape->join(u'\n').toStdString() : std::string("(nowhere)");
}

class MoveWalk : public WalkTest {
public:
    void TearDown() override
    {
        // Nothing stays held when the application ends: its calls would wait for the client's time-out.
        for (const Route& route : std::as_const(held))
            backend.release(route.method, route.path);
        WalkTest::TearDown();
    }

    // The application ran before: the person moved the earlier project to the cloud and back here, and the
    // backend refused to be told of the way back; and made the project that moves now. This start then sends
    // the earlier move's tidy-up, which the backend holds.
    void startState() override
    {
        saved.emplace_back("YORVANE_MARKETING_DEMO", qgetenv("YORVANE_MARKETING_DEMO"));
        qunsetenv("YORVANE_MARKETING_DEMO");
        scriptSignedInBackend(backend);
        scriptCloudReads();
        secrets->save({KeychainSessionTokenStore::kService, KeychainSessionTokenStore::kAccount}, kToken);

        startApplication();
        if (HasFatalFailure())
            return;
        scopeKey = LocalDataScope::scopeKey(state->preferences()->user());
        ProjectDataStore& store = *state->store().store();
        auto& syncing = dynamic_cast<ProjectSyncing&>(store);
        earlier = QUuid::createUuid();
        store.createProject(earlier, kEarlierName, ProjectMode::local);
        transfer.serve(earlier);
        syncing.transferLocalProjectToCloud(earlier);
        const Route tidyUp = completionOf(earlier);
        backend.on(tidyUp.method, tidyUp.path, ScriptedReply::failure(503, u"unavailable"_s, u"Busy."_s));
        ASSERT_TRUE(syncing.transferCloudProjectToLocal(earlier).cloudCopyStillToMark);
        const SeededProject seeded =
            seedProject(store, transfer, kMovedName,
                        {{u"Pier plan.pdf"_s, u"application/pdf"_s, "%PDF-1.7 pier"},
                         {u"Budget.csv"_s, u"text/csv"_s, "item,amount\nposts,1200\n"}});
        moved = seeded.id;
        documents = seeded.documents;
        asyncPool().waitForDone();
        state.reset();
        asyncPool().waitForDone();

        {
            LocalStoreScope here(scopeKey);
            movedBefore = joined(localShapeOf(here, moved));
            earlierBefore = joined(localShapeOf(here, earlier));
            const LocalProjectExportSnapshot snapshot = here.exportProjectSnapshot(moved);
            for (const YTask& task : snapshot.tasks)
                movedRecords.append({RoutedRecord::task, task.id});
            for (const YNote& note : snapshot.notes)
                movedRecords.append({RoutedRecord::note, note.id});
            for (const QUuid& document : std::as_const(documents))
                movedRecords.append({RoutedRecord::document, document});
        }
        ASSERT_EQ(movedRecords.size(), 6) << "two tasks, two notes and two documents";

        backend.clearRequests();
        hold(tidyUp);
        startApplication();
    }

    // What the backend holds besides the moved projects: nothing, as a new account's cloud does.
    void scriptCloudReads()
    {
        backend.on(u"GET"_s, u"overview"_s,
                   ScriptedReply::envelope(QJsonObject{
                       {u"window"_s, QJsonObject{{u"from"_s, u"2026-12-01"_s}, {u"to"_s, u"2027-01-31"_s},
                                                 {u"today"_s, u"2026-12-31"_s}}},
                       {u"items"_s, QJsonArray{}},
                       {u"counts"_s, QJsonObject{{u"totalOpenTasks"_s, 0}, {u"dueToday"_s, 0}, {u"overdue"_s, 0},
                                                 {u"upcoming"_s, 0}, {u"remindersDueSoon"_s, 0}}},
                       {u"financeTotals"_s, QJsonArray{}},
                       {u"recentProjects"_s, QJsonArray{}}}));
        backend.on(u"GET"_s, u"finance/records"_s,
                   ScriptedReply::envelope(
                       QJsonObject{{u"records"_s, QJsonArray{}}, {u"totalsByCurrency"_s, QJsonArray{}}}));
        backend.on(u"GET"_s, u"vault/records"_s, ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{}}}));
        backend.on(u"GET"_s, u"notifications"_s,
                   ScriptedReply::envelope(QJsonObject{{u"notifications"_s, QJsonArray{}}}));
    }

    void startApplication()
    {
        startOnBackend({backend.baseURL(), backend.healthURL(), kOrigin}, secrets, kPatience);
        if (HasFatalFailure())
            return;
        // A returning person: the region setup is done, and its sheet does not cover the screens.
        state->preferences()->completeRegionSetup();
    }

    void hold(const Route& route)
    {
        backend.hold(route.method, route.path);
        held.append(route);
    }
    void release(const Route& route) { backend.release(route.method, route.path); }

    bool step(const Step& next)
    {
        const bool taken = take(next);
        if (!taken)
            ADD_FAILURE() << "the step cannot be taken: " << describe(next);
        return taken;
    }

    // Of the rows named `rowName`, those that show `name` as one of their texts; each says whether it shows
    // `where` too.
    QList<bool> rowsShowing(const QString& rowName, const QString& name, const QString& where)
    {
        QList<bool> rows;
        for (QQuickItem* row : findAllVisible(window->contentItem(), rowName)) {
            const QList<QQuickItem*> texts = findVisibleText(row, name);
            const auto exactly = [&](QQuickItem* text) { return text->property("text") == name; };
            if (std::any_of(texts.cbegin(), texts.cend(), exactly))
                rows.append(where.isEmpty() || !findVisibleText(row, shown(where)).isEmpty());
        }
        return rows;
    }

    // What Home and the search should show of the two projects, and whether they show it.
    struct Listing {
        const char* what;
        QString rowName;
        QString name;
        QString where;
    };
    bool showsOnce(const Listing& listing)
    {
        return rowsShowing(listing.rowName, listing.name, listing.where) == QList<bool>{true};
    }
    void expectOnce(const QList<Listing>& listings)
    {
        for (const Listing& listing : listings)
            EXPECT_EQ(rowsShowing(listing.rowName, listing.name, listing.where), QList<bool>{true})
                << listing.what << " once" << (listing.where.isEmpty() ? "" : ", as ") << listing.where.toStdString();
    }

    // Home opened from the sidebar, then Ctrl K and the moved project's name typed into the search. Home's
    // cards and the search show each project once, the earlier one on this computer; the moved one where
    // `cloudNow` in the cloud, else (whether the move has sent it yet or not) still on this computer. Escape then
    // closes the search, and the person goes back to the project.
    void homeAndSearch(const QString& when, bool cloudNow)
    {
        SCOPED_TRACE(when.toStdString());
        std::fprintf(stderr, "walk: beside the move: %s\n", qPrintable(when));
        const QString movedWhere = cloudNow ? u"Cloud project"_s : u"Local project"_s;
        if (step(clickNamed(u"module_home"_s, u"sidebar"_s))) {
            const QList<Listing> home{
                {"Home's pulse lists the moved project", u"pulseRow"_s, kMovedName, movedWhere},
                {"Home's pulse lists the earlier project", u"pulseRow"_s, kEarlierName, u"Local project"_s},
                {"Home's finance snapshot lists the moved project", u"financeRow"_s, kMovedName, {}},
                {"Home's finance snapshot lists the earlier project", u"financeRow"_s, kEarlierName, {}},
            };
            const QString counts = shown(u"%1 cloud · %2 local"_s).arg(cloudNow ? 1 : 0).arg(cloudNow ? 1 : 2);
            const auto counted = [&] { return !findVisibleText(person->named(u"projectsRow"_s), counts).isEmpty(); };
            const auto once = [&](const Listing& listing) { return showsOnce(listing); };
            waitUntil([&] { return std::all_of(home.cbegin(), home.cend(), once) && counted(); });
            expectOnce(home);
            EXPECT_TRUE(counted()) << "Home counts the projects where they are: " << counts.toStdString();
        }
        person->press(Qt::Key_K, Qt::ControlModifier);
        person->press(Qt::Key_A, Qt::ControlModifier);
        step(typeText(kMovedName));
        const Listing found{"the search finds the moved project", u"searchRow"_s, kMovedName, movedWhere};
        waitUntil([&] { return showsOnce(found); });
        expectOnce({found});
        person->escape();
        step(clickNamed(u"module_projects"_s, u"sidebar"_s));
    }

    LoopbackBackend backend;
    TransferBackend transfer{backend};
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    QList<Route> held;
    QString scopeKey;
    QUuid earlier;
    QUuid moved;
    QList<QUuid> documents;
    QList<std::pair<RoutedRecord, QUuid>> movedRecords;
    std::string movedBefore;
    std::string earlierBefore;
};

TEST_P(MoveWalk, HomeAndSearchBesideEachStepOfAMoveToTheCloudShowTheProjectOnceAndNothingIsLost)
{
    ASSERT_NE(movedBefore, joined(std::nullopt));
    ASSERT_NE(earlierBefore, joined(std::nullopt));
    const Route tidyUp = completionOf(earlier);
    ASSERT_TRUE(backend.awaitHeld(tidyUp.method, tidyUp.path)) << "the start sends the earlier move's tidy-up";
    homeAndSearch(u"the start's tidy-up of the earlier move held"_s, false);
    // Still refused: the earlier move stays recorded.
    release(tidyUp);
    waitUntil([&] { return asyncPool().activeThreadCount() == 0; });

    hold(kImport);
    for (const QUuid& document : std::as_const(documents))
        hold(uploadOf(document));
    const bool asked = step(clickNamed(u"module_projects"_s, u"sidebar"_s)) && step(click(kMovedName, u"listPane"_s))
                       && step(clickNamed(u"settingsButton"_s)) && step(clickNamed(u"tab_transfer"_s))
                       && step(clickNamed(u"rowButton"_s, u"moveToCloudRow"_s)) && step(clickNamed(u"confirm"_s));
    ASSERT_TRUE(asked) << "the move could not be asked for";
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount(kImport.method, kImport.path) == 1; }))
        << "no import was sent";
    // From here to the move's end the backend answers the tidy-up late again, should anything send it.
    hold(tidyUp);

    // The move's calls in the order it sends them, the documents in the store's order: each waits in turn while
    // Home and the search are opened.
    QList<Route> waiting{uploadOf(documents.value(0)), uploadOf(documents.value(1))};
    const struct {
        const char* name;
        bool document;
    } steps[] = {{"the import sent", false}, {"a document uploading", true}, {"the other document uploading", true}};
    for (const auto& at : steps) {
        Route route = kImport;
        if (at.document) {
            const auto sent = [&] {
                return std::find_if(waiting.begin(), waiting.end(), [&](const Route& upload) {
                    return backend.heldCount(upload.method, upload.path) == 1;
                });
            };
            ASSERT_TRUE(waitUntil([&] { return sent() != waiting.end(); })) << at.name << ": no document was sent";
            route = *sent();
            waiting.erase(sent());
        }
        homeAndSearch(QString::fromLatin1(at.name), false);
        release(route);
    }

    ASSERT_TRUE(waitUntil([&] { return person->named(u"moveSuccess"_s) != nullptr; })) << "the move did not end";
    EXPECT_TRUE(person->withText(shown(u"The project is in the cloud now."_s), person->named(u"moveSuccess"_s)))
        << "the move says it succeeded";
    homeAndSearch(u"the move ended, a tidy-up sent beside it still held"_s, true);
    release(tidyUp);
    waitUntil([&] { return asyncPool().activeThreadCount() == 0; });
    homeAndSearch(u"everything ended"_s, true);

    EXPECT_TRUE(backend.requests(u"DELETE"_s, projectPath(moved)).isEmpty())
        << "the cloud was told to delete the project just moved";
    const auto reader = std::make_shared<APIClient>(APIConfiguration{backend.baseURL(), backend.healthURL(), kOrigin},
                                                    std::make_shared<HttpSession>(),
                                                    KeychainSessionTokenStore(secrets));
    EXPECT_EQ(joined(cloudShapeOf(transfer, reader, moved)), movedBefore) << "the cloud holds the project whole";
    EXPECT_EQ(backend.requests(tidyUp.method, tidyUp.path).size(), 1)
        << "the earlier move's tidy-up is sent once at a start, by no list";

    // The person quits; the store file on this computer holds nothing of the moved project, and the earlier one
    // as it was, still waiting for the backend to be told.
    quit();
    LocalStoreScope here(scopeKey);
    EXPECT_EQ(joined(localShapeOf(here, moved)), joined(std::nullopt)) << "the moved project stays on this computer";
    for (const auto& [kind, id] : std::as_const(movedRecords))
        EXPECT_FALSE(here.contains(kind, id)) << "a record of the moved project stays on this computer";
    EXPECT_EQ(joined(localShapeOf(here, earlier)), earlierBefore);
    EXPECT_EQ(here.unfinishedMoveStep(earlier), LocalUnfinishedMoves::Step::tellingCloud);
    EXPECT_EQ(here.unfinishedMoveStep(moved), std::nullopt);
}

const Look kMoveLooks[] = {{"light", "lightCalm", PersonWindow::roomy}};
INSTANTIATE_TEST_SUITE_P(Looks, MoveWalk, ::testing::ValuesIn(kMoveLooks), lookName);

} // namespace
} // namespace yorvane::test
