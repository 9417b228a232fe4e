/*
 * Turns the store's investment summary into list rows and formatted texts, and turns typed drafts
 * into create, update, archive, price and movement requests. Changes open a Publication, edit
 * members and call touch(); publish() brings the movement rows up to date and emits changed(). The
 * requests share one flag, saving_, raised before a request starts and dropped after the reload
 * that follows a success, or at once on failure. Amounts stay as typed text until a check or a
 * request reads them through FinanceLedgerRules. Ids from the view and the selection are both
 * looked up in the loaded summary, so an unlisted holding is simply not acted on.
 */
#include "features/finance/finance_investments_model.h"

#include "features/finance/finance_date_helper.h"
#include "core/days.h"
#include "features/kit/view_ids.h"
#include "model/current_locale.h"
#include "model/finance/money_format.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcInvestments, "yorvane.finance.investments")

std::optional<QString> trimmedOrNone(const QString& text)
{
    // Blank text counts as absent: "  " gives no value, while " abc " gives "abc". Optional
    // request fields therefore do not carry empty strings.
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// Text that does not read becomes a default Decimal's text and no error is reported, so
// saveDraft() and createTransaction() test the whole draft before they convert with this.
QString canonical(const QString& text) { return FinanceLedgerRules::readAmount(text).value_or(Decimal()).toString(); }

// Rows are the same when their ids match, whatever their figures, so a holding with a new price
// still counts as the row it was before the reload.
bool sameHoldingRow(const FinanceHoldingEntry& a, const FinanceHoldingEntry& b) { return a.id == b.id; }
bool sameHoldingMovementRow(const FinanceLedgerMovementEntry& a, const FinanceLedgerMovementEntry& b) { return a.id == b.id; }

} // namespace

// The movement rows are replaced before the signal, so a handler of changed() that reads them
// already finds those of the current selection. The holding rows are not rebuilt here;
// publishRows() does that when the summary or the preferred currency arrives.
void FinanceInvestmentsModel::publish()
{
    publishHistory();
    Q_EMIT changed();
}

// Both date drafts start at today's field value, so a holding or a movement can be recorded
// without touching the date.
FinanceInvestmentsModel::FinanceInvestmentsModel(QObject* parent)
    : QObject(parent)
    , localeId_(currentLocaleId())
    , draftPurchaseDate_(FinanceDateHelper::todayField())
    , transactionDate_(FinanceDateHelper::todayField())
{
}

// Delegates to the plain constructor so that the locale and the two dates are set in one place,
// then adds the context and the store.
FinanceInvestmentsModel::FinanceInvestmentsModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                                                 QObject* parent)
    : FinanceInvestmentsModel(parent)
{
    context_ = context;
    finance_ = std::move(finance);
}

FinanceInvestmentsModel::~FinanceInvestmentsModel() = default;

void FinanceInvestmentsModel::setStore(const DataStoreHandle& handle)
{
    // The same handle again changes nothing and emits nothing. A new one only swaps the store: the
    // loaded summary, the drafts and the selection stay as they are, and no load is started here.
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    Q_EMIT storeChanged();
}

// ---- Loading ----

void FinanceInvestmentsModel::load(std::function<void()> then)
{
    // The callback runs even without a store, because callers finish their work in it:
    // finishChange() drops saving_ there, and a skipped callback would block every later change.
    if (!finance_) {
        if (then)
            then();
        return;
    }
    // The fetching function works on its own copies of the store pointer and the context and does
    // not touch the model; only the receiving function writes to members.
    loadFinanceSummary<YFinanceInvestmentSummary>(
        this, publisher_, summaryLoad_,
        [store = finance_, context = context_] { return store->loadFinanceInvestmentSummary(context); },
        [this](YFinanceInvestmentSummary summary) {
            summary_ = std::move(summary);
            // A price draft is filled in only for holdings that have none, so a reload does not
            // overwrite typed text. If "12.5" was typed and the summary returns with 11, the draft
            // stays "12.5". A draft emptied by hand is also kept, since its key exists.
            for (const YFinanceInvestmentHolding& h : summary_.holdings)
                if (!priceDrafts_.contains(h.id))
                    priceDrafts_.insert(h.id, FinanceDecimalInput::editableDecimal(h.currentPrice, 10));
            publishRows();
        },
        std::move(then));
}

