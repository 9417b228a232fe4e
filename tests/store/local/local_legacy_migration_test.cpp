/*
 * Checks what opening a local store does with an older JSON file beside it: import its records,
 * leave it unread, or set it aside when it does not decode. The tests write that file, open the
 * store through one fixture and read the rows back through a store context, often opening a second
 * time to see that nothing is repeated. What lies on disk before an opening decides its outcome,
 * so each case of a loop closes the store and removes its file before it starts.
 */
#include "local_store_fixture.h"

#include "core/days.h"
#include "store/local/local_default_categories.h"
#include "store/local_project_store_error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace yorvane {
namespace {

using test::OpenLocalStore;

QByteArray fixtureBytes()
{
    // An empty result is taken to mean that the file is missing, so the first test asserts on it
    // before anything else.
    return test::testData("store/local/legacy/local-projects-v1.json");
}

// Malformed text gives a null id rather than an error. Letter case does not matter, since the id
// is compared by value: the file's "DDDDDDDD-..." equals waterTask.
QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }
QDateTime at(const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate); }

// Ids the fixture file gives its records. The import keeps them, which lets the tests look for a
// record by its id.
const QUuid website = uuid("aaaaaaaa-0000-0000-0000-000000000001");
// Created 2024-04-01, a month before website, which makes it the oldest project and so the one
// that receives the imported categories.
const QUuid oldCloud = uuid("aaaaaaaa-0000-0000-0000-000000000002");
const QUuid lowerIcon = uuid("aaaaaaaa-0000-0000-0000-000000000003");
const QUuid design = uuid("cccccccc-0000-0000-0000-000000000001");
const QUuid apps = uuid("cccccccc-0000-0000-0000-000000000002");
const QUuid waterTask = uuid("dddddddd-0000-0000-0000-000000000001");
const QUuid personalTask = uuid("dddddddd-0000-0000-0000-000000000002");

// Owns the fixed clock and the one open store. A test first writes the older file, or leaves it
// out, and then calls open(), because the import happens during the opening.
class LocalLegacyMigrationTest : public test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Clock::setCurrent(&clock_);
    }
    void TearDown() override
    {
        // The store goes first, while the clock it may read is still installed; the pointer to
        // clock_ is then cleared before the member itself is destroyed.
        store_.reset();
        Clock::setCurrent(nullptr);
    }

    QString storePath() const { return path("LocalProjects/local-projects-v2.store"); }
    QString legacyPath() const { return path("LocalProjects/local-projects-v1.json"); }

    void writeLegacy(const QByteArray& bytes)
    {
        // The temporary folder starts without this subfolder, and a file cannot be created in a
        // missing one. The call also succeeds when the folder is already there.
        QDir().mkpath(path("LocalProjects"));
        QFile file(legacyPath());
        // The ASSERT macros return from the function they stand in, which is why these helpers
        // return void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The fixture file after a change to its JSON.
    void writeLegacy(const std::function<void(QJsonObject&)>& change)
    {
        QJsonObject root = QJsonDocument::fromJson(fixtureBytes()).object();
        // Text that does not parse gives an empty object, and a change made to that would test
        // something other than the one altered member.
        ASSERT_FALSE(root.isEmpty());
        change(root);
        // Serialising again reorders and reformats the text, so the result differs from the
        // fixture's bytes even where its values do not.
        writeLegacy(QJsonDocument(root).toJson());
    }

    // Opens the store on the same two paths each time, so a second call acts as the next start of
    // the program. A reference from an earlier call dangles after it.
    OpenLocalStore& open()
    {
        // Closes the previous store before the new one is built. The assignment alone would
        // construct the second while the first still held the file.
        store_.reset();
        store_ = std::make_unique<OpenLocalStore>(QString("legacy@example.com"), storePath(), legacyPath());
        return *store_;
    }

    template <LocalRecord R> QList<R> all()
    {
        // Returns rows as stored, without the store's own list methods in between. Several tests
        // index into the result and so depend on the order the fetch gives.
        return store_->perform([](LocalStoreContext& ctx) { return ctx.fetchAll<R>(); });
    }

    // Later than the times expected from the file, so a record carrying this moment was rewritten
    // by the opening. Declared before store_, it is destroyed after it.
    FixedClock clock_{at("2025-01-01T00:00:00Z")};
    std::unique_ptr<OpenLocalStore> store_;
};

