/*
 * Runs a DocumentsBoardModel against a fake document store, an in-memory file manager and real
 * files on disk, and checks what the board then shows, says and asks of the store. A test fills
 * the store's lists and the folders first; the board sees them once reload(), or an action that
 * reloads, has run. Store and file manager are shared between fixture and board, so a test can
 * change them between two calls and watch the next one react. Under an InlineAsyncScope the
 * asynchronous work is done when the board's method returns, so checks follow directly; the test
 * of overtaken reloads goes without it and steers pool threads with semaphores. The last test
 * leaves the board out and works on the open cache alone.
 */
#include "documents_fixture.h"

#include "core/async.h"
#include "features/documents/document_open_cache.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_rules.h"
#include "platform/desktop_file_manager.h"
#include "platform/in_memory_file_manager.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

const QUuid kProject = QUuid::fromString(u"bbbbbbbb-0000-4000-8000-000000000002"_s);

// Clock and time zone are overridden for the whole process, so what SetUp installs TearDown has to
// take back, or the next test would inherit it.
class DocumentsBoardTest : public DiskTest {
protected:
    void SetUp() override
    {
        DiskTest::SetUp();
        // Handed over by address: the clock is a member of this fixture, so the override has to be
        // gone before the fixture is destroyed.
        Clock::setCurrent(&clock);
        // A fixed zone keeps local dates and times the same on each machine. In December Berlin is
        // one hour ahead of UTC, so the fixed noon reads as 13:00 there.
        DeviceTimeZone::setOverride(QTimeZone("Europe/Berlin"));
    }
    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
        DiskTest::TearDown();
    }
    // The board shares the fixture's store and file manager and gets its cache and thumbnail
    // folders below the test's own folder. The fixture keeps a single tester, so a second call
    // ends the checking of the first board's rows.
    std::unique_ptr<DocumentsBoardModel> makeBoard(DocumentContext context = DocumentContext::personal())
    {
        auto board = std::make_unique<DocumentsBoardModel>(
            context, DocumentsBoardModel::Stores{store, files, path(u"cache"_s), path(u"thumbnails"_s)});
        // The tests compare whole English sentences, so the language must not come from the
        // machine.
        board->setLocaleId(u"en"_s);
        // The scope decides which cache folder downloads go to; the download test builds its own
        // DocumentOpenCache with the same text to find them.
        board->setAccountScope(u"email-ana@example.test"_s);
        // Watches the row model through each insert, remove and reset that follows, and aborts the
        // run at the first breach of the Qt model rules.
        tester = std::make_unique<QAbstractItemModelTester>(board->itemRows(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return board;
    }
    // Names in the order the board shows them, so a comparison with a list checks the sorting as
    // well as the content.
    static QStringList shownNames(const DocumentsBoardModel& board)
    {
        QStringList out;
        for (const DocumentsBrowserItem& item : board.shownItems())
            out.append(item.name());
        return out;
    }

    FixedClock clock{utcAt("2026-12-10T12:00:00Z")};
    std::shared_ptr<FakeDocumentStore> store = std::make_shared<FakeDocumentStore>();
    std::shared_ptr<InMemoryFileManager> files = std::make_shared<InMemoryFileManager>();
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The scope is a member, so it covers the whole test body. A test that needs two calls in flight
// at once has to use DocumentsBoardTest instead.
class InlineBoardTest : public DocumentsBoardTest {
protected:
    InlineAsyncScope inlineCalls;
};

// ---- Loading ----

TEST_F(InlineBoardTest, aReloadShowsDocumentsUsageFoldersAndTheirFilesAndSelectsTheNewest)
{
    // The dates decide the order expected below: plan.md of 9 December stands before old.pdf of 1
    // November, although one comes from a linked folder and the other from the store.
    const QString work = makeFolder(u"Work"_s);
    makeFile(u"Work/plan.md"_s, "# plan", utcAt("2026-12-09T08:00:00Z"));
    store->documents = {document(u"old.pdf"_s, u"application/pdf"_s, "2026-11-01T08:00:00Z")};
    store->usage = YDocumentUsage{10, 100, 90};
    store->folders = {FakeDocumentStore::makeFolder(work)};
    auto board = makeBoard();
    QSignalSpy changed(board.get(), &DocumentsBoardModel::changed);

    board->reload();
    // One signal for the whole reload, although it asks the store for documents and for folders in
    // separate calls. A view never has to draw a half-filled board in between.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(board->isLoading());
    EXPECT_EQ(board->usage(), (YDocumentUsage{10, 100, 90}));
    EXPECT_EQ(shownNames(*board), (QStringList{u"Work"_s, u"plan.md"_s, u"old.pdf"_s}));
    EXPECT_EQ(board->selectedItemId(), DocumentsBrowserItem::folderItemId(store->folders[0].id));
    // Work and plan.md count as local, old.pdf, which has no path on this computer, as cloud: 2
    // and 1.
    EXPECT_EQ(board->localCount(), 2);
    EXPECT_EQ(board->cloudCount(), 1);

    // A later list without usage has none; a selection still listed stays.
    store->usage.reset();
    const QString oldId = DocumentsBrowserItem::documentItemId(store->documents[0].id);
    board->setSelectedItemIdText(oldId);
    board->reload();
    EXPECT_EQ(board->usage(), std::nullopt);
    EXPECT_EQ(board->selectedItemIdText(), oldId);
}

// A linked folder of more files than one scan reads: the board says how many are shown, marks that folder's
// row, and a search says where its results come from. A folder read whole says nothing.
TEST_F(InlineBoardTest, aFolderOfMoreFilesThanAScanReadsIsToldWhereTheCountStands)
{
    const QString big = makeFolder(u"Big"_s);
    // 600 files are 100 more than one scan reads, so the folder is cut off at 500.
    for (int i = 0; i < 600; ++i)
        makeFile(u"Big/f%1.txt"_s.arg(i));
    const QString small = makeFolder(u"Small"_s);
    store->folders = {FakeDocumentStore::makeFolder(big)};
    auto board = makeBoard();
    board->reload();
    EXPECT_EQ(board->foldersLeftOutIds(), QStringList{DocumentsSourceSelection::folder(store->folders[0].id).id()});
    EXPECT_EQ(board->scanNotice(),
              u"500 files of the linked folders are shown: they hold more than Docs reads in one scan (500 files)."_s);
    // Searching changes the sentence but not the number: 500 is still how many files were read,
    // not how many match.
    board->setSearchText(u"f1"_s);
    EXPECT_EQ(board->scanNotice(), u"Results come from the 500 files Docs read of the linked folders."_s);

    // Small is empty and so is read whole. Both the mark on the row and the notice have to go with
    // the reload, not stay from the folder before.
    store->folders = {FakeDocumentStore::makeFolder(small)};
    board->setSearchText({});
    board->reload();
    EXPECT_TRUE(board->foldersLeftOutIds().isEmpty());
    EXPECT_TRUE(board->scanNotice().isEmpty());
}

TEST_F(InlineBoardTest, aFailedReloadKeepsWhatWasShownAndTheNextSuccessClearsTheMessage)
{
    store->documents = {document(u"a.txt"_s)};
    auto board = makeBoard();
    board->reload();
    store->documents.append(document(u"b.txt"_s));

    // A reload needs both lists. In the second round the documents arrive and the folders fail,
    // and b.txt must still not appear, since half a result is not taken over. Each prepared
    // failure is used up by its reload, so the one after the loop succeeds.
    for (const QString& operation : {u"listDocuments"_s, u"listLocalFolders"_s}) {
        SCOPED_TRACE(operation.toStdString());
        store->failOn(operation, 1, u"Offline."_s);
        board->reload();
        EXPECT_EQ(board->errorMessageText(), u"Offline."_s);
        EXPECT_TRUE(board->errorRetryHelps());
        EXPECT_EQ(shownNames(*board), QStringList{u"a.txt"_s});
    }
    board->reload();
    EXPECT_EQ(board->errorMessageText(), QString());
    EXPECT_EQ(board->documents().size(), 2);
}

// Two reloads run at once: the older is held inside the store until the newer has finished, then
// let go. Its late answer must change neither the rows nor the loading state.
TEST_F(DocumentsBoardTest, aReloadOvertakenByANewerOneIsDropped)
{
    store->documents = {document(u"first.txt"_s)};
    // The first semaphore tells the test that the older call has reached the store, the second
    // keeps it there.
    QSemaphore entered;
    QSemaphore release;
    std::atomic<bool> holdNext{true};
    store->gate = [&](const QString& operation) {
        // The gate runs on pool threads, hence the atomic flag. The exchange holds the first
        // listDocuments call alone; a plain check could hold the newer reload too, and the test
        // would wait for it in vain.
        if (operation == u"listDocuments" && holdNext.exchange(false)) {
            entered.release();
            release.acquire();
        }
    };
    auto board = makeBoard();
    board->reload();
    // Without this wait the newer reload might reach the gate first and be the one held.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    // Whatever happens below, the held call ends before the test does.
    const auto letGo = qScopeGuard([&] {
        // On the normal path this is a second release, which merely leaves a spare permit. After a
        // failed check it is the one that frees the pool thread, while the semaphores and the
        // board still exist.
        release.release();
        asyncPool().waitForDone();
        QCoreApplication::processEvents();
    });
    store->documents = {document(u"second.txt"_s)};
    board->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isLoading(); }, 5000));
    EXPECT_EQ(shownNames(*board), QStringList{u"second.txt"_s});
    release.release();
    // The worker's end is not enough: its answer is handled on this thread when events are
    // processed, and only then could it overwrite the newer rows.
    asyncPool().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownNames(*board), QStringList{u"second.txt"_s});
    EXPECT_FALSE(board->isLoading());
}

