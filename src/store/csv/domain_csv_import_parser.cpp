/*
 * Turns each row of a domains CSV into a draft and a report. Both entry points hand the shared CSV
 * reader the same row function and column table, so a row is judged alike whether results are
 * collected or streamed. The row function goes through the columns without stopping at a bad one
 * and gathers the problems in a single issue list, which in the end settles the row's result.
 */
#include "store/csv/domain_csv_import_parser.h"

using namespace Qt::StringLiterals;

namespace yorvane::DomainCSVImportParser {

namespace {

using namespace CSVTargetImportParser;

const Aliases kName{u"name", u"domain", u"title"};
const Aliases kId{u"id", u"recordId"};
const Aliases kProvider{u"provider", u"registrar"};
const Aliases kUrl{u"url", u"website"};
const Aliases kRenewsAt{u"renewsAt", u"renewalDate", u"expiresAt", u"expirationDate"};
const Aliases kNotes{u"notes", u"description"};
// Holds the addresses of the alias lists above, so those lists must live as long as the table.
const TargetColumns kColumns{{u"name"_s, &kName},       {u"id"_s, &kId},         {u"provider"_s, &kProvider},
                             {u"url"_s, &kUrl},         {u"renewsAt"_s, &kRenewsAt}, {u"notes"_s, &kNotes}};

std::pair<std::optional<DomainCSVImportDraft>, YImportRowReport> analyze(const ParsedGenericCSVRow& row)
{
    RowIssues issues;
    DomainCSVImportDraft draft;
    draft.row = row.row;
    draft.name = requiredName(row.values, kName, u"name"_s, issues);
    draft.id = idOrNew(row.values, kId, issues);
    draft.provider = optionalText(row.values, kProvider);
    draft.url = optionalText(row.values, kUrl);
    draft.renewsAt = optionalDate(row.values, kRenewsAt, u"renewsAt"_s, issues);
    draft.notes = optionalBody(row.values, kNotes, u"notes"_s, issues);
    return issues.finish(row.row, std::move(draft));
}

} // namespace

ParseResult parse(QStringView text)
{
    return CSVTargetImportParser::parse<DomainCSVImportDraft>(text, analyze, kColumns);
}

void read(QStringView text, const std::function<void(DomainCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports)
{
    CSVTargetImportParser::readDrafts<DomainCSVImportDraft>(text, analyze, onDraft, reports, kColumns);
}

} // namespace yorvane::DomainCSVImportParser
