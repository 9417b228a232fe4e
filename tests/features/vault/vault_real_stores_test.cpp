// The vault board on the stores people have: the store of this computer on a real SQLite file, and the cloud
// store talking to the loopback backend. What the board shows after each action is what the store keeps.

#include "backend/backend_fixture.h"
#include "core/ids.h"
#include "features/vault/vault_record_editor_model.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_project_data_store.h"
#include "support/temp_dir.h"
#include "vault_fixture.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class VaultOnThisComputer : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"vault-test"_s, path(u"store.sqlite"_s));
        project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    }
    std::unique_ptr<VaultBoardModel> board(const VaultContext& context)
    {
        auto b = std::make_unique<VaultBoardModel>(VaultBoardModel::Stores{store, store},
                                                   VaultPasswordStore(secrets, u"email-ana@example.com"_s));
        b->setContext(context);
        return b;
    }

    InlineAsyncScope inlineCalls;
    std::shared_ptr<LocalProjectDataStore> store;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    QUuid project;
};

TEST_F(VaultOnThisComputer, RecordsCompaniesCostLinksAndPasswordsRoundTrip)
{
    auto vault = board(VaultContext::project(project));
    vault->reload();
    EXPECT_EQ(vault->content(), u"ready"_s);
    EXPECT_EQ(vault->totalCount(), 0);

    VaultCompanyEditorModel company;
    company.setBoard(vault.get());
    company.setName(u"Acme"_s);
    company.save();
    ASSERT_EQ(vault->companies().size(), 1) << company.errorMessageText().toStdString();

    VaultRecordEditorModel editor;
    editor.setBoard(vault.get());
    editor.open();
    editor.setName(u"acme.test"_s);
    editor.setUrl(u" acme.test "_s);
    editor.setRenewsAt(u"2030-05-01"_s);
    editor.setCompanyId(ids::lower(vault->companies().first().id));
    editor.setPassword(u"s3cret"_s);
    editor.setTrackCost(true);
    editor.setCostTrackingMode(u"new"_s);
    editor.setRenewalCostAmount(u"19.99"_s);
    editor.save();
    ASSERT_TRUE(editor.errorMessageText().isEmpty()) << editor.errorMessageText().toStdString();

    ASSERT_EQ(vault->totalCount(), 1);
    const YVaultRecord saved = vault->records().first();
    EXPECT_EQ(saved.url, u"acme.test"_s);
    EXPECT_EQ(saved.companyId, vault->companies().first().id);
    ASSERT_TRUE(vault->subscription(saved)) << "the new yearly subscription is linked";
    EXPECT_EQ(vault->subscription(saved)->currentAmountMinor, 1999);
    EXPECT_EQ(vault->subscription(saved)->billingInterval, YSubscriptionBillingInterval::yearly);
    EXPECT_EQ(vault->passwordRecordIds(), QSet<QUuid>{saved.id});
    EXPECT_EQ(vault->selectedRecordId(), saved.id);
    const VaultRecordEntry shown = vault->selectedEntry();
    EXPECT_EQ(shown.companyText(), u"Acme"_s);
    EXPECT_TRUE(shown.isCostLinked());

    // Editing with tracking off clears the link; the password stays as it was not touched.
    VaultRecordEditorModel edit;
    edit.setBoard(vault.get());
    edit.setRecordIdText(ids::lower(saved.id));
    edit.open();
    EXPECT_EQ(edit.password(), u"s3cret"_s);
    EXPECT_TRUE(edit.trackCost());
    edit.setTrackCost(false);
    edit.save();
    ASSERT_TRUE(edit.errorMessageText().isEmpty()) << edit.errorMessageText().toStdString();
    EXPECT_FALSE(vault->records().first().subscriptionId);
    EXPECT_EQ(vault->passwordRecordIds(), QSet<QUuid>{saved.id});

    vault->deleteRecord(saved.id);
    EXPECT_EQ(vault->totalCount(), 0);
    EXPECT_EQ(secrets->count(), 0);
}

TEST_F(VaultOnThisComputer, ThePersonalVaultLoadsWithoutLocalCompanies)
{
    auto vault = board(VaultContext::personal());
    vault->reload();
    EXPECT_EQ(vault->content(), u"ready"_s) << vault->errorMessageText().toStdString();
}

const QUuid kCloudProject = QUuid::fromString(u"{6c000000-0000-4000-8000-000000000001}"_s);
const QUuid kRecord = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000000a}"_s);

class VaultInTheCloud : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        storeToken(kToken);
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
    }

    InlineAsyncScope inlineCalls;
    std::shared_ptr<CloudProjectDataStore> store;
    std::shared_ptr<InMemorySecretStore> keyring = std::make_shared<InMemorySecretStore>();
};

TEST_F(VaultInTheCloud, TheBoardReadsAndUpdatesThroughTheBackend)
{
    const QJsonObject record{{u"id"_s, ids::lower(kRecord)},
                             {u"scope"_s, u"project"_s},
                             {u"project_id"_s, ids::lower(kCloudProject)},
                             {u"type"_s, u"domain"_s},
                             {u"name"_s, u"cloud.test"_s},
                             {u"subscription_id"_s, u"6c000000-0000-4000-8000-0000000000ff"_s},
                             {u"details"_s, QJsonObject{}},
                             {u"created_at"_s, u"2026-01-05T08:00:00.000Z"_s},
                             {u"updated_at"_s, u"2026-01-05T08:00:00.000Z"_s}};
    backend.on(u"GET"_s, u"vault/companies"_s, ScriptedReply::envelope(QJsonObject{{u"companies"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"vault/records"_s, ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{record}}}));
    backend.on(u"GET"_s, u"finance/subscriptions"_s, ScriptedReply::failure(500, u"server_error"_s, u"Down."_s));
    backend.on(u"PATCH"_s, u"vault/records/"_s + ids::lower(kRecord), ScriptedReply::envelope(QJsonObject{{u"record"_s, record}}));

    VaultBoardModel board({store, store}, VaultPasswordStore(keyring, u"email-ana@example.com"_s));
    board.setContext(VaultContext::project(kCloudProject));
    board.reload();
    EXPECT_EQ(board.content(), u"ready"_s) << board.errorMessageText().toStdString();
    ASSERT_EQ(board.totalCount(), 1);
    EXPECT_EQ(board.costTrackingMessage(), u"Subscriptions could not be loaded for cost tracking."_s);
    // Linked by id alone, with the subscriptions missing: still counted as cost-tracked.
    board.toggleFilter(VaultQuickFilter::costTracking);
    EXPECT_EQ(board.shownCount(), 1);
    EXPECT_FALSE(board.subscription(board.records().first()));

    VaultRecordEditorModel editor;
    editor.setBoard(&board);
    editor.setRecordIdText(ids::lower(kRecord));
    editor.open();
    editor.setTrackCost(false);
    editor.setNotes(u"  "_s);
    editor.save();
    const auto patches = backend.requests(u"PATCH"_s, u"/api/v1/vault/records/"_s + ids::lower(kRecord));
    ASSERT_EQ(patches.size(), 1);
    const QJsonObject body = patches.first().json().toObject();
    EXPECT_EQ(body.value(u"subscriptionId"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(body.value(u"financeRecordId"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(body.value(u"notes"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(body.value(u"name"_s).toString(), u"cloud.test"_s);
}

} // namespace
} // namespace yorvane::test
