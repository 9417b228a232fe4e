#pragma once

#include "core/async.h"
#include "features/finance/finance_import_report.h"
#include "features/kit/publisher.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_record.h"
#include "model/finance/finance_saved_item.h"
#include "model/finance/finance_saved_item_value_history_entry.h"
#include "model/finance/scope_context.h"
#include "store/data_store_handle.h"
#include "store/finance_store.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// One read of a load: its value, or the message it failed with.
template <class T> struct FinanceBoardRead {
    std::optional<T> value;
    QString error;
};

struct FinanceBoardCatalogs {
    QList<YFinanceCatalogItem> expenses;
    QList<YFinanceCatalogItem> incomes;
};

// The income and expense records of one finance context (the personal one or a project's): the records with
// their totals per currency, the expense categories and income sources that suggest titles, the saved items
// (record templates) with the value history of the chosen one, and the one record draft the editors of the
// income and expense sections share. Everything comes from and goes to the store's finance area.
//
// Every operation publishes once through changed(), when it (or its continuation) ends. Failures become the
// store's sentence in errorMessage; the views look texts up, a sentence without a table row shows as written.
class FinanceBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Empty for personal finance.
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY storeChanged)
    // The language the composed messages (a transfer's) are written in.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)

    // The records themselves reach the views as the screen's rows.
    Q_PROPERTY(int recordCount READ recordCount NOTIFY changed)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    // Whether reading again may mend the error: a failed read may, a refused change (a transfer the store will
    // not make, a deletion it refused) is refused again by any number of tries.
    Q_PROPERTY(bool errorRetries READ errorRetries NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessageText NOTIFY changed)
    // Said where the last read of the records left out records it could not read: how many, in the board's
    // language. A failed read keeps what the last one said; empty once a read is whole.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY changed)

    Q_PROPERTY(QString draftType READ draftTypeText WRITE setDraftTypeText NOTIFY changed)
    Q_PROPERTY(QString draftTitle READ draftTitle WRITE setDraftTitle NOTIFY changed)
    Q_PROPERTY(QString draftAmount READ draftAmount WRITE setDraftAmount NOTIFY changed)
    Q_PROPERTY(QString draftCurrency READ draftCurrency WRITE setDraftCurrency NOTIFY changed)
    Q_PROPERTY(QDateTime draftDate READ draftDate WRITE setDraftDate NOTIFY changed)
    Q_PROPERTY(QString draftNotes READ draftNotes WRITE setDraftNotes NOTIFY changed)
    // Id text of the record being edited; empty while the draft is a new record.
    Q_PROPERTY(QString editingRecordId READ editingRecordIdText NOTIFY changed)
    Q_PROPERTY(bool canSaveDraft READ canSaveDraft NOTIFY changed)
    // What is wrong with the typed amount, in the person's language; empty while it is empty or right.
    Q_PROPERTY(QString draftAmountProblem READ draftAmountProblem NOTIFY changed)
    // Empty when no saved item is chosen.
    Q_PROPERTY(QString savedItemHistorySummary READ savedItemHistorySummaryText NOTIFY changed)

