/*
 * Keeps the state of a vault board: the loaded records, companies and subscriptions, the tab,
 * filters, search text and selection, and the messages shown beside them. Work on the stores and
 * the keyring runs through runAsync on copies of what it needs, and its callbacks alone write the
 * results back into the model. Actions that change stored data end in reload(), which fetches
 * everything again and drops the answer of a load that a newer one has overtaken. Visible state
 * reaches the view through publish(), which rebuilds the rows, sets the alarm for the next change
 * of a relative time and emits changed().
 */
#include "features/vault/vault_board_model.h"

#include "core/days.h"
#include "core/file_io.h"
#include "core/ids.h"
#include "core/new_day_notice.h"
#include "features/kit/chosen_file.h"
#include "features/kit/import_wording.h"
#include "features/kit/view_ids.h"
#include "features/vault/vault_clipboard.h"
#include "features/vault/vault_display.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"
#include "store/csv_import_limits.h"
#include "store/wire/subscription_wire.h"

#include <QDesktopServices>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcVault, "yorvane.vault")

namespace {

// Lets an optional field be stored as absent instead of as an empty string: three spaces give
// nothing, and " a " gives "a".
std::optional<QString> blankToNothing(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Maps the vault's context onto the finance one, so that subscriptions are listed and created in
// the same project, or the same personal space, as the records they belong to.
FinanceContext financeContext(const VaultContext& context)
{
    return context.projectId() ? FinanceContext::project(*context.projectId()) : FinanceContext::personal();
}

// The yearly subscription that tracks a record's renewal cost; the draft's checks first, in the order the
// editor's messages promise.
YSubscription createCostTrackingSubscription(SubscriptionStore& store, const VaultContext& context,
                                             const QUuid& vaultRecordId, const VaultRecordDraft& draft)
{
    // All three checks throw before the store is called, so a refused draft leaves no subscription
    // behind. The message becomes the outcome's error in saveRecordWork, which also translates it.
    const std::optional<qint64> amount = FinanceMoney::amountMinor(draft.renewalCostAmount, draft.renewalCostCurrency);
    if (!amount)
        throw VaultRecordEditorError(u"Enter a renewal amount for cost tracking."_s);
    // The billing date of the cost section wins; when it is blank, the record's own renewal date
    // stands in, so a person who entered only that one is not asked again.
    std::optional<QString> nextBilling = blankToNothing(draft.renewalNextBillingOn);
    if (!nextBilling)
        nextBilling = blankToNothing(draft.renewsAt);
    if (!nextBilling)
        throw VaultRecordEditorError(u"Choose the next renewal date for cost tracking."_s);
    const std::optional<QString> currency = vault_draft::currencyCode(draft.renewalCostCurrency);
    if (!currency)
        throw VaultRecordEditorError(u"Enter a 3-letter currency code."_s);

    CreateSubscriptionBody body;
    body.id = QUuid::createUuid();
    body.context = financeContext(context);
    body.vaultRecordId = vaultRecordId;
    // The record may have a blank name, but the subscription gets a readable one in any case.
    body.name = blankToNothing(draft.name).value_or(u"Vault renewal"_s);
    body.providerName = blankToNothing(draft.provider);
    body.billingInterval = YSubscriptionBillingInterval::yearly;
    // The count multiplies the yearly interval above: 2 means one bill every two years.
    body.billingIntervalCount = draft.renewalIntervalCount;
    body.amountMinor = *amount;
    body.currency = *currency;
    body.nextBillingOn = nextBilling;
    return store.createSubscription(body);
}

// Builds the body for an existing record. A subscription id of none is sent as a null, which
// unlinks the record; saveRecordWork relies on this when cost tracking is switched off.
UpdateVaultRecordBody updateBody(const VaultRecordDraft& draft, const std::optional<QUuid>& subscriptionId)
{
    // Every field is sent: a cleared field must reach the store as a null, and an update always drops a finance
    // record link.
    UpdateVaultRecordBody body;
    body.companyId = Patch<QUuid>::fromOptional(draft.companyId);
    body.financeRecordId = Patch<QUuid>::null();
    body.subscriptionId = Patch<QUuid>::fromOptional(subscriptionId);
    body.type = draft.type;
    body.name = draft.name;
    body.provider = Patch<QString>::fromOptional(blankToNothing(draft.provider));
    body.url = Patch<QString>::fromOptional(blankToNothing(draft.url));
    body.renewsAt = Patch<QString>::fromOptional(blankToNothing(draft.renewsAt));
    body.notes = Patch<QString>::fromOptional(blankToNothing(draft.notes));
    body.details = draft.details;
    return body;
}

// The whole save of one editor, on a worker thread: password, then record and subscription. The keyring
// comes first so that a save that stops half-way, or dies with the process, never leaves a record without
// the password the person typed: at worst a password that no record names. What was stored before a failure
// is reported with it.
VaultSaveOutcome saveRecordWork(const VaultBoardModel::Stores& stores, const VaultPasswordStore& passwords,
                                const VaultContext& context, const std::optional<QUuid>& editedId,
                                const VaultRecordDraft& draft, const VaultSaveProgress& progress,
                                const QString& languageCode)
{
    // Starts from what an earlier attempt already stored. If the record was created but its
    // subscription failed, the outcome carries the record's id, and a retry with that progress
    // updates this record instead of creating a second one.
    VaultSaveOutcome outcome{progress, std::nullopt};
    try {
        // The record being edited comes first, then the one an earlier attempt created. With
        // neither, the save makes a new record, whose id is chosen here because the password is
        // filed under it before the record exists.
        const std::optional<QUuid> target = editedId ? editedId : progress.recordId;
        const QUuid recordId = target.value_or(QUuid::createUuid());
        // A new record has no item to clear.
        const bool passwordTyped = !draft.password.trimmed().isEmpty();
        // For an existing record an emptied password is passed on too, so that the change reaches
        // the keyring. For a new one only a typed password is worth saving.
        if (draft.passwordChanged && (target || passwordTyped))
            passwords.save(draft.password, recordId);
        if (!target) {
            CreateVaultRecordBody body;
            body.id = recordId;
            body.context = context;
            body.companyId = draft.companyId;
            // Only an existing subscription can be linked in the create body. A new one needs the
            // record's id first and is therefore created after the record.
            if (draft.trackCost && draft.costTrackingMode == VaultCostTrackingMode::existing)
                body.subscriptionId = draft.subscriptionId;
            body.type = draft.type;
            body.name = draft.name;
            body.provider = blankToNothing(draft.provider);
            body.url = blankToNothing(draft.url);
            body.renewsAt = blankToNothing(draft.renewsAt);
            body.notes = blankToNothing(draft.notes);
            body.details = draft.details;
            try {
                stores.vault->createVaultRecord(body);
            } catch (...) {
                // No record took the password: it goes again (or, with the keyring gone meanwhile, later).
                if (draft.passwordChanged && passwordTyped)
                    passwords.remove(recordId);
                // Thrown on so that the handlers below word the message; the cleanup above does
                // not turn the failure into a success.
                throw;
            }
            // Noted before the subscription is attempted, so that a failure there still reports
            // the record as stored.
            outcome.progress.recordId = recordId;
            if (draft.trackCost && draft.costTrackingMode == VaultCostTrackingMode::newSubscription) {
                // The store links the record through the subscription's vault record id.
                outcome.progress.subscriptionId
                    = createCostTrackingSubscription(*stores.subscriptions, context, recordId, draft).id;
            }
        } else {
            // Stays empty when cost tracking is off, and updateBody then clears the record's link.
            std::optional<QUuid> link;
            if (draft.trackCost && draft.costTrackingMode == VaultCostTrackingMode::newSubscription) {
                // A subscription made by an earlier attempt is used again; without this check each
                // retry would add another one for the same record.
                if (!outcome.progress.subscriptionId) {
                    outcome.progress.subscriptionId
                        = createCostTrackingSubscription(*stores.subscriptions, context, recordId, draft).id;
                }
                link = outcome.progress.subscriptionId;
            } else if (draft.trackCost) {
                // This check runs in the update branch alone: a new record with this mode and no
                // chosen subscription is created without a link.
                if (!draft.subscriptionId)
                    throw VaultRecordEditorError(u"Choose a subscription for cost tracking."_s);
                link = draft.subscriptionId;
            }
            // The update comes last because it needs the link, so a subscription that cannot be
            // created leaves the record's other fields as they were.
            stores.vault->updateVaultRecord(recordId, updateBody(draft, link));
        }
    } catch (const VaultKeyringError& error) {
        // Handlers are tried from top to bottom, so the kinds that need their own wording stand
        // before the general ones.
        outcome.error = vault::passwordNotSavedMessage(error.reason(), languageCode);
    } catch (const VaultRecordEditorError& error) {
        // The draft's own refusals are this module's sentences.
        outcome.error = AppLocalization::localized(error.message(), languageCode);
    } catch (const Error& error) {
        outcome.error = error.message();
    } catch (...) {
        outcome.error = errorMessageFor(std::current_exception());
    }
    // Returned after a failure as well. An exception would reach saveRecord's error callback with
    // a message only, and the progress needed for a retry would be lost.
    return outcome;
}

} // namespace

// Starts without stores or passwords; setStore and setSecrets hand them over later, and until both
// stores are there the actions that need them return early.
VaultBoardModel::VaultBoardModel(QObject* parent)
    : QObject(parent)
{
    followTime();
    refreshChoices();
}

VaultBoardModel::VaultBoardModel(Stores stores, VaultPasswordStore passwords, QObject* parent)
    : QObject(parent)
    , stores_(std::move(stores))
    , passwords_(std::move(passwords))
{
    followTime();
    // Fills the choice lists before any load, so that the pickers already offer their "none"
    // entries and the renewal intervals.
    refreshChoices();
}

void VaultBoardModel::followTime()
{
    // A board left open reads as a fresh visit would: "3h ago" becomes "4h ago" as the clock passes, and the
    // renewal marks count from the person's new day.
    connect(&updatedAlarm_, &ClockAlarm::rang, this, &VaultBoardModel::publish);
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, &VaultBoardModel::publish);
}