void FinanceInvestmentsModel::applyPreferredCurrencyIfEmpty(const QString& code)
{
    // A code the rules do not accept leaves both the preference and the draft as they were.
    const std::optional<QString> currency = FinanceLedgerRules::preferredCurrencyCode(code);
    if (!currency)
        return;
    const Publication publication(publisher_);
    preferredCurrency_ = *currency;
    // The preference is stored in any case, but the open draft follows it only while the rules
    // call its currency replaceable; otherwise the new preference reaches the composer at the next
    // resetDraft().
    if (FinanceLedgerRules::draftCurrencyIsReplaceable(draftCurrency_))
        draftCurrency_ = *currency;
    touch();
    publishRows();
}

void FinanceInvestmentsModel::publishRows()
{
    rows_.setItemsKeepingRows(FinanceLedgerRules::holdingEntries(summary_.holdings, localeId_), sameHoldingRow);
}

void FinanceInvestmentsModel::publishHistory()
{
    // The lookup goes through the summary, so the list is empty when nothing is selected and also
    // when the selected holding is no longer listed. A holding without stored history gives an
    // empty list as well, because value() returns a default for a missing key.
    const std::optional<YFinanceInvestmentHolding> holding = selectedHolding();
    historyRows_.setItemsKeepingRows(holding ? FinanceLedgerRules::movementEntries(history_.value(holding->id), localeId_)
                                             : QList<FinanceLedgerMovementEntry>{},
                                     sameHoldingMovementRow);
}

// ---- Holding draft ----

void FinanceInvestmentsModel::setDraftAssetName(const QString& value) { setDraft(draftAssetName_, value); }
void FinanceInvestmentsModel::setDraftAssetSymbol(const QString& value) { setDraft(draftAssetSymbol_, value); }
void FinanceInvestmentsModel::setDraftTradingViewSymbol(const QString& value)
{
    setDraft(draftTradingViewSymbol_, value);
}
void FinanceInvestmentsModel::setDraftAssetClass(YFinanceInvestmentAssetClass value)
{
    setDraft(draftAssetClass_, value);
}
void FinanceInvestmentsModel::setDraftAssetClassText(const QString& value)
{
    // Text that names no known asset class is ignored and the draft keeps its class.
    if (const auto assetClass = fromWireString<YFinanceInvestmentAssetClass>(value))
        setDraftAssetClass(*assetClass);
}
void FinanceInvestmentsModel::setDraftCurrency(const QString& value) { setDraft(draftCurrency_, value); }
void FinanceInvestmentsModel::setDraftQuantity(const QString& value) { setDraft(draftQuantity_, value); }
void FinanceInvestmentsModel::setDraftBuyPrice(const QString& value) { setDraft(draftBuyPrice_, value); }
void FinanceInvestmentsModel::setDraftCurrentPrice(const QString& value) { setDraft(draftCurrentPrice_, value); }
void FinanceInvestmentsModel::setDraftFees(const QString& value) { setDraft(draftFees_, value); }
void FinanceInvestmentsModel::setDraftPurchaseDate(const QDateTime& value) { setDraft(draftPurchaseDate_, value); }
void FinanceInvestmentsModel::setDraftIncludeInSavings(bool value) { setDraft(draftIncludeInSavings_, value); }
void FinanceInvestmentsModel::setDraftNotes(const QString& value) { setDraft(draftNotes_, value); }

bool FinanceInvestmentsModel::canSaveDraft() const
{
    // The values are passed by position, so their order must match the fields of the rule's
    // argument. Symbols, date and notes take no part in the decision, and neither do saving_ or
    // the store, which saveDraft() tests itself.
    return FinanceLedgerRules::canSaveHolding({draftAssetName_, draftCurrency_, draftQuantity_, draftBuyPrice_, draftCurrentPrice_,
                           draftFees_});
}

