// The vault board on the stores people have: the store of this computer on a real SQLite file, and the cloud
// store talking to the loopback backend. What the board shows after each action is what the store keeps.

#include "backend/backend_fixture.h"
#include "core/ids.h"
#include "features/vault/vault_record_editor_model.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_project_data_store.h"
#include "support/temp_dir.h"
#include "vault_fixture.h"

#include <QFile>

#include <algorithm>
#include <QJsonArray>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Runs the board and its editors against one local store that serves as both the vault store and
// the subscription store. Passwords go to a separate in-memory keyring, which lets a test check
// them apart from the records.
class VaultOnThisComputer : public TempDirTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because path() below names a file in the temporary folder it
        // prepares.
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"vault-test"_s, path(u"store.sqlite"_s));
        project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    }
    std::unique_ptr<VaultBoardModel> board(const VaultContext& context)
    {
        // Both slots get the same store, so a subscription created while saving a record turns up
        // in the subscription list that the board reads.
        auto b = std::make_unique<VaultBoardModel>(VaultBoardModel::Stores{store, store},
                                                   VaultPasswordStore(secrets, u"email-ana@example.com"_s));
        b->setContext(context);
        return b;
    }

    // Lets the tests read results on the line after reload() or save(), with no waiting or event
    // loop.
    InlineAsyncScope inlineCalls;
    std::shared_ptr<LocalProjectDataStore> store;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
    QUuid project;
};

TEST_F(VaultOnThisComputer, RecordsCompaniesCostLinksAndPasswordsRoundTrip)
{
    auto vault = board(VaultContext::project(project));
    vault->reload();
    // An empty vault is ready with a count of 0, not an error or a state of its own.
    EXPECT_EQ(vault->content(), u"ready"_s);
    EXPECT_EQ(vault->totalCount(), 0);

    VaultCompanyEditorModel company;
    company.setBoard(vault.get());
    company.setName(u"Acme"_s);
    company.save();
    // The company is listed although the test did not reload: saving through the editor brings the
    // board up to date. The editor's message is printed if it did not.
    ASSERT_EQ(vault->companies().size(), 1) << company.errorMessageText().toStdString();

    // No record id is set before open(), so this editor makes a new record.
    VaultRecordEditorModel editor;
    editor.setBoard(vault.get());
    editor.open();
    editor.setName(u"acme.test"_s);
    // The spaces around the address are there to be trimmed. The stored value is "acme.test", with
    // no scheme added.
    editor.setUrl(u" acme.test "_s);
    editor.setRenewsAt(u"2030-05-01"_s);
    editor.setCompanyId(ids::lower(vault->companies().first().id));
    editor.setPassword(u"s3cret"_s);
    editor.setTrackCost(true);
    // With mode "new" a single save() has to create the subscription, link it to the record, store
    // the record and put the password into the keyring.
    editor.setCostTrackingMode(u"new"_s);
    editor.setRenewalCostAmount(u"19.99"_s);
    editor.save();
    ASSERT_TRUE(editor.errorMessageText().isEmpty()) << editor.errorMessageText().toStdString();

    ASSERT_EQ(vault->totalCount(), 1);
    const YVaultRecord saved = vault->records().first();
    EXPECT_EQ(saved.url, u"acme.test"_s);
    EXPECT_EQ(saved.companyId, vault->companies().first().id);
    ASSERT_TRUE(vault->subscription(saved)) << "the new yearly subscription is linked";
    // "19.99" is kept as 1999 minor units. The test sets no billing interval, so yearly is what
    // the editor gives a new subscription.
    EXPECT_EQ(vault->subscription(saved)->currentAmountMinor, 1999);
    EXPECT_EQ(vault->subscription(saved)->billingInterval, YSubscriptionBillingInterval::yearly);
    // The board learns which records have a password from the keyring, so this also shows that the
    // item was saved under the id the store gave the record.
    EXPECT_EQ(vault->passwordRecordIds(), QSet<QUuid>{saved.id});
    // The new record becomes the selection by itself, which selectedEntry() below relies on.
    EXPECT_EQ(vault->selectedRecordId(), saved.id);
    const VaultRecordEntry shown = vault->selectedEntry();
    EXPECT_EQ(shown.companyText(), u"Acme"_s);
    EXPECT_TRUE(shown.isCostLinked());

    // Editing with tracking off clears the link; the password stays as it was not touched.
    VaultRecordEditorModel edit;
    edit.setBoard(vault.get());
    // The id has to be set before open(), which fills the form from that record and its keyring
    // item.
    edit.setRecordIdText(ids::lower(saved.id));
    edit.open();
    EXPECT_EQ(edit.password(), u"s3cret"_s);
    EXPECT_TRUE(edit.trackCost());
    // Turning tracking off is the single change before saving. The password was loaded into the
    // form but not edited, so the save must neither rewrite it as blank nor remove it.
    edit.setTrackCost(false);
    edit.save();
    ASSERT_TRUE(edit.errorMessageText().isEmpty()) << edit.errorMessageText().toStdString();
    EXPECT_FALSE(vault->records().first().subscriptionId);
    EXPECT_EQ(vault->passwordRecordIds(), QSet<QUuid>{saved.id});

    vault->deleteRecord(saved.id);
    EXPECT_EQ(vault->totalCount(), 0);
    // Deleting a record also removes its keyring item; otherwise a password would be left behind
    // that no record leads to.
    EXPECT_EQ(secrets->count(), 0);
}

