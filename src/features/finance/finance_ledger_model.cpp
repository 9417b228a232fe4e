/*
 * Carries the part of a ledger's behaviour that does not depend on whether it lists holdings or
 * goals. An operation opens a Publication, alters the fields and calls touch(); publish() then
 * rebuilds the rows and emits changed(). The selection is stored as chosen, but selectedId() hands
 * it out only while the summary lists it, so history rows and notices follow the summary. A change
 * holds saving_ from its submission until the reload after it has answered, or until it fails.
 */
#include "features/finance/finance_ledger_model.h"

#include "features/finance/finance_date_helper.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "model/current_locale.h"

namespace yorvane {

namespace {

// Rows match by id alone, so a movement whose note or amount has changed still counts as the same
// row.
bool sameMovementRow(const FinanceLedgerMovementEntry& a, const FinanceLedgerMovementEntry& b) { return a.id == b.id; }

} // namespace

FinanceLedgerModel::FinanceLedgerModel(FinanceLedgerTraits traits, QObject* parent)
    : QObject(parent)
    , localeId_(currentLocaleId())
    , traits_(std::move(traits))
    , transactionDate_(FinanceDateHelper::todayField())
{
}

FinanceLedgerModel::~FinanceLedgerModel() = default;

void FinanceLedgerModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    Q_EMIT storeChanged();
}

void FinanceLedgerModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    const Publication publication(publisher_);
    languageCode_ = code;
    touch();
}

QString FinanceLedgerModel::historyLeftOutNotice() const
{
    const std::optional<QUuid> id = selectedId();
    return storewording::recordsLeftOutText(id ? historyLoads_.leftOut.value(*id) : 0, languageCode_);
}

void FinanceLedgerModel::publish()
{
    // Rows are rebuilt before changed() goes out, so a view reacting to the signal reads the new
    // ones. Without a listed selection the history is set to an empty list.
    publishOwnRows();
    const std::optional<QUuid> id = selectedId();
    historyRows_.setItemsKeepingRows(id ? historyEntries(*id) : QList<FinanceLedgerMovementEntry>{}, sameMovementRow);
    Q_EMIT changed();
}

// A change succeeded: the summary is loaded again, and only then may the next change start.
void FinanceLedgerModel::finishChange()
{
    load(once([this] {
        saving_ = false;
        touch();
    }));
}

void FinanceLedgerModel::failChange(const QString& message)
{
    // An earlier success message is dropped, so that it does not stand beside the new error.
    statusMessage_.reset();
    summaryLoad_.errorMessage = message;
    saving_ = false;
    touch();
}

std::optional<QUuid> FinanceLedgerModel::listedId(const QString& viewId) const
{
    const std::optional<QUuid> uuid = idFromView(viewId);
    if (!uuid) {
        qCWarning(traits_.log, "A %s id that is not a UUID: %s", traits_.entryNoun, qUtf8Printable(viewId));
        return std::nullopt;
    }
    // A well-formed id that the summary does not list gives nothing too, but without a warning.
    return lists(*uuid) ? uuid : std::nullopt;
}

std::optional<QUuid> FinanceLedgerModel::selectedId() const
{
    // selectedId_ is kept when its entry leaves the summary, so the selection counts again if a
    // later load lists the entry.
    return selectedId_ && lists(*selectedId_) ? selectedId_ : std::nullopt;
}

void FinanceLedgerModel::select(const QString& id)
{
    const std::optional<QUuid> uuid = listedId(id);
    if (!uuid)
        return;
    const Publication publication(publisher_);
    selectedId_ = *uuid;
    resetComposer();
    restartMovementDraft(*uuid);
    loadHistory(*uuid, {});
    touch();
}

void FinanceLedgerModel::clearSelection()
{
    dropSelection();
}

void FinanceLedgerModel::dropSelection()
{
    if (!selectedId_)
        return;
    const Publication publication(publisher_);
    selectedId_.reset();
    touch();
}

void FinanceLedgerModel::reloadSelectedHistory()
{
    if (const std::optional<QUuid> id = selectedId())
        loadHistory(*id, {});
}

void FinanceLedgerModel::clearMovementDraft()
{
    const Publication publication(publisher_);
    transactionDate_ = FinanceDateHelper::todayField();
    transactionNote_.clear();
    historyLoads_.error.reset();
    touch();
}

void FinanceLedgerModel::setTransactionDate(const QDateTime& value) { setDraft(transactionDate_, value); }
void FinanceLedgerModel::setTransactionNote(const QString& value) { setDraft(transactionNote_, value); }

} // namespace yorvane
