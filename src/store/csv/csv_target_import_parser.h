#pragma once

// The reading machinery that every CSV import shares: text to records, the first record to a normalised
// header, every further record to a numbered row, the column checks of days, amounts and currencies, and the
// driver that runs one target's row analyser over a whole file and gathers one report per row.
//
// Everything here is pure: text in, drafts and reports out. Nothing touches a store, a file or shared state;
// the only thing drawn from outside is a fresh random id for a row that brings none.
//
//     auto result = CSVTargetImportParser::parse<MyDraft>(text, [](const ParsedGenericCSVRow& row) {
//         CSVTargetImportParser::RowIssues issues;
//         const QString name = CSVTargetImportParser::requiredName(row.values, kName, u"name"_s, issues);
//         ...
//         return issues.finish(row.row, MyDraft{...});   // draft only when the row has no error
//     });

#include "core/error.h"
#include "core/text_limits.h"
#include "model/imports/y_import_row_report.h"
#include "store/csv/parsed_generic_csv_row.h"
#include "store/csv_import_limits.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace yorvane::CSVTargetImportParser {

// A failure of the text as a whole; the message is the sentence the person sees.
class ParserError : public Error {
public:
    // Why reading stopped, for a screen that words it in the person's language.
    enum class Reason {
        tooLarge,
        notUtf8,
        unexpectedQuote,
        unclosedQuote,
        missingHeader,
        emptyHeaderName,
        duplicateHeader,
        // The header row has no comma but semicolons: a spreadsheet saved with its region's separator.
        semicolonSeparated,
        // Nothing in the file but blanks.
        emptyFile,
    };

    ParserError(Reason reason, QString message, std::optional<qint64> line = std::nullopt,
                std::optional<QString> value = std::nullopt)
        : Error(std::move(message))
        , reason_(reason)
        , line_(line)
        , value_(std::move(value))
    {
    }

    Reason reason() const noexcept { return reason_; }
    // The line of the file (from 1) where reading stopped; none when the whole file is at fault.
    std::optional<qint64> line() const noexcept { return line_; }
    // What the reason names: the header twice written, the byte offset (as digits) of the first byte that is
    // no UTF-8.
    const std::optional<QString>& value() const noexcept { return value_; }

private:
    Reason reason_;
    std::optional<qint64> line_;
    std::optional<QString> value_;
};

// The largest CSV file read, in bytes of its UTF-8 form. Beyond it the file is refused before any parsing.
inline constexpr qsizetype maxFileBytes = maxCsvImportFileBytes;

// The text of a CSV file from its bytes: strict UTF-8, a leading byte-order mark dropped. A file above
// maxFileBytes, or one with a byte sequence that is not UTF-8 (the message names its byte offset), throws
// ParserError.
QString decodeUtf8(QByteArrayView bytes);

// Every record of the text, each a list of raw field texts. Throws ParserError.
QList<QStringList> parseRecords(QStringView text);

struct ParsedRows {
    QList<ParsedGenericCSVRow> rows;
    // Row numbers of blank records, ascending.
    QList<qint64> skippedRows;
};

// The data rows and the blank rows of the text. Throws ParserError.
ParsedRows parseRows(QStringView text);

// A header name as columns are matched: lower case, without white space, underscores and hyphens
// ("Due Date", "due_date" and "DueDate" all read "duedate").
QString normalizedHeaderName(QStringView text);

// The header names a column may go by, in order of preference, normalised once.
class Aliases {
public:
    Aliases(std::initializer_list<QStringView> names);
    const QStringList& names() const { return names_; }
    // The names as a file is told to write them ("nextBillingOn").
    const QStringList& written() const { return written_; }

private:
    QStringList names_;
    QStringList written_;
};

// A field of a target and the columns it is read from: what the reading names when a file has a column it did
// not read that looks like one of them ("note" beside "notes").
struct FieldColumns {
    QString field;
    const Aliases* aliases = nullptr;
};
using TargetColumns = QList<FieldColumns>;

// The report of the header row when some columns of the file were never read: one "columns_not_read" warning
// naming them (the names as the file writes them), then for each such column that looks like a field's column a
// "column_read_from" warning naming the field and the names it is read from. None when every column was read.
std::optional<YImportRowReport> unreadColumnsReport(const CsvHeader& header, const TargetColumns& columns);

// The first non-empty value under the aliases, or the empty text: an empty column counts as missing.
QString cell(const CsvRowValues& values, const Aliases& aliases);