TEST_F(VaultOnThisComputer, DomainFilesImportIntoTheProjectVault)
{
    // Takes bytes and not a QString, so that the byte-order mark and the Latin-1 letter reach the
    // disk exactly as written. The QFile closes when the lambda returns, so the import finds the
    // whole content.
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    };
    auto vault = board(VaultContext::project(project));
    vault->reload();

    // The file as a spreadsheet saves it: a byte-order mark and Windows line ends; row 3 has no name.
    vault->importDomainsFile(write(u"domains.csv"_s, "\xEF\xBB\xBF"
                                                     "domain,registrar,renewalDate\r\n"
                                                     "acme.test,Gandi,2030-01-31\r\n"
                                                     ",Nobody,\r\n"
                                                     "b\xC3\xBCro.test,,\r\n"));
    EXPECT_EQ(vault->content(), u"ready"_s) << vault->errorMessageText().toStdString();
    QStringList names;
    for (const YVaultRecord& r : vault->records()) {
        names.append(r.name);
        EXPECT_EQ(r.type, YVaultRecordType::domain);
    }
    // Sorted here so that the check does not depend on the order in which the board lists its
    // records.
    names.sort();
    EXPECT_EQ(names, (QStringList{u"acme.test"_s, u"b\u00FCro.test"_s}));
    ASSERT_TRUE(vault->importMessage());
    // A row without a name does not hold back the others: of three data rows, two are imported and
    // one is reported.
    EXPECT_TRUE(vault->importMessage()->startsWith(u"Imported 2 rows."_s)) << vault->importMessage()->toStdString();
    EXPECT_TRUE(vault->importMessage()->endsWith(u" Domain imports create Vault domain records only."_s));
    ASSERT_TRUE(vault->importWarningMessage());
    // Rows are counted with the header as row 1, so acme.test is row 2 and the nameless one is row
    // 3, the number a spreadsheet shows.
    EXPECT_TRUE(vault->importWarningMessage()->startsWith(u"Some domain rows need fixes. Row 3: "_s))
        << vault->importWarningMessage()->toStdString();

    // Not UTF-8 (Latin-1 "ü", as a spreadsheet saves it on another system): refused as every import refuses
    // it, with the offset of the first byte that is not UTF-8, and nothing is imported.
    vault->importDomainsFile(write(u"latin1.csv"_s, "domain\nb\xFCro2.test\n"));
    EXPECT_EQ(vault->content(), u"ready"_s) << vault->errorMessageText().toStdString();
    EXPECT_EQ(vault->totalCount(), 2);
    // The offset counts bytes from 0: "domain" and its line end take 0 to 6, the b is at 7 and the
    // byte FC at 8.
    EXPECT_EQ(vault->importErrorMessage(),
              u"The file is not UTF-8 text (unreadable byte at offset 8). Save it as UTF-8 and try again."_s);

    // Separated by semicolons: the file is refused whole, in one sentence and with no row counts.
    vault->importDomainsFile(write(u"semicolons.csv"_s, "domain;registrar\nsemi.test;Gandi\n"));
    EXPECT_EQ(vault->totalCount(), 2);
    // This refusal arrives as the import message and not on the error line, and it replaces the
    // message of the first import.
    EXPECT_EQ(vault->importMessage(),
              u"The file was not imported. The CSV file uses semicolons (;) to separate its columns. Save it with "
              u"commas as separators and import it again."_s);
    EXPECT_FALSE(vault->importWarningMessage()) << "no row is told of";
    // The error left by the Latin-1 file is gone as well, so a line from one import does not
    // linger beside the result of the next.
    EXPECT_FALSE(vault->importErrorMessage());

    // A file that is gone: the import error line says why, the list stays, the earlier lines stay.
    const auto before = vault->importMessage();
    vault->importDomainsFile(QUrl::fromLocalFile(path(u"missing.csv"_s)));
    EXPECT_EQ(vault->content(), u"ready"_s);
    // A file that cannot be read fails before any import starts, which is why the earlier import
    // message is still there to compare with before.
    ASSERT_TRUE(vault->importErrorMessage());
    EXPECT_TRUE(vault->importErrorMessage()->contains(u"could not be opened"_s)) << vault->importErrorMessage()->toStdString();
    EXPECT_EQ(vault->importMessage(), before);
    EXPECT_EQ(vault->totalCount(), 2);
    // The next reload clears it; a dialog that named no local file changes nothing.
    vault->reload();
    EXPECT_FALSE(vault->importErrorMessage());
    // An address that is not a local file is passed over without an error, so the line cleared by
    // reload() stays empty.
    vault->importDomainsFile(QUrl(u"https://example.com/domains.csv"_s));
    EXPECT_EQ(vault->content(), u"ready"_s);
    EXPECT_FALSE(vault->importErrorMessage());
    EXPECT_EQ(vault->totalCount(), 2);
}