// Changes a member of the n-th element of one of the file's arrays.
std::function<void(QJsonObject&)> setIn(const char* list, int index, const char* key, QJsonValue value)
{
    // Captures by value because the change runs later, when the file is written. The index must
    // lie within the array.
    return [=](QJsonObject& root) {
        QJsonArray array = root.value(list).toArray();
        QJsonObject element = array.at(index).toObject();
        // QJsonValue::Undefined stands for taking the key out; a null value would leave the key in
        // place.
        if (value.isUndefined())
            element.remove(key);
        else
            element.insert(key, value);
        // Qt's JSON getters return copies, so the element has to go back into the array and the
        // array into the root, or the change would be lost.
        array.replace(index, element);
        root.insert(list, array);
    };
}

TEST_F(LocalLegacyMigrationTest, ImportsEveryKindOfRecordOnceIntoAnEmptyStore)
{
    ASSERT_FALSE(fixtureBytes().isEmpty()) << "tests/data/store/local/legacy/local-projects-v1.json is missing";
    writeLegacy(fixtureBytes());
    ASSERT_TRUE(open().isAvailable()) << store_->initializationError().value_or(QString()).toStdString();

    const QList<LocalProjectRecord> projects = all<LocalProjectRecord>();
    ASSERT_EQ(projects.size(), 3);
    // The icon is compared as decoded bytes, while the file holds it as base64 text.
    EXPECT_EQ(projects[0], (LocalProjectRecord{website, "Website", "local", "in_progress", {}, true,
                                               QByteArray("PNG-ICON"), at("2024-05-01T09:30:00Z"),
                                               at("2024-05-02T10:00:00Z")}));
    // Cloud mode stays cloud; a custom icon without an entry keeps its flag and has no bytes.
    EXPECT_EQ(projects[1], (LocalProjectRecord{oldCloud, "Old cloud", "cloud", "done", at("2024-05-31T22:00:00Z"),
                                               true, {}, at("2024-04-01T08:00:00Z"), at("2024-04-02T08:00:00Z")}));
    // An icon filed under the lower-case id text is not the project's.
    EXPECT_EQ(projects[2].iconData, std::nullopt);

    const QList<LocalTaskRecord> tasks = all<LocalTaskRecord>();
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[1], (LocalTaskRecord{personalTask, "personal", {}, {}, "Call mum", {}, "todo", 0, {}, {},
                                         at("2024-05-01T09:33:00Z"), at("2024-05-01T09:33:00Z"), {}}));

    // The second item names a task that is not among the two imported. It is kept with that id, so
    // the import does not drop items whose task is absent.
    EXPECT_EQ(all<LocalChecklistItemRecord>(),
              (QList<LocalChecklistItemRecord>{
                  {uuid("ffffffff-0000-0000-0000-000000000001"), waterTask, "Fill can", true, 0},
                  {uuid("ffffffff-0000-0000-0000-000000000002"), uuid("dddddddd-0000-0000-0000-000000000099"),
                   "Elsewhere", false, 1}}));

    // The same day twice (the id in either case) is one completion; the day text is kept as written.
    const QList<LocalTaskCompletionRecord> completions = all<LocalTaskCompletionRecord>();
    ASSERT_EQ(completions.size(), 2);
    // The key keeps the upper-case id text it was written with, while taskId is parsed and matches
    // whatever the case.
    EXPECT_EQ(completions[0].occurrenceKey, "DDDDDDDD-0000-0000-0000-000000000001:2024-05-03");
    EXPECT_EQ(completions[0].taskId, waterTask);
    EXPECT_EQ(completions[1].occurrenceDate, "not a day");
    EXPECT_NE(completions[0].id, completions[1].id);

    EXPECT_EQ(all<LocalNoteRecord>(),
              (QList<LocalNoteRecord>{
                  {uuid("99999999-0000-0000-0000-000000000001"), "task", waterTask, {}, "Use rain water",
                   at("2024-05-01T10:00:00Z"), at("2024-05-01T10:05:00Z")},
                  {uuid("99999999-0000-0000-0000-000000000002"), "project", {}, website, "See https://example.com/a/b",
                   at("2024-05-01T11:00:00Z"), at("2024-05-01T11:00:00Z")},
                  {uuid("99999999-0000-0000-0000-000000000003"), "personal", {}, {}, "Mine", at("2024-05-01T12:00:00Z"),
                   at("2024-05-01T12:00:00Z")}}));

    // The imported categories belong to no list (their scope in the file is not kept); the opening then hands
    // them to the oldest project and gives the others copies.
    const QList<LocalTaskCategoryRecord> categories = all<LocalTaskCategoryRecord>();
    // Two categories from the file stay with the oldest project, and each of the two other
    // projects gets a copy of both: 2 + 2 * 2 = 6.
    ASSERT_EQ(categories.size(), 6);
    EXPECT_EQ(categories[0], (LocalTaskCategoryRecord{design, "project", oldCloud, "Design"}));
    EXPECT_EQ(categories[1], (LocalTaskCategoryRecord{apps, "project", oldCloud, "Apps"}));
    std::optional<LocalTaskCategoryRecord> websiteDesign;
    // The copies get their ids during the opening, so website's one can be found by project and
    // label but not by a known id.
    for (const LocalTaskCategoryRecord& c : categories) {
        if (c.projectId == website && c.label == "Design")
            websiteDesign = c;
    }
    ASSERT_TRUE(websiteDesign);
    // The task belongs to website, so its category is website's copy rather than the original,
    // which went to oldCloud. That rewrite also sets its update time to the fixed clock's, while
    // personalTask above keeps the time from the file.
    EXPECT_EQ(tasks[0], (LocalTaskRecord{waterTask, "project", website, websiteDesign->id, "Water plants",
                                         QString("Every day"), "in_progress", 3, at("2024-05-03T07:00:00Z"),
                                         QString("FREQ=DAILY"), at("2024-05-01T09:31:00Z"), clock_.now(),
                                         QString("2024-05-03")}));

    // The file stays, and the next opening imports nothing.
    EXPECT_EQ(QFile(legacyPath()).size(), fixtureBytes().size());
    ASSERT_TRUE(open().isAvailable());
    EXPECT_EQ(all<LocalProjectRecord>(), projects);
    EXPECT_EQ(all<LocalTaskCompletionRecord>(), completions);
    // Still six: the second opening does not hand out copies again.
    EXPECT_EQ(all<LocalTaskCategoryRecord>().size(), 6);
}