public:
    static QString noHistoryText();

    explicit FinanceBoardModel(QObject* parent = nullptr);
    FinanceBoardModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance, QObject* parent = nullptr);
    ~FinanceBoardModel() override;

    // ---- State ----

    const FinanceContext& context() const { return context_; }
    // The language of the texts the model makes itself (messages, history summaries).
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    const QList<YFinanceRecord>& records() const { return records_; }
    // Goes up whenever the records (and their totals) are replaced.
    quint64 recordsRevision() const { return recordsRevision_; }
    const QList<YFinanceCurrencyTotal>& totals() const { return totals_; }
    const QList<YFinanceCatalogItem>& incomeCatalogItems() const { return incomeCatalog_; }
    const QList<YFinanceCatalogItem>& expenseCatalogItems() const { return expenseCatalog_; }
    const QList<YFinanceSavedItem>& savedItems() const { return savedItems_; }
    const QList<YFinanceSavedItemValueHistoryEntry>& savedItemValueHistory() const { return history_; }
    bool hasLoaded() const { return hasLoaded_; }
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& statusMessage() const { return statusMessage_; }
    QString recordsLeftOutNotice() const;
    // How the last records import ended, until it is dismissed.
    const std::optional<FinanceImportOutcome>& importOutcome() const { return importOutcome_; }
    void dismissImportOutcome();
    const std::optional<QUuid>& editingRecordId() const { return editingRecordId_; }
    const std::optional<QUuid>& selectedSavedItemId() const { return selectedSavedItemId_; }
    const QString& preferredCurrency() const { return preferredCurrency_; }
    std::optional<YFinanceRecord> recordWithId(const QUuid& id) const;

    // ---- Loading ----

    // The records, then the catalog, then the saved items; `then` runs when all three have answered.
    void load(std::function<void()> then);
    Q_INVOKABLE void load() { load({}); }
    Q_INVOKABLE void applyPreferredCurrencyIfEmpty(const QString& code);

    // ---- Suggestions and saved items ----

    // The active saved items of the type (as catalog suggestions) and then the type's catalog rows that no
    // saved item already names.
    QList<YFinanceCatalogItem> recordSuggestionItems(YFinanceRecordType type) const;
    Q_INVOKABLE QList<yorvane::YFinanceCatalogItem> recordSuggestions(const QString& type) const;
    std::optional<QString> savedItemHistorySummary() const;
    void applyCatalogItem(const YFinanceCatalogItem& item, bool resetDateToNow, bool fillNotes);
    // The suggestion of recordSuggestions(type) with that key and label, as the editor picks it: the draft
    // takes the section's type, the date becomes today, the notes stay.
    Q_INVOKABLE void applySuggestion(const QString& type, const QString& key, const QString& label);
    void applySavedItem(const YFinanceSavedItem& item, bool resetDateToNow);

    // ---- Draft ----

    YFinanceRecordType draftType() const { return draftType_; }
    void setDraftType(YFinanceRecordType type);
    QString draftTypeText() const { return wireString(draftType_); }
    void setDraftTypeText(const QString& type);
    QString draftTitle() const { return draftTitle_; }
    void setDraftTitle(const QString& value);
    QString draftAmount() const { return draftAmount_; }
    void setDraftAmount(const QString& value);
    QString draftCurrency() const { return draftCurrency_; }
    void setDraftCurrency(const QString& value);
    QDateTime draftDate() const { return draftDate_; }
    void setDraftDate(const QDateTime& value);
    QString draftNotes() const { return draftNotes_; }
    void setDraftNotes(const QString& value);
    bool canSaveDraft() const;
    QString draftAmountProblem() const;
    // The draft's day as "yyyy-MM-dd" in the person's zone.
    QString draftOccurredOn() const;

    // Creates the record, or updates the one being edited, filed under its saved item; then reloads.
    Q_INVOKABLE void saveDraft();
    Q_INVOKABLE void resetDraft();
    void edit(const YFinanceRecord& record);
    Q_INVOKABLE void edit(const QString& recordId);

    // ---- Changes ----

    void deleteRecord(const YFinanceRecord& record);
    Q_INVOKABLE void deleteRecord(const QString& recordId);
    // Moves a project's income record to personal finance; nothing for personal finance or an expense.
    void transferToPersonal(const YFinanceRecord& record);
    Q_INVOKABLE void transferToPersonal(const QString& recordId);
    Q_INVOKABLE void importRecordsCSV(const QString& csv);
    // A file that could not be read for the import, told where the import's outcome would be.
    Q_INVOKABLE void reportImportFailure(const QString& message);

    // ---- QML plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    int recordCount() const { return int(records_.size()); }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    bool errorRetries() const { return errorMessage_ && errorRetries_; }
    QString statusMessageText() const { return statusMessage_.value_or(QString()); }
    QString editingRecordIdText() const;
    QString savedItemHistorySummaryText() const { return savedItemHistorySummary().value_or(QString()); }

Q_SIGNALS:
    void storeChanged();
    void changed();
    // A change this model asked for (a save, a deletion, a transfer, an import) landed in the store.
    void stored();
    void importReported();

private:
    void touch() { publisher_.touch(); }
    template <class F> auto once(F f) { return publisher_.once(std::move(f)); }

    void read(bool everything, std::function<void()> then);
    // After a change of records: the records and their totals only.
    void reloadRecords(std::function<void()> then = {});
    void applyCatalogs(FinanceBoardRead<std::optional<FinanceBoardCatalogs>> catalogs);
    void applySavedItems(FinanceBoardRead<std::optional<QList<YFinanceSavedItem>>> expenses,
                         FinanceBoardRead<std::optional<QList<YFinanceSavedItem>>> incomes);
    void loadValueHistory(const QUuid& savedItemId);
    void resolveSavedItemId(qint64 amountMinor, const QString& currency,
                            std::function<void(std::optional<QUuid>)> then);
    std::optional<YFinanceCatalogItem> catalogItemMatchingDraft() const;
    std::optional<QString> cleanedNotes() const;
    void setSavedItems(QList<YFinanceSavedItem> items);
    void clearSelectedSavedItem();

    FinanceContext context_ = FinanceContext::personal();
    DataStoreHandle handle_;
    std::shared_ptr<FinanceStore> finance_;
    QString languageCode_ = QStringLiteral("en");

    QList<YFinanceRecord> records_;
    QList<YFinanceCurrencyTotal> totals_;
    QList<YFinanceCatalogItem> incomeCatalog_;
    QList<YFinanceCatalogItem> expenseCatalog_;
    QList<YFinanceSavedItem> savedItems_;
    QList<YFinanceSavedItemValueHistoryEntry> history_;
    bool hasLoaded_ = false;
    bool loading_ = false;
    quint64 recordsRevision_ = 0;
    // The catalogs change in no way this model knows of: read once per store.
    bool catalogsLoaded_ = false;
    bool saving_ = false;
    std::optional<QString> errorMessage_;
    bool errorRetries_ = false;
    std::optional<QString> statusMessage_;
    // Records the last read of the records could not read and left out.
    qsizetype recordsLeftOut_ = 0;
    std::optional<FinanceImportOutcome> importOutcome_;

    YFinanceRecordType draftType_ = YFinanceRecordType::expense;
    QString draftTitle_;
    QString draftAmount_;
    QString draftCurrency_ = QStringLiteral("USD");
    QDateTime draftDate_;
    QString draftNotes_;
    std::optional<QUuid> editingRecordId_;
    std::optional<QUuid> selectedSavedItemId_;
    QString preferredCurrency_ = QStringLiteral("USD");

    Generation recordsGeneration_;
    Generation historyGeneration_;
    Publisher publisher_{[this] { Q_EMIT changed(); }};
};

} // namespace yorvane