TEST_F(VaultOnThisComputer, APersonalDomainImportIsRefusedWithItsSentence)
{
    auto vault = board(VaultContext::personal());
    vault->reload();
    vault->importDomainsCSV(u"domain\nacme.test\n"_s);
    // The refusal goes to the import error line and not to the board's own error, so content()
    // stays ready and the list can still be used.
    EXPECT_EQ(vault->importErrorMessageText(),
              u"Personal domain imports require the cloud Vault. Sign in to a cloud workspace and try again."_s);
    EXPECT_EQ(vault->content(), u"ready"_s) << "the vault stays on screen";
    EXPECT_FALSE(vault->importMessage());
    EXPECT_FALSE(vault->importWarningMessage());
}

TEST_F(VaultOnThisComputer, ThePersonalVaultLoadsWithoutLocalCompanies)
{
    auto vault = board(VaultContext::personal());
    vault->reload();
    // Reaching ready is the whole check: a personal context names no project, and the load from
    // the local store must not end in an error because of that.
    EXPECT_EQ(vault->content(), u"ready"_s) << vault->errorMessageText().toStdString();
}

// Fixed ids, because they are written into the scripted routes and JSON before any request is made
// and compared with the requests afterwards.
const QUuid kCloudProject = QUuid::fromString(u"{6c000000-0000-4000-8000-000000000001}"_s);
const QUuid kRecord = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000000a}"_s);