VaultBoardModel::~VaultBoardModel() = default;

// Swaps the stores and announces it, but loads nothing itself. Work already running keeps the
// stores it copied when it started.
void VaultBoardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    stores_ = {handle.area<VaultStore>(), handle.area<SubscriptionStore>()};
    Q_EMIT storeChanged();
}

void VaultBoardModel::setSecrets(const VaultSecretsHandle& handle)
{
    if (handle == secretsHandle_)
        return;
    secretsHandle_ = handle;
    passwords_ = handle.passwords();
    Q_EMIT secretsChanged();
}

// Asks for both stores even when an action uses one of them, so that the actions share a single
// precondition. A missing store is logged and the action ends there, without a message for the
// person.
bool VaultBoardModel::hasStores() const
{
    if (stores_.vault && stores_.subscriptions)
        return true;
    qCWarning(lcVault) << "The vault was asked to reach its store before it was given one";
    return false;
}

// ---- State ----

VaultContext VaultBoardModel::context() const
{
    return projectId_ ? VaultContext::project(*projectId_) : VaultContext::personal();
}

QList<YVaultRecord> VaultBoardModel::filteredRecords() const
{
    return vault::filteredRecords(records_, selectedTab_, activeFilters_, passwordRecordIds_, searchText_);
}

// Hands out a copy, so the result stays valid when a reload replaces records_.
std::optional<YVaultRecord> VaultBoardModel::record(const QUuid& id) const
{
    for (const YVaultRecord& r : records_) {
        if (r.id == id)
            return r;
    }
    return std::nullopt;
}