void FinanceInvestmentsModel::saveDraft()
{
    // The saving_ test stops a second press from creating a second holding while the first request
    // is still under way.
    if (!canSaveDraft() || saving_ || !finance_ || !cloudAvailable())
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    // The dereference relies on canSaveDraft() having accepted this same currency text above;
    // without that guard the optional could be empty.
    const QString currency = *FinanceLedgerRules::draftCurrency(draftCurrency_);
    const QString purchaseDay = FinanceLedgerRules::dayText(draftPurchaseDate_);
    // The id is copied because edit() and resetDraft() do not wait for saving_ and may change the
    // member while the request runs. The update's target and the success message both use the
    // copy.
    const std::optional<QUuid> editing = editingHoldingId_;
    // The composer is emptied before the reload starts, while saving_ stays raised until
    // finishChange() has the new summary.
    auto succeeded = once([this, editing] {
        statusMessage_ = editing ? u"Investment holding updated."_s : u"Investment holding saved."_s;
        resetDraft();
        finishChange();
    });
    auto failed = once([this](const QString& message) { failChange(message); });
    if (!editing) {
        CreateFinanceInvestmentHoldingBody body;
        // The id is made anew on each call, so trying again after a failure sends a different id.
        body.id = QUuid::createUuid();
        body.assetName = draftAssetName_.trimmed();
        // The symbol is trimmed and put in upper case: " abc " is sent as "ABC". The update below
        // does the same, so both paths store one form.
        if (const auto symbol = trimmedOrNone(draftAssetSymbol_))
            body.assetSymbol = symbol->toUpper();
        body.tradingViewSymbol = trimmedOrNone(draftTradingViewSymbol_);
        body.assetClass = draftAssetClass_;
        body.currency = currency;
        body.quantity = canonical(draftQuantity_);
        body.buyPrice = canonical(draftBuyPrice_);
        // A current price goes out only when it is positive, so a typed 0 leaves the field unset.
        if (const auto price = FinanceLedgerRules::readAmount(draftCurrentPrice_); FinanceLedgerRules::isPositive(price))
            body.currentPrice = price->toString();
        // Unlike the price, fees of zero are acceptable and are sent; a negative figure is left
        // out.
        if (const auto fees = FinanceLedgerRules::readAmount(draftFees_); FinanceLedgerRules::isNotNegative(fees))
            body.fees = fees->toString();
        body.purchaseDate = purchaseDay;
        body.includeInSavings = draftIncludeInSavings_;
        body.notes = trimmedOrNone(draftNotes_);
        runAsync(
            this,
            [store = finance_, context = context_, body] {
                store->createFinanceInvestmentHolding(context, body);
            },
            succeeded, failed);
        return;
    }
    // An update has to tell a new value from a removal. Emptying the symbol, the other symbol, the
    // current price or the notes therefore sends an explicit null through Patch, where the create
    // request above just leaves the field out.
    UpdateFinanceInvestmentHoldingBody body;
    body.assetName = draftAssetName_.trimmed();
    const auto symbol = trimmedOrNone(draftAssetSymbol_);
    body.assetSymbol = symbol ? Patch<QString>::value(symbol->toUpper()) : Patch<QString>::null();
    body.tradingViewSymbol = Patch<QString>::fromOptional(trimmedOrNone(draftTradingViewSymbol_));
    body.assetClass = draftAssetClass_;
    body.currency = currency;
    body.quantity = canonical(draftQuantity_);
    body.buyPrice = canonical(draftBuyPrice_);
    body.currentPrice = FinanceLedgerRules::isPresent(draftCurrentPrice_) ? Patch<QString>::value(canonical(draftCurrentPrice_))
                                                      : Patch<QString>::null();
    // Fees have no null form here, so blank fees are sent as "0". edit() shows a stored "0" as
    // blank, so fees that nobody touched come back as the same value.
    body.fees = FinanceLedgerRules::isPresent(draftFees_) ? canonical(draftFees_) : u"0"_s;
    body.purchaseDate = Patch<QString>::value(purchaseDay);
    body.includeInSavings = draftIncludeInSavings_;
    // The composer offers no savings goal, so an edit keeps whatever goal the holding is linked to.
    body.notes = Patch<QString>::fromOptional(trimmedOrNone(draftNotes_));
    // The create branch has already returned, so editing surely holds an id here.
    runAsync(
        this, [store = finance_, id = *editing, body] { store->updateFinanceInvestmentHolding(id, body); },
        succeeded, failed);
}

