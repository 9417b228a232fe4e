#include "local_seed.h"
#include "local_store_fixture.h"

#include "store/local/local_data_scope.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_document_files.h"
#include "store/local/local_finance_cache_store.h"
#include "store/local/local_store_failure.h"
#include "store/local/local_store_schema.h"
#include "store/local/sqlite_error.h"
#include "support/message_capture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace yorvane {
namespace {

using namespace std::chrono_literals;
using test::expectStoreError;
using test::OpenLocalStore;

// The sentence for a damaged or emptied file: it names the file by its full path, says when it is empty,
// names the copy only where one was kept, and says what the person can do.
QString damagedSentence(const QString& file, bool emptied, const std::optional<QString>& copy)
{
    QString sentence = QString(emptied ? "The data file %1 is empty. Yorvane will not change it."
                                       : "The data file %1 is damaged. Yorvane will not change it.")
                           .arg(QFileInfo(file).absoluteFilePath());
    if (copy)
        sentence += QString(" A copy of it is kept as %1.").arg(QFileInfo(file).dir().absoluteFilePath(*copy));
    return sentence + " Put back a copy of the file from a backup, or move the file away to start with an empty store.";
}
const char* const kNoAccess
    = "Yorvane cannot write its data file. Check that the file and its folder may be changed, then try again.";
const char* const kDiskFull = "The disk is full. Free up some space, then try again.";

QString storeFileOf(const QString& key)
{
    return LocalDataScope::storeFilePath(LocalDataScope::defaultDirectory(key));
}

// A store file holding one project with a task, closed.
void makeStore(const QString& key, const QUuid& project = QUuid::createUuid())
{
    OpenLocalStore store(key);
    ASSERT_TRUE(store.isAvailable());
    store.createProject(project, "Atlas", ProjectMode::local);
    test::seed(store, test::taskRecord(QUuid::createUuid(), project, "Water the plants",
                                       QDateTime::currentDateTimeUtc()));
}

// Overwrites the root page of a table with bytes that are no b-tree page.
void damagePage(const QString& file, const char* table)
{
    qint64 root = 0;
    qint64 pageSize = 0;
    {
        SqliteDatabase db(file);
        SqliteStatement st = db.prepare(u"SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                                        u"WHERE name = ?1");
        st.bind(1, QString(table));
        ASSERT_TRUE(st.step());
        root = st.int64(0);
        pageSize = st.int64(1);
    }
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    out.seek((root - 1) * pageSize);
    out.write(QByteArray(int(pageSize), '\xa5'));
}

// The copies of a damaged file kept beside it (each with its log, if it had one).
QStringList damagedCopies(const QString& file)
{
    const QFileInfo info(file);
    return info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files).filter(QRegularExpression("\\d+Z$"));
}

class LocalStoreFileTest : public test::TempDirTest { };

// Files the store cannot use are answered with a sentence and left as they were found (a damaged one also
// copied aside); a failure that can pass is tried again at the next call; another copy of Yorvane writing
// the same file only makes the store wait. The person's e-mail address (in the scope key and so in every
// path) never reaches the log.
TEST_F(LocalStoreFileTest, FilesItCannotUseAreLeftAsTheyWere)
{
    struct Case {
        const char* name;
        // Makes the scene for the store of `key`; what it returns runs once the store has answered.
        std::function<std::function<void()>(const QString& key)> prepare;
        // Nothing: the store opens and writes; kDamagedFile: the sentence of a damaged or emptied file.
        const char* sentence;
        bool keepsCopy;
        // For a failure that can pass: takes its cause away.
        std::function<void(const QString& key)> fix;
        bool emptied = false;
    };
    const auto nothing = [] {};
    const char* const kDamagedFile = "";
    const Case cases[] = {
        {"a damaged page",
         [&](const QString& key) {
             makeStore(key);
             damagePage(storeFileOf(key), "LocalTaskRecord");
             return nothing;
         },
         kDamagedFile, true, {}},
        {"a table of its version dropped, every page sound",
         [&](const QString& key) {
             makeStore(key);
             SqliteDatabase(storeFileOf(key)).exec(u"DROP TABLE \"LocalTaskRecord\"");
             return nothing;
         },
         kDamagedFile, true, {}},
        {"emptied to 0 bytes beside the older data file",
         [&](const QString& key) {
             makeStore(key);
             QFile(storeFileOf(key)).resize(0);
             QFile::copy(test::testDataPath("store/local/legacy/local-projects-v1.json"),
                         LocalDataScope::legacyJsonPath(LocalDataScope::defaultDirectory(key)));
             return nothing;
         },
         kDamagedFile, false, {}, true},
        {"no database at all",
         [&](const QString& key) {
             QDir().mkpath(QFileInfo(storeFileOf(key)).path());
             QFile file(storeFileOf(key));
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(8192, 'x'));
             return nothing;
         },
         kDamagedFile, true, {}},
        {"written by a newer Yorvane",
         [&](const QString& key) {
             makeStore(key);
             SqliteDatabase(storeFileOf(key)).setUserVersion(LocalStoreSchema::version + 100);
             return nothing;
         },
         "The data file was written by a newer version of Yorvane. Update Yorvane to open it.", false, {}},
        {"a file whose log cannot be written (as in a read-only folder)",
         [&](const QString& key) {
             makeStore(key);
             QDir().mkpath(storeFileOf(key) + "-wal");
             return nothing;
         },
         kNoAccess, false, [](const QString& key) { QDir(storeFileOf(key) + "-wal").removeRecursively(); }},
        {"a folder that cannot be made",
         [&](const QString& key) {
             const QString scope = LocalDataScope::defaultDirectory(key);
             QDir().mkpath(scope);
             QFile blocker(scope + "/LocalProjects");
             blocker.open(QIODevice::WriteOnly);
             return nothing;
         },
         "The folder of the local store could not be created.", false,
         [](const QString& key) { QFile::remove(LocalDataScope::defaultDirectory(key) + "/LocalProjects"); }},
        {"another copy of Yorvane in a long write",
         [&](const QString& key) -> std::function<void()> {
             makeStore(key);
             auto writing = std::make_shared<std::atomic<bool>>(false);
             auto other = std::make_shared<std::thread>([key, writing] {
                 OpenLocalStore store(key);
                 store.perform([&](LocalStoreContext& ctx) {
                     const QDateTime now = QDateTime::currentDateTimeUtc();
                     ctx.insert(LocalProjectRecord{QUuid::createUuid(), "Other", "local", "planning", {}, false, {},
                                                   now, now});
                     *writing = true;
                     std::this_thread::sleep_for(1500ms);
                 });
             });
             while (!*writing)
                 std::this_thread::sleep_for(5ms);
             return [other] { other->join(); };
         },
         nullptr, false, {}},
    };