// The selection is kept as an id and looked up each time. The result can be none although an id is
// set, for example just after a new record was saved and before the reload has brought it in.
std::optional<YVaultRecord> VaultBoardModel::selectedRecord() const
{
    if (!selectedRecordId_)
        return std::nullopt;
    return record(*selectedRecordId_);
}

std::optional<YVaultLinkedSubscription> VaultBoardModel::subscription(const YVaultRecord& record) const
{
    return vault::linkedSubscription(record, subscriptions_);
}

// Loading wins over a message, so an error set while a load runs does not replace the loading
// state.
QString VaultBoardModel::content() const
{
    if (loading_)
        return u"loading"_s;
    return errorMessage_ ? u"failed"_s : u"ready"_s;
}

QString VaultBoardModel::projectIdText() const { return viewIdText(projectId_); }

// Text that is not a valid id, the empty text included, selects the personal vault.
void VaultBoardModel::setProjectIdText(const QString& projectId)
{
    setContext(idFromView(projectId) ? VaultContext::project(*idFromView(projectId)) : VaultContext::personal());
}

// Stores the project and emits contextChanged; it does not load. The records on the board stay
// those of the last load until reload() runs.
void VaultBoardModel::setContext(const VaultContext& context)
{
    if (context.projectId() == projectId_)
        return;
    projectId_ = context.projectId();
    Q_EMIT contextChanged();
}

QStringList VaultBoardModel::activeFilterNames() const
{
    QStringList names;
    // Goes through the wire table and not through the set of active filters, so the names come in
    // the table's order whatever order the person switched them on.
    for (const auto& [filter, unused] : WireStrings<VaultQuickFilter>::table) {
        if (activeFilters_.contains(filter))
            names.append(wireString(filter));
    }
    return names;
}