TEST_F(InlineBoardTest, aProjectBoardStartsWithTheRailCollapsedOnce)
{
    auto project = makeBoard(DocumentContext::project(kProject));
    project->configureInitialLayout();
    EXPECT_TRUE(project->isSourceRailCollapsed());
    // The rail is opened by hand between the two calls, so the second one would show if the
    // initial layout overruled a choice already made.
    project->setSourceRailCollapsed(false);
    project->configureInitialLayout();
    EXPECT_FALSE(project->isSourceRailCollapsed());
    auto personal = makeBoard();
    personal->configureInitialLayout();
    EXPECT_FALSE(personal->isSourceRailCollapsed());
}

// ---- Library state ----

TEST_F(InlineBoardTest, selectingBrowsingAndFilteringWriteTheBoardsState)
{
    const QString work = makeFolder(u"Work"_s);
    makeFile(u"Work/photo.png"_s);
    // The path at the end makes this a document with a copy on this computer; cloud.pdf has none.
    // Selecting the first leads to the preview tab, selecting the other to the details.
    YDocument local = document(u"copy.txt"_s, u"text/plain"_s, "2026-12-01T10:00:00Z", 3, path(u"copy.txt"_s));
    store->documents = {document(u"cloud.pdf"_s, u"application/pdf"_s), local};
    store->folders = {FakeDocumentStore::makeFolder(work)};
    auto board = makeBoard();
    board->reload();

    board->select(DocumentsBrowserItem::documentItemId(store->documents[0].id));
    EXPECT_EQ(board->inspectorTabText(), u"details"_s);
    board->select(DocumentsBrowserItem::documentItemId(local.id));
    EXPECT_EQ(board->inspectorTabText(), u"preview"_s);

    // Set to details first, so that the return to preview is the work of browse().
    board->setInspectorTabText(u"details"_s);
    board->browse(store->folders[0].id.toString());
    EXPECT_EQ(board->sourceSelection(), DocumentsSourceSelection::folder(store->folders[0].id));
    EXPECT_EQ(board->selectedItemId(), DocumentsBrowserItem::folderItemId(store->folders[0].id));
    EXPECT_EQ(board->inspectorTabText(), u"preview"_s);
    EXPECT_FALSE(board->isInspectorVisible());
    EXPECT_EQ(shownNames(*board), QStringList{u"photo.png"_s});
    // The four are Work, photo.png, cloud.pdf and copy.txt; browsing the folder leaves the one
    // file in it.
    EXPECT_EQ(board->countLabel(), u"1 of 4"_s);

    // Back to every source, so that it is the gallery that narrows the four items to the one
    // image.
    board->setSourceSelectionText(u"all"_s);
    board->setViewModeText(u"gallery"_s);
    EXPECT_EQ(shownNames(*board), QStringList{u"photo.png"_s});
    EXPECT_EQ(board->countLabel(), u"1 image"_s);
    board->setViewModeText(u"list"_s);
    board->setSearchText(u"nothing like it"_s);
    EXPECT_TRUE(board->shownItems().isEmpty());
    EXPECT_EQ(board->emptyTitle(), u"No matching files"_s);
}

