// The board on the application's routing store: the cloud side on the loopback backend, this computer's side
// a real local store in the test's folder.

#include "documents_fixture.h"

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "platform/in_memory_file_manager.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Runs a DocumentsBoardModel on a HybridProjectDataStore, so that a board call passes through the
// real routing to either the scripted backend or a SQLite file. SetUp builds the store once per
// test, and makeBoard gives a board that store along with the fixture's file manager and folders.
// Backend replies and files on disk have to be in place before the board call that needs them. The
// inline scope lasts for the whole test, which lets results be checked right after each call.
class DocumentsRealStoreTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        api();
        store = std::make_shared<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(std::make_shared<CloudProjectDataStore>(client)),
            [this](const QString& key) {
                // Each key gets a folder and database of its own below the test's folder: the key
                // "signed-out" would lead to signed-out/store.sqlite.
                return std::make_shared<LocalStoreScope>(key, path(key + u"/store.sqlite"_s));
            },
            u"signed-out"_s,
            HybridProjectDataStore::DemoMode{[] { return false; }});
    }
    // The board shares ownership of the store with the fixture. Its cache and thumbnail folders
    // lie in the test's folder, and the locale is fixed so that texts do not depend on the
    // machine.
    std::unique_ptr<DocumentsBoardModel> makeBoard(const DocumentContext& context)
    {
        auto board = std::make_unique<DocumentsBoardModel>(
            context, DocumentsBoardModel::Stores{std::static_pointer_cast<DocumentStore>(store), files,
                                                 path(u"cache"_s), path(u"thumbnails"_s)});
        board->setLocaleId(u"en"_s);
        return board;
    }
    // Creates missing parent folders first, since opening a file for writing does not. The QFile
    // closes on return, so the data is written out before the caller uses the path.
    QString makeFile(const QString& relative, const QByteArray& data)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
        return file;
    }

    // Declared before the store and so destroyed after it: the scope is still in force while the
    // store is taken down.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<HybridProjectDataStore> store;
    std::shared_ptr<InMemoryFileManager> files = std::make_shared<InMemoryFileManager>();
};

TEST_F(DocumentsRealStoreTest, personalDocumentsComeFromTheBackendAndLinkedFoldersFromThisComputer)
{
    const QString id = u"0f0e0d0c-0000-4000-8000-000000000001"_s;
    backend.on(u"GET"_s, u"documents"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"documents"_s, QJsonArray{QJsonObject{{u"id"_s, id},
                                                           {u"scope"_s, u"personal"_s},
                                                           {u"name"_s, u"Budget.csv"_s},
                                                           {u"mime_type"_s, u"text/csv"_s},
                                                           {u"size_bytes"_s, 12},
                                                           {u"storage_provider"_s, u"s3"_s},
                                                           {u"updated_at"_s, u"2026-12-01T10:00:00.000Z"_s},
                                                           {u"created_at"_s, u"2026-12-01T10:00:00.000Z"_s}}}},
                   {u"usage"_s, QJsonObject{{u"used_bytes"_s, 12}, {u"quota_bytes"_s, 1000}}}}));
    // The listing above carries no content, so opening the document needs this second reply.
    backend.on(u"GET"_s, u"documents/"_s + id + u"/download"_s, ScriptedReply::text(200, "a,b\n1,2\n", "text/csv"));
    makeFile(u"Linked/inside.txt"_s, "text");
    auto board = makeBoard(DocumentContext::personal());

    board->linkFolder(QUrl::fromLocalFile(path(u"Linked"_s)));
    ASSERT_EQ(board->errorMessageText(), QString());
    board->reload();
    ASSERT_EQ(board->errorMessageText(), QString());
    EXPECT_EQ(board->documents().size(), 1);
    // The first two numbers come from the reply's usage object. The reply has nothing for the
    // third, which stays 0.
    EXPECT_EQ(board->usage(), (YDocumentUsage{12, 1000, 0}));
    ASSERT_EQ(board->localFolders().size(), 1);
    ASSERT_EQ(board->localFolderFiles().size(), 1);
    // The path is relative to the linked folder, so "Linked/" is not part of it.
    EXPECT_EQ(board->localFolderFiles()[0].relativePath(), u"inside.txt"_s);
    EXPECT_EQ(backend.requests(u"GET"_s, u"/api/v1/documents"_s)[0].rawQuery, u"scope=personal"_s);

    board->open(DocumentsBrowserItem::documentItemId(board->documents()[0].id));
    ASSERT_TRUE(board->previewer()->isOpen());
    EXPECT_EQ(board->previewer()->kind(), u"table"_s);
    // A backend document is previewed from a copy in the cache folder that makeBoard set. The
    // local project below is opened in place instead.
    EXPECT_TRUE(board->previewer()->path().startsWith(path(u"cache/"_s)));
}

TEST_F(DocumentsRealStoreTest, aLocalProjectKeepsItsUploadOnThisComputerAndOpensItWhereItIsStored)
{
    const QUuid project = QUuid::createUuid();
    // The project is made local in the store, and the board is told the same mode separately
    // before the upload.
    store->createProject(project, u"Garden"_s, ProjectMode::local);
    const QString chosen = makeFile(u"picked/seeds.txt"_s, "tomatoes\n");
    auto board = makeBoard(DocumentContext::project(project));
    board->setProjectMode(u"local"_s);

    board->upload(QUrl::fromLocalFile(chosen));
    ASSERT_EQ(board->errorMessageText(), QString());
    ASSERT_EQ(board->documents().size(), 1);
    // Taken by value, because the rename below changes the board's list while the old path is
    // still needed for comparison.
    const YDocument stored = board->documents()[0];
    EXPECT_TRUE(stored.isLocalCopy());
    EXPECT_EQ(stored.mimeType, u"text/plain"_s);

    board->open(DocumentsBrowserItem::documentItemId(stored.id));
    EXPECT_EQ(board->previewer()->path(), *stored.localFilePath);
    EXPECT_TRUE(board->previewer()->canOpenWithDefaultApplication());

    // The local store's own file name is safe whatever the person types.
    board->beginRename(DocumentsBrowserItem::documentItemId(stored.id));
    // Used as a path, this name would climb two folders up from the stored file.
    board->setRenameDraft(u"../../escape.txt"_s);
    board->saveRename();
    ASSERT_EQ(board->errorMessageText(), QString());
    const QString renamedPath = *board->documents()[0].localFilePath;
    // Only the folder is compared, so the file's own name is free to change with the rename.
    EXPECT_EQ(QFileInfo(renamedPath).path(), QFileInfo(*stored.localFilePath).path());
    // Checked last so that it covers the whole test: creating the project, uploading, opening and
    // renaming sent nothing to the backend.
    EXPECT_TRUE(backend.requests().isEmpty());
}

} // namespace
} // namespace yorvane::test