// A change succeeded: the summary is loaded again, and only then may the next change start.
void FinanceInvestmentsModel::finishChange()
{
    // saving_ is dropped in the callback and not after the call, because load() may return before
    // the summary has arrived and the next change would then start from old figures.
    load(once([this] {
        saving_ = false;
        touch();
    }));
}

void FinanceInvestmentsModel::failChange(const QString& message)
{
    // The earlier success message goes away so that it does not stand beside the error, which
    // takes the same place as a failed summary load. Nothing is reloaded and the drafts are kept,
    // so the person can correct the entry and try again.
    statusMessage_.reset();
    summaryLoad_.errorMessage = message;
    saving_ = false;
    touch();
}

void FinanceInvestmentsModel::resetDraft()
{
    // Only the composer is reset. The selection, the movement draft, the price drafts and
    // statusMessage_ stay, which is why saveDraft() can set its message before calling this.
    const Publication publication(publisher_);
    // Without an editing id the next saveDraft() creates a holding. If the id stayed, the emptied
    // composer would still be aimed at the old one.
    editingHoldingId_.reset();
    draftAssetName_.clear();
    draftAssetSymbol_.clear();
    draftTradingViewSymbol_.clear();
    draftAssetClass_ = YFinanceInvestmentAssetClass::stock;
    draftCurrency_ = preferredCurrency_;
    draftQuantity_.clear();
    draftBuyPrice_.clear();
    draftCurrentPrice_.clear();
    draftFees_.clear();
    draftPurchaseDate_ = FinanceDateHelper::todayField();
    draftIncludeInSavings_ = false;
    draftNotes_.clear();
    touch();
}

void FinanceInvestmentsModel::edit(const YFinanceInvestmentHolding& h)
{
    // Whatever the composer held is replaced without asking. From here until resetDraft(),
    // saveDraft() updates this holding.
    const Publication publication(publisher_);
    editingHoldingId_ = h.id;
    draftAssetName_ = h.assetName;
    draftAssetSymbol_ = h.assetSymbol.value_or(QString());
    draftTradingViewSymbol_ = h.tradingViewSymbol.value_or(QString());
    draftAssetClass_ = h.assetClass;
    draftCurrency_ = h.currency;
    draftQuantity_ = FinanceDecimalInput::editableDecimal(h.quantity, 6);
    draftBuyPrice_ = FinanceDecimalInput::editableDecimal(h.buyPrice, 10);
    draftCurrentPrice_ = FinanceDecimalInput::editableDecimal(h.currentPrice, 10);
    // Only the exact text "0" is shown as an empty field; any other stored fee goes through the
    // decimal formatting.
    draftFees_ = h.fees == u"0"_s ? QString() : FinanceDecimalInput::editableDecimal(h.fees, 10);
    // When the stored date gives no day, the field shows today, and saving the edit sends that day
    // unless the person picks another.
    draftPurchaseDate_ = FinanceLedgerRules::dayStart(h.purchaseDate).value_or(FinanceDateHelper::todayField());
    draftIncludeInSavings_ = h.includeInSavings;
    draftNotes_ = h.notes.value_or(QString());
    touch();
}

void FinanceInvestmentsModel::edit(const QString& holdingId)
{
    // An id that is malformed or not listed changes nothing: the detail panel stays open and the
    // composer keeps its draft.
    if (const auto holding = holdingForView(holdingId)) {
        const Publication publication(publisher_);
        // The composer takes the holding over: its detail panel closes.
        selectedHoldingId_.reset();
        edit(*holding);
    }
}

