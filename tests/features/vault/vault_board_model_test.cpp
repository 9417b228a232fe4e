/*
 * Drives the vault board and the record and company editors through load, save, delete and payment
 * against mocked stores and an in-memory keyring. A typical test puts passwords into the keyring,
 * queues the store answers, calls the board or an editor, and then reads the state, the bodies the
 * mocks captured and what the keyring holds. Store answers have to be queued before the call that
 * uses them, because results are checked as soon as that call returns, with no event loop in
 * between. The board and the test share the same keyring object, so locking it or changing its
 * content halfway through affects a board that already exists.
 */
#include "core/ids.h"
#include "features/vault/vault_record_editor_model.h"
#include "features/vault/vault_rules.h"
#include "model/finance/money_format.h"
#include "platform/in_memory_user_defaults.h"
#include "store/local_project_store_error.h"
#include "vault_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::DoAll;
using ::testing::Eq;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::Throw;

// Stands in for the store's reply to a create: it echoes the id the board chose, with the name and
// type, and leaves the other fields at their defaults. Tests that care about provider, url or
// notes must therefore look at the captured body and not at the returned record.
YVaultRecord stored(const CreateVaultRecordBody& body)
{
    YVaultRecord r;
    r.id = body.id;
    r.name = body.name;
    r.type = body.type;
    return r;
}

// Reads the rows after tab, filters and search have been applied, in display order, so comparing
// with a list checks both membership and order. The full set of loaded records is read through
// records() or totalCount() instead.
QStringList rowNames(const VaultBoardModel& board)
{
    QStringList names;
    for (const VaultRecordEntry& e : board.rows().items())
        names.append(e.record.name);
    return names;
}