// ---- Upload ----

TEST_F(InlineBoardTest, anUploadSendsTheFileWithItsTypeAndReloads)
{
    const QString chosen = makeFile(u"picked/notes.md"_s, "# Notes\n");
    const QString unknown = makeFile(u"picked/blob"_s, QByteArray("\x01\x02\x03", 3));
    auto board = makeBoard();
    board->upload(QUrl::fromLocalFile(chosen));
    board->upload(QUrl::fromLocalFile(unknown));
    // "# Notes" and its line break are 8 bytes. The file without a suffix, whose 3 bytes tell no
    // type, goes out as application/octet-stream. Each upload is followed by both list calls of a
    // reload.
    EXPECT_EQ(store->calls(), (QStringList{u"uploadDocument notes.md text/markdown 8"_s, u"listDocuments"_s,
                                           u"listLocalFolders"_s, u"uploadDocument blob application/octet-stream 3"_s,
                                           u"listDocuments"_s, u"listLocalFolders"_s}));
    EXPECT_EQ(board->documents().size(), 2);
}

TEST_F(InlineBoardTest, anUploadRefusesWhatIsNoFileOrTooLargeBeforeReadingIt)
{
    // Opening a pipe for reading can block until someone writes to it, so the board has to refuse
    // it by its kind, without opening it.
    const QString fifo = path(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = makeFile(u"huge.bin"_s, "");
    // One byte over the limit is the smallest size that must be refused. Resizing sets the length
    // without the test having to write a gibibyte.
    ASSERT_TRUE(QFile(huge).resize(DocumentsRules::kMaxUploadBytes + 1));
    auto board = makeBoard();
    for (const QString& file : {fifo, huge, path(u"missing"_s), makeFolder(u"folder"_s)}) {
        SCOPED_TRACE(file.toStdString());
        board->upload(QUrl::fromLocalFile(file));
        EXPECT_FALSE(board->errorMessageText().isEmpty());
        EXPECT_FALSE(board->errorRetryHelps()) << "reading the board again cannot mend a refused file";
        if (file == huge) {
            // The limit is 2^30 bytes, named in its binary unit.
            EXPECT_EQ(board->errorMessageText(), u"This file is larger than 1 GiB and cannot be uploaded."_s);
        }
    }
    // A refused file causes no store call at all, not even a reload.
    EXPECT_TRUE(store->calls().isEmpty());
}

TEST_F(InlineBoardTest, aFullCloudShowsTheStorageSentenceAndOtherFailuresTheirOwn)
{
    const QString chosen = makeFile(u"a.txt"_s);
    auto board = makeBoard();
    // The odd capitals check that the quota failure is recognised whatever its case.
    store->failOn(u"uploadDocument"_s, 1, u"cloud STORAGE quota EXCEEDED for this plan"_s);
    board->upload(QUrl::fromLocalFile(chosen));
    EXPECT_TRUE(board->errorMessageText().startsWith(u"Cloud storage is full."_s));
    store->failOn(u"linkLocalFolder"_s, 1, u"Local folders are stored on this computer."_s);
    board->linkFolder(QUrl::fromLocalFile(makeFolder(u"F"_s)));
    EXPECT_EQ(board->errorMessageText(), u"Local folders are stored on this computer."_s);
}

// ---- Folder links ----

TEST_F(InlineBoardTest, linkingPutsTheFolderFirstWithItsFilesAndUnlinkingTakesThemAway)
{
    const QString first = makeFolder(u"First"_s);
    makeFile(u"First/one.txt"_s);
    const QString second = makeFolder(u"Second"_s);
    makeFile(u"Second/two.txt"_s);
    store->folders = {FakeDocumentStore::makeFolder(first)};
    auto board = makeBoard();
    board->reload();
    // Leaves an error message on the board, so that the check after linkFolder() shows that a
    // successful link clears it.
    store->failOn(u"listDocuments"_s, 1, u"Offline."_s);
    board->reload();

    board->linkFolder(QUrl::fromLocalFile(second));
    ASSERT_EQ(board->localFolders().size(), 2);
    EXPECT_EQ(board->localFolders()[0].name, u"Second"_s);
    EXPECT_EQ(board->localFolderFiles().size(), 2);
    EXPECT_EQ(board->errorMessageText(), QString());

    const QUuid secondId = board->localFolders()[0].id;
    // The folder is being browsed when it is unlinked, so the source selection would point at
    // nothing if it were not set back to the default. Unlike a document, a folder link goes at
    // once, without confirmDelete().
    board->browse(secondId.toString());
    board->requestDelete(DocumentsBrowserItem::folderItemId(secondId));
    EXPECT_EQ(board->localFolders().size(), 1);
    ASSERT_EQ(board->localFolderFiles().size(), 1);
    EXPECT_EQ(board->localFolderFiles()[0].name, u"one.txt"_s);
    EXPECT_EQ(board->sourceSelection(), DocumentsSourceSelection());
    EXPECT_TRUE(store->calls().contains(u"deleteLocalFolder"_s));
}

TEST_F(InlineBoardTest, aFolderReplacedSinceItWasLinkedIsListedWithoutFiles)
{
    const QString work = makeFolder(u"Work"_s);
    makeFile(u"Work/plan.md"_s);
    // The link has to be made before the folder is replaced. Path and name stay the same
    // afterwards, so the board can tell the two folders apart only by something other than the
    // path; other.md must not be listed under the old link.
    store->folders = {FakeDocumentStore::makeFolder(work)};
    replaceFolder(u"Work"_s);
    makeFile(u"Work/other.md"_s);
    auto board = makeBoard();
    board->reload();
    EXPECT_EQ(shownNames(*board), QStringList{u"Work"_s});
    board->reveal(DocumentsBrowserItem::folderItemId(store->folders[0].id));
    EXPECT_EQ(board->errorMessageText(), u"Folder access could not be resolved."_s);
    EXPECT_TRUE(files->revealed.isEmpty());
}

// ---- Rename and delete ----

TEST_F(InlineBoardTest, renameSendsTheDraftAsTypedAndReplacesTheDocument)
{
    store->documents = {document(u"Old.txt"_s)};
    auto board = makeBoard();
    board->reload();
    const QString id = DocumentsBrowserItem::documentItemId(store->documents[0].id);
    board->beginRename(id);
    EXPECT_EQ(board->renameTargetIdText(), id);
    EXPECT_EQ(board->renameDraft(), u"Old.txt"_s);
    // Spaces and dots are kept, as the model neither trims nor rewrites the draft. In the recorded
    // call below, the first of the two spaces is the separator and the second belongs to the name.
    board->setRenameDraft(u" ../New.txt "_s);
    board->saveRename();
    EXPECT_EQ(board->renameTargetIdText(), QString());
    EXPECT_EQ(board->documents()[0].name, u" ../New.txt "_s);
    EXPECT_TRUE(store->calls().contains(u"renameDocument Old.txt  ../New.txt "_s));

    board->beginRename(id);
    // Cancelling drops the target, so the save that follows has nothing to rename and the count
    // stays at 1.
    board->cancelRename();
    board->saveRename();
    EXPECT_EQ(store->calls().count(u"renameDocument Old.txt  ../New.txt "_s), 1);
}

TEST_F(InlineBoardTest, deletingADocumentWaitsForConfirmationAndAFolderFileIsRefused)
{
    const QString work = makeFolder(u"Work"_s);
    makeFile(u"Work/plan.md"_s);
    store->documents = {document(u"a.txt"_s), document(u"b.txt"_s)};
    store->folders = {FakeDocumentStore::makeFolder(work)};
    auto board = makeBoard();
    board->reload();
    // Forgets the calls of the reload, so that the checks below see what deleting causes and
    // nothing else.
    store->clearCalls();

    const QString a = DocumentsBrowserItem::documentItemId(store->documents[0].id);
    board->requestDelete(a);
    EXPECT_EQ(board->pendingDeleteName(), u"a.txt"_s);
    EXPECT_TRUE(store->calls().isEmpty());
    // Cancelling forgets the document: a confirmation that comes afterwards sends nothing.
    board->cancelDelete();
    board->confirmDelete();
    EXPECT_TRUE(store->calls().isEmpty());

    board->requestDelete(a);
    board->confirmDelete();
    EXPECT_EQ(store->calls(), (QStringList{u"deleteDocument a.txt"_s, u"listDocuments"_s, u"listLocalFolders"_s}));
    EXPECT_EQ(board->documents().size(), 1);

    // A file of a linked folder is refused at the request already, and it stays on disk.
    board->requestDelete(board->localFolderFiles()[0].id());
    EXPECT_EQ(board->errorMessageText(), DocumentsRules::folderFilesAreManagedMessage());
    EXPECT_TRUE(QFileInfo::exists(path(u"Work/plan.md"_s)));
}

// ---- Preview, reveal and the open cache ----

TEST_F(InlineBoardTest, aCloudDocumentIsDownloadedIntoTheAccountsCacheOwnerOnly)
{
    // The name comes from the store and must not steer where the copy lands: slash, colon and
    // question mark each become a hyphen, giving "..-Q4- report-.pdf" inside the document's own
    // folder.
    YDocument cloud = document(u"../Q4: report?.pdf"_s, u"application/pdf"_s);
    store->documents = {cloud};
    store->contents.insert(cloud.id, tinyPdf());
    auto board = makeBoard();
    board->reload();
    const QString id = DocumentsBrowserItem::documentItemId(cloud.id);

    board->open(id);
    DocumentsPreviewer& previewer = *board->previewer();
    ASSERT_TRUE(previewer.isOpen());
    const DocumentOpenCache cache(path(u"cache"_s), u"email-ana@example.test"_s);
    EXPECT_EQ(previewer.path(), cache.filePath(cloud));
    EXPECT_TRUE(previewer.path().startsWith(cache.accountFolder() + u'/' + cloud.id.toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(previewer.path().endsWith(u"/..-Q4- report-.pdf"_s));
    // The folder's name does not give away the account it belongs to.
    EXPECT_FALSE(cache.accountFolder().contains(u"ana"_s));
    EXPECT_EQ(mode(previewer.path()), 0600);
    EXPECT_EQ(mode(QFileInfo(previewer.path()).path()), 0700);
    EXPECT_EQ(mode(cache.accountFolder()), 0700);
    EXPECT_EQ(previewer.kind(), u"pdf"_s);
    EXPECT_EQ(previewer.origin(), DocumentsPreviewer::Origin::downloaded);
    // A downloaded copy never leaves the application.
    EXPECT_FALSE(previewer.canOpenWithDefaultApplication());
    EXPECT_FALSE(previewer.openWithDefaultApplication());
    EXPECT_TRUE(files->opened.isEmpty());

    board->reveal(id);
    // Showing the copy in the file manager is allowed, although opening it with another
    // application is not.
    EXPECT_EQ(files->revealed, QStringList{cache.filePath(cloud)});

    // The copy from the first open is still in the cache, yet a second open asks the store again
    // and so meets this failure.
    store->failOn(u"downloadDocument"_s, 1, u"Cloud storage quota exceeded"_s);
    board->open(id);
    EXPECT_TRUE(board->errorMessageText().startsWith(u"Cloud storage is full."_s));
}

TEST_F(InlineBoardTest, aStoredCopyOpensWhereItIsAndAFolderFileOnlyWhileItStaysInsideItsFolder)
{
    const QString stored = makeFile(u"store/copy.txt"_s, "hello");
    YDocument local = document(u"copy.txt"_s, u"text/plain"_s, "2026-12-01T10:00:00Z", 5, stored);
    const QString work = makeFolder(u"Work"_s);
    makeFile(u"Work/table.csv"_s, "a,b\n1,2\n");
    makeFile(u"Work/run.sh"_s, "#!/bin/sh\n");
    const QString secret = makeFile(u"secret.txt"_s, "private");
    store->documents = {local};
    store->folders = {FakeDocumentStore::makeFolder(work)};
    auto board = makeBoard();
    board->reload();

    board->open(DocumentsBrowserItem::documentItemId(local.id));
    DocumentsPreviewer& previewer = *board->previewer();
    EXPECT_EQ(previewer.path(), stored);
    EXPECT_EQ(previewer.kind(), u"text"_s);
    EXPECT_EQ(previewer.textContent(), u"hello"_s);
    EXPECT_TRUE(previewer.openWithDefaultApplication());
    EXPECT_EQ(files->opened, QStringList{stored});
    EXPECT_FALSE(store->calls().contains(u"downloadDocument copy.txt"_s));

    // Looks in what the board's last scan found, not on disk; an unknown name gives an empty item.
    const auto fileNamed = [&](const QString& name) {
        for (const DocumentsLocalFileItem& file : board->localFolderFiles()) {
            if (file.name == name)
                return file;
        }
        return DocumentsLocalFileItem();
    };
    board->open(fileNamed(u"table.csv"_s).id());
    EXPECT_EQ(previewer.kind(), u"table"_s);
    EXPECT_EQ(previewer.textContent(), u"a,b\n1,2\n"_s);
    EXPECT_TRUE(previewer.canOpenWithDefaultApplication());

    // Scripts are never handed to another application.
    board->open(fileNamed(u"run.sh"_s).id());
    EXPECT_FALSE(previewer.canOpenWithDefaultApplication());

    // The file replaced by a link to something outside the folder since the scan: refused.
    const QString table = fileNamed(u"table.csv"_s).path;
    // No reload follows the swap, so the board still holds the item from the scan. The refusal has
    // to come from a check made at the moment of opening.
    ASSERT_TRUE(QFile::remove(table));
    ASSERT_EQ(::symlink(QFile::encodeName(secret).constData(), QFile::encodeName(table).constData()), 0);
    // Closed first, so that isOpen() below speaks of the refused file and not of run.sh.
    previewer.close();
    board->open(fileNamed(u"table.csv"_s).id());
    EXPECT_FALSE(previewer.isOpen());
    EXPECT_EQ(board->errorMessageText(), u"File access could not be resolved."_s);
    files->revealed.clear();
    board->reveal(fileNamed(u"table.csv"_s).id());
    EXPECT_TRUE(files->revealed.isEmpty());
}

TEST_F(DocumentsBoardTest, previewingADownloadedDocumentLaunchesNothing)
{
    InlineAsyncScope inlineCalls;
    // The real desktop adapter, with the desktop's URL opener hooked: nothing may reach it.
    UrlRecorder recorder;
    // From here QDesktopServices passes file URLs to the recorder's slot. The recorder is local to
    // this test, so the handler is removed again before it goes out of scope.
    QDesktopServices::setUrlHandler(u"file"_s, &recorder, "record");
    YDocument cloud = document(u"report.txt"_s, u"text/plain"_s);
    store->documents = {cloud};
    store->contents.insert(cloud.id, "text");
    // Built by hand because makeBoard() would pass the in-memory file manager, which never reaches
    // the desktop.
    auto board = std::make_unique<DocumentsBoardModel>(
        DocumentContext::personal(),
        DocumentsBoardModel::Stores{store, std::make_shared<DesktopFileManager>(), path(u"cache"_s), path(u"thumbnails"_s)});
    board->reload();
    board->open(DocumentsBrowserItem::documentItemId(cloud.id));
    EXPECT_TRUE(board->previewer()->isOpen());
    EXPECT_FALSE(board->previewer()->openWithDefaultApplication());
    // Gives a launch that was merely queued the chance to reach the recorder while the handler is
    // still set.
    QCoreApplication::processEvents();
    QDesktopServices::unsetUrlHandler(u"file"_s);
    EXPECT_TRUE(recorder.urls.isEmpty());
}

TEST_F(DiskTest, theOpenCacheIsPurgedWholeOrOfStaleDocuments)
{
    const QString root = path(u"cache"_s);
    const DocumentOpenCache cache(root, u"scope"_s);
    YDocument fresh = document(u"fresh.txt"_s);
    YDocument stale = document(u"stale.txt"_s);
    const QString freshPath = cache.write(fresh, "new");
    const QString stalePath = cache.write(stale, "old");
    QFile old(stalePath);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // Nine days and a minute before the purge's reference time, so the copy is stale. The other is
    // set to a minute less than seven days before it and stays.
    ASSERT_TRUE(old.setFileTime(utcAt("2026-12-01T11:59:00Z"), QFileDevice::FileModificationTime));
    old.close();
    QFile recent(freshPath);
    ASSERT_TRUE(recent.open(QIODevice::ReadWrite));
    ASSERT_TRUE(recent.setFileTime(utcAt("2026-12-03T12:01:00Z"), QFileDevice::FileModificationTime));
    recent.close();

    DocumentOpenCache::purgeStale(root, utcAt("2026-12-10T12:00:00Z"));
    EXPECT_TRUE(QFileInfo::exists(freshPath));
    // The document's folder goes too, not just the file in it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(stalePath).path()));

    DocumentOpenCache::purgeAll(root);
    EXPECT_FALSE(QFileInfo::exists(root));
    // holds() goes by the path alone: the file has just been deleted and still counts as belonging
    // to the cache.
    EXPECT_TRUE(cache.holds(freshPath));
    // "cache2" begins with the same letters as "cache", so comparing the bare start of the text
    // would wrongly accept it.
    EXPECT_FALSE(cache.holds(path(u"cache2/x"_s)));
}

} // namespace
} // namespace yorvane::test