// Puts the cloud store in front of a scripted backend. A test registers replies with backend.on(),
// acts through a board, and then checks both what the board shows and what was sent.
class VaultInTheCloud : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // The order matters: the token is stored before api() is called for its effect, and client
        // goes to the store last.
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
    // The record names a subscription by id but brings no summary of it, so the link cannot be
    // resolved from the record alone.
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
    // Just the subscriptions fail. The board must still show the records and limit the damage to a
    // cost tracking message.
    backend.on(u"GET"_s, u"finance/subscriptions"_s, ScriptedReply::failure(500, u"server_error"_s, u"Down."_s));
    // The reply still carries the old subscription_id, so the test judges the edit by the request
    // body and not by what the board shows afterwards.
    backend.on(u"PATCH"_s, u"vault/records/"_s + ids::lower(kRecord), ScriptedReply::envelope(QJsonObject{{u"record"_s, record}}));

    VaultBoardModel board({store, store}, VaultPasswordStore(keyring, u"email-ana@example.com"_s));
    board.setContext(VaultContext::project(kCloudProject));
    board.reload();
    EXPECT_EQ(board.content(), u"ready"_s) << board.errorMessageText().toStdString();
    ASSERT_EQ(board.totalCount(), 1);
    EXPECT_EQ(board.costTrackingMessage(), u"Subscriptions could not be loaded for cost tracking."_s);
    // Linked by id alone, with the subscriptions missing: still counted as cost-tracked.
    board.toggleFilter(VaultQuickFilter::costTracking);
    // The filter goes by the link on the record, while subscription() needs the loaded details.
    // Hence one record is shown although its subscription cannot be found.
    EXPECT_EQ(board.shownCount(), 1);
    EXPECT_FALSE(board.subscription(board.records().first()));

    // Declared after the board it points to, so it is destroyed first.
    VaultRecordEditorModel editor;
    editor.setBoard(&board);
    editor.setRecordIdText(ids::lower(kRecord));
    editor.open();
    editor.setTrackCost(false);
    // Notes made of spaces count as empty and have to be sent as null, not as text.
    editor.setNotes(u"  "_s);
    editor.save();
    const auto patches = backend.requests(u"PATCH"_s, u"/api/v1/vault/records/"_s + ids::lower(kRecord));
    ASSERT_EQ(patches.size(), 1);
    const QJsonObject body = patches.first().json().toObject();
    // A missing key would give Undefined, which is not equal to Null, so these checks also prove
    // that the keys are in the body. A key left out would not tell the backend to clear the field.
    EXPECT_EQ(body.value(u"subscriptionId"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(body.value(u"financeRecordId"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(body.value(u"notes"_s), QJsonValue(QJsonValue::Null));
    // The name was not edited and is sent all the same.
    EXPECT_EQ(body.value(u"name"_s).toString(), u"cloud.test"_s);
}

TEST_F(VaultInTheCloud, ADomainImportSendsTheTextAndShowsTheBackendsRowErrors)
{
    // The test does not call reload(), yet expects ready below: the import loads the lists itself,
    // so these three replies are needed.
    backend.on(u"GET"_s, u"vault/companies"_s, ScriptedReply::envelope(QJsonObject{{u"companies"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"vault/records"_s, ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{}}}));
    backend.on(u"GET"_s, u"finance/subscriptions"_s,
               ScriptedReply::envelope(QJsonObject{{u"subscriptions"_s, QJsonArray{}}}));
    // One row was read, none was valid and nothing was applied. The message the board shows is
    // built from the error in rows.
    const QJsonObject reply{
        {u"applied"_s, false},
        {u"summary"_s, QJsonObject{{u"target"_s, u"domain"_s}, {u"scope"_s, u"project"_s}, {u"total_rows"_s, 1},
                                   {u"valid_rows"_s, 0}, {u"imported_rows"_s, 0}, {u"skipped_rows"_s, 0},
                                   {u"error_rows"_s, 1}, {u"warning_rows"_s, 0}}},
        {u"rows"_s, QJsonArray{QJsonObject{
                        {u"row"_s, 1}, {u"status"_s, u"error"_s},
                        {u"errors"_s, QJsonArray{QJsonObject{{u"field"_s, u"name"_s}, {u"code"_s, u"required"_s},
                                                             {u"message"_s, u"Name is required."_s}}}},
                        {u"warnings"_s, QJsonArray{}}}}},
        {u"assumptions"_s, QJsonArray{}}};
    backend.on(u"POST"_s, u"imports/apply"_s, ScriptedReply::envelope(reply));

    VaultBoardModel board({store, store}, VaultPasswordStore(keyring, u"email-ana@example.com"_s));
    board.setContext(VaultContext::project(kCloudProject));
    // The name is empty and the notes begin with an equals sign. The client must neither reject
    // the row nor escape the cell, since judging the text is left to the backend.
    board.importDomainsCSV(u"domain,notes\n,=cmd|' /C calc'!A0\n"_s);

    const auto posts = backend.requests(u"POST"_s, u"/api/v1/imports/apply"_s);
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject body = posts.first().json().toObject();
    EXPECT_EQ(body.value(u"target"_s).toString(), u"domain"_s);
    EXPECT_EQ(body.value(u"projectId"_s).toString(), ids::lower(kCloudProject));
    EXPECT_EQ(body.value(u"csv"_s).toString(), u"domain,notes\n,=cmd|' /C calc'!A0\n"_s) << "sent as the file has it";
    EXPECT_EQ(board.content(), u"ready"_s) << board.errorMessageText().toStdString();
    // With nothing imported there is no success message, just the warning line.
    EXPECT_FALSE(board.importMessage());
    // Row 1 is the backend's own number, shown unchanged, whereas the local import above counts
    // the header too.
    EXPECT_EQ(board.importWarningMessage(), u"No domain rows were imported. Row 1: Name is required."_s);

    // A refused call clears both import lines and says why above the list, which stays.
    backend.on(u"POST"_s, u"imports/apply"_s, ScriptedReply::failure(403, u"FORBIDDEN"_s, u"No vault"_s));
    // The later script for this route takes the place of the first, so the same call is now
    // refused.
    board.importDomainsCSV(u"domain\nacme.test\n"_s);
    EXPECT_FALSE(board.importWarningMessage());
    // The board turns the 403 into a sentence of its own, and the backend's "No vault" is not
    // shown.
    EXPECT_EQ(board.importErrorMessageText(), u"The cloud does not allow this for your account."_s);
    EXPECT_EQ(board.content(), u"ready"_s);
}

} // namespace
} // namespace yorvane::test
