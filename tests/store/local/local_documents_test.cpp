/*
 * Tests documents and linked folders in a local store, checking the database records and the files
 * on disk against each other. LocalDocumentsTest works on a store with one local project and a
 * clock moved by hand, so changed timestamps show which operations touch a record or its project.
 * LocalDocumentSweepTest closes and reopens a store to see which leftover files an opening
 * removes, and kills a child process in the middle of an upload to create real leftovers. Both
 * fixtures clear the write observer in TearDown, because it is shared by the whole process.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "core/ids.h"
#include "model/scoped_device_zone.h"
#include "store/local/local_document_files.h"
#include "store/local/local_record_traits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include <chrono>
#include <future>

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::LocalStoreTest;
using test::OpenLocalStore;
using test::TempDirTest;
using test::utc;

const QUuid kP = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));
// SetUp does not create this project, so until a test does so itself it stands for a project the
// local store does not hold.
const QUuid kCloud = QUuid::fromString(QLatin1String("33333333-3333-4333-8333-333333333333"));

class LocalDocumentsTest : public LocalStoreTest {
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        store().createProject(kP, QString("P"), ProjectMode::local);
        // Moves the clock past the project's creation, so projectUpdatedAt() equals now() only
        // once a later operation has touched the project.
        advance(60);
    }
    void TearDown() override
    {
        // An observer may hold references to a test's local variables, so it must be gone before
        // another upload could call it.
        LocalDocumentFiles::setWriteObserver({});
        LocalStoreTest::TearDown();
    }
    void advance(qint64 seconds) { clock_.clock().set(clock_.clock().now().addSecs(seconds)); }
    QDateTime now() { return clock_.clock().now(); }
    // Reads the first project listed, which is kP as long as a test adds no other.
    QDateTime projectUpdatedAt()
    {
        return store().listProjects().first().updatedAt;
    }
    YDocument upload(const QString& name, const QByteArray& data = QByteArray("bytes"),
                     DocumentContext context = DocumentContext::project(kP), QUuid id = QUuid::createUuid())
    {
        return store().uploadDocument(id, context, name, QString("application/pdf"), data);
    }
    // Every file below the store's documents folder, as paths relative to it.
    QStringList documentFiles()
    {
        // Hidden files are included so that an unfinished ".partial-" file would show up too.
        // Relative, sorted paths let two snapshots be compared directly.
        const QDir root(LocalProjectDataStore::defaultDirectory(store().dataScopeKey()) + "/LocalDocuments");
        QStringList out;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << root.relativeFilePath(it.next());
        out.sort();
        return out;
    }
    static QString folderOf(const YDocument& document) { return QFileInfo(*document.localFilePath).path(); }
    // Returns just the permission bits. If stat fails, info is still zeroed and the result is 0,
    // which matches neither of the expected modes.
    static int mode(const QString& path)
    {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return int(info.st_mode & 0777);
    }

    test::ScopedClock clock_{utc("2025-03-01T09:00:00Z")};
};

// The document keeps the name it was given, as text; only its file on disk takes a safe name.
TEST_F(LocalDocumentsTest, HostileNamesStayOneFileInsideTheDocumentsOwnFolder)
{
    const QString longAccented = QString(150, QChar(0x00E9)) + ".pdf"; // 304 bytes of UTF-8
    struct Case {
        const char* name;
        QString given;
        QString stored;
        QString named = {}; // the document's name where it differs from what was given
    };
    // Slashes and markup characters each turn into a dash, so "../../etc/passwd" becomes the
    // single name "..-..-etc-passwd", and names made only of dots become "Document". Shortening
    // keeps the extension: 125 two-byte letters plus ".pdf" are 254 bytes. Composed and decomposed
    // accents are stored as given, without normalisation.
    const Case cases[] = {
        {"dot dot", QString(".."), QString("Document")},
        {"dots only", QString("..."), QString("Document")},
        {"blank", QString("   "), QString("Document"), QString("Document")},
        {"slash", QString("a/b"), QString("a-b")},
        {"climbing out", QString("../../etc/passwd"), QString("..-..-etc-passwd")},
        {"NUL", QString::fromUtf16(u"a\u0000b", 3), QString("a-b"), QString("ab")},
        {"markup and a line break", QString("new\nline <b>bold</b>.csv"), QString("new line -b-bold--b-.csv")},
        {"300 bytes keep the extension", longAccented, QString(125, QChar(0x00E9)) + ".pdf"},
        {"300 bytes without extension", QString(300, QChar('x')), QString(240, QChar('x'))},
        {"case one", QString("Report.PDF"), QString("Report.PDF")},
        {"case two", QString("report.pdf"), QString("report.pdf")},
        {"NFC", QString::fromUtf16(u"Caf\u00E9.txt"), QString::fromUtf16(u"Caf\u00E9.txt")},
        {"NFD", QString::fromUtf16(u"Cafe\u0301.txt"), QString::fromUtf16(u"Cafe\u0301.txt")},
    };
    QSet<QString> folders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = QByteArray("data of ") + c.name;
        const YDocument document = upload(c.given, data);
        // A null named means the document keeps exactly what was given. The NUL case shows the
        // difference between the two names: the document drops the character and is called "ab",
        // while its file is "a-b".
        EXPECT_EQ(document.name, c.named.isNull() ? c.given : c.named);
        ASSERT_TRUE(document.localFilePath);
        EXPECT_EQ(QFileInfo(*document.localFilePath).fileName(), c.stored);
        // 255 bytes is the usual limit for one file name on Linux and macOS file systems; it
        // counts UTF-8 bytes, not characters.
        EXPECT_LE(c.stored.toUtf8().size(), 255);
        // The folder is built from the project's and the document's ids alone, so nothing in a
        // name can change where the file lands. It also lets "Report.PDF" and "report.pdf" coexist
        // on a file system that ignores case.
        EXPECT_EQ(folderOf(document),
                  LocalProjectDataStore::defaultDirectory(store().dataScopeKey()) + "/LocalDocuments/project-"
                      + kP.toString(QUuid::WithoutBraces) + "/" + document.id.toString(QUuid::WithoutBraces));
        EXPECT_EQ(store().downloadDocument(document.id), data);
        EXPECT_EQ(mode(*document.localFilePath), 0600);
        EXPECT_EQ(mode(folderOf(document)), 0700);
        folders.insert(folderOf(document));
    }
    // Folders, files and records must all match the number of cases: a shared folder, a stray
    // extra file or a lost record would each break one of the three counts.
    EXPECT_EQ(folders.size(), qsizetype(std::size(cases)));
    EXPECT_EQ(documentFiles().size(), qsizetype(std::size(cases)));
    EXPECT_EQ(store().listDocuments(DocumentContext::project(kP)).documents.size(), qsizetype(std::size(cases)));
}

TEST_F(LocalDocumentsTest, UploadFillsTheRecordAndRefusesBeforeWritingAnything)
{
    // Empty data is valid: the size is 0, yet a file is still created.
    const YDocument empty = upload(QString("Empty.txt"), QByteArray());
    EXPECT_EQ(empty.sizeBytes, 0);
    EXPECT_EQ(empty.scope, YTaskScope::project);
    EXPECT_EQ(empty.createdAt, now());
    EXPECT_EQ(empty.updatedAt, now());
    EXPECT_EQ(empty.mimeType, "application/pdf");
    EXPECT_FALSE(empty.hasThumbnail);
    EXPECT_EQ(projectUpdatedAt(), now());
    EXPECT_TRUE(QFile::exists(*empty.localFilePath));

    const YDocument personal = upload(QString("Mine"), QByteArray("x"), DocumentContext::personal());
    EXPECT_EQ(personal.scope, YTaskScope::personal);
    EXPECT_FALSE(personal.projectId);
    EXPECT_TRUE(folderOf(personal).contains("/LocalDocuments/personal/"));

    // Deleted before the next upload reuses its id: an id stays taken even after its document is
    // gone. The snapshot follows the deletion, so the comparison below sees just what the two
    // refused uploads might leave.
    store().deleteDocument(personal.id);
    const QStringList before = documentFiles();
    expectStoreError([&] { upload(QString("Again"), QByteArray("x"), DocumentContext::personal(), personal.id); },
                     "Document already exists.");
    expectStoreError([&] { upload(QString("Cloud"), QByteArray("x"), DocumentContext::project(kCloud)); },
                     "Project not found.");
    EXPECT_EQ(documentFiles(), before);
    // documentFiles() lists files only, so an empty folder created before the refusal would go
    // unnoticed without this check.
    EXPECT_FALSE(QDir(LocalProjectDataStore::defaultDirectory(store().dataScopeKey()) + "/LocalDocuments/project-"
                      + kCloud.toString(QUuid::WithoutBraces))
                     .exists());
}

TEST_F(LocalDocumentsTest, ARolledBackUploadLeavesNoFile)
{
    // The trigger makes the insert of the document's record fail, so the upload has to undo a file
    // whose record never came to be. A TEMP trigger belongs to its connection and is not written
    // to the store's file.
    store().perform([](LocalStoreContext& ctx) {
        ctx.database().exec(QString("CREATE TEMP TRIGGER refuse AFTER INSERT ON ")
                            + LocalRecordTable<LocalDocumentRecord>::tableName()
                            + QString(" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    });
    EXPECT_ANY_THROW(upload(QString("Doomed.pdf"), QByteArray(1024, 'x')));
    EXPECT_EQ(documentFiles(), QStringList());
    EXPECT_EQ(countOf<LocalDocumentRecord>(store()), 0);
}

TEST_F(LocalDocumentsTest, OtherOperationsRunWhileAnUploadWritesItsBytes)
{
    // Starts as a value other than ready, so the last check cannot pass if the observer never
    // runs.
    std::future_status listed = std::future_status::deferred;
    bool observed = false;
    LocalDocumentFiles::setWriteObserver([&] {
        if (observed)
            return;
        // Set before the other thread starts, so that a further call of the observer during the
        // same upload returns at once.
        observed = true;
        auto other = std::async(std::launch::async, [&] { return store().listProjects(); });
        // The upload cannot continue until this observer returns. listProjects() can therefore
        // only finish within the 20 seconds if it does not have to wait for the upload.
        listed = other.wait_for(std::chrono::seconds(20));
    });
    upload(QString("Big.bin"), QByteArray(3, 'x'));
    EXPECT_TRUE(observed);
    EXPECT_EQ(listed, std::future_status::ready);
}

TEST_F(LocalDocumentsTest, ListsPerContextNewestFirst)
{
    const YDocument first = upload(QString("a"));
    const YDocument sameTime = upload(QString("b"));
    advance(5);
    upload(QString("p"), QByteArray("x"), DocumentContext::personal());
    // An upload needs its project to exist in this store, unlike a folder link, so kCloud is
    // created here first.
    store().createProject(kCloud, QString("Other"), ProjectMode::local);
    upload(QString("other"), QByteArray("x"), DocumentContext::project(kCloud));
    advance(5);
    // a and b were uploaded at the same moment. The rename, ten seconds later, renews updatedAt
    // and so puts a ahead of b; the personal document and the other project's are newer than b but
    // must not appear.
    const YDocument renamed = store().renameDocument(first.id, QString("z"));
    const YDocumentList list = store().listDocuments(DocumentContext::project(kP));
    ASSERT_EQ(list.documents.size(), 2);
    EXPECT_EQ(list.documents[0].id, renamed.id);
    EXPECT_EQ(list.documents[1].id, sameTime.id);
    EXPECT_FALSE(list.usage);
    EXPECT_EQ(store().listDocuments(DocumentContext::personal()).documents.size(), 1);
}

TEST_F(LocalDocumentsTest, RenameMovesOnlyItsOwnFile)
{
    const YDocument document = upload(QString("Plan.pdf"), QByteArray("plan"));
    advance(10);
    // Surrounding spaces are trimmed, which leaves the same name and the same file. The record
    // still counts as changed and gets a new updatedAt.
    const YDocument same = store().renameDocument(document.id, QString(" Plan.pdf "));
    EXPECT_EQ(same.localFilePath, document.localFilePath);
    EXPECT_EQ(same.updatedAt, now());

    const YDocument moved = store().renameDocument(document.id, QString("a:b.txt"));
    EXPECT_EQ(moved.name, "a:b.txt") << "the name is kept as typed";
    EXPECT_EQ(QFileInfo(*moved.localFilePath).fileName(), "a-b.txt");
    EXPECT_EQ(folderOf(moved), folderOf(document));
    EXPECT_FALSE(QFile::exists(*document.localFilePath));
    EXPECT_EQ(store().downloadDocument(document.id), "plan");
    // The type given at upload stays, although the new name ends in ".txt" instead of ".pdf".
    EXPECT_EQ(moved.mimeType, document.mimeType);
    EXPECT_EQ(moved.sizeBytes, document.sizeBytes);
    EXPECT_EQ(projectUpdatedAt(), now());

    // A file that someone else put in the folder is never replaced.
    QFile foreign(folderOf(document) + "/Theirs.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("theirs");
    foreign.close();
    EXPECT_THROW(store().renameDocument(document.id, QString("Theirs.txt")), LocalDocumentFileError);
    // After the refused rename the record must still carry the old name and lead to the old bytes;
    // a record changed before the move failed would point at the other file.
    EXPECT_EQ(store().listDocuments(DocumentContext::project(kP)).documents.first().name, "a:b.txt");
    EXPECT_EQ(store().downloadDocument(document.id), "plan");
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    EXPECT_EQ(foreign.readAll(), "theirs");

    // A vanished file: only the record changes.
    QFile::remove(*moved.localFilePath);
    const YDocument recordOnly = store().renameDocument(document.id, QString("Later.pdf"));
    EXPECT_EQ(recordOnly.name, "Later.pdf");
    // With no file to move, the stored path stays the old one even though the name changes.
    EXPECT_EQ(recordOnly.localFilePath, moved.localFilePath);
}

TEST_F(LocalDocumentsTest, DeleteRemovesTheFileAfterCommitAndIsFinal)
{
    const YDocument document = upload(QString("Gone.pdf"));
    const YDocument vanished = upload(QString("Vanished.pdf"));
    // Removed behind the store's back: the record still exists, so a download fails with a file
    // error and not with "Document not found.", while deleting the document still succeeds.
    QFile::remove(*vanished.localFilePath);
    EXPECT_THROW(store().downloadDocument(vanished.id), LocalDocumentFileError);

    advance(10);
    store().deleteDocument(document.id);
    store().deleteDocument(vanished.id);
    EXPECT_FALSE(QFile::exists(*document.localFilePath));
    // Deleting takes away the file but leaves its folder in place.
    EXPECT_TRUE(QDir(folderOf(document)).exists());
    EXPECT_EQ(projectUpdatedAt(), now());
    EXPECT_TRUE(store().listDocuments(DocumentContext::project(kP)).documents.isEmpty());
    // Once deleted, the id is unknown to each of these calls, and a second delete is an error, not
    // a silent success.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { store().deleteDocument(document.id); }, [&] { store().downloadDocument(document.id); },
             [&] { store().renameDocument(document.id, QString("x")); }}) {
        expectStoreError(call, "Document not found.");
    }
    expectStoreError([&] { store().downloadDocumentThumbnail(vanished.id); }, "Document thumbnail not found.");
}

// ---- Linked folders ----

TEST_F(LocalDocumentsTest, LinkedFoldersKeepAnOpaqueBookmarkAndSortByTimeThenName)
{
    for (const char* name : {"linked/Beta", "linked/alpha", "linked/Gamma"})
        QDir().mkpath(path(QString(name)));
    const auto link = [&](const char* name, DocumentContext context = DocumentContext::project(kP)) {
        return store().linkLocalFolder(QUuid::createUuid(), context, QUrl::fromLocalFile(path(QString(name))));
    };
    const YLocalFolder beta = link("linked/Beta");
    const YLocalFolder alpha = link("linked/alpha");
    const YLocalFolder gamma = link("linked/Gamma");
    EXPECT_EQ(projectUpdatedAt(), now());
    // The same folder may be linked twice; each link is an entry with an id of its own.
    const YLocalFolder twice = link("linked/Beta");
    EXPECT_NE(twice.id, beta.id);

    const QJsonObject bookmark = QJsonDocument::fromJson(beta.bookmarkData).object();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path(QString("linked/Beta"))).constData(), &info), 0);
    EXPECT_EQ(bookmark.value("path").toString(), path(QString("linked/Beta")));
    // Inode and device are expected as strings, since QJsonValue::toString() gives an empty string
    // for a number. Text also keeps all digits of a 64-bit value, which a JSON double cannot do
    // above 2^53.
    EXPECT_EQ(bookmark.value("inode").toString(), QString::number(quint64(info.st_ino)));
    EXPECT_EQ(bookmark.value("device").toString(), QString::number(quint64(info.st_dev)));

    QStringList names;
    for (const YLocalFolder& folder : store().listLocalFolders(DocumentContext::project(kP)))
        names << folder.name;
    // All four links were made at the same clock time, so the name decides, ignoring case. A plain
    // character comparison would put "alpha" last, after "Gamma".
    EXPECT_EQ(names, (QStringList{"alpha", "Beta", "Beta", "Gamma"}));

    // A project only the cloud holds, the personal space and the root folder.
    const YLocalFolder cloud = link("linked/alpha", DocumentContext::project(kCloud));
    EXPECT_EQ(store().listLocalFolders(DocumentContext::project(kCloud)), QList<YLocalFolder>{cloud});
    const YLocalFolder root
        = store().linkLocalFolder(QUuid::createUuid(), DocumentContext::personal(), QUrl::fromLocalFile("/"));
    // The path "/" has no last component to take a name from, so the fallback "Folder" is used.
    EXPECT_EQ(root.name, "Folder");
    EXPECT_EQ(root.scope, YTaskScope::personal);
    EXPECT_EQ(store().listLocalFolders(DocumentContext::personal()).size(), 1);

    advance(10);
    store().deleteLocalFolder(gamma.id);
    // Deleting a link removes the record and never the folder it points to. One of the four links
    // is gone, which leaves three.
    EXPECT_TRUE(QDir(path(QString("linked/Gamma"))).exists());
    EXPECT_EQ(store().listLocalFolders(DocumentContext::project(kP)).size(), 3);
    EXPECT_EQ(projectUpdatedAt(), now());
    expectStoreError([&] { store().deleteLocalFolder(gamma.id); }, "Local folder not found.");
    // As with documents, the id of a deleted link cannot be used again, not even for the same
    // folder in another context.
    expectStoreError([&] { store().linkLocalFolder(gamma.id, DocumentContext::personal(),
                                                   QUrl::fromLocalFile(path(QString("linked/Gamma")))); },
                     "Local folder already exists.");
    (void)alpha;
}

TEST_F(LocalDocumentsTest, LinkingSomethingThatIsNoLocalFolderStoresNothing)
{
    QFile file(path(QString("plain.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Three ways to be no local folder: a plain file, a path that does not exist, and a URL that
    // is not a file URL.
    for (const QUrl& url : {QUrl::fromLocalFile(path(QString("plain.txt"))),
                            QUrl::fromLocalFile(path(QString("missing"))), QUrl(QString("https://example.org/x"))}) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_THROW(store().linkLocalFolder(QUuid::createUuid(), DocumentContext::personal(), url),
                     LocalDocumentFileError);
    }
    EXPECT_EQ(countOf<LocalFolderRecord>(store()), 0);
}


// A store on its scope's own file, whose documents folder is its own to tidy, opened anew as at a start.
class LocalDocumentSweepTest : public TempDirTest {
protected:
    static inline const QString kScopeKey = QString("sweep@example.com");

    void SetUp() override
    {
        TempDirTest::SetUp();
        open();
        store().createProject(kP, QString("P"), ProjectMode::local);
    }
    void TearDown() override
    {
        LocalDocumentFiles::setWriteObserver({});
        store_.reset();
        TempDirTest::TearDown();
    }
    void open()
    {
        // Closes the old store before the new one is built; otherwise both would be open at once,
        // as make_unique runs before the assignment releases the old one.
        store_.reset();
        store_ = std::make_unique<OpenLocalStore>(kScopeKey);
        ASSERT_TRUE(store_->isAvailable()) << store_->initializationError().value_or(QString()).toStdString();
    }
    OpenLocalStore& store() { return *store_; }
    QString documentsRoot() const
    {
        // The folder is named after the normalized key, so the raw key has to be normalized here
        // to reach the same directory.
        return LocalProjectDataStore::defaultDirectory(LocalProjectDataStore::normalizedScopeKey(kScopeKey))
            + "/LocalDocuments";
    }
    // Every file below the documents folder (links too), as paths relative to it.
    QStringList documentFiles() const
    {
        const QDir root(documentsRoot());
        QStringList out;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << root.relativeFilePath(it.next());
        out.sort();
        return out;
    }
    YDocument upload(const QString& name, const QUuid& id = QUuid::createUuid())
    {
        return store().uploadDocument(id, DocumentContext::project(kP), name, QString("application/pdf"),
                                      QByteArray("bytes"));
    }

    // The first step dies during the write. The second dies when the record is inserted but not
    // committed, with the finished file already in its place.
    enum class Death { whileTheBytesAreWritten, onceTheFileIsInPlace };
    // An upload in a child process that is killed at the step: what it left is what a crash there leaves.
    void uploadInAChildKilled(Death death, const QUuid& id)
    {
        // No connection crosses the fork: the child opens the file itself.
        store_.reset();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            OpenLocalStore doomed(kScopeKey);
            if (death == Death::whileTheBytesAreWritten) {
                // SIGKILL cannot be caught, so no destructor or rollback code runs in the child
                // and the file stays as it was at that instant.
                LocalDocumentFiles::setWriteObserver([] { ::raise(SIGKILL); });
            } else {
                doomed.perform([](LocalStoreContext& ctx) {
                    // Registers an SQL function that kills the process, for the trigger below to
                    // call right after the document's row is inserted. The transaction never
                    // commits, so the next opening finds the file but no record.
                    sqlite3_create_function(
                        ctx.database().handle(), "die", 0, SQLITE_UTF8, nullptr,
                        [](sqlite3_context*, int, sqlite3_value**) { ::raise(SIGKILL); }, nullptr, nullptr);
                    ctx.database().exec(QString("CREATE TEMP TRIGGER dieAtTheRecord AFTER INSERT ON ")
                                        + LocalRecordTable<LocalDocumentRecord>::tableName()
                                        + QString(" BEGIN SELECT die(); END"));
                });
            }
            // Reached only if the process was not killed. No exception may unwind into the test
            // runner's copy in the child, and _exit skips the exit handlers inherited from the
            // parent. Exit code 3 is not a signal, so the parent's final check fails.
            try {
                doomed.uploadDocument(id, DocumentContext::project(kP), QString("Doomed.pdf"),
                                      QString("application/pdf"), QByteArray(1024, 'x'));
            } catch (...) {
            }
            ::_exit(3);
        }
        int status = 0;
        // Polls instead of blocking, so a child that never reaches its step cannot hang the run:
        // 3000 waits of 10 ms give it 30 seconds before it is killed and collected.
        for (int waited = 0; ::waitpid(child, &status, WNOHANG) == 0; ++waited) {
            if (waited == 3000) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                FAIL() << "the upload did not reach its step";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // On return the parent has no open store; the caller must call open() before using store()
        // again.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;
    }

private:
    std::unique_ptr<OpenLocalStore> store_;
};

// An upload killed half-way leaves a file no record names; the next opening removes it and keeps the rest.
TEST_F(LocalDocumentSweepTest, TheNextOpeningRemovesWhatAKilledUploadLeft)
{
    const YDocument kept = upload(QString("Kept.pdf"));
    const QString keptFile = QDir(documentsRoot()).relativeFilePath(*kept.localFilePath);
    for (const Death death : {Death::whileTheBytesAreWritten, Death::onceTheFileIsInPlace}) {
        SCOPED_TRACE(int(death));
        const QUuid doomed = QUuid::createUuid();
        uploadInAChildKilled(death, doomed);
        // A failed ASSERT inside the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (HasFatalFailure())
            return;
        const QString leftFolder = documentsRoot() + "/project-" + ids::lower(kP) + "/" + ids::lower(doomed);
        // Proves that there is something to remove before the store opens; without it the checks
        // below would also pass if the child had written nothing.
        ASSERT_EQ(QDir(leftFolder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "the crash left its file";

        open();
        EXPECT_EQ(documentFiles(), QStringList{keptFile});
        EXPECT_FALSE(QFileInfo::exists(leftFolder));
        EXPECT_FALSE(store().containsDocument(doomed));
        EXPECT_EQ(store().downloadDocument(kept.id), QByteArray("bytes"));
    }
}

// The sweep removes only what has the store's own layout, never reaches through a link, and keeps the files
// of a linked folder and of a writer that still runs.
TEST_F(LocalDocumentSweepTest, TheSweepTouchesOnlyWhatTheStoreMade)
{
    const QString projectFolder = documentsRoot() + "/project-" + ids::lower(kP);
    const auto put = [](const QString& file) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    };
    // Has the store's own layout, an id folder inside a project folder, but neither a record nor a
    // link refers to it. It is the one file here that the opening may remove.
    const QString orphan = projectFolder + "/" + ids::lower(QUuid::createUuid()) + "/Orphan.pdf";
    const QString linkedFile = projectFolder + "/" + ids::lower(QUuid::createUuid()) + "/Mine.txt";
    // A partial file's name carries a process id. This one names the test process, which is alive,
    // so the file counts as still being written.
    const QString running = projectFolder + "/" + ids::lower(QUuid::createUuid()) + "/.partial-"
        + QString::number(::getpid()) + "-abc";
    // This file and the next each break the layout at one level: "notes" is no project folder, and
    // "not-an-id" is no document id.
    const QString strange = documentsRoot() + "/notes/" + ids::lower(QUuid::createUuid()) + "/Note.txt";
    const QString otherName = projectFolder + "/not-an-id/File.pdf";
    const QString besideALink = projectFolder + "/" + ids::lower(QUuid::createUuid()) + "/File.pdf";
    const QString outside = path("elsewhere/Precious.txt");
    for (const QString& file : {orphan, linkedFile, running, strange, otherName, besideALink, outside})
        put(file);
    // Puts a link to the outside folder next to File.pdf. The opening must neither follow it to
    // Precious.txt nor clear the folder that holds it.
    ASSERT_TRUE(QFile::link(QFileInfo(outside).path(), QFileInfo(besideALink).path() + "/through"));
    // A folder whose own path is a link into the store's layout: never followed.
    const QString linkedId = ids::lower(QUuid::createUuid());
    ASSERT_TRUE(QFile::link(QFileInfo(outside).path(), projectFolder + "/" + linkedId));
    // The link is recorded before the store is reopened, as this record is all that sets
    // linkedFile apart from the orphan.
    store().linkLocalFolder(QUuid::createUuid(), DocumentContext::project(kP),
                            QUrl::fromLocalFile(QFileInfo(linkedFile).path()));

    open();
    EXPECT_FALSE(QFileInfo::exists(orphan));
    for (const QString& file : {linkedFile, running, strange, otherName, besideALink, outside}) {
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
}

} // namespace
} // namespace yorvane
