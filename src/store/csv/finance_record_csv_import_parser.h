#pragma once

#include "model/finance/finance_record.h"
#include "store/csv/csv_target_import_parser.h"

#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

// One valid row of a finance records file.
struct FinanceRecordCSVImportDraft {
    qint64 row = 0;
    // From the id column, or a fresh id when it is empty.
    QUuid id;
    YFinanceRecordType type = YFinanceRecordType::expense;
    QString title;
    // At least 1, in the currency's minor units.
    qint64 amountMinor = 0;
    // Three upper-case letters.
    QString currency;
    QString occurredOn;
    std::optional<QString> notes;

    bool operator==(const FinanceRecordCSVImportDraft&) const = default;
};

namespace FinanceRecordCSVImportParser {

using ParseResult = CSVTargetImportParser::ParseResult<FinanceRecordCSVImportDraft>;

// Never throws: a text that cannot be read gives the single row-1 "csv_parse_error" report.
ParseResult parse(QStringView text);
// The streaming form (CSVTargetImportParser::readDrafts): drafts go to onDraft as their rows are read.
// Throws CSVTargetImportParser::ParserError.
void read(QStringView text, const std::function<void(FinanceRecordCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports);

} // namespace FinanceRecordCSVImportParser

} // namespace yorvane