// A name that matches no filter counts as inactive.
bool VaultBoardModel::isFilterActive(const QString& filter) const
{
    const std::optional<VaultQuickFilter> value = fromWireString<VaultQuickFilter>(filter);
    return value && activeFilters_.contains(*value);
}

QString VaultBoardModel::selectedRecordIdText() const { return viewIdText(selectedRecordId_); }

// Joins a record with state held elsewhere in the model: companies, subscriptions, password ids,
// selection and running payments. A row is a snapshot, so a change to one of these shows only
// after publish() builds the rows again. The password mark comes from the last load; no keyring is
// read here.
VaultRecordEntry VaultBoardModel::entry(const YVaultRecord& record) const
{
    VaultRecordEntry e;
    e.record = record;
    e.company = vault::companyOf(record, companies_);
    e.subscription = subscription(record);
    e.hasPassword = passwordRecordIds_.contains(record.id);
    e.keyringState = keyringState_;
    e.passwordsForTheRun = passwords_.keepsForTheRunOnly();
    e.isSelected = selectedRecordId_ == record.id;
    e.isPaying = payingRecordIds_.contains(record.id);
    // The instant travels with the row, and publish() computes the next change of the relative
    // time from this same value.
    e.now = Clock::current().now();
    return e;
}

// An empty keyringState_ means that the last load met no trouble reading the keyring, or that none
// has finished yet. The locked state is tested first because it has its own advice; other states
// fall through to the general text at the end.
QString VaultBoardModel::keyringNotice() const
{
    if (keyringState_ == u"locked")
        return u"The keyring is locked. Unlock it and press Refresh to see which records keep a password."_s;
    if (keyringState_.isEmpty() && passwords_.keepsForTheRunOnly())
        return vault::passwordsForTheRunText();
    if (keyringState_.isEmpty())
        return u"Passwords stay in this computer's keyring; everything else syncs with the vault."_s;
    return vault::keyringUnreadableText(keyringState_);
}

// Without a selected record the view gets a default entry, so it needs no separate case for none.
VaultRecordEntry VaultBoardModel::selectedEntry() const
{
    const std::optional<YVaultRecord> selected = selectedRecord();
    return selected ? entry(*selected) : VaultRecordEntry{};
}

// ---- Actions ----

void VaultBoardModel::reload()
{
    if (!hasStores())
        return;
    // Each load takes a new ticket, and a callback whose ticket is no longer current returns
    // without touching anything. If load A starts, then B, and A answers last, A's records are
    // dropped and B's stay.
    const Generation::Ticket ticket = loadGeneration_.next();
    loading_ = true;
    // Clears the messages that a fresh load makes stale. The import messages and the keyring
    // message are left alone, because the import, payment and delete callbacks set them just
    // before they call reload().
    errorMessage_.reset();
    costTrackingMessage_.reset();
    importErrorMessage_.reset();
    urlMessage_.reset();
    // Shows the loading state now, before the worker has answered.
    publish();

    struct Result {
        QList<YCompany> companies;
        QList<YVaultRecord> records;
        QSet<QUuid> passwordRecordIds;
        QString keyringState;
        // None means that the subscriptions could not be loaded, which is reported; an empty list
        // means that there are none, which is not.
        std::optional<QList<YSubscription>> subscriptions;
        bool removalsPending = false;
    };
    // Taken here and copied into the worker, so that the load keeps one context even if the
    // project changes meanwhile.
    const VaultContext context = this->context();
    runAsync(
        this,
        [stores = stores_, passwords = passwords_, context] {
            Result result;
            // Passwords of records deleted while the keyring was locked go as soon as it lets them.
            result.removalsPending = !passwords.removePending();
            try {
                result.companies = stores.vault->listCompanies(std::nullopt, context.projectId());
            } catch (const Error& error) {
                // The personal vault shows no company picker, and a local store keeps no personal companies:
                // its records still load without them.
                if (context.projectId())
                    throw;
                qCDebug(lcVault) << "Personal companies were not loaded:" << error.message();
            }
            // Not caught here, unlike the companies of a personal vault and the subscriptions:
            // without its records the board has nothing to show, so the whole load fails.
            result.records = stores.vault->listVaultRecords(context, std::nullopt);
            QList<QUuid> ids;
            ids.reserve(result.records.size());
            for (const YVaultRecord& r : result.records)
                ids.append(r.id);
            // The answer holds the ids that have a password and, separately, a reason if the
            // keyring could not be read. A locked keyring therefore sets a state for the notice,
            // while the records still load.
            VaultPasswordListing listing = passwords.recordsWithPassword(ids);
            result.passwordRecordIds = std::move(listing.withPassword);
            if (listing.unreadable)
                result.keyringState = vault::keyringStateName(*listing.unreadable);
            // Subscriptions serve cost tracking alone, so an Error here costs only that part: the
            // optional stays empty and the records are still delivered.
            try {
                result.subscriptions = stores.subscriptions->listSubscriptions(financeContext(context)).subscriptions;
            } catch (const Error& error) {
                qCDebug(lcVault) << "Subscriptions for cost tracking were not loaded:" << error.message();
            }
            return result;
        },
        [this, ticket](Result result) {
            // Returns before loading_ is touched as well, since the newer load still needs it.
            if (!loadGeneration_.isCurrent(ticket))
                return;
            companies_ = std::move(result.companies);
            records_ = std::move(result.records);
            passwordRecordIds_ = std::move(result.passwordRecordIds);
            keyringState_ = std::move(result.keyringState);
            // A note about a password left behind stays until a load finds no removals waiting.
            if (!result.removalsPending)
                keyringMessage_.reset();
            // The selection survives a reload as long as its record does. When the record is gone,
            // the inspector closes with it, as it must not stay open on nothing.
            if (selectedRecordId_ && !record(*selectedRecordId_)) {
                selectedRecordId_.reset();
                inspectorPresented_ = false;
            }
            if (result.subscriptions) {
                subscriptions_ = std::move(*result.subscriptions);
            } else {
                // The list of an earlier load is dropped, so that no row is matched with outdated
                // subscriptions beside a message that they could not be loaded.
                subscriptions_.clear();
                costTrackingMessage_ = AppLocalization::localized(u"Subscriptions could not be loaded for cost tracking."_s, languageCode_);
            }
            // Loading ends and the choices are rebuilt before publish(), so that whoever reacts to
            // changed() reads a finished state.
            loading_ = false;
            refreshChoices();
            publish();
        },
        [this, ticket](const QString& message) {
            if (!loadGeneration_.isCurrent(ticket))
                return;
            // The records and companies of the last good load are kept; content() reads "failed"
            // because of the message set next.
            subscriptions_.clear();
            errorMessage_ = vault::friendlyVaultError(message, languageCode_);
            loading_ = false;
            refreshChoices();
            publish();
        });
}