void FinanceInvestmentsModel::archive(const YFinanceInvestmentHolding& holding)
{
    // Archiving waits its turn like the other changes; while one is running the call returns
    // without a message.
    if (saving_ || !finance_)
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    // The id is copied into both functions because holding is a reference and need not outlive
    // this call.
    runAsync(
        this, [store = finance_, id = holding.id] { store->archiveFinanceInvestmentHolding(id); },
        once([this, id = holding.id] {
            // The test is made when the answer arrives, not when the request starts. The composer
            // is emptied only if it is editing the archived holding at that moment; a draft of
            // another holding is left alone.
            if (editingHoldingId_ == id)
                resetDraft();
            statusMessage_ = u"Investment archived."_s;
            finishChange();
        }),
        once([this](const QString& message) { failChange(message); }));
}

void FinanceInvestmentsModel::archive(const QString& holdingId)
{
    if (const auto holding = holdingForView(holdingId)) {
        const Publication publication(publisher_);
        // With nothing selected the optional compares unequal, so only the archived holding's own
        // panel is closed, before the request begins.
        if (selectedHoldingId_ == holding->id) {
            selectedHoldingId_.reset();
            touch();
        }
        archive(*holding);
    }
}

// ---- Prices ----

void FinanceInvestmentsModel::setPriceDraft(const QUuid& holdingId, const QString& text)
{
    // value() gives empty text for a missing key, so comparing alone would drop an empty draft set
    // for a holding that has none. With contains() it is stored, and load() then does not fill the
    // field again.
    if (priceDrafts_.value(holdingId) == text && priceDrafts_.contains(holdingId))
        return;
    const Publication publication(publisher_);
    priceDrafts_.insert(holdingId, text);
    touch();
}

void FinanceInvestmentsModel::updatePrice(const YFinanceInvestmentHolding& holding)
{
    if (saving_ || !finance_)
        return;
    // A missing, unreadable, zero or negative draft ends here, before saving_ is raised, so no
    // request is sent.
    const std::optional<Decimal> price = FinanceLedgerRules::readAmount(priceDrafts_.value(holding.id));
    if (!FinanceLedgerRules::isPositive(price))
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    // Price text and time are captured when the update is asked for, so neither typing on nor a
    // slow request changes what is stored.
    runAsync(
        this,
        [store = finance_, id = holding.id, text = price->toString(), at = Clock::current().now()] {
            store->updateFinanceInvestmentHoldingPrice(id, text, at);
        },
        once([this] {
            // The price draft is not cleared: load() leaves existing drafts alone, so the field
            // goes on showing what was typed.
            statusMessage_ = u"Manual price updated."_s;
            finishChange();
        }),
        once([this](const QString& message) { failChange(message); }));
}

void FinanceInvestmentsModel::updateSelectedPrice()
{
    if (const auto holding = selectedHolding())
        updatePrice(*holding);
}

// ---- Selection and movements ----

void FinanceInvestmentsModel::select(const QString& holdingId)
{
    const std::optional<YFinanceInvestmentHolding> holding = holdingForView(holdingId);
    if (!holding)
        return;
    // Selecting a holding empties the composer, just as edit() by id closes the panel, so the two
    // are not open on different holdings. The movement draft is prepared before the history is
    // loaded, because preparing clears the history error and could otherwise wipe one set by this
    // load.
    const Publication publication(publisher_);
    selectedHoldingId_ = holding->id;
    resetDraft();
    prepareTransactionDraft(*holding, std::nullopt);
    loadTransactions(*holding);
    touch();
}

void FinanceInvestmentsModel::clearSelection()
{
    // Nothing is published when no holding was selected. The loaded histories stay in history_ for
    // the next selection.
    if (!selectedHoldingId_)
        return;
    const Publication publication(publisher_);
    selectedHoldingId_.reset();
    touch();
}

