#pragma once

// The backend's JSON for the payment history of one finance context, bare or as the data of the reply envelope.
// Replies are read after the backend client has turned snake_case keys into camelCase (json::camelCaseKeys):
// decoding tolerates nothing (a required key that is missing, null or of another JSON type fails the whole reply,
// inside any nested object or array element too); only the mapping afterwards drops single rows and item
// summaries. Optional keys may be missing or null; other keys are ignored.

#include "model/finance/payment_history.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

struct FinancePaymentHistoryReferenceAmountDTO {
    QString currency;
    std::optional<qint64> amountMinor;
    std::optional<QString> fxDate;
    bool missingRate = false;

    static FinancePaymentHistoryReferenceAmountDTO fromJson(const QJsonObject& object);
    YFinancePaymentHistoryReferenceAmount toModel() const;
};

struct FinancePaymentHistoryCurrencyTotalDTO {
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 subscriptionMinor = 0;
    qint64 netMinor = 0;
    qint64 count = 0;

    static FinancePaymentHistoryCurrencyTotalDTO fromJson(const QJsonObject& object);
    YFinancePaymentHistoryCurrencyTotal toModel() const;
};

struct FinancePaymentHistoryReferenceTotalDTO {
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 subscriptionMinor = 0;
    qint64 netMinor = 0;
    qint64 count = 0;
    qint64 missingRateCount = 0;

    static FinancePaymentHistoryReferenceTotalDTO fromJson(const QJsonObject& object);
    YFinancePaymentHistoryReferenceTotal toModel() const;
};

struct FinancePaymentHistoryMonthSummaryDTO {
    QString month;
    QList<FinancePaymentHistoryCurrencyTotalDTO> totalsByCurrency;
    QList<FinancePaymentHistoryReferenceTotalDTO> referenceTotals;
    qint64 count = 0;

    static FinancePaymentHistoryMonthSummaryDTO fromJson(const QJsonObject& object);
    YFinancePaymentHistoryMonthSummary toModel() const;
};

struct FinancePaymentHistoryItemSummaryDTO {
    QString itemKey;
    std::optional<QString> itemId;
    QString itemLabel;
    QString entryType;
    std::optional<QString> providerName;
    QList<FinancePaymentHistoryCurrencyTotalDTO> totalsByCurrency;
    QList<FinancePaymentHistoryReferenceTotalDTO> referenceTotals;
    qint64 count = 0;
    QString firstDate;
    QString lastDate;

    static FinancePaymentHistoryItemSummaryDTO fromJson(const QJsonObject& object);
    // Nothing when the kind is not exactly "income", "expense" or "subscription".
    std::optional<YFinancePaymentHistoryItemSummary> toModel() const;
};

struct FinancePaymentHistoryEntryDTO {
    QString id;
    QString source;
    QString entryType;
    QString itemKey;
    std::optional<QString> itemId;
    QString itemLabel;
    QString title;
    std::optional<QString> savedItemId;
    std::optional<QString> subscriptionId;
    std::optional<QString> providerName;
    std::optional<QString> financeRecordId;
    QString status;
    QString date;
    QString month;
    qint64 amountMinor = 0;
    QString currency;
    QList<FinancePaymentHistoryReferenceAmountDTO> referenceAmounts;
    std::optional<QString> notes;
    std::optional<QString> createdAt;

    static FinancePaymentHistoryEntryDTO fromJson(const QJsonObject& object);
    // Nothing when the source or the kind is not exactly one of its raw values ("all" is no row kind). Ids that
    // are no UUID become absent; currencies are upper-cased; an unreadable creation time becomes the time of
    // mapping.
    std::optional<YFinancePaymentHistoryEntry> toModel() const;
};

// Reply of the payment history request.
struct FinancePaymentHistoryResponseDTO {
    std::optional<QString> generatedAt;
    QString scope;
    std::optional<QString> projectId;
    QString from;
    QString to;
    QString period;
    std::optional<qint64> year;
    std::optional<QString> query;
    QString entryType;
    QString baseCurrency;
    QStringList referenceCurrencies;
    QList<FinancePaymentHistoryCurrencyTotalDTO> totalsByCurrency;
    QList<FinancePaymentHistoryReferenceTotalDTO> referenceTotals;
    QList<FinancePaymentHistoryMonthSummaryDTO> monthSummaries;
    QList<FinancePaymentHistoryItemSummaryDTO> itemSummaries;
    QList<FinancePaymentHistoryEntryDTO> rows;

    static FinancePaymentHistoryResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the scope, period or filter is not exactly one of its raw values. Every currency is
    // upper-cased (nothing trimmed); month summaries are never dropped; item summaries and rows that do not map
    // are left out, the rest keep their order.
    std::optional<YFinancePaymentHistoryResponse> toModel() const;
};

} // namespace yorvane
