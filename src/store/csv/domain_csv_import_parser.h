#pragma once

#include "store/csv/csv_target_import_parser.h"

#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

// One valid row of a domains file: a vault record of the domain kind.
struct DomainCSVImportDraft {
    qint64 row = 0;
    // From the id column, or a fresh id when it is empty.
    QUuid id;
    QString name;
    std::optional<QString> provider;
    // Taken as written; not checked to be a web address.
    std::optional<QString> url;
    std::optional<QString> renewsAt;
    std::optional<QString> notes;

    bool operator==(const DomainCSVImportDraft&) const = default;
};

namespace DomainCSVImportParser {

using ParseResult = CSVTargetImportParser::ParseResult<DomainCSVImportDraft>;

// Never throws: a text that cannot be read gives the single row-1 "csv_parse_error" report.
ParseResult parse(QStringView text);
// The streaming form (CSVTargetImportParser::readDrafts): drafts go to onDraft as their rows are read.
// Throws CSVTargetImportParser::ParserError.
void read(QStringView text, const std::function<void(DomainCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports);

} // namespace DomainCSVImportParser

} // namespace yorvane
