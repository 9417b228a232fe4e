#pragma once

// Finance: the catalog, exchange rates and saved items; records, payment history and the overview;
// investments and savings; the finance CSV import and JSON export. One area of ProjectDataStore
// (project_data_store.h holds the conventions every area follows).

#include "core/async.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_overview.h"
#include "model/finance/finance_provider_icon_search_result.h"
#include "model/finance/finance_record.h"
#include "model/finance/finance_record_transfer.h"
#include "model/finance/finance_saved_item.h"
#include "model/finance/finance_saved_item_value_history_entry.h"
#include "model/finance/fx_rate.h"
#include "model/finance/investment_holding.h"
#include "model/finance/investment_price_snapshot.h"
#include "model/finance/investment_summary.h"
#include "model/finance/investment_transaction.h"
#include "model/finance/payment_history.h"
#include "model/finance/savings_contribution.h"
#include "model/finance/savings_goal.h"
#include "model/finance/savings_summary.h"
#include "model/finance/savings_transaction.h"
#include "model/finance/scope_context.h"
#include "model/imports/y_import_apply_result.h"
#include "store/wire/finance_record_wire.h"
#include "store/wire/finance_saved_item_wire.h"
#include "store/wire/investment_wire.h"
#include "store/wire/savings_wire.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace yorvane {

class FinanceStore {
public:
    virtual ~FinanceStore() = default;

    FinanceStore(const FinanceStore&) = delete;
    FinanceStore& operator=(const FinanceStore&) = delete;

    // ---- Catalog, exchange rates and saved items ----

