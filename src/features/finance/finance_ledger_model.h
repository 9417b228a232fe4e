#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/finance/finance_ledger_entry.h"
#include "features/finance/finance_ledger_plumbing.h"
#include "model/finance/scope_context.h"
#include "store/data_store_handle.h"
#include "store/finance_store.h"
#include "store/store_reach.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// What sets one ledger (investment holdings, savings goals) apart from the other, beyond its own fields: the
// texts it shows and where it logs.
struct FinanceLedgerTraits {
    // The word the log uses for an entry ("holding", "goal").
    const char* entryNoun;
    const QLoggingCategory& (*log)();
    // Shown when an entry's history cannot be loaded; the store's reason is not shown.
    QString historyFailure;
    // The sentence a failed movement shows, from the store's message.
    QString (*movementError)(const QString& message);
};

// The part the investments and the savings models share: the summary load in which the newest request wins, the
// selected entry with its movement history, the change in flight, and the order every change runs in. A change
// (a draft saved, an entry archived, a price updated) goes to the store and then reloads the whole summary; a
// recorded movement shows at the top of its history until the reload and the history's own reload answer. One
// change runs at a time (isSaving); a second one asked for meanwhile is dropped. Every operation publishes once
// through changed(). Messages are English source texts or the store's sentence; the views look them up.
//
// A ledger keeps its summary, its drafts and its histories: the base reaches them through the few hooks below.
class FinanceLedgerModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Whether changes can be kept: they live in the cloud, which the demo workspace cannot reach.
    Q_PROPERTY(bool cloudAvailable READ cloudAvailable NOTIFY storeChanged)
    // The person's currency: the default of a new draft, and the strip's currency for mixed currencies.
    Q_PROPERTY(QString preferredCurrency READ preferredCurrency NOTIFY changed)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessageText NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* historyRows READ historyModel CONSTANT)
    Q_PROPERTY(QString transactionErrorMessage READ transactionErrorMessageText NOTIFY changed)
    // Said where the last read of the selected entry's history left out movements it could not read: how many, in
    // the model's language. Empty once a read of that history is whole.
    Q_PROPERTY(QString historyLeftOutNotice READ historyLeftOutNotice NOTIFY changed)
    // The language of the sentences the model makes itself.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(bool isLoadingTransactions READ isLoadingTransactions NOTIFY changed)
    Q_PROPERTY(QDateTime transactionDate READ transactionDate WRITE setTransactionDate NOTIFY changed)
    Q_PROPERTY(QString transactionNote READ transactionNote WRITE setTransactionNote NOTIFY changed)

public:
    ~FinanceLedgerModel() override;

    bool hasLoaded() const { return summaryLoad_.hasLoaded; }
    bool isLoading() const { return summaryLoad_.loading; }
    bool isSaving() const { return saving_; }
    const std::optional<QString>& errorMessage() const { return summaryLoad_.errorMessage; }
    const std::optional<QString>& statusMessage() const { return statusMessage_; }
    const QString& preferredCurrency() const { return preferredCurrency_; }
    const std::optional<QString>& transactionErrorMessage() const { return historyLoads_.error; }
    bool isLoadingTransactions() const { return historyLoads_.running > 0; }

    // Loads the summary; `then` runs after the answer, stale or not.
    virtual void load(std::function<void()> then) = 0;
    Q_INVOKABLE void load() { load({}); }

    // Opens the entry's detail: the composer's draft is dropped, the movement draft starts again, and its history
    // is loaded. Choosing the selected entry again does all of it again.
    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void reloadSelectedHistory();

    QDateTime transactionDate() const { return transactionDate_; }
    void setTransactionDate(const QDateTime& value);
    QString transactionNote() const { return transactionNote_; }
    void setTransactionNote(const QString& value);

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    bool cloudAvailable() const { return reachesCloud(finance_.get()); }
    GadgetListModel<FinanceLedgerMovementEntry>* historyModel() { return &historyRows_; }
    QString errorMessageText() const { return summaryLoad_.errorMessage.value_or(QString()); }
    QString statusMessageText() const { return statusMessage_.value_or(QString()); }
    QString transactionErrorMessageText() const { return historyLoads_.error.value_or(QString()); }
    QString historyLeftOutNotice() const;
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);

Q_SIGNALS:
    void storeChanged();
    void changed();