void FinanceInvestmentsModel::prepareTransactionDraft(const YFinanceInvestmentHolding& holding,
                                                      std::optional<YFinanceInvestmentTransactionType> type)
{
    const Publication publication(publisher_);
    // Without a type the earlier choice stays, so going from one holding to another keeps "sell"
    // selected.
    if (type)
        transactionType_ = *type;
    transactionQuantity_.clear();
    // The unit price starts at the current price, or at the buy price when there is none: with a
    // buy price of 40 and no current price the field shows 40, and with a current price of 55 it
    // shows 55.
    transactionUnitPrice_ = FinanceDecimalInput::editableDecimal(holding.currentPrice.value_or(holding.buyPrice), 10);
    transactionFees_.clear();
    transactionDate_ = FinanceDateHelper::todayField();
    transactionNote_.clear();
    historyLoads_.error.reset();
    touch();
}

void FinanceInvestmentsModel::prepareSelectedTransaction(const QString& type)
{
    const auto holding = selectedHolding();
    if (!holding)
        return;
    prepareTransactionDraft(*holding, fromWireString<YFinanceInvestmentTransactionType>(type));
}

void FinanceInvestmentsModel::loadTransactions(const YFinanceInvestmentHolding& holding, std::function<void()> then)
{
    // As in load(), the callback runs without a store too, since createTransaction() drops saving_
    // in it.
    if (!finance_) {
        if (then)
            then();
        return;
    }
    // The answer is stored under the id it was asked for, not under the current selection, so a
    // late answer for one holding does not show up as the history of another.
    loadFinanceHistory<QList<YFinanceInvestmentTransaction>>(
        this, publisher_, historyLoads_, holding.id,
        [store = finance_, id = holding.id] { return store->listFinanceInvestmentTransactions(id); },
        [this](const QUuid& id, QList<YFinanceInvestmentTransaction> list) { history_.insert(id, std::move(list)); },
        u"Investment history could not be loaded."_s, std::move(then));
}

void FinanceInvestmentsModel::reloadSelectedHistory()
{
    if (const auto holding = selectedHolding())
        loadTransactions(*holding);
}

FinanceLedgerRules::MovementDraft FinanceInvestmentsModel::movementDraft() const
{
    // One builder feeds both the permission check and the sale preview, so they judge the same
    // four values. They are passed by position and must keep the order of MovementDraft. Date and
    // note are not part of it.
    return {transactionType_, transactionQuantity_, transactionUnitPrice_, transactionFees_};
}

bool FinanceInvestmentsModel::canCreateTransaction(const YFinanceInvestmentHolding& holding) const
{
    return FinanceLedgerRules::canRecordMovement(movementDraft(), holding);
}

std::optional<FinanceLedgerRules::SalePreview>
FinanceInvestmentsModel::salePreview(const YFinanceInvestmentHolding& holding) const
{
    return FinanceLedgerRules::salePreview(movementDraft(), holding);
}

void FinanceInvestmentsModel::createTransaction(const YFinanceInvestmentHolding& holding)
{
    if (!canCreateTransaction(holding) || saving_ || !finance_)
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    CreateFinanceInvestmentTransactionBody body;
    body.id = QUuid::createUuid();
    body.holdingId = holding.id;
    body.type = transactionType_;
    body.quantity = canonical(transactionQuantity_);
    body.unitPrice = canonical(transactionUnitPrice_);
    // Fees are sent only when something was typed and it is not negative; a blank field leaves the
    // body's fees unset.
    if (const auto fees = FinanceLedgerRules::readAmount(transactionFees_); FinanceLedgerRules::isPresent(transactionFees_) && FinanceLedgerRules::isNotNegative(fees))
        body.fees = fees->toString();
    // The currency is taken from the holding, as a movement has no currency draft of its own.
    body.currency = holding.currency;
    body.occurredAt = transactionDate_;
    body.note = trimmedOrNone(transactionNote_);
    runAsync(
        this, [store = finance_, body] { return store->createFinanceInvestmentTransaction(body); },
        once([this](YFinanceInvestmentTransactionResult result) {
            // The index operator creates an empty list when no history was stored yet. The
            // reference is used at once, because a later insert into the hash may move its lists.
            QList<YFinanceInvestmentTransaction>& list = history_[result.holding.id];
            list.prepend(result.transaction);
            statusMessage_ = transactionType_ == YFinanceInvestmentTransactionType::sell
                ? u"Sale movement recorded."_s
                : u"Buy movement recorded."_s;
            historyLoads_.error.reset();
            // The next draft starts from the holding as the store returned it. The quantity is
            // cleared, so the movement just recorded is not left ready to be sent again.
            prepareTransactionDraft(result.holding, transactionType_);
            touch();
            // The two loads run one after the other, first the summary and then the history, and
            // saving_ falls only after the second. The holding is copied because result ends with
            // this function.
            load(once([this, holding = result.holding] {
                loadTransactions(holding, once([this] {
                    saving_ = false;
                    touch();
                }));
            }));
        }),
        once([this](const QString& message) {
            // A refused movement reports through the history error, in reworded form, and not
            // through the summary error that failChange() uses. The movement draft stays for
            // correction.
            statusMessage_.reset();
            historyLoads_.error = FinanceLedgerRules::friendlyInvestmentMovementError(message);
            saving_ = false;
            touch();
        }));
}