    // Route: cloudThenCache (then the built-in catalog of the kind).
    virtual QList<YFinanceCatalogItem> listFinanceCatalogItems(YFinanceCatalogKind kind) = 0;
    // Route: cloudThenCache (on a cloud failure the item is made on this computer).
    virtual YFinanceCatalogItem createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                         const std::optional<QString>& iconKey,
                                                         const std::optional<QString>& color) = 0;
    // At most `limit` results; a raised `cancel` abandons the request. Route: cloud.
    virtual QList<YFinanceProviderIconSearchResult> searchFinanceProviderIcons(const QString& query, qint64 limit,
                                                                               const CancellationToken& cancel = {}) = 0;
    // The rates of the base currency into each quote currency for each day from `from` to `to`.
    // Route: cloudThenCache.
    virtual QList<YFxRate> listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                                       const QStringList& quoteCurrencies) = 0;
    // Route: project; demo: local.
    virtual QList<YFinanceSavedItem> listFinanceSavedItems(const FinanceContext& in,
                                                           const std::optional<YFinanceRecordType>& type,
                                                           const std::optional<QString>& query) = 0;
    // In the body's context (CreateFinanceSavedItemBody::make upper-cases the default currency).
    // Route: project; demo: local.
    virtual YFinanceSavedItem createFinanceSavedItem(const CreateFinanceSavedItemBody& body) = 0;
    // Route: cloud.
    virtual QList<YFinanceSavedItemValueHistoryEntry>
    listFinanceSavedItemValueHistory(const QUuid& savedItemId, const std::optional<QString>& from,
                                     const std::optional<QString>& to) = 0;

    // ---- Payment history, overview and records ----

    // Route: project; demo: local.
    virtual YFinancePaymentHistoryResponse loadFinancePaymentHistory(const FinanceContext& in,
                                                                     YFinancePaymentHistoryPeriod period,
                                                                     YFinancePaymentHistoryEntryType entryType,
                                                                     const std::optional<QString>& query,
                                                                     const std::optional<qint64>& year) = 0;
    // Route: project; demo: local.
    virtual YFinanceOverview loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months) = 0;
    // The records not deleted, with income and expense totals per currency. Route: project; demo: local.
    virtual YFinanceRecordList listFinanceRecords(const FinanceContext& in) = 0;
    // The records not deleted of each project of `projectIds`, by project id, each project's in the order
    // listFinanceRecords gives them: one read for a screen that sums the money of many projects. A project
    // whose records could not be read, or that does not exist, has no entry. Route: by project, each side
    // asked once; demo: local.
    virtual QHash<QUuid, QList<YFinanceRecord>> listFinanceRecordsOfProjects(const QList<QUuid>& projectIds) = 0;
    // Per currency (upper-cased, in ascending code order), the income, expenses and balance of the context's
    // records not deleted dated from `from` to `to`, both included: a card that shows one month's sums asks
    // for the sums, not for years of records. A store that can sum where the records are does so.
    // Route: project; demo: local.
    virtual QList<YFinanceCurrencyTotal> sumFinanceRecords(const FinanceContext& in, const QString& from,
                                                           const QString& to)
    {
        return totalsBetween(listFinanceRecords(in).records, from, to);
    }
    // The same for each project of `projectIds`, by project id; a project whose records could not be read, or
    // that does not exist, has no entry. Route: by project, each side asked once; demo: local.
    virtual QHash<QUuid, QList<YFinanceCurrencyTotal>>
    sumFinanceRecordsOfProjects(const QList<QUuid>& projectIds, const QString& from, const QString& to)
    {
        QHash<QUuid, QList<YFinanceCurrencyTotal>> sums;
        const QHash<QUuid, QList<YFinanceRecord>> records = listFinanceRecordsOfProjects(projectIds);
        for (auto it = records.begin(); it != records.end(); ++it)
            sums.insert(it.key(), totalsBetween(*it, from, to));
        return sums;
    }
    // What the sums above are, worked out on records already read.
    static QList<YFinanceCurrencyTotal> totalsBetween(const QList<YFinanceRecord>& records, const QString& from,
                                                      const QString& to)
    {
        QMap<QString, YFinanceCurrencyTotal> byCurrency;
        for (const YFinanceRecord& record : records) {
            if (record.occurredOn < from || record.occurredOn > to)
                continue;
            const QString code = record.currency.toUpper();
            YFinanceCurrencyTotal& total = byCurrency[code];
            total.currency = code;
            (record.type == YFinanceRecordType::income ? total.incomeMinor : total.expenseMinor) += record.amountMinor;
        }
        QList<YFinanceCurrencyTotal> out;
        for (YFinanceCurrencyTotal total : std::as_const(byCurrency)) {
            total.balanceMinor = total.incomeMinor - total.expenseMinor;
            out.append(total);
        }
        return out;
    }
    // In the body's context. Route: project; demo: local.
    virtual YFinanceRecord createFinanceRecord(const CreateFinanceRecordBody& body) = 0;
    // Route: record (financeRecord).
    virtual YFinanceRecord updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body) = 0;
    // Route: record (financeRecord).
    virtual void deleteFinanceRecord(const QUuid& id) = 0;
    // Moves an income record of a project into personal finance; cloud only. Route: record (financeRecord,
    // the body's source record).
    virtual YFinanceIncomeTransferResult transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& body) = 0;

    // ---- Investments (personal cloud finance only; amounts are decimal text) ----

    // Route: project; demo: local.
    virtual YFinanceInvestmentSummary loadFinanceInvestmentSummary(const FinanceContext& in) = 0;
    // Route: project; demo: local.
    virtual YFinanceInvestmentHolding createFinanceInvestmentHolding(const FinanceContext& context,
                                                                     const CreateFinanceInvestmentHoldingBody& body) = 0;
    // Route: cloud.
    virtual YFinanceInvestmentHolding updateFinanceInvestmentHolding(const QUuid& id,
                                                                     const UpdateFinanceInvestmentHoldingBody& body) = 0;
    // Route: cloud.
    virtual void archiveFinanceInvestmentHolding(const QUuid& id) = 0;
    // A manual price of the holding. Route: cloud.
    virtual YFinanceInvestmentPriceUpdateResult updateFinanceInvestmentHoldingPrice(
        const QUuid& id, const QString& price, const std::optional<QDateTime>& capturedAt) = 0;
    // Route: cloud; demo: local.
    virtual QList<YFinanceInvestmentTransaction> listFinanceInvestmentTransactions(const QUuid& holdingId) = 0;
    // A transaction of the body's holding. Route: cloud.
    virtual YFinanceInvestmentTransactionResult createFinanceInvestmentTransaction(
        const CreateFinanceInvestmentTransactionBody& body) = 0;

    // ---- Savings (personal cloud finance only; amounts are decimal text) ----

    // Route: project; demo: local.
    virtual YFinanceSavingsSummary loadFinanceSavingsSummary(const FinanceContext& in) = 0;
    // Route: project; demo: local.
    virtual YFinanceSavingsGoal createFinanceSavingsGoal(const FinanceContext& context,
                                                         const CreateFinanceSavingsGoalBody& body) = 0;
    // Route: cloud.
    virtual YFinanceSavingsGoal updateFinanceSavingsGoal(const QUuid& id, const UpdateFinanceSavingsGoalBody& body) = 0;
    // Route: cloud.
    virtual void archiveFinanceSavingsGoal(const QUuid& id) = 0;
    // Money for the body's goal, or for savings without a goal. Route: project; demo: local.
    virtual YFinanceSavingsContributionResult createFinanceSavingsContribution(
        const FinanceContext& context, const CreateFinanceSavingsContributionBody& body) = 0;
    // Route: cloud; demo: local.
    virtual QList<YFinanceSavingsTransaction> listFinanceSavingsTransactions(const QUuid& goalId) = 0;
    // A transaction of the body's goal. Route: cloud.
    virtual YFinanceSavingsTransactionResult createFinanceSavingsTransaction(
        const CreateFinanceSavingsTransactionBody& body) = 0;

    // ---- CSV import (the whole file as text) and JSON export ----

    // Route: project; demo: local.
    virtual YImportApplyResult importFinanceRecordsCSV(const FinanceContext& context, const QString& csv) = 0;
    // A JSON export of the finance data of a context. Route: project.
    virtual QByteArray exportFinanceJSON(const FinanceContext& context) = 0;

protected:
    FinanceStore() = default;
};

} // namespace yorvane