TEST_F(LocalLegacyMigrationTest, AnEmptyCategoryListImportsTheDefaultsForTheOldestProject)
{
    // The default labels depend on the preferred language, so it is fixed before the opening that
    // creates them. The source is shared by the whole process and is cleared again afterwards.
    LocalDefaultCategories::setPreferredLanguagesSource([] { return QStringList{"en-US"}; });
    writeLegacy([](QJsonObject& root) {
        // The key stays, with an empty list. The same goes for the icons, where an empty object is
        // accepted but a missing one makes the file undecodable, as a later test shows.
        root.insert("categories", QJsonArray());
        root.insert("icons", QJsonObject());
    });
    ASSERT_TRUE(open().isAvailable()) << store_->initializationError().value_or(QString()).toStdString();
    LocalDefaultCategories::setPreferredLanguagesSource({});

    QStringList ofOldest;
    for (const LocalTaskCategoryRecord& c : all<LocalTaskCategoryRecord>()) {
        // Other projects' categories are left out, so the comparison below covers one list,
        // including its order.
        if (c.projectId == oldCloud)
            ofOldest.append(c.label);
    }
    EXPECT_EQ(ofOldest, (QStringList{"Marketing", "Apps", "Development", "Design", "Content", "Operations"}));
    for (const LocalProjectRecord& p : all<LocalProjectRecord>())
        EXPECT_EQ(p.iconData, std::nullopt);
}