void FinanceInvestmentsModel::createSelectedTransaction()
{
    if (const auto holding = selectedHolding())
        createTransaction(*holding);
}

void FinanceInvestmentsModel::setTransactionType(YFinanceInvestmentTransactionType value)
{
    setDraft(transactionType_, value);
}
void FinanceInvestmentsModel::setTransactionTypeText(const QString& value)
{
    if (const auto type = fromWireString<YFinanceInvestmentTransactionType>(value))
        setTransactionType(*type);
}
void FinanceInvestmentsModel::setTransactionQuantity(const QString& value) { setDraft(transactionQuantity_, value); }
void FinanceInvestmentsModel::setTransactionUnitPrice(const QString& value) { setDraft(transactionUnitPrice_, value); }
void FinanceInvestmentsModel::setTransactionFees(const QString& value) { setDraft(transactionFees_, value); }
void FinanceInvestmentsModel::setTransactionDate(const QDateTime& value) { setDraft(transactionDate_, value); }
void FinanceInvestmentsModel::setTransactionNote(const QString& value) { setDraft(transactionNote_, value); }

// ---- Derived view state ----

std::optional<YFinanceInvestmentHolding> FinanceInvestmentsModel::holdingWithId(const QUuid& id) const
{
    // The result is a copy, so a caller can go on using it while a load replaces summary_.
    return ledgerEntryWithId(summary_.holdings, id);
}

std::optional<YFinanceInvestmentHolding> FinanceInvestmentsModel::holdingForView(const QString& id) const
{
    const std::optional<QUuid> uuid = idFromView(id);
    if (!uuid) {
        // Only a malformed id is logged. A well-formed id that is not listed gives no value
        // silently, as happens when a view still shows a holding that has gone.
        qCWarning(lcInvestments) << "A holding id that is not a UUID:" << id;
        return std::nullopt;
    }
    return holdingWithId(*uuid);
}

std::optional<YFinanceInvestmentHolding> FinanceInvestmentsModel::selectedHolding() const
{
    // The selected id may outlive its holding. If a reload no longer lists it, this gives no value
    // and the panel's getters turn empty, although the id itself is kept.
    return selectedHoldingId_ ? holdingWithId(*selectedHoldingId_) : std::nullopt;
}

QString FinanceInvestmentsModel::stripCurrency() const
{
    // The list has one entry per holding, repeats included; FinanceLedgerRules picks the currency
    // for the totals from it and the preference.
    QList<QString> currencies;
    currencies.reserve(summary_.holdings.size());
    for (const YFinanceInvestmentHolding& h : summary_.holdings)
        currencies.append(h.currency);
    return FinanceLedgerRules::stripCurrency(currencies, preferredCurrency_);
}

QString FinanceInvestmentsModel::currentValueText() const
{
    return FinanceDecimalInput::displayDecimal(summary_.totalCurrentValue, stripCurrency(), localeId_);
}
QString FinanceInvestmentsModel::totalCostText() const
{
    return FinanceDecimalInput::displayDecimal(summary_.totalCost, stripCurrency(), localeId_);
}
QString FinanceInvestmentsModel::unrealizedText() const
{
    return FinanceDecimalInput::signedDisplayDecimal(summary_.unrealizedGainLoss, stripCurrency(), localeId_);
}