void VaultBoardModel::setSelectedTab(VaultRecordListTab tab)
{
    if (tab == selectedTab_)
        return;
    selectedTab_ = tab;
    publish();
}

// A text that names no tab is ignored and the current tab stays.
void VaultBoardModel::setSelectedTabText(const QString& tab)
{
    if (const std::optional<VaultRecordListTab> value = fromWireString<VaultRecordListTab>(tab))
        setSelectedTab(*value);
}

void VaultBoardModel::setSearchText(const QString& text)
{
    if (text == searchText_)
        return;
    searchText_ = text;
    publish();
}

void VaultBoardModel::toggleFilter(VaultQuickFilter filter)
{
    // remove() tells whether the filter was there: if it was, it is now off; if not, it is
    // inserted. One call thus both tests and switches off.
    if (!activeFilters_.remove(filter))
        activeFilters_.insert(filter);
    publish();
}

void VaultBoardModel::toggleFilter(const QString& filter)
{
    if (const std::optional<VaultQuickFilter> value = fromWireString<VaultQuickFilter>(filter))
        toggleFilter(*value);
}

// Takes the id without looking it up. If no loaded record has it, selectedRecord() gives none, and
// the next successful reload clears the selection.
void VaultBoardModel::select(const QUuid& id)
{
    selectedRecordId_ = id;
    inspectorPresented_ = true;
    publish();
}

void VaultBoardModel::select(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        select(*id);
}

void VaultBoardModel::setInspectorPresented(bool presented)
{
    // The inspector opens only on a selected record; closing keeps the selection.
    const bool value = presented && selectedRecord().has_value();
    if (value == inspectorPresented_)
        return;
    inspectorPresented_ = value;
    publish();
}