// The import runs once per store file, whatever it found; its older data never comes back as current.
TEST_F(LocalLegacyMigrationTest, TheImportRunsOnlyOnce)
{
    const struct {
        const char* name;
        // Done to the store between its first opening (with or without the older file) and the next.
        std::function<void(OpenLocalStore&)> between;
        bool fileAtFirstOpening;
    } cases[] = {
        {"a store that became empty after the import",
         [](OpenLocalStore& store) {
             for (const YProject& project : store.listProjects())
                 store.deleteProject(project.id);
             // The personal task and note belong to no project, so deleting the projects is not
             // relied on to remove them. Categories, notes and tasks are taken out row by row.
             store.perform([](LocalStoreContext& ctx) {
                 for (const auto& category : ctx.fetchAll<LocalTaskCategoryRecord>())
                     ctx.remove(category);
                 for (const auto& note : ctx.fetchAll<LocalNoteRecord>())
                     ctx.remove(note);
                 for (const auto& task : ctx.fetchAll<LocalTaskRecord>())
                     ctx.remove(task);
             });
         },
         true},
        {"a store first opened without the older file", [](OpenLocalStore&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is closed before its file is removed. Removing a file that is not there just
        // returns false, as in the first round.
        store_.reset();
        QFile::remove(storePath());
        QFile::remove(legacyPath());
        if (c.fileAtFirstOpening)
            writeLegacy(fixtureBytes());
        ASSERT_TRUE(open().isAvailable());
        c.between(*store_);
        // Puts a file that would import in place for the second opening. Without a record of the
        // first one, its three projects would appear in the empty store.
        writeLegacy(fixtureBytes());
        ASSERT_TRUE(open().isAvailable());
        EXPECT_TRUE(all<LocalProjectRecord>().isEmpty());
        EXPECT_TRUE(all<LocalTaskRecord>().isEmpty());
    }
}

// A store file whose import is not recorded (made by hand here: every file this store makes records it)
// imports only while it holds none of the records that count.
TEST_F(LocalLegacyMigrationTest, AStoreHoldingDataOfItsOwnDoesNotReadTheFile)
{
    const QDateTime t = at("2024-01-01T00:00:00Z");
    // Serves as the record's own id and as its parent's. No such parent exists in the later cases,
    // because what counts is that a row of that kind is present.
    const QUuid own = QUuid::createUuid();
    const struct {
        const char* name;
        std::function<void(LocalStoreContext&)> insert;
        bool imports;
    } cases[] = {
        {"a project", [&](LocalStoreContext& ctx) {
             ctx.insert(LocalProjectRecord{own, "Mine", "local", "planning", {}, false, {}, t, t});
         }, false},
        {"a soft-deleted finance record", [&](LocalStoreContext& ctx) {
             ctx.insert(LocalFinanceRecordRecord{own, "project", own, "income", "F", 1, "EUR", "2024-01-01", {}, t, t, t});
         }, false},
        {"a linked folder", [&](LocalStoreContext& ctx) {
             ctx.insert(LocalFolderRecord{own, "project", own, "F", QByteArray("b"), t, t, {}});
         }, false},
        {"only a checklist item", [&](LocalStoreContext& ctx) {
             ctx.insert(LocalChecklistItemRecord{own, own, "C", false, 0});
         }, true},
        {"only a roadmap item", [&](LocalStoreContext& ctx) {
             ctx.insert(LocalRoadmapItemRecord{own, own, "phase", "R", {}, "planned", 0, {}, {}, 0, t, t, {}});
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_.reset();
        QFile::remove(storePath());
        QFile::remove(legacyPath());
        // Runs without the older file, so it creates the tables and records the import as done
        // while bringing nothing in.
        ASSERT_TRUE(open().isAvailable());
        store_->perform(c.insert);
        // Forgets the recorded steps, which leaves the next opening to decide by the rows it
        // finds. The older file is written after this, since the first opening would otherwise
        // have imported it.
        store_->perform([](LocalStoreContext& ctx) { ctx.database().exec(u"DELETE FROM \"LocalStoreStep\""); });
        writeLegacy(fixtureBytes());
        ASSERT_TRUE(open().isAvailable());
        // Looks for a project from the file by id. A count would mislead, as the first case has a
        // project of its own.
        const bool imported = store_->perform(
            [](LocalStoreContext& ctx) { return ctx.fetchById<LocalProjectRecord>(website).has_value(); });
        EXPECT_EQ(imported, c.imports);
    }
}

// An older file that does not decode is imported nowhere: the store opens empty and usable, the file is set
// aside under a name no opening looks for, the person is told once which file, where it is now and why, and
// the next opening neither reports nor imports it again.
TEST_F(LocalLegacyMigrationTest, AFileThatDoesNotDecodeIsSetAsideAndReportedOnce)
{
    // Each case but the last spoils one place in an otherwise good file, so a rejection can be
    // traced to that place. The last is text that ends in the middle of a value.
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"no icons", [&] { writeLegacy([](QJsonObject& root) { root.remove("icons"); }); }},
        {"no notes", [&] { writeLegacy([](QJsonObject& root) { root.remove("notes"); }); }},
        {"an icon that is not base64",
         [&] {
             writeLegacy([](QJsonObject& root) {
                 // The key is website's id in upper case, the form under which an icon is matched
                 // to its project, so the value is what fails.
                 root.insert("icons", QJsonObject{{"AAAAAAAA-0000-0000-0000-000000000001", "**not base64**"}});
             });
         }},
        {"an unknown project mode", [&] { writeLegacy(setIn("projects", 0, "mode", "remote")); }},
        {"an unknown task status", [&] { writeLegacy(setIn("tasks", 1, "status", "blocked")); }},
        {"an unknown note scope", [&] { writeLegacy(setIn("notes", 2, "scope", "team")); }},
        {"a malformed id", [&] { writeLegacy(setIn("projects", 1, "id", "aaaaaaaa-0000")); }},
        {"a moment with a fraction of a second",
         [&] { writeLegacy(setIn("tasks", 0, "createdAt", "2024-05-01T09:31:00.000Z")); }},
        {"a moment without a zone", [&] { writeLegacy(setIn("projects", 0, "updatedAt", "2024-05-02T10:00:00")); }},
        {"a task without a title", [&] { writeLegacy(setIn("tasks", 0, "title", QJsonValue::Undefined)); }},
        {"a note key of the wrong form", [&] { writeLegacy(setIn("notes", 0, "pinned", "yes")); }},
        {"cut off", [&] { writeLegacy(QByteArray(R"({"projects": [ {"id": 12)")); }},
    };
    const QString original = QFileInfo(legacyPath()).absoluteFilePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_.reset();
        QFile::remove(storePath());
        // Clears what earlier rounds set aside, so that the count of one below speaks for this
        // case alone.
        for (const QString& aside : QDir(path("LocalProjects")).entryList({"*.unreadable-*"}))
            QFile::remove(path("LocalProjects/" + aside));
        c.write();
        // Read back from disk because most cases serialise the JSON again, and the file set aside
        // must match these bytes exactly.
        const QByteArray written = test::fileBytes(legacyPath());

        OpenLocalStore& store = open();
        ASSERT_TRUE(store.isAvailable()) << store.initializationError().value_or(QString()).toStdString();
        EXPECT_TRUE(store.listProjects().isEmpty());
        const QStringList aside = QDir(path("LocalProjects")).entryList({"local-projects-v1.json.unreadable-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(legacyPath()));
        // entryList returns bare names, while the notice holds absolute paths.
        const QString now = QDir(path("LocalProjects")).absoluteFilePath(aside[0]);
        EXPECT_EQ(test::fileBytes(now), written) << "set aside as it was";
        const LocalStoreFileNotice expected{LocalStoreFileNotice::Kind::setAside, original, now};
        // Asking for this notice does not use it up: takeFileNotice still returns it afterwards,
        // and it is that call which hands it out once.
        EXPECT_EQ(store.setAsideNotice(), expected);
        EXPECT_EQ(store.takeFileNotice(), expected);
        EXPECT_EQ(store.takeFileNotice(), std::nullopt) << "told once";
        // Gives the store one project of its own, so the count after the next opening shows
        // whether anything was added.
        store.createProject(QUuid::createUuid(), "Mine", ProjectMode::local);

        // Put back where it was, it is not imported a second time, nor reported.
        ASSERT_TRUE(QFile::rename(now, legacyPath()));
        OpenLocalStore& again = open();
        ASSERT_TRUE(again.isAvailable());
        EXPECT_EQ(again.setAsideNotice(), std::nullopt);
        EXPECT_EQ(again.takeFileNotice(), std::nullopt);
        EXPECT_EQ(again.listProjects().size(), 1);
        // This time the file stays where it is, unchanged: an import that failed counts as done,
        // so the file is not set aside again.
        EXPECT_EQ(test::fileBytes(legacyPath()), written);
    }
}

} // namespace
} // namespace yorvane