QString FinanceInvestmentsModel::editingHoldingIdText() const { return viewIdText(editingHoldingId_); }
QString FinanceInvestmentsModel::selectedHoldingIdText() const
{
    // Goes through the lookup instead of the bare id, so the view does not receive the id of a
    // holding that is gone.
    const auto holding = selectedHolding();
    return holding ? viewIdText(holding->id) : QString();
}

FinanceHoldingEntry FinanceInvestmentsModel::selectedEntry() const
{
    const auto holding = selectedHolding();
    return holding ? FinanceLedgerRules::holdingEntry(*holding, localeId_) : FinanceHoldingEntry{};
}

QString FinanceInvestmentsModel::selectedCurrency() const
{
    const auto holding = selectedHolding();
    return holding ? holding->currency : QString();
}

QString FinanceInvestmentsModel::selectedPriceDraft() const
{
    // This reads by the bare id, without asking whether the holding is still listed.
    // canUpdateSelectedPrice() adds that test through hasSelection().
    return selectedHoldingId_ ? priceDrafts_.value(*selectedHoldingId_) : QString();
}

void FinanceInvestmentsModel::setSelectedPriceDraft(const QString& text)
{
    if (selectedHoldingId_)
        setPriceDraft(*selectedHoldingId_, text);
}

bool FinanceInvestmentsModel::canUpdateSelectedPrice() const
{
    // These are the conditions updatePrice() tests, except for the store, so the button goes off
    // while another change runs.
    return hasSelection() && !saving_ && FinanceLedgerRules::isPositive(FinanceLedgerRules::readAmount(selectedPriceDraft()));
}

bool FinanceInvestmentsModel::saleExceedsHolding() const
{
    const auto holding = selectedHolding();
    // A blank quantity does not count as a mistake, so a sale just started shows no warning. After
    // that, any refusal by canCreateTransaction() raises it, whichever figure caused it.
    return holding && transactionType_ == YFinanceInvestmentTransactionType::sell
        && !transactionQuantity_.trimmed().isEmpty() && !canCreateTransaction(*holding);
}

bool FinanceInvestmentsModel::canCreateSelectedTransaction() const
{
    const auto holding = selectedHolding();
    return holding && !saving_ && canCreateTransaction(*holding);
}

bool FinanceInvestmentsModel::hasSalePreview() const
{
    const auto holding = selectedHolding();
    return holding && salePreview(*holding).has_value();
}

QString FinanceInvestmentsModel::previewProceedsText() const
{
    const auto holding = selectedHolding();
    const auto preview = holding ? salePreview(*holding) : std::nullopt;
    // A preview exists only when there is a holding, so reading holding->currency in this branch
    // is valid. The preview is worked out again on each read, so the three texts follow the same
    // typed figures.
    return preview ? FinanceDecimalInput::displayDecimal(preview->proceeds, holding->currency, localeId_) : QString();
}
QString FinanceInvestmentsModel::previewCostBasisText() const
{
    const auto holding = selectedHolding();
    const auto preview = holding ? salePreview(*holding) : std::nullopt;
    return preview ? FinanceDecimalInput::displayDecimal(preview->costBasis, holding->currency, localeId_)
                   : QString();
}
QString FinanceInvestmentsModel::previewRealizedText() const
{
    const auto holding = selectedHolding();
    const auto preview = holding ? salePreview(*holding) : std::nullopt;
    return preview
        ? FinanceDecimalInput::signedDisplayDecimal(preview->realizedGainLoss, holding->currency, localeId_)
        : QString();
}
bool FinanceInvestmentsModel::previewIsLoss() const
{
    const auto holding = selectedHolding();
    const auto preview = holding ? salePreview(*holding) : std::nullopt;
    // Without a preview the answer is false, so no loss is signalled while the sale is incomplete.
    return preview && FinanceLedgerRules::isBelowZero(preview->realizedGainLoss);
}

} // namespace yorvane
