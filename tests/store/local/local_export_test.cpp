/*
 * Seeds one project with linked rows of many kinds, exports it as JSON and compares the text with
 * a stored golden document, then checks the refusals. seedProject() inserts through the store's
 * context rather than through its create calls, so the tests choose ids, timestamps and row order
 * themselves. The fixture installs its own fixed clock because the document carries the moment it
 * was generated. Refusals are told apart by the kind of the thrown error, and for personal finance
 * and unknown projects also by message and refusal value.
 */
#include "local_store_fixture.h"

#include "core/days.h"
#include "store/local_project_store_error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace yorvane {
namespace {

using test::LocalStoreTest;
using test::OpenLocalStore;

QString goldenPath()
{
    return test::testDataPath("store/local/project-export.json");
}

class LocalExportTest : public LocalStoreTest {
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        // The clock is held by pointer, so it has to be an object that lives through the test
        // body; clock_ is a member for that reason.
        Clock::setCurrent(&clock_);
    }
    // The pointer is taken back before the fixture and its clock_ are destroyed, otherwise the
    // current clock would dangle into the next test.
    void TearDown() override { Clock::setCurrent(nullptr); }

    // A small project with one record of every kind the export carries, and records around it that it
    // must leave out.
    void seedProject()
    {
        const QDateTime t = at("2025-01-10T08:00:00.250Z");
        const QDateTime u = at("2025-01-11T08:00:00Z");
        store().perform([&](LocalStoreContext& ctx) {
            ctx.insert(LocalProjectRecord{project, "Garden", "local", "in_progress", {}, true, QByteArray("ICON"), t, u});
            ctx.insert(LocalProjectRecord{other, "Other", "local", "planning", {}, false, {}, t, t});
            // Categories and tasks are inserted against the order of their ids, and Zeta before
            // alpha, so a document that merely followed insertion order could be told from a
            // sorted one.
            ctx.insert(LocalTaskCategoryRecord{uuid("c0000000-0000-0000-0000-000000000002"), "project", project, "Zeta"});
            ctx.insert(LocalTaskCategoryRecord{uuid("c0000000-0000-0000-0000-000000000001"), "project", project, "alpha"});
            ctx.insert(LocalTaskRecord{uuid("d0000000-0000-0000-0000-000000000002"), "project", project, {}, "Second", {},
                                       "todo", 1, {}, {}, t, u, {}});
            ctx.insert(LocalTaskRecord{task, "project", project, uuid("c0000000-0000-0000-0000-000000000001"), "Water",
                                       QString("Use the can"), "in_progress", 0, u, QString("FREQ=WEEKLY"), t, u, {}});
            ctx.insert(LocalTaskRecord{QUuid::createUuid(), "project", other, {}, "Not ours", {}, "todo", 0, {}, {}, t, t, {}});
            ctx.insert(LocalChecklistItemRecord{uuid("e0000000-0000-0000-0000-000000000001"), task, "Fill", true, 0});
            // The key is built from the same task id and day that the row carries itself; change
            // one of them and the other has to follow.
            ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task, "2025-01-12"),
                                                 uuid("e0000000-0000-0000-0000-000000000002"), task, "2025-01-12"});
            // The slashes in this text, like those in the links below, are what the check for
            // unescaped slashes needs to find.
            ctx.insert(LocalNoteRecord{uuid("90000000-0000-0000-0000-000000000001"), "project", {}, project,
                                       "See https://example.com/a/b", t, u});
            ctx.insert(LocalNoteRecord{uuid("90000000-0000-0000-0000-000000000002"), "task", task, {}, "On task", u, u});
            ctx.insert(LocalFinanceRecordRecord{finance, "project", project, "expense", "Seeds", 1250, "EUR",
                                                "2025-01-09", QString("Spring"), t, u, {}});
            // Differs from the Seeds row by its filled last timestamp, and is one of the rows that
            // must stay out of the document.
            ctx.insert(LocalFinanceRecordRecord{QUuid::createUuid(), "project", project, "expense", "Gone", 1, "EUR",
                                                "2025-01-09", {}, t, u, u});
            ctx.insert(LocalSubscriptionRecord{subscription, "project", project, "Water plan", QString("City"),
                                               "active", "monthly", 1, 900, "EUR", QString("2025-02-01"), {}, {}, {},
                                               t, u, {}});
            // The currency is in lower case here, unlike in the rows around it, so the golden
            // document also pins how a price's currency is written.
            ctx.insert(LocalSubscriptionPriceRecord{uuid("a1000000-0000-0000-0000-000000000001"), subscription, 900,
                                                    "eur", "2025-01-01", t, u, {}});
            ctx.insert(LocalSubscriptionPaymentOccurrenceRecord{
                uuid("a2000000-0000-0000-0000-000000000001"),
                LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(subscription, "2025-01-01"), subscription,
                finance, "2025-01-01", "paid", 900, "EUR", QString("2025-01-02"), {}, t, u, {}});
            ctx.insert(LocalCompanyRecord{company, "client", "Acme", QString("https://acme.example/"), {}, t, u, {}});
            ctx.insert(LocalProjectCompanyRecord{uuid("a3000000-0000-0000-0000-000000000001"), project, company, t, u, {}});
            // Points at a subscription of another project: that reference is dropped.
            ctx.insert(LocalVaultRecordRecord{uuid("a4000000-0000-0000-0000-000000000001"), "project", project, company,
                                              finance, QUuid::createUuid(), "domain", "garden.example",
                                              QString("Registrar"), QString("https://example.com/renew/now"),
                                              QString("2025-06-01"), {}, {{"registrar", "R/1"}}, t, u, {}});
        });
    }

    // Ids that reach the document have to be constant, since it is compared with a stored text.
    // QUuid::createUuid() appears in the seed just for the two rows that are left out and for the
    // vault record's dropped reference.
    const QUuid project = uuid("{10000000-0000-0000-0000-000000000001}");
    const QUuid other = uuid("{10000000-0000-0000-0000-000000000002}");
    const QUuid task = uuid("{d0000000-0000-0000-0000-000000000001}");
    const QUuid finance = uuid("{f0000000-0000-0000-0000-000000000001}");
    const QUuid subscription = uuid("{50000000-0000-0000-0000-000000000001}");
    const QUuid company = uuid("{c1000000-0000-0000-0000-000000000001}");
    // The fraction matters: .789 has to disappear from the export by cutting, not rounding, so
    // 09:30:00.789 becomes 09:30:00Z and not 09:30:01Z.
    FixedClock clock_{at("2025-01-31T09:30:00.789Z")};
};