protected:
    FinanceLedgerModel(FinanceLedgerTraits traits, QObject* parent);

    using Publication = FinancePublisher::Scope;
    void touch() { publisher_.touch(); }
    template <class F> auto once(F f) { return publisher_.once(std::move(f)); }
    template <class T> void setDraft(T& field, const T& value) { publisher_.setDraft(field, value); }

    // ---- Hooks of a ledger ----

    // Whether the summary lists an entry with this id.
    virtual bool lists(const QUuid& id) const = 0;
    // The composer's draft back to a new entry.
    virtual void resetComposer() = 0;
    // The movement draft of the entry starts again; its type stays.
    virtual void restartMovementDraft(const QUuid& id) = 0;
    virtual void loadHistory(const QUuid& id, std::function<void()> then) = 0;
    // The selected entry's movements as rows; called only while it is listed.
    virtual QList<FinanceLedgerMovementEntry> historyEntries(const QUuid& id) const = 0;
    // Rows the ledger publishes with every change, besides the history.
    virtual void publishOwnRows() {}

    // ---- What the ledgers share ----

    // The listed entry with this view id; warns about an id that does not read.
    std::optional<QUuid> listedId(const QString& viewId) const;
    // The selected entry's id while it is listed.
    std::optional<QUuid> selectedId() const;
    // The selection as chosen, listed or not.
    const std::optional<QUuid>& chosenId() const { return selectedId_; }
    void dropSelection();

    template <class Summary, class Work, class Apply>
    void loadSummary(Work work, Apply apply, std::function<void()> then)
    {
        if (!finance_) {
            if (then)
                then();
            return;
        }
        loadFinanceSummary<Summary>(this, publisher_, summaryLoad_, std::move(work), std::move(apply),
                                    std::move(then));
    }

    template <class List, class Work, class Apply>
    void loadHistoryOf(const QUuid& id, Work work, Apply apply, std::function<void()> then)
    {
        if (!finance_) {
            if (then)
                then();
            return;
        }
        loadFinanceHistory<List>(this, publisher_, historyLoads_, id, std::move(work), std::move(apply),
                                 traits_.historyFailure, std::move(then));
    }

    // Runs a change on the store: `succeeded` takes the store's answer, and then the summary is loaded again;
    // only after that may the next change start. A failure shows the store's sentence.
    template <class Work, class Succeeded> void submitChange(Work work, Succeeded succeeded)
    {
        const Publication publication(publisher_);
        saving_ = true;
        touch();
        runAsync(
            this, std::move(work),
            once([this, succeeded = std::move(succeeded)](auto&&... answer) {
                succeeded(std::forward<decltype(answer)>(answer)...);
                finishChange();
            }),
            once([this](const QString& message) { failChange(message); }));
    }

    // Records a movement: `recorded` takes the store's answer, shows the movement at the top of its history and
    // returns the entry's id; then the summary and that entry's history are loaded again, in this order, before
    // the next change may start. A failure shows under the movement draft.
    template <class Work, class Recorded> void submitMovement(Work work, Recorded recorded)
    {
        const Publication publication(publisher_);
        saving_ = true;
        touch();
        runAsync(
            this, std::move(work),
            once([this, recorded = std::move(recorded)](auto&&... answer) {
                const QUuid id = recorded(std::forward<decltype(answer)>(answer)...);
                historyLoads_.error.reset();
                touch();
                load(once([this, id] {
                    loadHistory(id, once([this] {
                        saving_ = false;
                        touch();
                    }));
                }));
            }),
            once([this](const QString& message) {
                statusMessage_.reset();
                historyLoads_.error = traits_.movementError(message);
                saving_ = false;
                touch();
            }));
    }

    // The movement draft's shared fields back to a new movement of today.
    void clearMovementDraft();

    FinanceContext context_ = FinanceContext::personal();
    std::shared_ptr<FinanceStore> finance_;
    QString localeId_;
    QString languageCode_ = QStringLiteral("en");
    std::optional<QString> statusMessage_;
    QString preferredCurrency_ = QStringLiteral("USD");
    FinancePublisher publisher_{[this] { publish(); }};

private:
    void publish();
    void finishChange();
    void failChange(const QString& message);

    FinanceLedgerTraits traits_;
    DataStoreHandle handle_;
    FinanceSummaryLoad summaryLoad_;
    FinanceHistoryLoads historyLoads_;
    bool saving_ = false;
    std::optional<QUuid> selectedId_;
    QDateTime transactionDate_;
    QString transactionNote_;
    GadgetListModel<FinanceLedgerMovementEntry> historyRows_;
};

} // namespace yorvane