// The progress passed in is that of an earlier failed attempt, or an empty one for a first try.
// The done callback gets the new outcome, which the caller must keep and pass in again when the
// person retries.
void VaultBoardModel::saveRecord(const std::optional<QUuid>& editedId, const VaultRecordDraft& draft,
                                 const VaultSaveProgress& progress, QObject* receiver, SaveDone done)
{
    if (!hasStores())
        return;
    // Becomes null when the receiver is destroyed. An editor closed during the save is then not
    // called back, while the save itself goes on and the board still reloads.
    const QPointer<QObject> guard(receiver);
    runAsync(
        this,
        [stores = stores_, passwords = passwords_, context = context(), editedId, draft, progress,
         languageCode = languageCode_] {
            return saveRecordWork(stores, passwords, context, editedId, draft, progress, languageCode);
        },
        [this, guard, editedId, done](const VaultSaveOutcome& outcome) {
            // A failed save arrives here too, as an outcome with an error, because saveRecordWork
            // catches what its steps throw. Only a save without an error selects and reloads.
            if (!outcome.error) {
                if (!editedId && outcome.progress.recordId) {
                    // A new record is selected before it is in records_; the reload brings it in
                    // and keeps the selection because the id is found.
                    selectedRecordId_ = outcome.progress.recordId;
                    inspectorPresented_ = true;
                }
                reload();
            }
            if (guard && done)
                done(outcome);
        },
        [guard, done](const QString& message) {
            if (guard && done)
                done({{}, message});
        });
}

void VaultBoardModel::createAndLinkCompany(const VaultCompanyDraft& draft, QObject* receiver, SaveDone done)
{
    if (!hasStores())
        return;
    const QPointer<QObject> guard(receiver);
    runAsync(
        this,
        [store = stores_.vault, projectId = projectId_, draft] {
            const YCompany company = store->createCompany(QUuid::createUuid(), draft.type, draft.name,
                                                          blankToNothing(draft.websiteUrl), blankToNothing(draft.notes),
                                                          projectId);
            // Comes second because the link names the id of the company just created. The personal
            // vault has no project to link to.
            if (projectId)
                store->linkCompany(QUuid::createUuid(), *projectId, company.id);
        },
        [this, guard, done] {
            // The signal, the reload and the caller's callback follow in this order; the reload
            // has only started when done runs, so the new company may not be among the choices
            // yet.
            Q_EMIT companyCreated();
            reload();
            if (guard && done)
                done({});
        },
        [guard, done](const QString& message) {
            if (guard && done)
                done({{}, message});
        });
}

void VaultBoardModel::importDomainsFile(const QUrl& file)
{
    // An empty path, as when no usable file was chosen, ends the import without a message.
    const QString path = chosenFilePath(file);
    if (path.isEmpty() || !hasStores())
        return;
    runAsync(
        this,
        // Read as every import reads its file: UTF-8 only, and a file that is not is refused with its sentence.
        [path, language = languageCode_] {
            return importwording::withFileErrorsIn(language, [&] { return readUtf8File(path, maxCsvImportFileBytes); });
        },
        [this](const QString& text) { importDomainsCSV(text, false); },
        [this](const QString& message) {
            importErrorMessage_ = vault::friendlyVaultError(message, languageCode_);
            publish();
        });
}

// Shared by the file import and by callers that already hold the text. The flag does not change
// how the text is read: it only adds a note about the encoding to the result.
void VaultBoardModel::importDomainsCSV(const QString& csv, bool readAsLatin1)
{
    if (!hasStores())
        return;
    runAsync(
        this,
        [store = stores_.vault, context = context(), csv] { return store->importDomainRecordsCSV(context, csv); },
        [this, readAsLatin1](const YImportApplyResult& result) {
            importMessage_ = vault::domainImportMessage(result, languageCode_);
            importWarningMessage_ = vault::domainImportWarning(result, languageCode_);
            if (readAsLatin1) {
                const QString note = vault::latin1ImportNote(languageCode_);
                // The note goes in front of a warning that is already there, with a space between
                // them, and stands alone when there is none.
                importWarningMessage_ = importWarningMessage_ ? note + u' ' + *importWarningMessage_ : note;
            }
            importErrorMessage_.reset();
            errorMessage_.reset();
            reload();
        },
        [this](const QString& message) {
            // The result of an earlier import is dropped, so that a success message does not stand
            // beside this failure.
            importMessage_.reset();
            importWarningMessage_.reset();
            importErrorMessage_ = vault::friendlyVaultError(message, languageCode_);
            publish();
        });
}

void VaultBoardModel::deleteRecord(const QUuid& id)
{
    if (!hasStores())
        return;
    runAsync(
        this,
        [store = stores_.vault, passwords = passwords_, id] {
            store->deleteVaultRecord(id);
            // Only after the store let the record go: a failed delete keeps its password.
            return passwords.remove(id);
        },
        [this, id](std::optional<SecretStoreError::Reason> passwordLeft) {
            // A reason here means that the record is deleted but its password could not be
            // removed. The delete still counts as done, and the removal is tried again at the
            // start of each load.
            if (passwordLeft)
                keyringMessage_ = vault::passwordLeftInKeyringMessage(*passwordLeft, languageCode_);
            if (selectedRecordId_ == id) {
                selectedRecordId_.reset();
                inspectorPresented_ = false;
            }
            reload();
        },
        [this](const QString& message) {
            // Nothing was removed from the lists, so publishing the message is enough and no
            // reload is needed.
            errorMessage_ = vault::friendlyVaultError(message, languageCode_);
            publish();
        });
}