TEST_F(LocalExportTest, WritesTheProjectDocumentWithSortedKeysAndPlainSlashes)
{
    seedProject();
    const QByteArray document = store().exportProjectJSON(project);

    // With the variable set, the golden file is rewritten from the current output before it is
    // read, so the comparison below then holds for whatever was exported, and the new file has to
    // be read by a person. The inner block matters too: leaving it destroys the QFile, which
    // flushes and closes it before the file is opened again.
    if (qEnvironmentVariableIsSet("YORVANE_UPDATE_GOLDEN")) {
        QFile out(goldenPath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(document);
    }
    QFile golden(goldenPath());
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "tests/data/store/local/project-export.json is missing";
    EXPECT_EQ(QString::fromUtf8(document), QString::fromUtf8(golden.readAll()));

    // What the golden file shows, said once more where a reader looks first.
    EXPECT_TRUE(document.startsWith("{\n    \"data\": {"));
    EXPECT_TRUE(document.contains("\"generatedAt\": \"2025-01-31T09:30:00Z\""));
    EXPECT_TRUE(document.contains("https://example.com/renew/now"));
    // The C++ literal is a backslash followed by a slash, the escaped form that JSON permits but
    // this document must not use.
    EXPECT_FALSE(document.contains("\\/"));

    // Exporting writes nothing.
    const auto stored = store().perform([&](LocalStoreContext& ctx) { return *ctx.fetchById<LocalProjectRecord>(project); });
    // The seeded day lies well before the fixed clock's 31 January, so an export that touched the
    // project would show up as a newer timestamp.
    EXPECT_EQ(stored.updatedAt, at("2025-01-11T08:00:00Z"));
}

TEST_F(LocalExportTest, TheFinanceExportOfAProjectIsTheWholeProjectDocument)
{
    seedProject();
    // Two separate exports can be equal to the byte because the fixed clock gives both the same
    // generatedAt.
    EXPECT_EQ(store().exportFinanceJSON(FinanceContext::project(project)), store().exportProjectJSON(project));
}

TEST_F(LocalExportTest, RefusesPersonalFinanceAndUnknownProjects)
{
    seedProject();
    store().perform([&](LocalStoreContext& ctx) {
        // With a personal record present, the refusal can't be explained by there being nothing to
        // export.
        ctx.insert(LocalFinanceRecordRecord{QUuid::createUuid(), "personal", {}, "income", "Pay", 1, "EUR",
                                            "2025-01-01", {}, clock_.now(), clock_.now(), {}});
    });
    // The calls are wrapped in functions so that they run inside the try block below and not while
    // the table is built. In the last case createUuid() is static, so calling it through other
    // gives a fresh random id and not the seeded project's.
    const struct {
        const char* name;
        std::function<QByteArray()> call;
        LocalProjectStoreError::Kind kind;
        QString message;
        LocalProjectStoreError::Refusal refusal;
    } cases[] = {
        {"personal finance", [&] { return store().exportFinanceJSON(FinanceContext::personal()); },
         LocalProjectStoreError::Kind::unsupported, "Personal finance export is cloud-backed.",
         LocalProjectStoreError::Refusal::personalFinanceExport},
        {"unknown project", [&] { return store().exportProjectJSON(QUuid::createUuid()); },
         LocalProjectStoreError::Kind::notFound, "Project not found.", LocalProjectStoreError::Refusal::other},
        {"finance of an unknown project", [&] { return store().exportFinanceJSON(FinanceContext::project(other.createUuid())); },
         LocalProjectStoreError::Kind::notFound, "Project not found.", LocalProjectStoreError::Refusal::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached just when the call returned without throwing. ADD_FAILURE records the
            // failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "exported";
        } catch (const LocalProjectStoreError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.refusal(), c.refusal) << "the kind a screen words";
        }
    }
}

TEST_F(LocalExportTest, AnUnavailableStoreExportsNothing)
{
    // A file where the store's folder belongs: the folder cannot be made.
    QFile blocker(path("other"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OpenLocalStore broken(QString("other@example.com"), path("other/store.store"));
    // Construction doesn't throw when the folder can't be made; the caller learns of it here or
    // from the error of a later call.
    ASSERT_FALSE(broken.isAvailable());
    try {
        // No project was seeded, yet the expected kind is unavailable and not notFound: a store
        // that couldn't open can't tell whether a project exists.
        broken.exportProjectJSON(project);
        ADD_FAILURE() << "exported";
    } catch (const LocalProjectStoreError& error) {
        EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::unavailable);
    }
}

} // namespace
} // namespace yorvane
