/*
 * Checks how default task categories get their labels, how they are seeded into a new project, and
 * how categories without a project are migrated. The first tests call LocalDefaultCategories
 * directly and need no store. The seeding tests insert a project and seed it in one perform call,
 * then count rows across the whole store. The migration tests write old-style rows, then reopen
 * the store or call the migration directly, and compare what is stored. The language source and
 * the clock are process-wide replacements, so whatever sets them also resets them.
 */
#include "local_store_fixture.h"

#include "core/days.h"
#include "store/local/local_default_categories.h"

#include <gtest/gtest.h>

#include <QSet>

namespace yorvane {
namespace {

using test::LocalStoreTest;

// Order matters in both lists: the tests compare labels by position, so a changed default order
// has to be repeated here.
const QStringList english{"Marketing", "Apps", "Development", "Design", "Content", "Operations"};
const QStringList turkish{"Pazarlama", "Uygulamalar", "Geliştirme", "Tasarım", "İçerik", "Operasyon"};

// Replaces the system's preferred languages for one test.
class PreferredLanguages {
public:
    explicit PreferredLanguages(QStringList languages)
    {
        // The lambda captures its own copy of the list, because the source is called long after
        // the constructor's parameter is gone.
        LocalDefaultCategories::setPreferredLanguagesSource([languages] { return languages; });
    }
    // Passing an empty function drops the replacement, so the chosen language does not carry over
    // into the next test in the same process.
    ~PreferredLanguages() { LocalDefaultCategories::setPreferredLanguagesSource({}); }
};

TEST(LocalDefaultCategoriesTest, TheFirstPreferredLanguageChoosesTheLabels)
{
    // The language part decides, not the region, and only the first entry counts: "en-TR" followed
    // by "tr-TR" gives English. Case is ignored, so "TR" alone is read as Turkish. An unsupported
    // language or an empty list falls back to English.
    const struct {
        QStringList languages;
        QStringList labels;
    } cases[] = {
        {{"tr-TR", "en-US"}, turkish},
        {{"tr"}, turkish},
        {{"TR"}, turkish},
        {{"en-TR", "tr-TR"}, english},
        {{"de"}, english},
        {{}, english},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(',').toStdString());
        EXPECT_EQ(LocalDefaultCategories::defaultLabels(c.languages), c.labels);
    }
}

TEST(LocalDefaultCategoriesTest, EveryCallMakesNewCategoriesWithoutScopeOrProject)
{
    // Has to outlive both calls below, as its destructor removes the Turkish preference.
    const PreferredLanguages languages({"tr-TR"});
    const QList<YTaskCategory> first = LocalDefaultCategories::defaultCategories();
    const QList<YTaskCategory> second = LocalDefaultCategories::defaultCategories();
    ASSERT_EQ(first.size(), 6);
    // Ids from both calls go into one set. Two calls with six categories each must leave 12
    // entries; an id reused within or between the calls would make the set smaller.
    QSet<QUuid> ids;
    for (qsizetype i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].label, turkish[i]);
        EXPECT_FALSE(first[i].scope);
        EXPECT_FALSE(first[i].projectId);
        ids.insert(first[i].id);
        ids.insert(second[i].id);
    }
    EXPECT_EQ(ids.size(), 12);
}