TEST_F(VaultBoardTest, AReloadShowsRecordsCompaniesPasswordsAndSubscriptions)
{
    YVaultRecord a = vaultRecord(u"a.test"_s);
    YVaultRecord b = vaultRecord(u"b.test"_s, YVaultRecordType::email);
    // The board finds a record's subscription by id, so this id and sub.id below have to be the
    // same value. With two different ids the lookup for b would have nothing to return.
    b.subscriptionId = QUuid::createUuid();
    YSubscription sub = financeSubscription(u"Mail"_s);
    sub.id = *b.subscriptionId;
    // Three items are stored but just one may count. The leading space makes no difference to a's,
    // b's own item is empty, and the third carries b's id under another account's prefix, so a
    // lookup by record id alone would wrongly report a password for b.
    secrets->save(keyOf(a.id), u" secret"_s);
    secrets->save(keyOf(b.id), QString());
    secrets->save({VaultPasswordStore::service(), u"email-other@example.com."_s + ids::lower(b.id)}, u"x"_s);

    auto board = makeBoard();
    // The tester is attached while the model is still empty, so it watches the rows arrive. In
    // Fatal mode a wrong begin/end signal or an inconsistent index aborts the run at that point
    // instead of surfacing later as a strange view.
    QAbstractItemModelTester tester(board->rowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_CALL(*vault, listCompanies(Eq(std::nullopt), Eq(std::optional(project)))).WillOnce(Return(QList<YCompany>{}));
    EXPECT_CALL(*vault, listVaultRecords(Eq(VaultContext::project(project)), Eq(std::nullopt)))
        .WillOnce(Return(QList<YVaultRecord>{a, b}));
    EXPECT_CALL(*subscriptions, listSubscriptions(Eq(FinanceContext::project(project))))
        .WillOnce(Return(YSubscriptionList{{sub}, {}}));
    // Attached after the board is built, so signals from its set-up are not counted and the
    // expected two belong to the reload alone.
    QSignalSpy changed(board.get(), &VaultBoardModel::changed);
    board->reload();

    EXPECT_EQ(board->content(), u"ready"_s);
    EXPECT_EQ(rowNames(*board), (QStringList{u"a.test"_s, u"b.test"_s}));
    // An empty secret and another account's item do not count.
    EXPECT_EQ(board->passwordRecordIds(), QSet<QUuid>{a.id});
    EXPECT_EQ(board->subscription(b)->name, u"Mail"_s);
    EXPECT_FALSE(board->costTrackingMessage());
    EXPECT_EQ(changed.count(), 2) << "loading, then loaded";
}

// One board goes through four loads in a row, and each step relies on what the one before left
// behind: a good load with a selection, a failure of the subscriptions, a failure of the records,
// and a load without the selected record. gMock tries the newest matching expectation first, which
// is why each step can queue its own answers for the same calls.
TEST_F(VaultBoardTest, FailuresOfTheLists)
{
    const YVaultRecord a = vaultRecord(u"a.test"_s);
    auto board = makeBoard();
    answerLoad({a});
    board->reload();
    board->select(a.id);

    // Subscriptions alone: the list stays, a warning line says why cost links are missing.
    EXPECT_CALL(*vault, listCompanies(_, _)).WillOnce(Return(QList<YCompany>{}));
    EXPECT_CALL(*vault, listVaultRecords(_, _)).WillOnce(Return(QList<YVaultRecord>{a}));
    EXPECT_CALL(*subscriptions, listSubscriptions(_)).WillOnce(Throw(LocalProjectStoreError::unsupported(u"offline"_s)));
    board->reload();
    EXPECT_EQ(board->content(), u"ready"_s);
    EXPECT_EQ(board->costTrackingMessage(), u"Subscriptions could not be loaded for cost tracking."_s);

    // The records: the failed state with the friendly sentence; what was loaded stays behind it.
    EXPECT_CALL(*vault, listCompanies(_, _)).WillOnce(Return(QList<YCompany>{vaultCompany(u"New"_s)}));
    // The companies call has already succeeded with a new company when this one throws. The board
    // may apply the lists only once the records are in, otherwise it would show new companies next
    // to old records.
    EXPECT_CALL(*vault, listVaultRecords(_, _)).WillOnce(Throw(LocalProjectStoreError::unsupported(u"HTTP 403"_s)));
    board->reload();
    EXPECT_EQ(board->content(), u"failed"_s);
    EXPECT_EQ(board->errorMessage(), u"Your project role does not include the Vault."_s);
    EXPECT_EQ(board->records(), QList<YVaultRecord>{a});
    EXPECT_TRUE(board->companies().isEmpty()) << "the companies of a failed reload are not applied";
    // A failed load proves nothing about whether the record still exists, so the selection is
    // kept. It is dropped further down, where a successful load comes back without the record.
    EXPECT_EQ(board->selectedRecordId(), a.id);

    // A selected record gone from the store closes the inspector.
    answerLoad({});
    board->reload();
    EXPECT_FALSE(board->selectedRecordId());
    EXPECT_FALSE(board->isInspectorPresented());
}

TEST_F(VaultBoardTest, ThePersonalVaultLoadsWithoutCompaniesWhenTheStoreKeepsNone)
{
    auto board = makeBoard(VaultContext::personal());
    // An unsupported error from this list counts as "no companies" for the personal vault and the
    // load goes on to ready. The same kind of error from the record list puts the board in the
    // failed state, as FailuresOfTheLists shows.
    EXPECT_CALL(*vault, listCompanies(Eq(std::nullopt), Eq(std::nullopt)))
        .WillOnce(Throw(LocalProjectStoreError::unsupported(u"Personal companies stay cloud-backed."_s)));
    EXPECT_CALL(*vault, listVaultRecords(Eq(VaultContext::personal()), _)).WillOnce(Return(QList<YVaultRecord>{vaultRecord(u"a"_s)}));
    EXPECT_CALL(*subscriptions, listSubscriptions(Eq(FinanceContext::personal()))).WillOnce(Return(YSubscriptionList{}));
    board->reload();
    EXPECT_EQ(board->content(), u"ready"_s);
    EXPECT_EQ(board->totalCount(), 1);
}

// What a record's password row says follows what the keyring answered: a locked or missing keyring may still
// hold the password, so the record reads "cannot tell, and why", never "no password saved".
TEST_F(VaultBoardTest, ThePasswordStateIsSavedNoneOrUnknownWithTheKeyringsReason)
{
    // The two unreadable cases differ in whether a password is really there: saved is true for the
    // locked keyring and false for the missing one. Both must read "unknown", since the board
    // cannot tell them apart from outside.
    const struct {
        const char* name;
        bool saved;
        std::optional<SecretStoreError::Reason> keyring;
        const char* state;
        const char* label;
        const char* keyringState;
    } cases[] = {
        {"saved", true, std::nullopt, "saved", "Saved", ""},
        {"none", false, std::nullopt, "none", "Not saved", ""},
        {"locked", true, SecretStoreError::Reason::locked, "unknown", "Locked", "locked"},
        {"no keyring", false, SecretStoreError::Reason::unavailable, "unknown", "Unknown", "unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh keyring for each case, made before the board that will use it. Otherwise the
        // password of the first case would still be present in the second, and an unavailable
        // state would carry over into the next.
        secrets = std::make_shared<InMemorySecretStore>();
        const YVaultRecord a = vaultRecord(u"a.test"_s);
        if (c.saved)
            secrets->save(keyOf(a.id), u"pw"_s);
        // The keyring is made unavailable only after the password is in, because a locked keyring
        // refuses writes.
        if (c.keyring)
            secrets->setUnavailable(*c.keyring);
        auto board = makeBoard();
        answerLoad({a});
        board->reload();
        EXPECT_EQ(board->content(), u"ready"_s);
        EXPECT_EQ(board->keyringState(), QString::fromLatin1(c.keyringState));
        // The entry joins the record with what the board learned from the keyring during the
        // reload, so it has to be asked for after reload().
        const VaultRecordEntry entry = board->entry(a);
        EXPECT_EQ(entry.passwordState(), QString::fromLatin1(c.state));
        EXPECT_EQ(entry.passwordLabel(), QString::fromLatin1(c.label));
        if (c.keyring) {
            EXPECT_NE(entry.passwordTitle(), u"No local password saved"_s);
            EXPECT_EQ(entry.passwordDetail(), vault::keyringUnreadableText(board->keyringState()));
            EXPECT_NE(board->keyringNotice(), u"Passwords stay in this computer's keyring; everything else syncs with the vault."_s);
        }
    }
}

// Only b has a provider, so the missing-provider filter leaves a, and toggling it a second time
// brings both rows back. Each narrowing acts on the rows alone; the loaded records stay complete
// underneath.
TEST_F(VaultBoardTest, FiltersTabsAndSearchNarrowTheRows)
{
    YVaultRecord a = vaultRecord(u"alpha.test"_s);
    YVaultRecord b = vaultRecord(u"beta"_s, YVaultRecordType::social);
    b.provider = u"Net"_s;
    auto board = makeBoard();
    answerLoad({a, b});
    board->reload();
    board->toggleFilter(u"missingProvider"_s);
    EXPECT_EQ(rowNames(*board), QStringList{u"alpha.test"_s});
    EXPECT_EQ(board->activeFilterNames(), QStringList{u"missingProvider"_s});
    board->toggleFilter(u"missingProvider"_s);
    EXPECT_EQ(board->shownCount(), 2);
    board->setSelectedTabText(u"social"_s);
    EXPECT_EQ(rowNames(*board), QStringList{u"beta"_s});
    // The social tab is still active, so tab and search apply together: alpha.test matches the
    // text but not the tab, beta the tab but not the text. That gives 0 shown of 2 in total.
    board->setSearchText(u"alpha"_s);
    EXPECT_EQ(board->shownCount(), 0);
    EXPECT_EQ(board->totalCount(), 2);
    // A hidden selection stays selected.
    board->select(a.id);
    // The record is looked up among all the loaded ones and not among the visible rows, which are
    // empty at this point. A lookup through the rows would close the inspector whenever someone
    // types in the search field.
    EXPECT_EQ(board->selectedRecord()->id, a.id);
    EXPECT_EQ(board->selectedEntry().name(), u"alpha.test"_s);
}

// Shows which fields are normalised on the way to the store. A provider of blanks becomes no
// value, and url and notes lose their outer whitespace. The record name, the detail values and the
// password go out as typed, because spaces in a password are part of it.
TEST_F(VaultBoardTest, CreatingARecordSendsTheTrimmedDraftThenSavesThePassword)
{
    auto board = makeBoard();
    VaultRecordDraft draft;
    draft.type = YVaultRecordType::email;
    draft.name = u" ana@a.test "_s;
    draft.provider = u"  "_s;
    draft.url = u" mail.a.test "_s;
    draft.notes = u"note\n"_s;
    draft.password = u" pw "_s;
    draft.passwordChanged = true;
    draft.trackCost = true;
    draft.costTrackingMode = VaultCostTrackingMode::existing;
    draft.details.insert(u"k"_s, u" v "_s);

    CreateVaultRecordBody sent;
    // DoAll runs its actions in order and returns the result of the last, so the body is captured
    // before the reply is built from it. The id is chosen on the board's side and is known to the
    // test only through this copy.
    EXPECT_CALL(*vault, createVaultRecord(_)).WillOnce(DoAll(SaveArg<0>(&sent), [](const CreateVaultRecordBody& b) { return stored(b); }));
    std::optional<VaultSaveOutcome> outcome;
    // The answer is a function because the reload that follows the save needs the record just
    // created. A list built here would be made from a body that is still empty, and the board
    // could not find the new record to select it.
    answerLoadWith([&] { return QList<YVaultRecord>{stored(sent)}; });
    board->saveRecord(std::nullopt, draft, {}, board.get(), [&](const VaultSaveOutcome& o) { outcome = o; });

    // The outer optional tells whether the callback ran at all, the error inside it whether the
    // save failed. Nothing spins an event loop, so the callback has to have run by the time
    // saveRecord returns.
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(sent.context, VaultContext::project(project));
    EXPECT_EQ(sent.name, u" ana@a.test "_s) << "the name unchanged";
    EXPECT_EQ(sent.provider, std::nullopt);
    EXPECT_EQ(sent.url, u"mail.a.test"_s);
    EXPECT_EQ(sent.notes, u"note"_s);
    EXPECT_EQ(sent.subscriptionId, std::nullopt) << "existing mode without a choice links nothing";
    EXPECT_EQ(sent.details.value(u"k"_s), u" v "_s);
    EXPECT_EQ(secrets->load(keyOf(sent.id)), u" pw "_s) << "the password exactly as typed";
    // Spells out the account format once by hand: scope, a dot, then the id in lower case without
    // braces. Stored passwords are found by this text, so a change to it would leave existing
    // keyring items unreachable.
    EXPECT_EQ(keyOf(sent.id).account, kScope + u'.' + sent.id.toString(QUuid::WithoutBraces).toLower());
    EXPECT_EQ(board->selectedRecordId(), sent.id);
    EXPECT_TRUE(board->isInspectorPresented());
}

// The link between a new record and its new subscription runs from the subscription to the record:
// the record is created without a subscription id, and the subscription carries the record's id.
// The record therefore has to be created first.
TEST_F(VaultBoardTest, ANewCostSubscriptionIsYearlyAndLinkedThroughTheRecord)
{
    auto board = makeBoard();
    VaultRecordDraft draft;
    draft.name = u" shop.test "_s;
    draft.provider = u" Reg "_s;
    draft.renewsAt = u"2025-09-01"_s;
    draft.trackCost = true;
    draft.costTrackingMode = VaultCostTrackingMode::newSubscription;
    // The typed text is converted on the way out: "12.5" becomes 1250 minor units, and "eurx" is
    // cut to three letters and put in upper case as EUR.
    draft.renewalCostAmount = u"12.5"_s;
    draft.renewalCostCurrency = u"eurx"_s;
    draft.renewalIntervalCount = 2;

    CreateVaultRecordBody record;
    CreateSubscriptionBody sub;
    EXPECT_CALL(*vault, createVaultRecord(_)).WillOnce(DoAll(SaveArg<0>(&record), [](const CreateVaultRecordBody& b) { return stored(b); }));
    EXPECT_CALL(*subscriptions, createSubscription(_)).WillOnce(DoAll(SaveArg<0>(&sub), Return(YSubscription{})));
    answerLoad({});
    board->saveRecord(std::nullopt, draft, {}, board.get(), {});

    EXPECT_EQ(record.subscriptionId, std::nullopt);
    EXPECT_EQ(sub.vaultRecordId, record.id);
    EXPECT_EQ(sub.context, FinanceContext::project(project));
    EXPECT_EQ(sub.name, u"shop.test"_s);
    EXPECT_EQ(sub.providerName, u"Reg"_s);
    EXPECT_EQ(sub.billingInterval, YSubscriptionBillingInterval::yearly);
    EXPECT_EQ(sub.billingIntervalCount, 2);
    EXPECT_EQ(sub.amountMinor, 1250);
    EXPECT_EQ(sub.currency, u"EUR"_s);
    EXPECT_EQ(sub.nextBillingOn, u"2025-09-01"_s) << "the renewal day stands in for a blank next billing day";
    EXPECT_EQ(secrets->count(), 0) << "an untouched password field writes nothing";
}

// Fixes the order of the checks as amount, then day, then currency, so that a person with several
// gaps is told about the first one. The same order must hold if another check is added between
// them.
TEST_F(VaultBoardTest, CostTrackingChecksComeInOrder)
{
    auto board = makeBoard();
    const YVaultRecord r = vaultRecord(u"r"_s);
    struct Case {
        const char* name;
        QString amount;
        QString currency;
        QString renewsAt;
        QString message;
    };
    // Each row leaves the later mistakes in place to prove the order. The first two have a bad
    // amount, no day and the short currency "eu", yet report the amount; the third has a good
    // amount and reports the day, although its currency is still short.
    const Case cases[] = {
        {"empty amount", u""_s, u"eu"_s, u""_s, u"Enter a renewal amount for cost tracking."_s},
        {"zero amount", u"0"_s, u"eu"_s, u""_s, u"Enter a renewal amount for cost tracking."_s},
        {"no day", u"5"_s, u"eu"_s, u" "_s, u"Choose the next renewal date for cost tracking."_s},
        {"short currency", u"5"_s, u"eu"_s, u"2025-09-01"_s, u"Enter a 3-letter currency code."_s},
    };
    for (const Case& c : cases) {
        // The mode is left at its default, under which amount, day and currency are checked. The
        // existing mode has to be set explicitly, as it is after the loop, and asks for a
        // subscription instead.
        VaultRecordDraft draft;
        draft.name = u"r"_s;
        draft.trackCost = true;
        draft.renewalCostAmount = c.amount;
        draft.renewalCostCurrency = c.currency;
        draft.renewsAt = c.renewsAt;
        std::optional<VaultSaveOutcome> outcome;
        // An update validates before the record is touched: no store call at all.
        board->saveRecord(r.id, draft, {}, board.get(), [&](const VaultSaveOutcome& o) { outcome = o; });
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_EQ(outcome->error, c.message) << c.name;
    }
    VaultRecordDraft existing;
    existing.name = u"r"_s;
    existing.trackCost = true;
    existing.costTrackingMode = VaultCostTrackingMode::existing;
    std::optional<VaultSaveOutcome> outcome;
    // Updating refuses existing mode without a chosen subscription, while creating a record with
    // the same draft goes through and links nothing, as the creation test above shows. The two
    // paths do not share this rule.
    board->saveRecord(r.id, existing, {}, board.get(), [&](const VaultSaveOutcome& o) { outcome = o; });
    EXPECT_EQ(outcome->error, u"Choose a subscription for cost tracking."_s);
}

TEST_F(VaultBoardTest, AnUpdateSendsEveryFieldWithExplicitNulls)
{
    auto board = makeBoard();
    const YVaultRecord r = vaultRecord(u"r"_s);
    secrets->save(keyOf(r.id), u"old"_s);
    VaultRecordDraft draft;
    draft.name = u"r2"_s;
    draft.type = YVaultRecordType::social;
    draft.url = u"  "_s;
    // Blank text together with passwordChanged means the person emptied the field, so the keyring
    // item is removed. Trimming serves only to decide whether the text is blank; a password with
    // other characters keeps its spaces.
    draft.password = u"  "_s;
    draft.passwordChanged = true;

    UpdateVaultRecordBody body;
    EXPECT_CALL(*vault, updateVaultRecord(Eq(r.id), _)).WillOnce(DoAll(SaveArg<1>(&body), Return(r)));
    answerLoad({r});
    board->saveRecord(r.id, draft, {}, board.get(), {});

    // Comparing the whole object catches a key that is left out as well as one with a wrong value.
    // A field the person cleared has to be sent as null, since leaving out its key would not say
    // that it was cleared. The url of two blanks counts as cleared too.
    EXPECT_EQ(body.toJson(), (QJsonObject{{u"companyId"_s, QJsonValue::Null}, {u"financeRecordId"_s, QJsonValue::Null},
                                          {u"subscriptionId"_s, QJsonValue::Null}, {u"type"_s, u"social"_s},
                                          {u"name"_s, u"r2"_s}, {u"provider"_s, QJsonValue::Null},
                                          {u"url"_s, QJsonValue::Null}, {u"renewsAt"_s, QJsonValue::Null},
                                          {u"notes"_s, QJsonValue::Null}, {u"details"_s, QJsonObject{}}}));
    EXPECT_EQ(secrets->load(keyOf(r.id)), std::nullopt) << "a blank password typed removes the item";
}

// passwordChanged stays false here while the draft's password is empty, which is also how a draft
// looks when the keyring could not be read. The flag alone decides whether the keyring is touched;
// going by the empty text would erase a password nobody meant to remove.
TEST_F(VaultBoardTest, AnUntouchedPasswordFieldNeverDeletesTheStoredPassword)
{
    auto board = makeBoard();
    const YVaultRecord r = vaultRecord(u"r"_s);
    secrets->save(keyOf(r.id), u"kept"_s);
    VaultRecordDraft draft;
    draft.name = u"r"_s;
    EXPECT_CALL(*vault, updateVaultRecord(_, _)).WillOnce(Return(r));
    answerLoad({r});
    board->saveRecord(r.id, draft, {}, board.get(), {});
    EXPECT_EQ(secrets->load(keyOf(r.id)), u"kept"_s);
}

// No vault call is expected, so the save has to end at the keyring step, before a record exists.
// The progress then holds no record id, and another try begins as a plain creation.
TEST_F(VaultBoardTest, ALockedKeyringStopsASaveBeforeAnythingIsStored)
{
    auto board = makeBoard();
    secrets->setUnavailable(SecretStoreError::Reason::locked);
    VaultRecordDraft draft;
    draft.name = u"r"_s;
    draft.password = u"pw"_s;
    draft.passwordChanged = true;
    std::optional<VaultSaveOutcome> outcome;
    board->saveRecord(std::nullopt, draft, {}, board.get(), [&](const VaultSaveOutcome& o) { outcome = o; });
    // Checks both levels, that the callback ran and that it brought an error, and stops the test
    // if either is missing, because the next line dereferences both.
    ASSERT_TRUE(outcome && outcome->error);
    EXPECT_TRUE(outcome->error->startsWith(u"Vault password could not be saved to the system keyring: "_s));
    EXPECT_FALSE(outcome->progress.recordId);
}

TEST_F(VaultBoardTest, TheKeyringsRefusalOfASaveIsInThePersonsLanguage)
{
    auto board = makeBoard();
    board->setLanguageCode(u"de"_s);
    secrets->setUnavailable(SecretStoreError::Reason::locked);
    VaultRecordDraft draft;
    draft.name = u"r"_s;
    draft.password = u"pw"_s;
    draft.passwordChanged = true;
    std::optional<VaultSaveOutcome> outcome;
    board->saveRecord(std::nullopt, draft, {}, board.get(), [&](const VaultSaveOutcome& o) { outcome = o; });
    ASSERT_TRUE(outcome && outcome->error);
    // The message has two parts, the general sentence and the keyring's own reason, and both must
    // follow the language. Comparing the full text catches a translated first half followed by an
    // English reason.
    EXPECT_EQ(*outcome->error, u"Das Tresor-Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden: "
                               u"Der Schlüsselbund ist gesperrt. Entsperre ihn und speichere erneut."_s);
}

// A renewal cost that cannot be read keeps Save off and says why under the field; a readable one, or none yet,
// says nothing.
TEST_F(VaultBoardTest, ACostThatCannotBeReadSaysWhyUnderItsField)
{
    auto board = makeBoard();
    VaultRecordEditorModel editor;
    editor.setBoard(board.get());
    editor.open();
    editor.setName(u"shop.test"_s);
    editor.setTrackCost(true);
    editor.setCostTrackingMode(u"new"_s);
    editor.setRenewsAt(u"2025-09-01"_s);
    EXPECT_EQ(editor.renewalCostAmountProblem(), QString()) << "nothing typed yet";
    // Contains digits on purpose: a lenient parser could pick 12 or -12 out of "abc-12" and save a
    // cost nobody entered. The whole text has to be readable as an amount.
    editor.setRenewalCostAmount(u"abc-12"_s);
    EXPECT_FALSE(editor.canSave());
    EXPECT_FALSE(editor.renewalCostAmountProblem().isEmpty());
    editor.setRenewalCostAmount(u"12.50"_s);
    EXPECT_EQ(editor.renewalCostAmountProblem(), QString());
    EXPECT_TRUE(editor.canSave());
}

// The editor keeps the progress of a failed save and hands it back on the next try. Without it,
// each retry would create another record and another subscription. Three tries are needed here
// because the store fails at two different steps.
TEST_F(VaultBoardTest, ARetryAfterAPartialSaveUpdatesTheRecordItMadeAndReusesItsSubscription)
{
    auto board = makeBoard();
    VaultRecordEditorModel editor;
    editor.setBoard(board.get());
    editor.open();
    editor.setName(u"shop.test"_s);
    editor.setTrackCost(true);
    editor.setCostTrackingMode(u"new"_s);
    editor.setRenewalCostAmount(u"10"_s);
    editor.setRenewsAt(u"2025-09-01"_s);
    editor.setPassword(u"pw"_s);
    ASSERT_TRUE(editor.canSave());
    // Throw fits a mock method of any return type, so this one action serves both
    // createSubscription and updateVaultRecord.
    const auto diskFull = Throw(LocalProjectStoreError::unavailable(u"The disk is full."_s));

    // First try: the password and the record are stored, then the store refuses the subscription.
    CreateVaultRecordBody created;
    // This expectation allows a single call for the whole test, so it also guards the later tries:
    // creating a second record on a retry would exceed it and fail.
    EXPECT_CALL(*vault, createVaultRecord(_))
        .WillOnce(DoAll(SaveArg<0>(&created), [](const CreateVaultRecordBody& b) { return stored(b); }));
    EXPECT_CALL(*subscriptions, createSubscription(_)).WillOnce(diskFull);
    QSignalSpy saved(&editor, &VaultRecordEditorModel::saved);
    editor.save();
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(editor.errorMessageText().contains(u"The disk is full."_s)) << editor.errorMessageText().toStdString();
    EXPECT_EQ(editor.name(), u"shop.test"_s) << "the draft stays";
    EXPECT_EQ(editor.progress().recordId, created.id);
    EXPECT_EQ(secrets->load(keyOf(created.id)), u"pw"_s) << "the record it made has its password";

    // Second try: the same record gets its subscription, then the store refuses the update.
    const YSubscription madeSub = financeSubscription(u"shop.test"_s);
    EXPECT_CALL(*subscriptions, createSubscription(_)).WillOnce(Return(madeSub));
    // On a retry the subscription is made before the update, since the update body carries its id.
    // When the update then fails, the progress already holds both ids, and the third try has only
    // the update left to do.
    EXPECT_CALL(*vault, updateVaultRecord(Eq(created.id), _)).WillOnce(diskFull);
    editor.save();
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(editor.progress().subscriptionId, madeSub.id);

    // Third try: the same record is updated and linked to the subscription made before.
    UpdateVaultRecordBody update;
    // Newer than the refusing expectation above, so it takes the third try's call. No new answer
    // is queued for createSubscription, whose two expectations are used up; a third subscription
    // would fail the test.
    EXPECT_CALL(*vault, updateVaultRecord(Eq(created.id), _)).WillOnce(DoAll(SaveArg<1>(&update), Return(YVaultRecord{})));
    answerLoadWith([&] { return QList<YVaultRecord>{stored(created)}; });
    editor.save();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(update.subscriptionId.hasValue());
    EXPECT_EQ(update.subscriptionId.get(), madeSub.id);
    EXPECT_EQ(secrets->load(keyOf(created.id)), u"pw"_s);
    EXPECT_EQ(board->selectedRecordId(), created.id);
}

// The keyring of a process that dies while it writes a password: nothing after the write runs.
class DyingKeyring : public InMemorySecretStore {
public:
    // An empty type that does not derive from std::exception, so handlers for store or keyring
    // errors do not match it. The save has to end in an error all the same, as the shared lambda
    // below asserts.
    struct Died {};
    void save(const SecretKey&, const QString&) override { throw Died{}; }
};

// A record is stored only once its password is: a save that dies in between leaves no record without the
// password the person typed, and a record the store refuses leaves no password behind.
TEST_F(VaultBoardTest, ANewRecordIsStoredOnlyAfterItsPassword)
{
    VaultRecordDraft draft;
    draft.name = u"r"_s;
    draft.password = u"pw"_s;
    draft.passwordChanged = true;
    std::optional<VaultSaveOutcome> outcome;
    // Shared by both cases. The outcome is cleared first, so the second case cannot pass on the
    // result of the first. An ASSERT in a lambda leaves only the lambda, not the whole test.
    const auto save = [&](VaultBoardModel& board) {
        outcome.reset();
        board.saveRecord(std::nullopt, draft, {}, &board, [&](const VaultSaveOutcome& o) { outcome = o; });
        ASSERT_TRUE(outcome && outcome->error);
        EXPECT_FALSE(outcome->progress.recordId);
    };
    {
        SCOPED_TRACE("the process dies while the keyring writes");
        // The vault store is a strict mock: a record created before the keyring wrote fails the test.
        VaultBoardModel board(VaultBoardModel::Stores{vault, subscriptions},
                              VaultPasswordStore(std::make_shared<DyingKeyring>(), kScope));
        save(board);
    }
    {
        SCOPED_TRACE("the store refuses the record");
        auto board = makeBoard();
        // By the time the store refuses, the password has already been written, so the save must
        // take it out again. The count of 0 covers the whole keyring and would also reveal an item
        // left under some other key.
        EXPECT_CALL(*vault, createVaultRecord(_)).WillOnce(Throw(LocalProjectStoreError::unsupported(u"No."_s)));
        save(*board);
        EXPECT_EQ(secrets->count(), 0);
    }
}

// The order matters for what a failure leaves behind. If the password went first and the store
// then refused, the record would remain with its password lost; this way round a refusal changes
// nothing, as the first half shows with b.
TEST_F(VaultBoardTest, DeleteRemovesTheStoreRecordFirstThenItsPassword)
{
    const YVaultRecord a = vaultRecord(u"a"_s);
    const YVaultRecord b = vaultRecord(u"b"_s);
    secrets->save(keyOf(a.id), u"pw-a"_s);
    secrets->save(keyOf(b.id), u"pw-b"_s);
    auto board = makeBoard();
    answerLoad({a, b});
    board->reload();
    board->select(a.id);

    EXPECT_CALL(*vault, deleteVaultRecord(Eq(b.id))).WillOnce(Throw(LocalProjectStoreError::unsupported(u"Vault record is locked."_s)));
    board->deleteRecord(b.id);
    EXPECT_EQ(board->errorMessage(), u"Vault record is locked."_s);
    EXPECT_EQ(secrets->load(keyOf(b.id)), u"pw-b"_s);

    // An expectation without an action still requires exactly one call; the mocked method simply
    // returns. The load queued after it answers the refresh that follows a successful delete and
    // no longer contains a, which closes the inspector.
    EXPECT_CALL(*vault, deleteVaultRecord(Eq(a.id)));
    answerLoad({b});
    board->deleteRecord(a.id);
    EXPECT_EQ(secrets->load(keyOf(a.id)), std::nullopt);
    EXPECT_FALSE(board->selectedRecordId());
    EXPECT_FALSE(board->isInspectorPresented());
    EXPECT_EQ(board->content(), u"ready"_s);
}

// A record deleted while the keyring is locked keeps its password there for now: the person is told, and
// the password goes once the keyring lets it, also in a later run.
TEST_F(VaultBoardTest, APasswordTheLockedKeyringKeptIsRemovedOnceItOpens)
{
    const YVaultRecord a = vaultRecord(u"a"_s);
    const YVaultRecord other = vaultRecord(u"other"_s);
    // Shared by both boards below, it plays the settings that outlive a run. Removals still to be
    // done are written here, so a board built later can finish them.
    const auto defaults = std::make_shared<InMemoryUserDefaults>();
    secrets->save(keyOf(a.id), u"pw-a"_s);
    // Uses the same keyring and the same settings under a different account scope. This is what
    // shows that pending removals are kept apart by account.
    const VaultPasswordStore otherAccount(secrets, u"email-bo@example.com"_s, defaults);
    secrets->save(otherAccount.key(other.id), u"pw-other"_s);
    // Builds the board by hand because it needs the shared settings passed to its password store.
    // It also has to set the project context itself.
    const auto makeBoardOnDefaults = [&] {
        auto board = std::make_unique<VaultBoardModel>(VaultBoardModel::Stores{vault, subscriptions},
                                                       VaultPasswordStore(secrets, kScope, defaults));
        board->setContext(VaultContext::project(project));
        return board;
    };
    auto board = makeBoardOnDefaults();
    answerLoad({a});
    board->reload();

    secrets->setUnavailable(SecretStoreError::Reason::locked);
    // A removal of the other account that waits too, and stays that account's.
    otherAccount.remove(other.id);
    EXPECT_CALL(*vault, deleteVaultRecord(Eq(a.id)));
    answerLoad({});
    board->deleteRecord(a.id);
    // The notice has its own place, separate from content and errorMessage: the record is gone
    // from the store and the list is correct, and only the password is left over.
    EXPECT_EQ(board->keyringMessage(), vault::passwordLeftInKeyringMessage(SecretStoreError::Reason::locked, u"en"_s));
    EXPECT_EQ(board->content(), u"ready"_s) << "the board itself did not fail";

    // Still locked at the next reload: the message stays.
    answerLoad({});
    board->reload();
    EXPECT_EQ(board->keyringMessage(), vault::passwordLeftInKeyringMessage(SecretStoreError::Reason::locked, u"en"_s));
    secrets->setUnavailable(std::nullopt);
    // The keyring has to be open for the test to read it. That the password is still there shows
    // that the reload under lock neither removed it nor could have.
    EXPECT_EQ(secrets->load(keyOf(a.id)), u"pw-a"_s);

    // A later run, the keyring open: its first load removes the password.
    board.reset();
    auto later = makeBoardOnDefaults();
    answerLoad({});
    // The load tries the waiting removals for the board's own account. The other account's
    // password stays, although its removal waits in the same settings and the keyring is open by
    // now.
    later->reload();
    EXPECT_EQ(secrets->load(keyOf(a.id)), std::nullopt);
    EXPECT_EQ(later->keyringMessage(), std::nullopt);
    EXPECT_EQ(secrets->load(otherAccount.key(other.id)), u"pw-other"_s);
    // The pending list is compared by record id in lower case. The id of a has to leave the list
    // once its password is gone, otherwise every later load would try the removal again; the other
    // id has to stay until that account's own board runs.
    EXPECT_TRUE(defaults->text(VaultPasswordStore::pendingRemovalsKey()).value_or(QString()).contains(ids::lower(other.id)));
    EXPECT_FALSE(defaults->text(VaultPasswordStore::pendingRemovalsKey()).value_or(QString()).contains(ids::lower(a.id)));
}

TEST_F(VaultBoardTest, TheBoardsOwnNoticesAreInThePersonsLanguage)
{
    struct Case {
        QString language;
        QString notice;
    };
    const Case cases[] = {
        {u"de"_s, u"Aktiviere die Kostenverfolgung, bevor du eine Tresor-Verlängerung als bezahlt markierst."_s},
        {u"ru"_s, u"Включите учёт расходов, прежде чем отмечать продление оплаченным."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const YVaultRecord unlinked = vaultRecord(u"u"_s);
        auto board = makeBoard();
        board->setLanguageCode(c.language);
        answerLoad({unlinked});
        board->reload();
        // The record has no subscription, so the call ends with the notice and without asking the
        // subscription store. The language is set before the call because the text is composed at
        // that moment.
        board->markRenewalPaid(unlinked.id);
        EXPECT_EQ(board->costTrackingMessage(), c.notice);
    }
}

// Covers three outcomes on one board: a record without a subscription, a payment that succeeds,
// and a payment that is refused. payingRecordIds has to be empty after each of them, otherwise the
// record would look as if its payment were still running.
TEST_F(VaultBoardTest, MarkPaid)
{
    YVaultRecord unlinked = vaultRecord(u"u"_s);
    YVaultRecord r = vaultRecord(u"r"_s);
    r.subscription = linked(u"Renewal"_s, YSubscriptionBillingInterval::yearly);
    r.subscription->nextBillingOn = u"2025-04-10"_s;
    auto board = makeBoard();
    answerLoad({unlinked, r});
    board->reload();

    board->markRenewalPaid(unlinked.id);
    EXPECT_EQ(board->costTrackingMessage(), u"Enable cost tracking before marking a Vault renewal paid."_s);
    EXPECT_TRUE(board->payingRecordIds().isEmpty());

    using S = YSubscriptionPaymentOccurrenceStatus;
    // The list holds a paid occurrence of 2025-01-10 ahead of this pending one of 2025-02-10. The
    // board has to skip the paid one, so taking simply the first or the earliest entry would pay
    // the wrong occurrence.
    const YSubscriptionPaymentOccurrence due = dueOccurrence(u"2025-02-10"_s, S::pending);
    EXPECT_CALL(*subscriptions, listSubscriptionPaymentOccurrences(Eq(r.subscription->id), Eq(std::nullopt), Eq(std::nullopt)))
        .WillOnce(Return(QList<YSubscriptionPaymentOccurrence>{dueOccurrence(u"2025-01-10"_s, S::paid), due}));
    YSubscriptionPaymentPayResult paid;
    paid.createdFinanceRecord = true;
    // The third argument is the day of payment, 2025-03-01, which differs from the due day
    // 2025-02-10 and from the next billing day 2025-04-10. Mixing up any two of them makes the
    // match fail.
    EXPECT_CALL(*subscriptions, paySubscriptionPaymentOccurrence(Eq(due.id), Eq(r.subscription->id), Eq(std::optional(u"2025-03-01"_s))))
        .WillOnce(Return(paid));
    answerLoad({unlinked, r});
    board->markRenewalPaid(r.id);
    EXPECT_EQ(board->importMessage(), u"Renewal marked paid and expense recorded."_s);
    EXPECT_FALSE(board->costTrackingMessage()) << "the reload cleared it";
    EXPECT_TRUE(board->payingRecordIds().isEmpty());

    // Without any occurrence one is made on the preferred day first.
    CreateSubscriptionPaymentOccurrenceBody made;
    EXPECT_CALL(*subscriptions, listSubscriptionPaymentOccurrences(_, _, _)).WillOnce(Return(QList<YSubscriptionPaymentOccurrence>{}));
    EXPECT_CALL(*subscriptions, createSubscriptionPaymentOccurrence(Eq(r.subscription->id), _))
        .WillOnce(DoAll(SaveArg<1>(&made), Return(due)));
    // This time the payment fails after the occurrence was created. No new load is queued for this
    // path; the refusal is shown in costTrackingMessage, while importMessage keeps the text of the
    // earlier success.
    EXPECT_CALL(*subscriptions, paySubscriptionPaymentOccurrence(_, _, _))
        .WillOnce(Throw(LocalProjectStoreError::unsupported(u"Payment refused."_s)));
    board->markRenewalPaid(r.id);
    // With no occurrence to take a day from, the due day comes from the subscription's
    // nextBillingOn. It is created as pending and paid in a second step.
    EXPECT_EQ(made.dueOn, u"2025-04-10"_s);
    EXPECT_EQ(made.status, S::pending);
    EXPECT_EQ(board->costTrackingMessage(), u"Payment refused."_s);
    EXPECT_EQ(board->importMessage(), u"Renewal marked paid and expense recorded."_s) << "left as it was";
    EXPECT_TRUE(board->payingRecordIds().isEmpty());
}

TEST_F(VaultBoardTest, CompaniesAreCreatedThenLinkedToTheProject)
{
    auto board = makeBoard();
    VaultCompanyEditorModel editor;
    editor.setBoard(board.get());
    editor.setType(u"client"_s);
    editor.setName(u"Acme"_s);
    editor.setWebsiteUrl(u" acme.test "_s);
    const YCompany acme = vaultCompany(u"Acme"_s);
    // The website arrives trimmed, and the notes that were never set arrive as no value instead of
    // an empty string. The project goes along with the creation, and the link below is still made
    // as a call of its own.
    EXPECT_CALL(*vault, createCompany(_, YCompanyType::client, u"Acme"_s, Eq(std::optional(u"acme.test"_s)),
                                      Eq(std::nullopt), Eq(std::optional(project))))
        .WillOnce(Return(acme));
    // The link needs the id the store returned for the new company, so it can only follow the
    // creation. A failed creation must not reach this step, as the second editor below shows.
    EXPECT_CALL(*vault, linkCompany(_, project, acme.id)).WillOnce(Return(acme));
    answerLoad({}, {acme});
    QSignalSpy saved(&editor, &VaultCompanyEditorModel::saved);
    editor.save();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(board->companies(), QList<YCompany>{acme});

    VaultCompanyEditorModel failing;
    failing.setBoard(board.get());
    failing.setName(u"Beta"_s);
    EXPECT_CALL(*vault, createCompany(_, _, _, _, _, _)).WillOnce(Throw(LocalProjectStoreError::unsupported(u"No."_s)));
    failing.save();
    EXPECT_EQ(failing.errorMessageText(), u"No."_s);
    // After a refusal the editor has to leave the saving state, or its Save would stay off and the
    // person could not try again.
    EXPECT_FALSE(failing.isSaving());
}

// Sets interval, count and currency on top of the fixture's subscription. The amount is in minor
// units and may be negative; tests use that to check that the sign is not shown.
YSubscription billedEvery(const QString& name, YSubscriptionBillingInterval interval, qint64 count, qint64 amount,
                          const QString& currency)
{
    YSubscription s = financeSubscription(name, amount);
    s.billingInterval = interval;
    s.billingIntervalCount = count;
    s.currency = currency;
    return s;
}

// Flattens each choice to "id|symbol|title|subtitle" so that a whole picker can be compared at
// once. Ids are cut to four characters and an empty one becomes "-", giving for example
// "aaaa|building.columns|Acme|Company"; a short id such as "10" appears in full.
QStringList choiceTexts(const GadgetListModel<VaultChoice>& choices)
{
    QStringList out;
    for (const VaultChoice& c : choices.items())
        out.append((c.choiceId.isEmpty() ? u"-"_s : c.choiceId.left(4)) + u'|' + c.symbol + u'|' + c.title + u'|'
                   + c.subtitle);
    return out;
}

TEST_F(VaultBoardTest, PickerRowsDescribeCompaniesSubscriptionsAndIntervals)
{
    YCompany acme = vaultCompany(u"Acme"_s);
    // The ids are fixed and differ in their first four characters, because choiceTexts shows no
    // more than that. Random ids could not be written into the expected rows.
    acme.id = QUuid::fromString(u"{aaaa0000-0000-4000-8000-000000000001}"_s);
    YCompany bea = vaultCompany(u"Bea"_s);
    bea.id = QUuid::fromString(u"{bbbb0000-0000-4000-8000-000000000002}"_s);
    bea.type = YCompanyType::client;
    YSubscription mail = billedEvery(u"Mail"_s, YSubscriptionBillingInterval::monthly, 3, 1200, u"USD"_s);
    mail.id = QUuid::fromString(u"{cccc0000-0000-4000-8000-000000000003}"_s);
    YSubscription host = billedEvery(u"Host"_s, YSubscriptionBillingInterval::yearly, 2, -4500, u"EUR"_s);
    host.id = QUuid::fromString(u"{dddd0000-0000-4000-8000-000000000004}"_s);
    auto board = makeBoard();
    QAbstractItemModelTester tester(board->subscriptionChoiceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    answerLoad({}, {acme, bea}, {mail, host});
    board->reload();

    EXPECT_EQ(choiceTexts(board->companyChoices()),
              (QStringList{u"-|minus.circle|No company link|Keep this record unlinked"_s,
                           u"aaaa|building.columns|Acme|Company"_s, u"bbbb|building.columns|Bea|Client"_s}));
    EXPECT_EQ(choiceTexts(board->subscriptionChoices()),
              (QStringList{u"-|minus.circle|No subscription|Turn off cost tracking or create a new subscription"_s,
                           u"cccc|repeat|Mail|"_s + MoneyFormat::displayMinor(1200, u"USD"_s) + u" \u00B7 3x monthly"_s,
                           u"dddd|repeat|Host|"_s + MoneyFormat::displayMinor(4500, u"EUR"_s) + u" \u00B7 2x yearly"_s}))
        << "the amount without its sign, in the subscription's own currency";
    // The choices are the fixed counts 1, 2, 3, 5 and 10, whatever is loaded. One year has its own
    // wording, "Every year", instead of "Every 1 years".
    EXPECT_EQ(choiceTexts(board->intervalChoices()),
              (QStringList{u"1|calendar|Every year|yearly x 1"_s, u"2|calendar|Every 2 years|yearly x 2"_s,
                           u"3|calendar|Every 3 years|yearly x 3"_s, u"5|calendar|Every 5 years|yearly x 5"_s,
                           u"10|calendar|Every 10 years|yearly x 10"_s}));

    // No reload follows, so switching the language alone has to rebuild the texts of all three
    // pickers. The positions count the leading unlink row: company 2 is Bea, subscription 1 is
    // Mail, and interval 3 is the five-year choice.
    board->setLanguageCode(u"de"_s);
    EXPECT_EQ(board->companyChoices().items().at(2).subtitle, u"Kunde"_s);
    EXPECT_EQ(board->intervalChoices().items().at(3).title, u"Alle 5 Jahre"_s);
    EXPECT_TRUE(board->subscriptionChoices().items().at(1).subtitle.endsWith(u" \u00B7 3x monatlich"_s));
}

TEST_F(VaultBoardTest, SubscriptionSubtitlesAndPickerValue)
{
    using I = YSubscriptionBillingInterval;
    // Only a count above 1 is written out: 3 gives "3x monthly", while 1, 0 and -2 give just the
    // name of the interval with a capital letter. A zero or negative count therefore never reaches
    // the text.
    const struct {
        I interval;
        qint64 count;
        const char* ending;
    } cases[] = {
        {I::monthly, 3, " \u00B7 3x monthly"}, {I::yearly, 2, " \u00B7 2x yearly"}, {I::monthly, 1, " \u00B7 Monthly"},
        {I::custom, 0, " \u00B7 Custom"},      {I::weekly, -2, " \u00B7 Weekly"},   {I::weekly, 10, " \u00B7 10x weekly"},
    };
    for (const auto& c : cases) {
        const YSubscription s = billedEvery(u"S"_s, c.interval, c.count, 999, u"USD"_s);
        // The endings contain a middle dot, which takes two bytes in UTF-8, so they need fromUtf8
        // here; fromLatin1 would turn it into two characters.
        EXPECT_EQ(vault::subscriptionSubtitle(s, u"en"_s), MoneyFormat::displayMinor(999, u"USD"_s) + QString::fromUtf8(c.ending));
    }

    const YSubscription host = billedEvery(u"Host"_s, I::yearly, 2, -1500, u"JPY"_s);
    EXPECT_EQ(vault::subscriptionPickerValue({host}, host.id),
              u"Host \u00B7 "_s + MoneyFormat::displayMinor(1500, u"JPY"_s)) << "no interval, no sign";
    EXPECT_EQ(vault::subscriptionPickerValue({host}, QUuid::createUuid()), std::nullopt) << "an id no longer listed";
    EXPECT_EQ(vault::subscriptionPickerValue({host}, std::nullopt), std::nullopt);
    EXPECT_EQ(vault::renewalIntervalValue(4, u"en"_s), u"4y"_s) << "a count outside the offered ones still shows";
}

TEST_F(VaultBoardTest, TheEditorsPickerValuesAndCostRules)
{
    const YCompany acme = vaultCompany(u"Acme"_s);
    const YSubscription mail = billedEvery(u"Mail"_s, YSubscriptionBillingInterval::monthly, 1, 500, u"USD"_s);
    auto board = makeBoard();
    answerLoad({}, {acme}, {});
    board->reload();

    VaultRecordEditorModel editor;
    editor.setBoard(board.get());
    editor.open();
    EXPECT_EQ(editor.companyValue(), u"Choose company or client"_s);
    EXPECT_TRUE(editor.companyIsPlaceholder());
    // The editor takes ids as text in the lower-case form ids::lower gives. An id that matches no
    // loaded company is not an error but falls back to the placeholder, as the next step checks.
    editor.setCompanyId(ids::lower(acme.id));
    EXPECT_EQ(editor.companyValue(), u"Acme"_s);
    EXPECT_FALSE(editor.companyIsPlaceholder());
    editor.setCompanyId(ids::lower(QUuid::createUuid()));
    EXPECT_TRUE(editor.companyIsPlaceholder()) << "an id that names no listed company";

    // No subscription to link: turning tracking on creates one, and the typed currency is kept as a code.
    editor.setCostTrackingMode(u"existing"_s);
    // The mode was set to existing just before, yet the board has no subscription to offer, so
    // switching tracking on moves it to new. Staying on existing would leave the person in front
    // of an empty picker.
    editor.setTrackCost(true);
    EXPECT_EQ(editor.costTrackingMode(), u"new"_s);
    // Input is put in upper case and held to three letters: "eur1" becomes "EUR". Shorter text is
    // kept as it is so that a code can be typed letter by letter; that it has exactly three
    // letters is checked when saving.
    for (const auto& [typed, kept] : {std::pair{u"eur1"_s, u"EUR"_s}, std::pair{u"us"_s, u"US"_s}, std::pair{u""_s, u""_s}}) {
        editor.setRenewalCostCurrency(typed);
        EXPECT_EQ(editor.renewalCostCurrency(), kept) << typed.toStdString();
    }
    editor.setRenewalIntervalCount(5);
    EXPECT_EQ(editor.intervalValue(), u"5y"_s);

    // With one: tracking on keeps the mode, and turning it off and on again keeps what was chosen.
    answerLoad({}, {acme}, {mail});
    // The board now has a subscription. A second editor is opened after this load, so its mode
    // does not carry the switch to new that the first one went through.
    board->reload();
    VaultRecordEditorModel linking;
    linking.setBoard(board.get());
    linking.open();
    linking.setTrackCost(true);
    EXPECT_EQ(linking.costTrackingMode(), u"existing"_s);
    EXPECT_EQ(linking.subscriptionValue(), u"Choose existing subscription"_s);
    EXPECT_TRUE(linking.subscriptionIsPlaceholder());
    linking.setSubscriptionId(ids::lower(mail.id));
    linking.setTrackCost(false);
    linking.setTrackCost(true);
    EXPECT_EQ(linking.subscriptionValue(), u"Mail \u00B7 "_s + MoneyFormat::displayMinor(500, u"USD"_s));
    EXPECT_FALSE(linking.subscriptionIsPlaceholder());
}

// Without a board the editor has nobody to save through, so it emits saveRequested and waits until
// its opener reports back with finishSave. The editor cannot be saved again in the meantime.
TEST_F(VaultBoardTest, ACompanySheetWithoutABoardLeavesTheSaveToItsOpener)
{
    VaultCompanyEditorModel editor;
    QSignalSpy requested(&editor, &VaultCompanyEditorModel::saveRequested);
    QSignalSpy saved(&editor, &VaultCompanyEditorModel::saved);
    editor.finishSave(QString());
    EXPECT_EQ(saved.count(), 0) << "no save under way";
    editor.setType(u"client"_s);
    editor.setName(u" Acme "_s);
    editor.setWebsiteUrl(u"acme.test"_s);
    editor.save();
    ASSERT_EQ(requested.count(), 1);
    // The name keeps its spaces, so in this mode any clean-up falls to the opener. The last value,
    // never set here, arrives as an empty string.
    EXPECT_EQ(requested.first(), (QVariantList{u"client"_s, u" Acme "_s, u"acme.test"_s, QString()})) << "as typed";
    EXPECT_TRUE(editor.isSaving());
    EXPECT_FALSE(editor.canSave());

    editor.finishSave(u"Project not found."_s);
    EXPECT_EQ(editor.errorMessageText(), u"Project not found."_s);
    EXPECT_FALSE(editor.isSaving());
    EXPECT_EQ(saved.count(), 0);
    editor.save();
    EXPECT_TRUE(editor.errorMessageText().isEmpty()) << "a new save clears the error";
    // An error of blanks only counts as no error, so this ends the second save as a success. Any
    // other text, as in the first save, keeps the sheet open with that message.
    editor.finishSave(u"  "_s);
    EXPECT_EQ(saved.count(), 1);
}

TEST_F(VaultBoardTest, TheEditorReadsTheStoredPasswordAndAClosedEditorDropsTheAnswer)
{
    YVaultRecord r = vaultRecord(u"r"_s);
    secrets->save(keyOf(r.id), u" pw"_s);
    auto board = makeBoard();
    answerLoad({r});
    board->reload();

    VaultRecordEditorModel editor;
    editor.setBoard(board.get());
    editor.setRecordIdText(ids::lower(r.id));
    editor.open();
    EXPECT_FALSE(editor.isNew());
    EXPECT_EQ(editor.password(), u" pw"_s);
    // Filling the field from the keyring must not count as typing. If it set the flag, each save
    // of an opened record would write the password again even though nobody had touched it.
    EXPECT_FALSE(editor.draft().passwordChanged);
    EXPECT_FALSE(editor.isPasswordLoading());

    // A keyring that cannot be read leaves the field empty and Save usable.
    secrets->setUnavailable(SecretStoreError::Reason::unavailable);
    VaultRecordEditorModel locked;
    locked.setBoard(board.get());
    locked.setRecordIdText(ids::lower(r.id));
    locked.open();
    EXPECT_TRUE(locked.password().isEmpty());
    EXPECT_TRUE(locked.canSave());
    // Opens the keyring again so that the last part depends only on the editor being closed and
    // not on a read that fails.
    secrets->setUnavailable(std::nullopt);

    auto closing = std::make_unique<VaultRecordEditorModel>();
    closing->setBoard(board.get());
    closing->setName(u"new"_s);
    // Destroys the editor from inside the store call, the earliest moment a window could close
    // during a save. The board then carries on, reloads, and has a result for an editor that no
    // longer exists; that result has to be dropped.
    EXPECT_CALL(*vault, createVaultRecord(_)).WillOnce([&](const CreateVaultRecordBody& b) {
        closing.reset();
        return stored(b);
    });
    answerLoad({r});
    // The object is gone before this call returns, so save() must not touch its members after it
    // has handed the draft to the board. The check that follows confirms that the editor really
    // was destroyed on the way.
    closing->save();
    EXPECT_FALSE(closing);
}

} // namespace
} // namespace yorvane::test