    test::MessageCapture log(test::MessageCapture::category("yorvane.store.local"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString("someone.%1@example.com").arg(++n);
        const QString file = storeFileOf(key);
        const std::function<void()> afterwards = c.prepare(key);
        const QByteArray before = test::fileBytes(file);
        {
            OpenLocalStore store(key);
            if (!c.sentence) {
                ASSERT_TRUE(store.isAvailable()) << store.initializationError().value_or(QString()).toStdString();
                store.createProject(QUuid::createUuid(), "Mine", ProjectMode::local);
                afterwards();
                QStringList names;
                for (const YProject& project : store.listProjects())
                    names.append(project.name);
                EXPECT_EQ(names, (QStringList{"Atlas", "Other", "Mine"}));
                continue;
            }
            afterwards();
            EXPECT_FALSE(store.isAvailable());
            const QString sentence = c.sentence == kDamagedFile
                ? damagedSentence(file, c.emptied, damagedCopies(file).isEmpty()
                                                       ? std::nullopt : std::optional(damagedCopies(file).first()))
                : QString(c.sentence);
            EXPECT_EQ(store.initializationError(), sentence);
            expectStoreError([&] { store.listProjects(); }, QString("The local project store failed to open: ") + sentence);
            EXPECT_FALSE(store.containsProject(QUuid::createUuid()));
            if (c.fix) {
                c.fix(key);
                store.createProject(QUuid::createUuid(), "Mine", ProjectMode::local);
                EXPECT_TRUE(store.isAvailable());
                continue;
            }
        }
        EXPECT_EQ(test::fileBytes(file), before) << "the file was written";
        const QStringList copies = damagedCopies(file);
        EXPECT_EQ(copies.size(), c.keepsCopy ? 1 : 0);
        if (c.keepsCopy) {
            EXPECT_EQ(test::fileBytes(QFileInfo(file).dir().filePath(copies.value(0))), before);
        }
    }
    for (const QString& message : log.messages()) {
        EXPECT_FALSE(message.contains("example.com")) << message.toStdString();
        EXPECT_FALSE(message.contains(path())) << message.toStdString();
    }
}

// The finance cache and the document files name their scope in the log by its short hash, as the store does:
// the scope's folder is named after the person's e-mail address.
TEST_F(LocalStoreFileTest, FileFailuresNameTheScopeByItsHash)
{
    const QString key = "email-ann@example.com";
    const QString scope = LocalDataScope::defaultDirectory(key);
    ASSERT_TRUE(QDir().mkpath(scope));
    // Files where the cache's and the documents' folders belong: neither can be made.
    for (const char* blocked : {"/LocalProjects", "/LocalDocuments"}) {
        QFile file(scope + blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString documentFolder = scope + "/LocalDocuments/personal/" + QUuid::createUuid().toString(QUuid::WithoutBraces);

    test::MessageCapture log(test::MessageCapture::category("yorvane.store.local"));
    EXPECT_FALSE(LocalFinanceCacheStore(key).loadCatalog(YFinanceCatalogKind::expenseCategory));
    EXPECT_THROW(LocalDocumentFiles::makeFolder(scope, documentFolder), LocalDocumentFileError);
    EXPECT_THROW(LocalDocumentFiles::PendingFile(documentFolder + "/Notes.txt", "x"), LocalDocumentFileError);

    const QStringList messages = log.messages();
    ASSERT_EQ(messages.size(), 3) << messages.join('\n').toStdString();
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains("ann@example.com")) << message.toStdString();
        EXPECT_TRUE(message.contains(LocalDataScope::logName(key))) << message.toStdString();
    }
}

// A page found damaged while the store is open: the operation that met it, and every one after it, say so;
// the file is copied aside and never written again.
TEST_F(LocalStoreFileTest, ADamagedPageFoundLaterClosesTheStoreForGood)
{
    const QString key = "later@example.com";
    const QString file = storeFileOf(key);
    const QUuid project = QUuid::createUuid();
    makeStore(key, project);
    auto opened = std::make_unique<OpenLocalStore>(key);
    OpenLocalStore& store = *opened;
    ASSERT_TRUE(store.isAvailable());
    const auto readTasks = [&] { return store.loadOverview("2000-01-01", "2100-01-01"); };
    ASSERT_EQ(readTasks().items.size(), 1);
    {
        // Another program spoils a page; the write that follows makes the store read the file again.
        SqliteDatabase other(file);
        other.exec(u"PRAGMA wal_checkpoint(TRUNCATE)");
        damagePage(file, "LocalTaskRecord");
        other.exec(u"UPDATE \"LocalProjectRecord\" SET \"name\" = 'Atlas'");
        other.setCheckpointOnClose(false);
    }
    const QByteArray before = test::fileBytes(file);

    const auto damaged = [&] { return damagedSentence(file, false, damagedCopies(file).value(0)); };
    // The copy is kept when the damage is found; the sentence names it.
    try {
        readTasks();
        ADD_FAILURE() << "a damaged store answered";
    } catch (const LocalProjectStoreError& error) {
        EXPECT_EQ(error.message(), damaged());
    }
    expectStoreError([&] { store.createProject(QUuid::createUuid(), "New", ProjectMode::local); }, damaged());
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(damagedCopies(file).size(), 1);
    opened.reset();
    EXPECT_EQ(test::fileBytes(file), before);
}

// A store that reads while its file's every page is still being checked: a read begun meanwhile answers
// only once the file passed the check, and a write waits for it; a damaged file is answered with its
// sentence (never with the rows of its sound pages), copied aside and not written.
TEST_F(LocalStoreFileTest, AFileCheckedBesideTheFirstReadsAnswersThemOnlyOncePassed)
{
    struct Case {
        const char* name;
        bool damaged;
    };
    const Case cases[] = {{"a sound file", false}, {"a damaged page of the tasks", true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString("beside.%1@example.com").arg(++n);
        const QString file = storeFileOf(key);
        makeStore(key);
        if (c.damaged)
            damagePage(file, "LocalTaskRecord");
        const QByteArray before = test::fileBytes(file);

        // The check waits until the read and the write below have begun.
        std::promise<void> goOn;
        std::shared_future<void> released = goOn.get_future().share();
        OpenLocalStore::setFileCheckBegunHook([released] { released.wait(); });
        const auto restore = qScopeGuard([] { OpenLocalStore::setFileCheckBegunHook({}); });
        auto opened = std::make_unique<OpenLocalStore>(key, std::nullopt, std::nullopt,
                                                       LocalProjectDataStore::FileCheck::besideFirstReads);
        OpenLocalStore& store = *opened;
        std::promise<void> readBegun;
        store.setReadBegunHook([&readBegun, once = std::make_shared<std::once_flag>()] {
            std::call_once(*once, [&readBegun] { readBegun.set_value(); });
        });
        auto read = std::async(std::launch::async, [&store] {
            QStringList names;
            for (const YProject& project : store.listProjects())
                names.append(project.name);
            return names;
        });
        readBegun.get_future().wait();
        // A write meanwhile: the file is not written before it passed.
        auto write = std::async(std::launch::async,
                                [&store] { store.createProject(QUuid::createUuid(), "Mine", ProjectMode::local); });
        goOn.set_value();

        if (!c.damaged) {
            EXPECT_EQ(read.get(), QStringList{"Atlas"});
            write.get();
            EXPECT_EQ(store.listProjects().size(), 2);
            continue;
        }
        // Once the check has ended (the copy is kept then, and the sentence names it).
        EXPECT_FALSE(store.isAvailable());
        const QString sentence = damagedSentence(file, false, damagedCopies(file).value(0));
        EXPECT_EQ(store.initializationError(), sentence);
        const QString failedToOpen = QString("The local project store failed to open: ") + sentence;
        expectStoreError([&] { read.get(); }, failedToOpen);
        expectStoreError([&] { write.get(); }, failedToOpen);
        opened.reset();
        EXPECT_EQ(test::fileBytes(file), before) << "the file was written";
        EXPECT_EQ(damagedCopies(file).size(), 1);
    }
}

// The store's own connection, for setting up a failure on it.
SqliteDatabase& connectionOf(OpenLocalStore& store)
{
    return *store.perform([](LocalStoreContext& ctx) { return &ctx.database(); });
}

// Another copy of Yorvane in the middle of a write on the same files (the store's and the finance cache's):
// every list and load answers at once with what is committed, and a refused upload gives its own reason.
// The store is told not to wait for the write lock, so an operation that wanted it fails at once instead of
// after the busy timeout.
TEST_F(LocalStoreFileTest, ListsAndLoadsAnswerWhileAnotherCopyWrites)
{
    const QUuid p = QUuid::createUuid();
    const QUuid document = QUuid::createUuid();
    const QString key = "reader@example.com";
    test::ScopedClock clock(QDateTime::fromString("2025-03-01T09:00:00Z", Qt::ISODate));
    OpenLocalStore store(key);
    ASSERT_TRUE(store.isAvailable());
    LocalDemoAccess::setDemoProjectIds({p});
    struct Reset {
        ~Reset() { LocalDemoAccess::clear(); }
    } reset;

    store.createProject(p, "Atlas", ProjectMode::local);
    store.uploadProjectIcon(p, "icon bytes");
    CreateTaskBody task;
    task.id = QUuid::createUuid();
    task.context = TaskListContext::project(p);
    task.title = "Water the plants";
    task.dueAt = QDateTime::fromString("2025-03-02T09:00:00Z", Qt::ISODate);
    store.createTask(task);
    store.createNote(QUuid::createUuid(), NoteListContext::project(p), "Remember", {}, {});
    store.createRoadmapItem({QUuid::createUuid(), p, YRoadmapItemKind::milestone, "Launch", {}, {}, {}, {}, {}, {}});
    store.uploadDocument(document, DocumentContext::project(p), "plan.pdf", "application/pdf", "pdf bytes");
    QDir().mkpath(path("linked"));
    store.linkLocalFolder(QUuid::createUuid(), DocumentContext::project(p), QUrl::fromLocalFile(path("linked")));
    const QUuid company = QUuid::createUuid();
    store.createCompany(company, YCompanyType::client, "Acme", {}, {}, p);
    store.linkCompany(QUuid::createUuid(), p, company);
    CreateVaultRecordBody vault;
    vault.id = QUuid::createUuid();
    vault.context = VaultContext::project(p);
    vault.name = "acme.test";
    store.createVaultRecord(vault);
    store.createFinanceCatalogItem(YFinanceCatalogKind::expenseCategory, "Travel", {}, {});
    const QString cacheFile = LocalFinanceCacheStore::filePathBeside(store.storeFilePath());
    YFxRate rate;
    rate.provider = "ecb";
    rate.baseCurrency = "EUR";
    rate.quoteCurrency = "USD";
    rate.rateDate = "2025-03-01";
    rate.rate = "1.08";
    rate.fetchedAt = clock.clock().now();
    LocalFinanceCacheStore(key, cacheFile).saveFxRates({rate}, "EUR");

    const auto texts = [](const auto& values, auto field) {
        QStringList out;
        for (const auto& value : values)
            out.append(value.*field);
        return out.join(u',');
    };
    const struct {
        const char* name;
        std::function<QString()> read;
    } reads[] = {
        {"projects", [&] { return texts(store.listProjects(), &YProject::name); }},
        {"project icon", [&] { return QString::fromLatin1(store.fetchProjectIcon(p)); }},
        {"project team", [&] {
             const YProjectTeam team = store.loadProjectTeam(p);
             return team.owner.id + u' ' + team.project.name;
         }},
        {"roadmap", [&] { return texts(store.listRoadmapItems(p), &YRoadmapItem::title); }},
        {"tasks", [&] { return texts(store.listTasks(TaskListContext::project(p)), &YTask::title); }},
        {"categories", [&] { return texts(store.listCategories(TaskListContext::project(p)), &YTaskCategory::label); }},
        {"notes", [&] { return texts(store.listNotes(NoteListContext::project(p)), &YNote::body); }},
        {"project notes",
         [&] { return texts(store.loadProjectNotes(p, YProjectNotesSourceFilter::all, {}, {}).notes, &YNote::body); }},
        {"documents",
         [&] { return texts(store.listDocuments(DocumentContext::project(p)).documents, &YDocument::name); }},
        {"document bytes", [&] { return QString::fromLatin1(store.downloadDocument(document)); }},
        {"linked folders",
         [&] { return texts(store.listLocalFolders(DocumentContext::project(p)), &YLocalFolder::name); }},
        {"companies", [&] { return texts(store.listCompanies({}, p), &YCompany::name); }},
        {"vault records",
         [&] { return texts(store.listVaultRecords(VaultContext::project(p), {}), &YVaultRecord::name); }},
        {"project export", [&] { return QString::fromUtf8(store.exportProjectJSON(p)); }},
        {"overview",
         [&] { return texts(store.loadOverview("2025-03-01", "2025-03-31").items, &YOverviewItem::title); }},
        {"finance catalog",
         [&] {
             return texts(store.listFinanceCatalogItems(YFinanceCatalogKind::expenseCategory),
                          &YFinanceCatalogItem::label);
         }},
        {"exchange rates",
         [&] { return texts(store.listFxRates("EUR", "2025-03-01", "2025-03-01", {}), &YFxRate::rate); }},
    };
    QStringList before;
    for (const auto& r : reads) {
        before.append(r.read());
        EXPECT_FALSE(before.last().isEmpty()) << r.name << ": the read finds nothing to show";
    }

    connectionOf(store).setBusyTimeout(0);
    SqliteDatabase other(store.storeFilePath());
    other.exec(u"BEGIN IMMEDIATE");
    other.exec(u"UPDATE \"LocalProjectRecord\" SET \"name\" = 'Renamed'");
    other.exec(u"DELETE FROM \"LocalTaskRecord\"");
    SqliteDatabase otherCache(cacheFile);
    otherCache.exec(u"BEGIN IMMEDIATE");
    otherCache.exec(u"DELETE FROM catalog");
    otherCache.exec(u"DELETE FROM fx_rates");

    for (size_t i = 0; i < std::size(reads); ++i) {
        SCOPED_TRACE(reads[i].name);
        try {
            EXPECT_EQ(reads[i].read(), before.at(qsizetype(i)));
        } catch (const Error& error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
    expectStoreError(
        [&] { store.uploadDocument(document, DocumentContext::project(p), "again.pdf", "application/pdf", "x"); },
        "Document already exists.");
    other.exec(u"ROLLBACK");
    otherCache.exec(u"ROLLBACK");
}

// A long read holds up nothing that comes while it runs: a list answers, writes are committed, and the reads
// after them see what was written. The long read is held inside its transaction until the others are done.
TEST_F(LocalStoreFileTest, OperationsGoOnWhileALongReadRuns)
{
    OpenLocalStore store("readers@example.com");
    ASSERT_TRUE(store.isAvailable());
    const QUuid p = QUuid::createUuid();
    store.createProject(p, "Atlas", ProjectMode::local);
    test::seed(store, test::taskRecord(QUuid::createUuid(), p, "Water the plants", QDateTime::currentDateTimeUtc()));
    const auto projectNames = [&] {
        QStringList names;
        for (const YProject& project : store.listProjects())
            names.append(project.name);
        return names;
    };
    const auto taskTitles = [&] {
        QStringList titles;
        for (const YTask& task : store.listTasks(TaskListContext::project(p)))
            titles.append(task.title);
        titles.sort();
        return titles;
    };

    std::atomic<std::thread::id> held{};
    std::promise<void> inside;
    std::promise<void> othersDone;
    const std::shared_future<void> release = othersDone.get_future().share();
    std::atomic<bool> releasedByTheOthers{false};
    store.setReadBegunHook([&] {
        if (std::this_thread::get_id() != held.load())
            return;
        inside.set_value();
        // Only a guard against a deadlock where reads wait for each other; nothing here is timed.
        releasedByTheOthers = release.wait_for(20s) == std::future_status::ready;
    });
    QStringList longRead;
    std::thread reader([&] {
        held = std::this_thread::get_id();
        longRead = taskTitles();
    });
    inside.get_future().wait();

    const QStringList projectsMeanwhile = projectNames();
    CreateTaskBody task;
    task.id = QUuid::createUuid();
    task.context = TaskListContext::project(p);
    task.title = "Feed the cat";
    store.createTask(task);
    UpdateProjectBody rename;
    rename.name = "Orion";
    store.updateProject(p, rename);
    const QStringList tasksAfter = taskTitles();
    const QStringList projectsAfter = projectNames();
    othersDone.set_value();
    reader.join();

    EXPECT_TRUE(releasedByTheOthers) << "the operations waited for the long read";
    EXPECT_EQ(projectsMeanwhile, QStringList{"Atlas"});
    EXPECT_EQ(tasksAfter, (QStringList{"Feed the cat", "Water the plants"}));
    EXPECT_EQ(projectsAfter, QStringList{"Orion"});
    EXPECT_TRUE(longRead.contains("Water the plants")) << longRead.join(u',').toStdString();
}

// More reads at once than the store has reading connections: those that find none free wait for one and
// every read answers in full.
TEST_F(LocalStoreFileTest, MoreReadsAtOnceThanConnectionsAllAnswer)
{
    OpenLocalStore store("many-readers@example.com");
    ASSERT_TRUE(store.isAvailable());
    const QUuid p = QUuid::createUuid();
    store.createProject(p, "Atlas", ProjectMode::local);
    for (int i = 0; i < 20; ++i)
        test::seed(store, test::taskRecord(QUuid::createUuid(), p, QString("Task %1").arg(i),
                                           QDateTime::currentDateTimeUtc()));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3 * LocalReadConnections::maximum; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round)
                if (store.listTasks(TaskListContext::project(p)).size() != 20 || store.listProjects().size() != 1)
                    ++wrong;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// SQLite's failures reach callers as sentences that say what happened; the operation leaves nothing behind and
// the store stays usable.
TEST_F(LocalStoreFileTest, FailuresAfterOpeningSayWhatHappened)
{
    OpenLocalStore store("errors@example.com");
    ASSERT_TRUE(store.isAvailable());
    const QUuid project = QUuid::createUuid();
    store.createProject(project, "Atlas", ProjectMode::local);
    const struct {
        const char* name;
        const char* setup;
        const char* undo;
        const char* sentence;
    } cases[] = {
        // SQLite's own limit on the file's size fails a write as a full disk does (SQLITE_FULL).
        {"a full disk", "PRAGMA max_page_count = 1", "PRAGMA max_page_count = 1073741823", kDiskFull},
        {"a file that cannot be written", "PRAGMA query_only = 1", "PRAGMA query_only = 0", kNoAccess},
    };
    SqliteDatabase& connection = connectionOf(store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = test::storeContent(store.storeFilePath());
        connection.exec(QString::fromLatin1(c.setup));
        expectStoreError([&] { store.uploadProjectIcon(project, QByteArray(256 * 1024, 'i')); }, c.sentence);
        connection.exec(QString::fromLatin1(c.undo));
        EXPECT_EQ(test::storeContent(store.storeFilePath()), before);
        EXPECT_EQ(store.uploadProjectIcon(project, "png").hasCustomIcon, true);
        store.perform([&](LocalStoreContext& ctx) {
            LocalProjectRecord record = *ctx.fetchById<LocalProjectRecord>(project);
            record.iconData.reset();
            record.hasCustomIcon = false;
            ctx.update(record);
        });
    }
}

// Every SQLite failure that a person can act on has its sentence; I/O failures are told apart by the
// system's reason.
TEST(LocalStoreFailureTest, SqliteFailuresReadAsSentences)
{
    using Kind = LocalStoreFailure::Kind;
    const struct {
        int code;
        int systemErrno;
        Kind kind;
        bool transient;
    } cases[] = {
        {SQLITE_BUSY, 0, Kind::busy, true},
        {SQLITE_FULL, 0, Kind::diskFull, true},
        {SQLITE_IOERR_WRITE, ENOSPC, Kind::diskFull, true},
        {SQLITE_READONLY, 0, Kind::noAccess, true},
        {SQLITE_IOERR_SHMOPEN, EROFS, Kind::noAccess, true},
        {SQLITE_CANTOPEN, EACCES, Kind::noAccess, true},
        {SQLITE_IOERR_READ, EIO, Kind::ioError, true},
        {SQLITE_CORRUPT, 0, Kind::damaged, false},
        {SQLITE_NOTADB, 0, Kind::damaged, false},
        {SQLITE_CONSTRAINT_NOTNULL, 0, Kind::other, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const LocalStoreFailure failure = LocalStoreFailure::fromSqlite(SqliteError(c.code, "detail", c.systemErrno));
        EXPECT_EQ(failure.kind(), c.kind);
        EXPECT_EQ(failure.isTransient(), c.transient);
        EXPECT_FALSE(failure.message().contains("detail"));
    }
    EXPECT_EQ(LocalStoreFailure::fromSqlite(SqliteError(SQLITE_FULL, {})).message(), kDiskFull);
    EXPECT_EQ(LocalStoreFailure::fromSqlite(SqliteError(SQLITE_CONSTRAINT_NOTNULL, {})).message(),
              "The local database reported an error: constraint failed.");
}

// Failures forced in the middle of real operations (an aborting trigger): the database and the folder are
// exactly as they were before.
TEST_F(LocalStoreFileTest, AnOperationFailingPartWayLeavesDatabaseAndFolderAsTheyWere)
{
    const QString key = "partway@example.com";
    const QString scope = LocalDataScope::defaultDirectory(key);
    const QString legacy = LocalDataScope::legacyJsonPath(scope);
    OpenLocalStore store(key);
    ASSERT_TRUE(store.isAvailable());
    const QUuid project = QUuid::createUuid();
    store.createProject(project, "Atlas", ProjectMode::local);
    test::seed(store, test::taskRecord(QUuid::createUuid(), project, "Task"));
    const QString document = LocalDataScope::documentsDirectory(scope) + "/a.txt";
    QDir().mkpath(LocalDataScope::documentsDirectory(scope));
    QFile out(document);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("alpha");
    out.close();
    const QDateTime t = QDateTime::currentDateTimeUtc();
    test::seed(store, LocalDocumentRecord{QUuid::createUuid(), "project", project, "a.txt", "text/plain", 5, document,
                                          t, t, {}});
    test::seed(store, LocalFolderRecord{QUuid::createUuid(), "project", project, "Folder", "bookmark", t, t, {}});

    SqliteDatabase& connection = connectionOf(store);
    const auto abortOn = [&](const char* trigger) {
        connection.exec(u"DROP TRIGGER IF EXISTS temp.fail");
        connection.exec(QString::fromLatin1(trigger));
    };
    const struct {
        const char* name;
        const char* trigger;
        std::function<void()> call;
    } cases[] = {
        // Its documents' files go only once the deletion commits.
        {"deleteProject, at its last table",
         "CREATE TEMP TRIGGER fail BEFORE DELETE ON \"LocalProjectRecord\" BEGIN SELECT RAISE(ABORT, 'x'); END",
         [&] { store.deleteProject(project); }},
        {"createProject, while seeding its categories",
         "CREATE TEMP TRIGGER fail BEFORE INSERT ON \"LocalTaskCategoryRecord\" WHEN (SELECT count(*) FROM "
         "\"LocalTaskCategoryRecord\") > 8 BEGIN SELECT RAISE(ABORT, 'x'); END",
         [&] { store.createProject(QUuid::createUuid(), "New", ProjectMode::local); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        abortOn(c.trigger);
        const QString content = test::storeContent(store.storeFilePath());
        const QStringList folder = test::folderContent(scope);
        EXPECT_THROW(c.call(), LocalProjectStoreError);
        EXPECT_EQ(test::storeContent(store.storeFilePath()), content);
        EXPECT_EQ(test::folderContent(scope), folder);
    }
}

// The import of the older data file, stopped part-way through its records: nothing of it is kept, the store
// stays unavailable and the folder holds what it held.
TEST_F(LocalStoreFileTest, AnImportFailingPartWayKeepsNothing)
{
    const QString key = "import@example.com";
    const QString scope = LocalDataScope::defaultDirectory(key);
    const QString file = storeFileOf(key);
    {
        // A current file whose import has not run yet, with a trigger of its own that stops the notes.
        QDir().mkpath(QFileInfo(file).path());
        SqliteDatabase db(file);
        db.exec(u"PRAGMA journal_mode = WAL");
        LocalStoreSchema::migrate(db, 0);
        db.exec(u"CREATE TRIGGER fail BEFORE INSERT ON \"LocalNoteRecord\" BEGIN SELECT RAISE(ABORT, 'x'); END");
    }
    QFile::copy(test::testDataPath("store/local/legacy/local-projects-v1.json"), LocalDataScope::legacyJsonPath(scope));
    const QString content = test::storeContent(file);
    const QStringList folder = test::folderContent(scope);

    OpenLocalStore store(key);
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(test::storeContent(file), content);
    EXPECT_EQ(test::folderContent(scope), folder);
}

// Copies of Yorvane opening a file that does not exist yet, all at once: each opens the one file made.
TEST_F(LocalStoreFileTest, ManyCopiesMakingANewFileAtOnceAllOpen)
{
    constexpr int copies = 8;
    std::atomic<int> ready = 0;
    std::atomic<int> opened = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < copies; ++i) {
        threads.emplace_back([&] {
            ++ready;
            while (ready < copies)
                std::this_thread::yield();
            OpenLocalStore store("many@example.com");
            if (store.isAvailable() && store.listProjects().isEmpty())
                ++opened;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(opened, copies);
    // Closing connections that race for the last close may each leave SQLite's own journal files behind;
    // what must not stay is a half-built file from the making.
    QStringList files =
        QDir(QFileInfo(storeFileOf("many@example.com")).path()).entryList(QDir::Files | QDir::Hidden);
    files.removeIf([](const QString& name) { return name.endsWith(u"-wal") || name.endsWith(u"-shm"); });
    EXPECT_EQ(files, QStringList{"local-projects-v2.store"});
}

// A commit that need not wait for the disk (the demo workspace's) lowers the level for itself only: every
// later operation of the connection waits again, also after such a work failed.
TEST_F(LocalStoreFileTest, ARelaxedCommitLeavesTheOperationsAfterItWaitingForTheDisk)
{
    using Durability = LocalProjectDataStore::CommitDurability;
    constexpr qint64 normal = 1;
    constexpr qint64 full = 2;
    OpenLocalStore store("relaxed@example.com");
    ASSERT_TRUE(store.isAvailable());
    const auto levelIn = [&](Durability durability) {
        qint64 level = -1;
        store.performRecordWork(
            [&](LocalStoreContext& ctx) {
                SqliteStatement statement = ctx.database().prepare(u"PRAGMA synchronous");
                ASSERT_TRUE(statement.step());
                level = statement.int64(0);
            },
            durability);
        return level;
    };
    EXPECT_EQ(levelIn(Durability::rebuiltAtStart), normal);
    EXPECT_EQ(levelIn(Durability::full), full);
    EXPECT_THROW(store.performRecordWork([](LocalStoreContext&) { throw std::runtime_error("stopped"); },
                                         Durability::rebuiltAtStart),
                 std::runtime_error);
    EXPECT_EQ(levelIn(Durability::full), full);
}

} // namespace
} // namespace yorvane