TEST(LocalDefaultCategoriesTest, LabelsThatMeanTheSameNameAreDuplicates)
{
    // Labels are compared after trimming, treating any run of whitespace as one space, and
    // ignoring case and accents. "Web\tdesign\n" therefore equals "web design", while "Design" and
    // "Develop" merely share a beginning. A single label or an empty list has nothing to collide
    // with.
    const struct {
        QStringList labels;
        bool duplicate;
    } cases[] = {
        {{"Design", " design"}, true},
        {{"Web design", "Web  design"}, true},
        {{"Web\tdesign\n", "web design"}, true},
        {{"Café", "cafe"}, true},
        {{"Design", "Develop"}, false},
        {{"Design"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labels.join('|').toStdString());
        QList<YTaskCategory> categories;
        // Each category gets a fresh id and no project, so the label is the one thing that can
        // make two of them duplicates.
        for (const QString& label : c.labels)
            categories.append(YTaskCategory{QUuid::createUuid(), std::nullopt, std::nullopt, label});
        EXPECT_EQ(LocalDefaultCategories::hasDuplicateCategoryLabels(categories), c.duplicate);
    }
}

class LocalCategorySeedingTest : public LocalStoreTest {
protected:
    // Inserts the project and seeds it inside the same perform call, then returns just the rows
    // that carry this project's id. Rows belonging to nobody or to another project are not in the
    // result, which is why the tests also count allCategories().
    QList<LocalTaskCategoryRecord> seed(const QUuid& projectId)
    {
        return store().perform([&](LocalStoreContext& ctx) {
            ctx.insert(LocalProjectRecord{projectId, "P", "local", "planning", {}, false, {}, at("2025-01-01T00:00:00Z"),
                                          at("2025-01-01T00:00:00Z")});
            LocalDefaultCategories::seedDefaultCategoriesIfNeeded(ctx, projectId);
            // The record's projectId is optional, so the value is wrapped to match the field's
            // type.
            return ctx.fetchWhere(&LocalTaskCategoryRecord::projectId, std::optional(projectId));
        });
    }

    QList<LocalTaskCategoryRecord> allCategories()
    {
        return store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalTaskCategoryRecord>(); });
    }
};

TEST_F(LocalCategorySeedingTest, ANewProjectGetsTheSixDefaultsOfItsOwn)
{
    const PreferredLanguages languages({"en-GB"});
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QList<LocalTaskCategoryRecord> ofA = seed(a);
    const QList<LocalTaskCategoryRecord> ofB = seed(b);
    // The sizes are asserted before the loop because it indexes both lists up to 5.
    ASSERT_EQ(ofA.size(), 6);
    ASSERT_EQ(ofB.size(), 6);
    QSet<QUuid> ids;
    for (qsizetype i = 0; i < 6; ++i) {
        EXPECT_EQ(ofA[i].label, english[i]);
        EXPECT_EQ(ofA[i].scopeRaw, "project");
        EXPECT_EQ(ofA[i].projectId, a);
        EXPECT_EQ(ofB[i].label, english[i]);
        ids.insert(ofA[i].id);
        ids.insert(ofB[i].id);
    }
    EXPECT_EQ(ids.size(), 12);
    // A project whose list already shows categories gets nothing more.
    store().perform([&](LocalStoreContext& ctx) { LocalDefaultCategories::seedDefaultCategoriesIfNeeded(ctx, a); });
    // Seeding project a again must leave 6 + 6 = 12 rows; a second round of defaults would make it
    // 18.
    EXPECT_EQ(allCategories().size(), 12);
}

TEST_F(LocalCategorySeedingTest, ANewProjectInAStoreWithLegacyCategoriesGetsNone)
{
    // The row has neither scope nor project, and it must exist before seed() runs, since its
    // presence is what stops the defaults.
    store().perform([](LocalStoreContext& ctx) {
        ctx.insert(LocalTaskCategoryRecord{QUuid::createUuid(), std::nullopt, std::nullopt, "Old"});
    });
    EXPECT_TRUE(seed(QUuid::createUuid()).isEmpty());
    // The empty result above could also mean that defaults were stored without the project's id;
    // the total of one row rules that out.
    EXPECT_EQ(allCategories().size(), 1);
}

class LocalCategoryMigrationTest : public LocalStoreTest {
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        // The clock is installed by pointer, so clock_ must stay alive until TearDown clears it
        // again.
        Clock::setCurrent(&clock_);
    }
    void TearDown() override { Clock::setCurrent(nullptr); }

    // Both timestamps get the same value, so a later difference between updatedAt and createdAt
    // shows that something touched the project.
    static LocalProjectRecord project(const QUuid& id, const char* createdAt)
    {
        return LocalProjectRecord{id, "P", "local", "planning", {}, false, {}, at(createdAt), at(createdAt)};
    }
    // The scope follows from the project: with an id the task is "project", without one
    // "personal".
    static LocalTaskRecord task(const QUuid& id, std::optional<QUuid> projectId, std::optional<QUuid> categoryId)
    {
        return LocalTaskRecord{id,    projectId ? "project" : "personal", projectId, categoryId, "T", {}, "todo", 0, {},
                               {},    at("2025-01-01T00:00:00Z"), at("2025-01-01T00:00:00Z"), {}};
    }

    // Later than every timestamp in the test rows, so a record stamped by the migration can be
    // told from one left alone.
    FixedClock clock_{at("2025-06-01T12:00:00Z")};
};