// A decimal integer: an optional leading "+" or "-", then ASCII digits only; nothing when it is not one or
// does not fit 64 bits.
std::optional<qint64> decimalInteger(QStringView text);

// Whether the text is a real calendar day written exactly "yyyy-MM-dd".
bool isDate(QStringView text);
// Whether the text is written as "yyyy-MM-dd", whether or not it names a real day (30 February does not).
bool hasDayForm(QStringView text);

YImportRowIssue issue(const std::optional<QString>& field, const QString& code, const QString& message);

// The errors and warnings of one row, in the order found.
struct RowIssues {
    QList<YImportRowIssue> errors;
    QList<YImportRowIssue> warnings;

    void error(const QString& field, const QString& code, const QString& message)
    {
        errors.append(issue(field, code, message));
    }
    void warning(const QString& field, const QString& code, const QString& message)
    {
        warnings.append(issue(field, code, message));
    }

    // The row's report (valid without errors, else error) and the draft only when there is no error.
    template <class Draft> std::pair<std::optional<Draft>, YImportRowReport> finish(qint64 row, Draft draft) const
    {
        YImportRowReport report = reportFor(row);
        if (!errors.isEmpty())
            return {std::nullopt, std::move(report)};
        return {std::move(draft), std::move(report)};
    }
    YImportRowReport reportFor(qint64 row) const;
};

// ---- Column checks; each appends its errors to `issues` and gives no value on a failure ----

// The one reading of a day that every target shares: the text when it is a real day; else "no_such_day" when it
// is written as a day that does not exist (naming the text), or "invalid_date". The error is the `field`'s,
// worded with `column` when the value came from a column of another name.
std::optional<QString> dayOf(const QString& text, const QString& field, RowIssues& issues,
                             const QString& column = {});

// A required day column: "required" when empty, "invalid_date" when not a day; the day text otherwise.
std::optional<QString> requiredDate(const CsvRowValues& values, const Aliases& aliases, const QString& field,
                                    RowIssues& issues);
// An optional day column: absent when empty, "invalid_date" when not a day.
std::optional<QString> optionalDate(const CsvRowValues& values, const Aliases& aliases, const QString& field,
                                    RowIssues& issues);
// The amount in minor units of the row's currency: from "amountMinor" as an integer, else from a decimal
// "amount" (or "price", "cost") scaled by the currency's own fraction digits, exactly: a fraction written
// with more digits than the currency has is an error naming the text, zeros included. A decimal amount needs
// a readable currency to be scaled; without one only its form is checked (the currency column reports its own
// error). Thousands grouping is taken out where it can only be grouping: a separator written several times
// ("1,234,567"), or one before the other ("1,250.00", "1.234,56"), in groups of three. A lone separator is the
// decimal one. A negative amount is refused; `negativeHint`, when given, follows the message (what to write
// instead).
std::optional<qint64> requiredAmountMinor(const CsvRowValues& values, RowIssues& issues,
                                          const QString& negativeHint = {});
// The columns requiredAmountMinor and requiredCurrency read.
const Aliases& amountMinorColumns();
const Aliases& amountColumns();
const Aliases& currencyColumns();
// The "currency" column upper-cased when it is three letters A to Z.
std::optional<QString> requiredCurrency(const CsvRowValues& values, RowIssues& issues);
// A required name or title within the limit of names (TextLimits; "required", "too_long").
QString requiredName(const CsvRowValues& values, const Aliases& aliases, const QString& field, RowIssues& issues);
// "too_long", with the limit, when the text is past its kind's limit; whether it fits.
bool checkLength(const QString& text, TextKind kind, const QString& field, RowIssues& issues);
// The row's id when the column holds a UUID, a fresh one when it is empty, else "invalid_uuid".
QUuid idOrNew(const CsvRowValues& values, const Aliases& aliases, RowIssues& issues);
// A new random (version 4) id for a row that brings none. Ids are names, not secrets, so they come from the
// fast seeded generator rather than the system's entropy source, which costs far more per id.
QUuid freshId();

// An optional text column: absent when empty.
std::optional<QString> optionalText(const CsvRowValues& values, const Aliases& aliases);
// The same for a longer text (a description, notes), "too_long" past the limit of bodies.
std::optional<QString> optionalBody(const CsvRowValues& values, const Aliases& aliases, const QString& field,
                                    RowIssues& issues);

