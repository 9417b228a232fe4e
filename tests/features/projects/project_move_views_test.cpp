// A move seen as a person sees it, between the real local store and the real cloud store on the loopback
// backend: while the backend takes its time, the card and the Transfer tab say which step the move is at and
// how far its documents got, and the move buttons stay off until it ends.

#include "backend/backend_fixture.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "store/data_store_handle.h"
#include "store/hybrid/transfer_backend.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <future>
#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Holds the backend's answer of one request on the server's thread until the test lets it go; let go at the
// latest when it is destroyed, so that a failing test never leaves the server waiting.
class HeldAnswer {
public:
    HeldAnswer(LoopbackBackend& backend, const QString& method, const QString& path)
    {
        backend.spoilNext(method, path, [released = released_.get_future().share()](ScriptedReply&) {
            released.wait();
        });
    }
    ~HeldAnswer() { release(); }

    void release()
    {
        if (!done_)
            released_.set_value();
        done_ = true;
    }

private:
    std::promise<void> released_;
    bool done_ = false;
};

class ProjectMoveViews : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        api();
        store = startAgain();
    }

    // The routing store of a start of the application, over the same files.
    std::shared_ptr<HybridProjectDataStore> startAgain()
    {
        return std::make_shared<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(client)),
            [this](const QString& key) { return std::make_shared<LocalStoreScope>(key, path(key + u"/store.sqlite"_s)); },
            u"signed-out"_s, HybridProjectDataStore::DemoMode{[] { return false; }});
    }

    // A project's card and its settings sheet over the store, in a window of the first size; the sheet's move to
    // the cloud is wired as the projects screen wires it where `movesToCloud`.
    QQuickWindow* loadCardAndSheet(QmlLoader& loader, bool movesToCloud)
    {
        loader.setInitialProperties({{"handle", QVariant::fromValue(DataStoreHandle(store))}});
        return qobject_cast<QQuickWindow*>(loader.loadInline(
            QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820\n"
                       " property var handle\n"
                       " ProjectsListModel { id: list; objectName: \"list\"; store: handle; Component.onCompleted: load() }\n"
                       " YPageBackground { anchors.fill: parent }\n"
                       " ProjectCard { objectName: \"card\"; x: 20; y: 20; width: 340; project: list.selectedProject; model: list }\n"
                       " ProjectSettingsSheet { objectName: \"sheet\"; project: list.selectedProject; listModel: list; store: handle\n"
                       "  canSyncProject: list.canSyncProjects")
            + (movesToCloud ? "; onMoveToCloudRequested: list.transferLocalToCloud(list.selectedProjectId)" : "")
            + " }\n}\n"));
    }

    TransferBackend transfer{backend};
    std::shared_ptr<HybridProjectDataStore> store;
};