TEST_F(LocalCategoryMigrationTest, TheOldestProjectTakesOverTheLegacyCategoriesAndTheOthersGetCopies)
{
    const QUuid p1 = uuid("{00000000-0000-0000-0000-0000000000a1}");
    const QUuid p2 = uuid("{00000000-0000-0000-0000-0000000000a2}");
    const QUuid p3 = uuid("{00000000-0000-0000-0000-0000000000a3}");
    const QUuid design = QUuid::createUuid();
    const QUuid apps = QUuid::createUuid();
    const QUuid kept = QUuid::createUuid();
    const LocalTaskRecord t1 = task(QUuid::createUuid(), p1, design);
    const LocalTaskRecord t2 = task(QUuid::createUuid(), p2, apps);
    const LocalTaskRecord t3 = task(QUuid::createUuid(), p3, design);
    const LocalTaskRecord t3Other = task(QUuid::createUuid(), p3, kept);
    const LocalTaskRecord personal = task(QUuid::createUuid(), std::nullopt, design);
    store().perform([&](LocalStoreContext& ctx) {
        // Inserted out of age order: the order comes from createdAt, not from the rows.
        ctx.insert(project(p3, "2025-03-01T00:00:00Z"));
        ctx.insert(project(p1, "2025-01-01T00:00:00Z"));
        ctx.insert(project(p2, "2025-02-01T00:00:00Z"));
        // design and apps are both legacy: no project, and a scope that is missing or just a
        // space. kept already belongs to p3 and so must stay as it is.
        ctx.insert(LocalTaskCategoryRecord{design, std::nullopt, std::nullopt, "Design"});
        ctx.insert(LocalTaskCategoryRecord{apps, QString(" "), std::nullopt, "Apps"});
        ctx.insert(LocalTaskCategoryRecord{kept, QString(""), p3, "Own"});
        for (const LocalTaskRecord& t : {t1, t2, t3, t3Other, personal})
            ctx.insert(t);
    });

    reopen(); // the opening runs the migration

    store().perform([&](LocalStoreContext& ctx) {
        const QList<LocalTaskCategoryRecord> categories = ctx.fetchAll<LocalTaskCategoryRecord>();
        // The three original rows stay, and p2 and p3 each get copies of the two legacy
        // categories: 3 + 2 × 2 = 7.
        ASSERT_EQ(categories.size(), 7);
        // The oldest project takes the legacy rows in place with their ids unchanged, so tasks
        // pointing at them need no rewrite. The index checks rely on rows coming back in insertion
        // order, with the copies from index 3 on.
        EXPECT_EQ(categories[0], (LocalTaskCategoryRecord{design, "project", p1, "Design"}));
        EXPECT_EQ(categories[1], (LocalTaskCategoryRecord{apps, "project", p1, "Apps"}));
        EXPECT_EQ(categories[2], (LocalTaskCategoryRecord{kept, "", p3, "Own"}));

        QHash<QUuid, QHash<QString, QUuid>> copies; // project -> label -> id
        for (qsizetype i = 3; i < categories.size(); ++i) {
            EXPECT_EQ(categories[i].scopeRaw, "project");
            EXPECT_NE(categories[i].id, design);
            EXPECT_NE(categories[i].id, apps);
            copies[*categories[i].projectId].insert(categories[i].label, categories[i].id);
        }
        // Counted before the lookups below, because operator[] on a non-const QHash adds a missing
        // key. Two keys here mean p1 received no copies.
        EXPECT_EQ(copies.keys().size(), 2);
        EXPECT_EQ(copies[p2].keys().size(), 2);
        EXPECT_EQ(copies[p3].keys().size(), 2);

        const QDateTime now = at("2025-06-01T12:00:00Z");
        const QDateTime before = at("2025-01-01T00:00:00Z");
        // Tasks of p2 and p3 that used a legacy category move to their own project's copy of the
        // same label and are stamped with the clock's time. The others keep category and
        // timestamp, including the personal task, which still points at the row p1 took over.
        const struct {
            const char* name;
            QUuid id;
            QUuid categoryId;
            QDateTime updatedAt;
        } expected[] = {
            {"oldest project's task", t1.id, design, before},
            {"second project's task", t2.id, copies[p2]["Apps"], now},
            {"third project's task", t3.id, copies[p3]["Design"], now},
            {"task with a category of its own", t3Other.id, kept, before},
            {"personal task", personal.id, design, before},
        };
        for (const auto& e : expected) {
            SCOPED_TRACE(e.name);
            const LocalTaskRecord stored = *ctx.fetchById<LocalTaskRecord>(e.id);
            EXPECT_EQ(stored.categoryId, e.categoryId);
            EXPECT_EQ(stored.updatedAt, e.updatedAt);
        }
        for (const LocalProjectRecord& p : ctx.fetchAll<LocalProjectRecord>())
            EXPECT_EQ(p.updatedAt, p.createdAt);
    });

    // Nothing is left to move: a further opening changes nothing.
    reopen();
    EXPECT_EQ(store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalTaskCategoryRecord>(); }).size(), 7);
}