void VaultBoardModel::deleteRecord(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        deleteRecord(*id);
}

void VaultBoardModel::markRenewalPaid(const QUuid& id)
{
    const std::optional<YVaultRecord> found = record(id);
    // The mark set below makes a second press do nothing while the first payment is still running,
    // so one renewal is not paid twice by a double click.
    if (!found || payingRecordIds_.contains(id) || !hasStores())
        return;
    // The record's plain link comes first; the id inside its attached subscription serves when
    // that link is missing.
    std::optional<QUuid> subscriptionId = found->subscriptionId;
    if (!subscriptionId && found->subscription)
        subscriptionId = found->subscription->id;
    if (!subscriptionId) {
        costTrackingMessage_
            = AppLocalization::localized(u"Enable cost tracking before marking a Vault renewal paid."_s, languageCode_);
        publish();
        return;
    }
    // Marked and published before the work starts, so that the row shows the running payment at
    // once.
    payingRecordIds_.mark(id);
    publish();
    // Worked out before the worker starts, since it reads the model's own subscription list. The
    // same date then both picks the occurrence and dates a new one.
    const QString preferred = vault::paymentDueDate(*found, subscriptions_);
    runAsync(
        this,
        [store = stores_.subscriptions, subscriptionId = *subscriptionId, preferred] {
            const QList<YSubscriptionPaymentOccurrence> occurrences
                = store->listSubscriptionPaymentOccurrences(subscriptionId, std::nullopt, std::nullopt);
            // Paying needs the id of an occurrence. One that fits the due date is used if the
            // store has it; otherwise a pending one is created for that date and paid straight
            // away.
            std::optional<YSubscriptionPaymentOccurrence> occurrence = vault::paymentOccurrence(occurrences, preferred);
            if (!occurrence) {
                CreateSubscriptionPaymentOccurrenceBody body;
                body.id = QUuid::createUuid();
                body.dueOn = preferred;
                body.status = YSubscriptionPaymentOccurrenceStatus::pending;
                occurrence = store->createSubscriptionPaymentOccurrence(subscriptionId, body);
            }
            return store->paySubscriptionPaymentOccurrence(occurrence->id, subscriptionId, personTodayKey());
        },
        [this, id](const YSubscriptionPaymentPayResult& result) {
            // The mark is taken off here and in the error callback. If either left it on, the row
            // would keep showing a payment and later attempts would be ignored.
            payingRecordIds_.mark(id, false);
            // Shares the message of the imports, which reload() does not clear, so the person
            // still sees it after the refresh.
            importMessage_ = AppLocalization::localized(result.createdFinanceRecord
                                                            ? u"Renewal marked paid and expense recorded."_s
                                                            : u"Renewal marked paid."_s,
                                                        languageCode_);
            reload();
        },
        [this, id](const QString& message) {
            payingRecordIds_.mark(id, false);
            costTrackingMessage_ = vault::friendlyVaultError(message, languageCode_);
            publish();
        });
}

void VaultBoardModel::markRenewalPaid(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        markRenewalPaid(*id);
}

// Needs no store, so only the password store is checked. The password is read when it is asked for
// and goes to the clipboard; it is not kept in the model.
void VaultBoardModel::copyPassword(const QUuid& id)
{
    if (passwords_.isNull())
        return;
    runAsync(
        this, [passwords = passwords_, id] { return passwords.load(id).value_or(QString()); },
        [](const QString& password) {
            // A record without a password yields an empty text, which is dropped here, so the
            // clipboard keeps what it held.
            if (const std::optional<QString> trimmed = blankToNothing(password))
                VaultClipboard::copySecret(*trimmed);
        },
        [](const QString&) {});
}

void VaultBoardModel::copyPassword(const QString& recordId)
{
    if (const std::optional<QUuid> id = idFromView(recordId))
        copyPassword(*id);
}

// Blank text is ignored, so it does not wipe what the clipboard holds.
void VaultBoardModel::copyText(const QString& text)
{
    if (const std::optional<QString> trimmed = blankToNothing(text))
        VaultClipboard::copyText(*trimmed);
}

