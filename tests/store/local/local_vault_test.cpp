/*
 * Drives the store through its company and vault record calls and checks results, refusals and
 * timestamps. Each test starts with two local projects and a settable clock, so an update time can
 * be compared exactly with the moment the test has reached. Rows that the public calls would not
 * produce, such as duplicate links or a scope that disagrees with its project, are put in with
 * seed() or edited inside perform(). Deletion is a deletedAt stamp on a kept row, and much of the
 * checking is about what such rows still block, what they release and what brings them back.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::LocalStoreTest;
using test::seed;
using test::utc;

const QUuid kP = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));
const QUuid kQ = QUuid::fromString(QLatin1String("22222222-2222-4222-8222-222222222222"));
// No test creates a row under this id, so it serves as the absent project, company, finance record
// or vault record alike.
const QUuid kMissing = QUuid::fromString(QLatin1String("99999999-9999-4999-8999-999999999999"));

class LocalVaultTest : public LocalStoreTest {
protected:
    // The base SetUp must run first because the project creation below goes through store().
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        store().createProject(kP, QString("P"), ProjectMode::local);
        store().createProject(kQ, QString("Q"), ProjectMode::local);
        // The projects are stamped 09:00:00 and the test body begins at 09:01:00. Without this
        // gap, a project touched by the first call of a test would carry the same updatedAt as an
        // untouched one.
        advance(60);
    }
    void advance(qint64 seconds) { clock_.clock().set(clock_.clock().now().addSecs(seconds)); }
    QDateTime now() { return clock_.clock().now(); }
    // Looks the project up in the public list, so it sees what a caller would see. An id that is
    // not listed gives an invalid QDateTime, which cannot equal now().
    QDateTime projectUpdatedAt(const QUuid& id)
    {
        for (const YProject& project : store().listProjects())
            if (project.id == id)
                return project.updatedAt;
        return {};
    }
    // createCompany receives kP but does not link the company to it; the separate linkCompany call
    // does that. Passing linkTo as false therefore leaves a company that exists but shows up in no
    // project's list. The link gets its own random id, distinct from the returned company id.
    QUuid company(const QString& name, YCompanyType type = YCompanyType::company, bool linkTo = true)
    {
        const QUuid id = QUuid::createUuid();
        store().createCompany(id, type, name, {}, {}, kP);
        if (linkTo)
            store().linkCompany(QUuid::createUuid(), kP, id);
        return id;
    }
    // Keeps the order in which the store returns the companies, so comparing the list checks
    // sorting as well as membership. Always asks for kP; an empty type means no filter.
    QStringList companyNames(std::optional<YCompanyType> type = {})
    {
        QStringList names;
        for (const YCompany& c : store().listCompanies(type, kP))
            names << c.name;
        return names;
    }
    // Scope and project are separate arguments so that a test can build a row where they disagree,
    // for example scope "project" with no project id.
    static LocalFinanceRecordRecord financeRecord(const QUuid& id, std::optional<QUuid> projectId,
                                                  const QString& scope, std::optional<QDateTime> deletedAt = {})
    {
        LocalFinanceRecordRecord r;
        r.id = id;
        r.scopeRaw = scope;
        r.projectId = projectId;
        r.typeRaw = QString("expense");
        r.title = QString("Hosting");
        r.currency = QString("EUR");
        r.occurredOn = QString("2025-01-01");
        r.createdAt = r.updatedAt = utc("2025-01-01T00:00:00Z");
        r.deletedAt = deletedAt;
        return r;
    }
    // Passing deletedAt yields a row that is present but counts as deleted, which the refusal test
    // uses to show that such a subscription cannot be linked.
    static LocalSubscriptionRecord subscription(const QUuid& id, std::optional<QUuid> projectId, const QString& scope,
                                                std::optional<QDateTime> deletedAt = {})
    {
        LocalSubscriptionRecord r;
        r.id = id;
        r.scopeRaw = scope;
        r.projectId = projectId;
        r.name = QString("Domain");
        r.statusRaw = QString("active");
        r.billingIntervalRaw = QString("yearly");
        r.currency = QString("EUR");
        r.createdAt = r.updatedAt = utc("2025-01-01T00:00:00Z");
        r.deletedAt = deletedAt;
        return r;
    }
    // Notes and details are filled on purpose: the update test needs existing values to tell a
    // field left alone from one that was cleared.
    CreateVaultRecordBody body(const QUuid& id, VaultContext context = VaultContext::project(kP),
                               std::optional<QString> renewsAt = {})
    {
        CreateVaultRecordBody b;
        b.id = id;
        b.context = context;
        b.name = QString("example.org");
        b.renewsAt = renewsAt;
        b.notes = QString("keep");
        b.details = {{QString("registrar"), QString("R")}};
        return b;
    }
    // Preserves the store's order, which the listing test relies on. The optional company id
    // narrows the result to records that point at that company.
    QList<QUuid> vaultIds(VaultContext context, std::optional<QUuid> companyId = {})
    {
        QList<QUuid> out;
        for (const YVaultRecord& r : store().listVaultRecords(context, companyId))
            out << r.id;
        return out;
    }

    // Built together with the fixture object and so already in place when SetUp creates the
    // projects. Time moves on through advance(), which lets tests compare stored stamps with now()
    // for equality.
    test::ScopedClock clock_{utc("2025-03-01T09:00:00Z")};
};

// ---- Companies ----

TEST_F(LocalVaultTest, CompaniesListOnlyLiveLinksOncePerCompanySortedByName)
{
    const QUuid beta = company(QString("beta"));
    const QUuid alpha = company(QString("Alpha"), YCompanyType::client);
    company(QString("unlinked"), YCompanyType::company, false);
    const QUuid gone = company(QString("Gone"));
    const QUuid unlinkedLater = company(QString("Dropped"));
    // A second link record for one pair and a company linked to another project.
    seed(store(), LocalProjectCompanyRecord{QUuid::createUuid(), kP, beta, now(), now(), std::nullopt});
    // Two different ways to drop out of the list: one company is itself deleted while its link
    // stays live, the other stays live while its link is deleted. Both must be hidden.
    store().perform([&](LocalStoreContext& ctx) {
        LocalCompanyRecord record = *ctx.fetchById<LocalCompanyRecord>(gone);
        record.deletedAt = now();
        ctx.update(record);
        // The loop variable is a copy, so the changed deletedAt reaches the store only through
        // update().
        for (LocalProjectCompanyRecord link : ctx.fetchWhere(&LocalProjectCompanyRecord::companyId, unlinkedLater)) {
            link.deletedAt = now();
            ctx.update(link);
        }
    });
    store().linkCompany(QUuid::createUuid(), kQ, alpha);

    // Five companies were made under kP and two remain. The name beta appears once although two
    // live link records join it to the project.
    EXPECT_EQ(companyNames(), (QStringList{"Alpha", "beta"}));
    EXPECT_EQ(companyNames(YCompanyType::client), QStringList{"Alpha"});
    EXPECT_EQ(companyNames(YCompanyType::company), QStringList{"beta"});
    // The company was created with kP, yet it is listed for kQ as well, because listing follows
    // links and not the project given at creation.
    EXPECT_EQ(store().listCompanies({}, kQ).size(), 1);
}

TEST_F(LocalVaultTest, CompanyOperationsRefuse)
{
    const QUuid existing = company(QString("Acme"));
    struct Case {
        const char* name;
        std::function<void()> call;
        QString message;
    };
    // The third row breaks two rules at once, a missing project and a taken id, and expects the
    // project message, which pins the order of the checks. The fourth passes no project at all, so
    // nothing but the taken id can refuse it; the different type does not help.
    const Case cases[] = {
        {"personal list", [&] { store().listCompanies({}, std::nullopt); }, "Personal companies stay cloud-backed."},
        {"list of a missing project", [&] { store().listCompanies({}, kMissing); }, "Project not found."},
        {"create in a missing project before the duplicate check",
         [&] { store().createCompany(existing, YCompanyType::company, QString("X"), {}, {}, kMissing); },
         "Project not found."},
        {"create with a taken id",
         [&] { store().createCompany(existing, YCompanyType::client, QString("X"), {}, {}, std::nullopt); },
         "Company already exists."},
        {"link to a missing project", [&] { store().linkCompany(QUuid::createUuid(), kMissing, existing); },
         "Project not found."},
        {"link a missing company", [&] { store().linkCompany(QUuid::createUuid(), kP, kMissing); },
         "Company not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStoreError(c.call, c.message);
    }
}

TEST_F(LocalVaultTest, CreatingNeverLinksAndRelinkingRevivesTheOneLinkRecord)
{
    const QDateTime before = projectUpdatedAt(kP);
    // Moves past the stamp saved in before, so the project's new updatedAt proves that creating a
    // company touches the project even though no link is made.
    advance(10);
    const QUuid id = QUuid::createUuid();
    const YCompany created
        = store().createCompany(id, YCompanyType::client, QString(""), QString("https://a.example"), {}, kP);
    EXPECT_EQ(created.type, YCompanyType::client);
    // An empty name is accepted and stored as given.
    EXPECT_EQ(created.name, "");
    EXPECT_EQ(created.createdAt, now());
    EXPECT_EQ(projectUpdatedAt(kP), now());
    EXPECT_NE(projectUpdatedAt(kP), before);
    EXPECT_TRUE(store().listCompanies({}, kP).isEmpty());
    EXPECT_EQ(countOf<LocalProjectCompanyRecord>(store()), 0);

    const QUuid firstLink = QUuid::createUuid();
    EXPECT_EQ(store().linkCompany(firstLink, kP, id).id, id);
    // Marks the link deleted directly in the store, leaving its row in place for the next
    // linkCompany call to find.
    store().perform([&](LocalStoreContext& ctx) {
        LocalProjectCompanyRecord link = *ctx.fetchById<LocalProjectCompanyRecord>(firstLink);
        link.deletedAt = now();
        ctx.update(link);
    });
    EXPECT_TRUE(store().listCompanies({}, kP).isEmpty());
    advance(5);
    // Offers a fresh link id, which must be ignored: the existing row for this project and company
    // is revived under its first id, with deletedAt cleared and updatedAt set to now.
    store().linkCompany(QUuid::createUuid(), kP, id);
    const auto links = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalProjectCompanyRecord>(); });
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().id, firstLink);
    EXPECT_FALSE(links.first().deletedAt);
    EXPECT_EQ(links.first().updatedAt, now());
    EXPECT_EQ(projectUpdatedAt(kP), now());
    EXPECT_EQ(store().listCompanies({}, kP).size(), 1);
}

// ---- Vault records ----

TEST_F(LocalVaultTest, ListsByContextRenewalDayThenCreation)
{
    // The records are created in an order that differs from the expected one. The one renewing
    // last is made first, and the one without a renewal day is made third, so plain creation order
    // cannot pass.
    const QUuid late = QUuid::createUuid(), early = QUuid::createUuid(), none = QUuid::createUuid(),
                sameDayLater = QUuid::createUuid(), personal = QUuid::createUuid(), other = QUuid::createUuid(),
                deleted = QUuid::createUuid();
    store().createVaultRecord(body(late, VaultContext::project(kP), QString("2025-03-01")));
    advance(1);
    store().createVaultRecord(body(early, VaultContext::project(kP), QString("2024-12-31")));
    advance(1);
    store().createVaultRecord(body(none));
    advance(1);
    store().createVaultRecord(body(sameDayLater, VaultContext::project(kP), QString("2024-12-31")));
    store().createVaultRecord(body(deleted));
    store().deleteVaultRecord(deleted);
    store().createVaultRecord(body(personal, VaultContext::personal()));
    store().createVaultRecord(body(other, VaultContext::project(kQ)));
    // A stray row claiming the personal scope but carrying a project belongs to no personal list.
    LocalVaultRecordRecord stray;
    stray.id = QUuid::createUuid();
    stray.scopeRaw = QString("personal");
    stray.projectId = kQ;
    stray.typeRaw = QString("domain");
    stray.createdAt = stray.updatedAt = now();
    seed(store(), stray);

    // No renewal day sorts first, then 2024-12-31 twice in creation order, then 2025-03-01. The
    // deleted record and the one belonging to kQ are absent.
    EXPECT_EQ(vaultIds(VaultContext::project(kP)), (QList<QUuid>{none, early, sameDayLater, late}));
    EXPECT_EQ(vaultIds(VaultContext::personal()), QList<QUuid>{personal});
    expectStoreError([&] { store().listVaultRecords(VaultContext::project(kMissing), {}); }, "Project not found.");
}

TEST_F(LocalVaultTest, CreateStoresFieldsAndMapsRenewalReminder)
{
    const QUuid acme = company(QString("Acme"));
    const QUuid sub = QUuid::createUuid();
    seed(store(), subscription(sub, kP, QString("project")));
    const QUuid id = QUuid::createUuid();
    advance(30);
    CreateVaultRecordBody b = body(id, VaultContext::project(kP), QString("2025-04-05"));
    b.companyId = acme;
    b.subscriptionId = sub;
    b.type = YVaultRecordType::email;
    const YVaultRecord made = store().createVaultRecord(b);
    EXPECT_EQ(made.scope, YTaskScope::project);
    EXPECT_EQ(made.projectId, kP);
    EXPECT_EQ(made.companyId, acme);
    EXPECT_EQ(made.subscriptionId, sub);
    EXPECT_EQ(made.type, YVaultRecordType::email);
    // The reminder falls ten days before the renewal: 2025-04-05 less ten days is 2025-03-26,
    // across the month boundary.
    EXPECT_EQ(made.renewalReminderOn, "2025-03-26");
    // The record carries the subscription's id, but the embedded subscription object stays empty
    // even though the linked row exists.
    EXPECT_FALSE(made.subscription);
    EXPECT_EQ(made.details, b.details);
    EXPECT_EQ(projectUpdatedAt(kP), now());
    // Reading after reopen() and comparing the whole record checks that every compared field,
    // including the derived reminder, comes back the same as createVaultRecord returned it.
    reopen();
    const QList<YVaultRecord> listed = store().listVaultRecords(VaultContext::project(kP), acme);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first(), made);
}

TEST_F(LocalVaultTest, CreateRefusesInCheckOrderAndWritesNothing)
{
    const QUuid taken = QUuid::createUuid(), goneCompany = QUuid::createUuid();
    store().createVaultRecord(body(taken));
    // Deleting does not free the id; a later create with it must still be refused.
    store().deleteVaultRecord(taken);
    store().createCompany(goneCompany, YCompanyType::company, QString("Gone"), {}, {}, std::nullopt);
    store().perform([&](LocalStoreContext& ctx) {
        LocalCompanyRecord record = *ctx.fetchById<LocalCompanyRecord>(goneCompany);
        record.deletedAt = now();
        ctx.update(record);
    });
    const QUuid otherProjectFinance = QUuid::createUuid(), strayScopeFinance = QUuid::createUuid(),
                deletedSub = QUuid::createUuid(), linkedSub = QUuid::createUuid();
    seed(store(), financeRecord(otherProjectFinance, kQ, QString("project")));
    // Has no project, just like a personal record, but its scope says "project". It shows that a
    // personal vault record needs a matching scope and not merely an empty project id.
    seed(store(), financeRecord(strayScopeFinance, std::nullopt, QString("project")));
    seed(store(), subscription(deletedSub, kP, QString("project"), now()));
    seed(store(), subscription(linkedSub, kP, QString("project")));
    CreateVaultRecordBody holder = body(QUuid::createUuid());
    holder.subscriptionId = linkedSub;
    store().createVaultRecord(holder);
    // Counted after all the setup rows are in, so any difference at the end could come only from
    // the refused creates.
    const qsizetype before = countOf<LocalVaultRecordRecord>(store());

    struct Case {
        const char* name;
        std::function<void(CreateVaultRecordBody&)> change;
        QString message;
    };
    // Each row spoils one aspect of an otherwise valid body, so the message identifies the check
    // that fired. The personal row also changes the context, since the scope rule it targets
    // applies there.
    const Case cases[] = {
        {"missing project", [](CreateVaultRecordBody& b) { b.context = VaultContext::project(kMissing); },
         "Project not found."},
        {"id of a deleted record", [&](CreateVaultRecordBody& b) { b.id = taken; }, "Vault record already exists."},
        {"deleted company", [&](CreateVaultRecordBody& b) { b.companyId = goneCompany; }, "Company not found."},
        {"finance record of another project",
         [&](CreateVaultRecordBody& b) { b.financeRecordId = otherProjectFinance; }, "Finance record not found."},
        {"personal record with a non-personal finance record",
         [&](CreateVaultRecordBody& b) {
             b.context = VaultContext::personal();
             b.financeRecordId = strayScopeFinance;
         },
         "Finance record not found."},
        {"deleted subscription", [&](CreateVaultRecordBody& b) { b.subscriptionId = deletedSub; },
         "Subscription not found."},
        {"subscription taken", [&](CreateVaultRecordBody& b) { b.subscriptionId = linkedSub; },
         "Subscription is already linked to another vault record."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new body with a new id for each row keeps one row's change from leaking into the next.
        CreateVaultRecordBody b = body(QUuid::createUuid());
        c.change(b);
        expectStoreError([&] { store().createVaultRecord(b); }, c.message);
    }
    EXPECT_EQ(countOf<LocalVaultRecordRecord>(store()), before);
}

TEST_F(LocalVaultTest, UpdateAppliesPatchesAndChecksBeforeChanging)
{
    const QUuid acme = company(QString("Acme"));
    const QUuid sub = QUuid::createUuid(), otherSub = QUuid::createUuid();
    seed(store(), subscription(sub, kP, QString("project")));
    seed(store(), subscription(otherSub, kP, QString("project")));
    const QUuid id = QUuid::createUuid(), second = QUuid::createUuid(), freed = QUuid::createUuid();
    CreateVaultRecordBody b = body(id);
    b.subscriptionId = sub;
    b.provider = QString("Registrar");
    store().createVaultRecord(b);
    store().createVaultRecord(body(second));
    // A deleted record that still points at otherSub does not hold it.
    CreateVaultRecordBody old = body(freed);
    old.subscriptionId = otherSub;
    store().createVaultRecord(old);
    store().deleteVaultRecord(freed);

    advance(10);
    // An empty patch keeps the field values but still counts as an update: both the record and its
    // project get the current time.
    const YVaultRecord unchanged = store().updateVaultRecord(id, {});
    EXPECT_EQ(unchanged.name, "example.org");
    EXPECT_EQ(unchanged.notes, "keep");
    EXPECT_EQ(unchanged.updatedAt, now());
    EXPECT_EQ(projectUpdatedAt(kP), now());

    // Naming the subscription the record already holds is no conflict; the uniqueness check has to
    // leave out the record being updated.
    UpdateVaultRecordBody same;
    same.subscriptionId = Patch<QUuid>::value(sub);
    EXPECT_EQ(store().updateVaultRecord(id, same).subscriptionId, sub);

    // Joins a valid company change to a subscription held by the first record. The whole update
    // must be refused, and the empty company listing afterwards shows that the valid half was not
    // applied either.
    UpdateVaultRecordBody steal;
    steal.companyId = Patch<QUuid>::value(acme);
    steal.subscriptionId = Patch<QUuid>::value(sub);
    expectStoreError([&] { store().updateVaultRecord(second, steal); },
                     "Subscription is already linked to another vault record.");
    EXPECT_FALSE(store().listVaultRecords(VaultContext::project(kP), acme).size());

    UpdateVaultRecordBody change;
    change.subscriptionId = Patch<QUuid>::value(otherSub);
    change.type = YVaultRecordType::social;
    change.name = QString("renamed");
    // A null patch clears the notes, whereas a patch field left unset keeps its value, as the
    // empty update above shows.
    change.notes = Patch<QString>::null();
    change.url = Patch<QString>::value(QString("https://x.example"));
    // An empty map is a real value here: it replaces the stored registrar entry instead of meaning
    // no change.
    change.details = QMap<QString, QString>{};
    const YVaultRecord changed = store().updateVaultRecord(second, change);
    EXPECT_EQ(changed.subscriptionId, otherSub);
    EXPECT_EQ(changed.type, YVaultRecordType::social);
    EXPECT_EQ(changed.name, "renamed");
    EXPECT_FALSE(changed.notes);
    EXPECT_EQ(changed.url, "https://x.example");
    EXPECT_TRUE(changed.details.isEmpty());
    // The provider was set on the first record only, so it must still be empty on this one.
    EXPECT_FALSE(changed.provider);

    UpdateVaultRecordBody foreign;
    foreign.financeRecordId = Patch<QUuid>::value(kMissing);
    expectStoreError([&] { store().updateVaultRecord(id, foreign); }, "Finance record not found.");
    expectStoreError([&] { store().updateVaultRecord(kMissing, {}); }, "Vault record not found.");
}

TEST_F(LocalVaultTest, DeleteIsFinal)
{
    const QUuid id = QUuid::createUuid();
    store().createVaultRecord(body(id, VaultContext::personal()));
    // The deleted record is personal, so no project may be touched. The clock moves on before the
    // delete, which makes any such touch visible.
    const QDateTime projectBefore = projectUpdatedAt(kP);
    advance(10);
    store().deleteVaultRecord(id);
    EXPECT_TRUE(store().listVaultRecords(VaultContext::personal(), {}).isEmpty());
    EXPECT_EQ(projectUpdatedAt(kP), projectBefore);
    // The id remains known after deletion although the record is gone from the list and can be
    // neither updated nor deleted again.
    EXPECT_TRUE(store().containsVaultRecord(id));
    expectStoreError([&] { store().deleteVaultRecord(id); }, "Vault record not found.");
    expectStoreError([&] { store().updateVaultRecord(id, {}); }, "Vault record not found.");
}

} // namespace
} // namespace yorvane