TEST_F(LocalCategoryMigrationTest, ProjectsCreatedAtTheSameMomentAreOrderedByIdText)
{
    const QUuid later = uuid("{b0000000-0000-0000-0000-000000000000}");
    const QUuid first = uuid("{a0000000-0000-0000-0000-000000000000}");
    const QUuid legacy = QUuid::createUuid();
    store().perform([&](LocalStoreContext& ctx) {
        // The project that should lose the tie is inserted first, so insertion order would give
        // the wrong answer. As text, "a0…" sorts before "b0…".
        ctx.insert(project(later, "2025-01-01T00:00:00Z"));
        ctx.insert(project(first, "2025-01-01T00:00:00Z"));
        ctx.insert(LocalTaskCategoryRecord{legacy, std::nullopt, std::nullopt, "Old"});
        LocalDefaultCategories::migrateLegacyTaskCategoriesIfNeeded(ctx);
        EXPECT_EQ(ctx.fetchById<LocalTaskCategoryRecord>(legacy)->projectId, first);
    });
}

TEST_F(LocalCategoryMigrationTest, WithoutAProjectNothingMovesUntilOneExists)
{
    const QUuid legacy = QUuid::createUuid();
    const QUuid notLegacy = QUuid::createUuid();
    store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(LocalTaskCategoryRecord{legacy, std::nullopt, std::nullopt, "Old"});
        // This row has no project either, but its scope already says "project", so it does not
        // count as legacy and stays unchanged even after a project appears.
        ctx.insert(LocalTaskCategoryRecord{notLegacy, QString("project"), std::nullopt, "No project"});
    });
    reopen();
    const QUuid p = QUuid::createUuid();
    store().perform([&](LocalStoreContext& ctx) {
        EXPECT_EQ(*ctx.fetchById<LocalTaskCategoryRecord>(legacy),
                  (LocalTaskCategoryRecord{legacy, std::nullopt, std::nullopt, "Old"}));
        ctx.insert(project(p, "2025-01-01T00:00:00Z"));
    });
    // The earlier opening found no project and must not have marked the work as done; this one
    // finds p and hands it the legacy row.
    reopen();
    store().perform([&](LocalStoreContext& ctx) {
        EXPECT_EQ(*ctx.fetchById<LocalTaskCategoryRecord>(legacy), (LocalTaskCategoryRecord{legacy, "project", p, "Old"}));
        EXPECT_EQ(*ctx.fetchById<LocalTaskCategoryRecord>(notLegacy),
                  (LocalTaskCategoryRecord{notLegacy, "project", std::nullopt, "No project"}));
        // With a single project the legacy row is taken over in place, so no copy is added to the
        // two rows.
        EXPECT_EQ(ctx.fetchAll<LocalTaskCategoryRecord>().size(), 2);
    });
}

} // namespace
} // namespace yorvane
