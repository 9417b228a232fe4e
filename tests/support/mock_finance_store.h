/*
 * Replaces the finance store in tests with an object that holds no records and does no arithmetic.
 * A call to a mocked method is matched against the expectations the test has set, and the answer
 * is whatever action that expectation carries. Nothing links one method to another, so a record
 * handed to createFinanceRecord does not turn up in listFinanceRecords unless the test scripts
 * that answer as well. Expectations have to be in place before the code under test makes its
 * calls.
 */
#pragma once

// Finance as a GoogleMock: a model test of this area states exactly which calls it expects and what they answer.

#include "store/finance_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

// The override on each mock method ties it to FinanceStore: a signature changed there stops this
// class from compiling, instead of leaving a mock that is no longer called.
class MockFinanceStore : public FinanceStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockFinanceStore();
    // Unmet expectations are reported when the mock is destroyed, so one that leaks, or outlives
    // the test, reports them late or not at all.
    ~MockFinanceStore() override;

    MOCK_METHOD(QList<YFinanceCatalogItem>, listFinanceCatalogItems, (YFinanceCatalogKind), (override));
    MOCK_METHOD(YFinanceCatalogItem, createFinanceCatalogItem,
                (YFinanceCatalogKind, const QString&, const std::optional<QString>&, const std::optional<QString>&),
                (override));
    // The token is only passed to the action. A scripted answer does not react to cancellation
    // unless its action looks at the third argument.
    MOCK_METHOD(QList<YFinanceProviderIconSearchResult>, searchFinanceProviderIcons,
                (const QString&, qint64, const CancellationToken&),
                (override));
    // Three QString parameters stand side by side, so matchers given in the wrong order still
    // compile and fail only when the test runs.
    MOCK_METHOD(QList<YFxRate>, listFxRates, (const QString&, const QString&, const QString&, const QStringList&),
                (override));
    MOCK_METHOD(QList<YFinanceSavedItem>, listFinanceSavedItems,
                (const FinanceContext&, const std::optional<YFinanceRecordType>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YFinanceSavedItem, createFinanceSavedItem, (const CreateFinanceSavedItemBody&), (override));
    MOCK_METHOD(QList<YFinanceSavedItemValueHistoryEntry>, listFinanceSavedItemValueHistory,
                (const QUuid&, const std::optional<QString>&, const std::optional<QString>&), (override));
    MOCK_METHOD(YFinancePaymentHistoryResponse, loadFinancePaymentHistory,
                (const FinanceContext&, YFinancePaymentHistoryPeriod, YFinancePaymentHistoryEntryType,
                 const std::optional<QString>&, const std::optional<qint64>&),
                (override));
    MOCK_METHOD(YFinanceOverview, loadFinanceOverview, (const FinanceContext&, YFinanceOverviewMonths), (override));
    MOCK_METHOD(YFinanceRecordList, listFinanceRecords, (const FinanceContext&), (override));
    // The return type has its own parentheses because the comma in QHash<QUuid, QList<...>> would
    // otherwise be read by the preprocessor as the start of the next macro argument.
    MOCK_METHOD((QHash<QUuid, QList<YFinanceRecord>>), listFinanceRecordsOfProjects, (const QList<QUuid>&), (override));
    MOCK_METHOD(YFinanceRecord, createFinanceRecord, (const CreateFinanceRecordBody&), (override));
    MOCK_METHOD(YFinanceRecord, updateFinanceRecord, (const QUuid&, const UpdateFinanceRecordBody&), (override));
    MOCK_METHOD(void, deleteFinanceRecord, (const QUuid&), (override));
    MOCK_METHOD(YFinanceIncomeTransferResult, transferProjectIncomeToPersonal, (const CreateFinanceIncomeTransferBody&),
                (override));
    MOCK_METHOD(YFinanceInvestmentSummary, loadFinanceInvestmentSummary, (const FinanceContext&), (override));
    MOCK_METHOD(YFinanceInvestmentHolding, createFinanceInvestmentHolding,
                (const FinanceContext&, const CreateFinanceInvestmentHoldingBody&), (override));
    MOCK_METHOD(YFinanceInvestmentHolding, updateFinanceInvestmentHolding,
                (const QUuid&, const UpdateFinanceInvestmentHoldingBody&), (override));
    MOCK_METHOD(void, archiveFinanceInvestmentHolding, (const QUuid&), (override));
    // The QString argument is compared as text: an expectation of "1.50" is not met by "1.5".
    MOCK_METHOD(YFinanceInvestmentPriceUpdateResult, updateFinanceInvestmentHoldingPrice,
                (const QUuid&, const QString&, const std::optional<QDateTime>&), (override));
    MOCK_METHOD(QList<YFinanceInvestmentTransaction>, listFinanceInvestmentTransactions, (const QUuid&), (override));
    MOCK_METHOD(YFinanceInvestmentTransactionResult, createFinanceInvestmentTransaction,
                (const CreateFinanceInvestmentTransactionBody&), (override));
    MOCK_METHOD(YFinanceSavingsSummary, loadFinanceSavingsSummary, (const FinanceContext&), (override));
    MOCK_METHOD(YFinanceSavingsGoal, createFinanceSavingsGoal,
                (const FinanceContext&, const CreateFinanceSavingsGoalBody&), (override));
    MOCK_METHOD(YFinanceSavingsGoal, updateFinanceSavingsGoal, (const QUuid&, const UpdateFinanceSavingsGoalBody&),
                (override));
    MOCK_METHOD(void, archiveFinanceSavingsGoal, (const QUuid&), (override));
    MOCK_METHOD(YFinanceSavingsContributionResult, createFinanceSavingsContribution,
                (const FinanceContext&, const CreateFinanceSavingsContributionBody&), (override));
    MOCK_METHOD(QList<YFinanceSavingsTransaction>, listFinanceSavingsTransactions, (const QUuid&), (override));
    MOCK_METHOD(YFinanceSavingsTransactionResult, createFinanceSavingsTransaction,
                (const CreateFinanceSavingsTransactionBody&), (override));
    MOCK_METHOD(YImportApplyResult, importFinanceRecordsCSV, (const FinanceContext&, const QString&), (override));
    // Without a scripted action this answers with an empty QByteArray, as GoogleMock
    // default-constructs the result.
    MOCK_METHOD(QByteArray, exportFinanceJSON, (const FinanceContext&), (override));
};

} // namespace yorvane::test