// ---- The driver ----

template <class Draft> struct ParseResult {
    // The valid rows' drafts, in row order.
    QList<Draft> drafts;
    // One report per row (blank rows included), ascending by row.
    QList<YImportRowReport> reports;

    bool operator==(const ParseResult&) const = default;
};

// Reads the text record by record and hands each data row to `onRow` and each blank row number to
// `onSkipped`, in row order, without holding the rows of the whole file. Throws ParserError; rows already
// handed over before the failure stay with the caller, who discards them.
// Gives the file's header (none when the file had no data row).
std::shared_ptr<const CsvHeader> readRows(QStringView text, const std::function<void(ParsedGenericCSVRow&&)>& onRow,
                                          const std::function<void(qint64)>& onSkipped);

// The report of a text that could not be read: row 1, one error "csv_parse_error" with the reader's message.
YImportRowReport fileErrorReport(const ParserError& error);
// The report of blank rows: skipped, one "empty_row" warning counting them and naming the first few (the plain
// "Empty row was skipped." for a single one, whose report names its row).
YImportRowReport skippedRowsReport(qint64 count, const QList<qint64>& firstRows);

// A capacity for the reports of the text: one per line, so a large file's report list grows once, up to a
// bound: a file of blank or faulty lines gets a report for few of them.
qsizetype estimatedRows(QStringView text);

// Of the rows that report one problem, how many are listed one by one; the rest are counted in one report.
inline constexpr qsizetype maxListedRowsPerProblem = 1000;
// How many row numbers a counted report names.
inline constexpr qsizetype namedRowsOfCounted = 5;

// Gathers a file's row reports as they come, so that memory follows the rows imported, not the blank or faulty
// ones: blank rows are counted into one skipped report ("N empty rows were skipped.", naming the first few),
// and the rows of one problem beyond maxListedRowsPerProblem into one report of that problem. finish() puts
// those at their place in row order.
class RowReports {
public:
    explicit RowReports(QList<YImportRowReport>& reports) : reports_(reports) {}
    void add(YImportRowReport&& report);
    void blank(qint64 row);
    void finish();

private:
    struct Counted {
        YImportRowReport report;
        qsizetype listed = 0;
    };
    QList<YImportRowReport>& reports_;
    qint64 blankCount_ = 0;
    QList<qint64> blankRows_;
    QList<std::pair<QString, Counted>> problems_;
};

// Runs `analyze` (a row to a pair of an optional draft and the row's report) over every data row, appending
// one report per row to `reports` and handing each draft to `onDraft` as soon as its row is read (its report
// is then the last in `reports`): a caller that writes rows as they come never holds a whole file of drafts.
// Throws ParserError; whatever `onDraft` did before the failure is the caller's to undo.
// The columns of the file that no row was read from are named in a report of the header row, first (with the
// target's `columns`, what each field is read from).
template <class Draft, class Analyze, class OnDraft>
void readDrafts(QStringView text, Analyze&& analyze, OnDraft&& onDraft, QList<YImportRowReport>& reports,
                const TargetColumns& columns = {})
{
    reports.reserve(reports.size() + estimatedRows(text));
    const qsizetype first = reports.size();
    RowReports gathered(reports);
    const std::shared_ptr<const CsvHeader> header = readRows(
        text,
        [&](ParsedGenericCSVRow&& row) {
            auto [draft, report] = analyze(std::as_const(row));
            gathered.add(std::move(report));
            if (draft)
                onDraft(std::move(*draft));
        },
        [&](qint64 row) { gathered.blank(row); });
    gathered.finish();
    if (header) {
        if (std::optional<YImportRowReport> unread = unreadColumnsReport(*header, columns))
            reports.insert(first, std::move(*unread));
    }
}

// The same, gathering the drafts. Never throws a ParserError: a text that cannot be read gives no drafts and
// the single row-1 report.
template <class Draft, class Analyze>
ParseResult<Draft> parse(QStringView text, Analyze&& analyze, const TargetColumns& columns = {})
{
    ParseResult<Draft> result;
    try {
        readDrafts<Draft>(text, analyze, [&](Draft&& draft) { result.drafts.append(std::move(draft)); },
                          result.reports, columns);
    } catch (const ParserError& error) {
        result = {};
        result.reports.append(fileErrorReport(error));
    }
    return result;
}

} // namespace yorvane::CSVTargetImportParser