TEST_F(ProjectMoveViews, ASlowMoveShowsItsStepAndDocumentsWithTheButtonsOffUntilItEnds)
{
    const QUuid project = QUuid::createUuid();
    store->createProject(project, u"Garden"_s, ProjectMode::local);
    // Small documents: their sizes are not worth a figure, so the count stands alone.
    QList<QUuid> documents;
    for (const QString& name : {u"A plan.txt"_s, u"B list.txt"_s}) {
        documents.append(QUuid::createUuid());
        store->uploadDocument(documents.last(), DocumentContext::project(project), name, u"text/plain"_s,
                              QByteArray(500, 'x'));
        transfer.serveDocument(documents.last());
    }
    transfer.serve(project);
    HeldAnswer import(backend, u"POST"_s, u"projects/sync/local-to-cloud"_s);
    const auto uploadPath = [&](int i) { return u"documents/"_s + ids::lower(documents[i]) + u"/content"_s; };
    HeldAnswer uploads[] = {{backend, u"PUT"_s, uploadPath(0)}, {backend, u"PUT"_s, uploadPath(1)}};

    QmlLoader loader;
    auto* window = loadCardAndSheet(loader, true);
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    ASSERT_TRUE(person.waitForText(u"Garden"_s));
    QObject* sheet = window->findChild<QObject*>(u"sheet"_s);
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(person.waitForNamed(u"tab_transfer"_s));
    ASSERT_TRUE(person.clickNamed(u"tab_transfer"_s));
    ASSERT_TRUE(person.waitForNamed(u"moveToCloudRow"_s));
    QQuickItem* card = person.named(u"card"_s);
    const auto moveButton = [&] { return person.named(u"rowButton"_s, person.named(u"moveToCloudRow"_s)); };
    ASSERT_NE(moveButton(), nullptr);
    EXPECT_TRUE(moveButton()->isEnabled());

    person.click(moveButton(), u"Move to Cloud"_s);
    // The cloud has the project but has not answered yet.
    ASSERT_TRUE(person.waitForText(u"Sending to the cloud…"_s));
    EXPECT_TRUE(person.showsText(u"Sending to the cloud…"_s, card));
    EXPECT_TRUE(person.showsText(u"0 of 2 documents"_s, card));
    EXPECT_TRUE(person.showsText(u"0 of 2 documents"_s, person.named(u"moveProgress"_s)));
    EXPECT_TRUE(person.showsNamed(u"movingNotice"_s));
    EXPECT_FALSE(moveButton()->isEnabled()) << "a second move could be asked for while this one runs";
    if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        window->grabWindow().save(dir + u"/move-progress.png"_s);
    }

    // The documents go one after the other, in the store's order: the first to arrive is let through.
    import.release();
    int first = -1;
    for (int turn = 0; turn < 2000 && first < 0; ++turn) {
        settleWindow(*window);
        for (int i : {0, 1})
            first = first < 0 && !backend.requests(u"PUT"_s, uploadPath(i)).isEmpty() ? i : first;
    }
    ASSERT_GE(first, 0) << "no document was sent";
    uploads[first].release();
    ASSERT_TRUE(person.waitForText(u"1 of 2 documents"_s));
    EXPECT_FALSE(moveButton()->isEnabled());

    uploads[1 - first].release();
    ASSERT_TRUE(person.waitForText(u"Sending to the cloud…"_s, false));
    EXPECT_FALSE(person.showsNamed(u"movingNotice"_s));
    EXPECT_FALSE(person.showsNamed(u"moveProgress"_s));
    EXPECT_EQ(store->listProjects().value(0).mode, ProjectMode::cloud) << "the move ended whole";
    loader.expectClean();
}

// A move here whose last call the cloud refused, met at the next start: the tidy-up is sent once, refused again,
// and told on the project's card and in its Transfer tab (what is left, that it is tried at the next start).
TEST_F(ProjectMoveViews, ATidyUpTheCloudRefusesAtAStartIsToldOnTheCardAndInTheTransferTab)
{
    const QUuid project = QUuid::createUuid();
    store->createProject(project, u"Garden"_s, ProjectMode::local);
    transfer.serve(project);
    store->transferLocalProjectToCloud(project);
    const QString completion = u"projects/"_s + ids::lower(project) + u"/sync/cloud-to-local/complete"_s;
    backend.on(u"POST"_s, completion, ScriptedReply::failure(409, u"conflict"_s, u"Not now."_s));
    ASSERT_TRUE(store->transferCloudProjectToLocal(project).cloudCopyStillToMark);
    backend.clearRequests();
    store = startAgain();

    QmlLoader loader;
    auto* window = loadCardAndSheet(loader, false);
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    ASSERT_TRUE(person.waitForText(u"Garden"_s));
    const QString left = u"The cloud could not be told yet; its copy there is marked as moved at the next start."_s;
    const auto toldIn = [&](const QString& name) {
        QQuickItem* item = person.named(name);
        if (!item)
            return QString();
        QQuickItem* text = item->objectName() == u"cardTidyUpLeft"_s ? item : person.named(u"noticeText"_s, item);
        return text ? text->property("text").toString() : QString();
    };
    ASSERT_TRUE(person.waitForNamed(u"cardTidyUpLeft"_s, true, 10000));
    EXPECT_TRUE(toldIn(u"cardTidyUpLeft"_s).startsWith(left)) << toldIn(u"cardTidyUpLeft"_s).toStdString();
    EXPECT_GT(toldIn(u"cardTidyUpLeft"_s).size(), left.size() + 1) << "and why";

    QObject* sheet = window->findChild<QObject*>(u"sheet"_s);
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(person.waitForNamed(u"tab_transfer"_s));
    ASSERT_TRUE(person.clickNamed(u"tab_transfer"_s));
    ASSERT_TRUE(person.waitForNamed(u"tidyUpLeftNotice"_s));
    EXPECT_EQ(toldIn(u"tidyUpLeftNotice"_s), toldIn(u"cardTidyUpLeft"_s));

    EXPECT_EQ(backend.requests(u"POST"_s, completion).size(), 1) << "sent once at this start";
    EXPECT_TRUE(store->takeTidyUpsLeft().isEmpty()) << "told once";
    if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        window->grabWindow().save(dir + u"/tidy-up-left.png"_s);
    }
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
