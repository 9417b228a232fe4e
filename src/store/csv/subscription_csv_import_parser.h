#pragma once

#include "model/finance/subscription.h"
#include "store/csv/csv_target_import_parser.h"

#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

// One valid row of a subscriptions file.
struct SubscriptionCSVImportDraft {
    qint64 row = 0;
    // From the id column, or a fresh id when it is empty.
    QUuid id;
    QString name;
    std::optional<QString> providerName;
    YSubscriptionBillingInterval billingInterval = YSubscriptionBillingInterval::monthly;
    // 1 to 120.
    qint64 billingIntervalCount = 1;
    // At least 1, in the currency's minor units.
    qint64 amountMinor = 0;
    // Three upper-case letters.
    QString currency;
    std::optional<QString> nextBillingOn;
    std::optional<QString> startedOn;
    std::optional<QString> notes;

    bool operator==(const SubscriptionCSVImportDraft&) const = default;
};

namespace SubscriptionCSVImportParser {

using ParseResult = CSVTargetImportParser::ParseResult<SubscriptionCSVImportDraft>;

inline constexpr qint64 minIntervalCount = 1;
inline constexpr qint64 maxIntervalCount = 120;

// Never throws: a text that cannot be read gives the single row-1 "csv_parse_error" report.
ParseResult parse(QStringView text);
// The streaming form (CSVTargetImportParser::readDrafts): drafts go to onDraft as their rows are read.
// Throws CSVTargetImportParser::ParserError.
void read(QStringView text, const std::function<void(SubscriptionCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports);

} // namespace SubscriptionCSVImportParser

} // namespace yorvane
