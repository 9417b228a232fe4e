/*
 * Turns rows of a finance CSV into income or expense drafts, each paired with a report. Collecting
 * and streaming share one row function, which fills a draft column by column and keeps going after
 * a problem, so one report can name several. A missing type only warns, while an unknown one is an
 * error.
 */
#include "store/csv/finance_record_csv_import_parser.h"

using namespace Qt::StringLiterals;

namespace yorvane::FinanceRecordCSVImportParser {

namespace {

using namespace CSVTargetImportParser;

const Aliases kTitle{u"title", u"name", u"description"};
const Aliases kId{u"id", u"recordId"};
const Aliases kType{u"type"};
const Aliases kOccurredOn{u"occurredOn", u"date", u"paidOn"};
const Aliases kNotes{u"notes"};

// Built when called, so the shared amount and currency functions are not run during static
// initialisation. The entries are addresses: what those functions return must outlive the list.
TargetColumns columns()
{
    return {{u"title"_s, &kTitle},           {u"id"_s, &kId},
            {u"type"_s, &kType},             {u"amount"_s, &amountColumns()},
            {u"amountMinor"_s, &amountMinorColumns()}, {u"currency"_s, &currencyColumns()},
            {u"occurredOn"_s, &kOccurredOn}, {u"notes"_s, &kNotes}};
}

std::pair<std::optional<FinanceRecordCSVImportDraft>, YImportRowReport> analyze(const ParsedGenericCSVRow& row)
{
    RowIssues issues;
    FinanceRecordCSVImportDraft draft;
    draft.row = row.row;
    draft.title = requiredName(row.values, kTitle, u"title"_s, issues);
    draft.id = idOrNew(row.values, kId, issues);
    const QString type = cell(row.values, kType).toLower();
    // Nothing is assigned here because the draft's own initialiser is already expense. That
    // initialiser, the message and the reported value have to change together.
    if (type.isEmpty()) {
        issues.warning(u"type"_s, u"defaulted"_s, u"type was missing and defaulted to expense."_s);
        issues.warnings.last().value = u"expense"_s;
    } else if (std::optional<YFinanceRecordType> known = fromWireString<YFinanceRecordType>(type)) {
        draft.type = *known;
    } else {
        issues.error(u"type"_s, u"invalid_enum"_s, u"type must be income or expense."_s);
        issues.errors.last().allowed = {u"income"_s, u"expense"_s};
    }
    // When the helper yields nothing, the 0 is only a filler below the draft's minimum of 1, and
    // the later columns are still examined.
    draft.amountMinor =
        requiredAmountMinor(row.values, issues, u"For a refund or money received, use the type income."_s).value_or(0);
    draft.currency = requiredCurrency(row.values, issues).value_or(QString());
    draft.occurredOn = requiredDate(row.values, kOccurredOn, u"occurredOn"_s, issues).value_or(QString());
    draft.notes = optionalBody(row.values, kNotes, u"notes"_s, issues);
    return issues.finish(row.row, std::move(draft));
}

} // namespace

ParseResult parse(QStringView text)
{
    return CSVTargetImportParser::parse<FinanceRecordCSVImportDraft>(text, analyze, columns());
}

void read(QStringView text, const std::function<void(FinanceRecordCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports)
{
    CSVTargetImportParser::readDrafts<FinanceRecordCSVImportDraft>(text, analyze, onDraft, reports, columns());
}

} // namespace yorvane::FinanceRecordCSVImportParser