void VaultBoardModel::openUrl(const QString& text)
{
    const std::optional<QUrl> url = vault::openableUrl(text);
    if (url)
        QDesktopServices::openUrl(*url);
    // A button that does nothing leaves the person guessing: say why the address stays closed.
    std::optional<QString> message;
    // Three cases: an address that opens leaves the message empty and so clears an earlier one, a
    // blank text also gives no message, and any other text gets the explanation.
    if (!url && !vault::isBlank(text))
        message = AppLocalization::localized(u"Only web addresses (http, https) can be opened."_s, languageCode_);
    // Published only when the message differs from the one shown, so that pressing the button
    // repeatedly does not rebuild all the rows.
    if (message != urlMessage_) {
        urlMessage_ = std::move(message);
        publish();
    }
}

// ---- Publishing ----

void VaultBoardModel::publish()
{
    // Rebuilds the rows from the current state. Setters and callbacks change their fields first
    // and call this last, because a row built earlier would hold the old values.
    QList<VaultRecordEntry> entries;
    const QList<YVaultRecord> shown = filteredRecords();
    entries.reserve(shown.size());
    for (const YVaultRecord& r : shown)
        entries.append(entry(r));
    // Finds the earliest moment at which the relative time of a shown row changes. With rows
    // changing at 10:05 and 10:40 the alarm is set for 10:05; its ring runs publish() again, which
    // then looks for the next one.
    std::optional<QDateTime> nextChange;
    for (const VaultRecordEntry& e : entries) {
        const QDateTime at = VaultDisplay::nextRelativeChange(e.record.updatedAt, e.now);
        if (!nextChange || at < *nextChange)
            nextChange = at;
    }
    // Rows are matched by record id alone, so an edited record is recognised as the same row
    // although its other fields differ.
    rows_.setItemsKeepingRows(std::move(entries), [](const VaultRecordEntry& a, const VaultRecordEntry& b) {
        return a.record.id == b.record.id;
    });
    // Without shown rows there is nothing to keep up to date, so an alarm left from an earlier
    // list is stopped.
    if (nextChange)
        updatedAlarm_.ringAt(*nextChange);
    else
        updatedAlarm_.stop();

    // Sent after the rows are in place, so that a handler sees rows and properties that agree.
    Q_EMIT changed();
}

// Rebuilds the picker lists from the companies, the subscriptions and the language, and must run
// again when one of these changes. The company and subscription lists begin with an entry whose id
// is empty, which stands for no link.
void VaultBoardModel::refreshChoices()
{
    const auto t = [this](const QString& text) { return AppLocalization::localized(text, languageCode_); };
    QList<VaultChoice> companies;
    companies.reserve(companies_.size() + 1);
    companies.append({QString(), t(u"No company link"_s), t(u"Keep this record unlinked"_s), u"minus.circle"_s});
    // Both type labels are translated once, ahead of the loop, and not again for each company.
    const QString client = t(u"Client"_s);
    const QString company = t(u"Company"_s);
    for (const YCompany& c : companies_) {
        companies.append({ids::lower(c.id), c.name, c.type == YCompanyType::client ? client : company,
                          u"building.columns"_s});
    }
    companyChoices_.setItems(std::move(companies));

    QList<VaultChoice> subscriptions;
    subscriptions.reserve(subscriptions_.size() + 1);
    subscriptions.append({QString(), t(u"No subscription"_s),
                          t(u"Turn off cost tracking or create a new subscription"_s), u"minus.circle"_s});
    for (const YSubscription& s : subscriptions_)
        subscriptions.append({ids::lower(s.id), s.name, vault::subscriptionSubtitle(s, languageCode_), u"repeat"_s});
    subscriptionChoices_.setItems(std::move(subscriptions));

    QList<VaultChoice> intervals;
    // The options are fixed, so this list changes only with the language. The number of years,
    // written as text, serves as the id.
    for (const int years : vault_draft::renewalIntervalOptions) {
        intervals.append({QString::number(years), vault::renewalIntervalTitle(years, languageCode_),
                          vault::renewalIntervalSubtitle(years, languageCode_), u"calendar"_s});
    }
    intervalChoices_.setItems(std::move(intervals));
}

void VaultBoardModel::setLanguageCode(const QString& languageCode)
{
    if (languageCode == languageCode_)
        return;
    languageCode_ = languageCode;
    refreshChoices();
    // The rows are not rebuilt here, since entry() puts no text in the interface language into
    // them; changed() is enough to have the other properties read again.
    Q_EMIT changed();
}

} // namespace yorvane
