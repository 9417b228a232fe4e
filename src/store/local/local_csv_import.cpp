/*
 * Builds the answer of a CSV import from the row reports of the parsers. An importer takes the
 * fixed texts from one of the four targets, marks each row it wrote or refused, and then calls
 * result(), which counts the reports as they stand at that moment. Marks must therefore be made
 * before result(), on reports still in ascending row order.
 */
#include "store/local/local_csv_import.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QString kHeaderRule = u"CSV must include a header row."_s;
const QString kRowRule
    = u"Rows with validation errors are reported and skipped; valid rows are written to the local project store."_s;

// The first report of a row. The parsers give reports ascending by row, so a binary search finds it: a
// linear search per written row would make a large import quadratic.
YImportRowReport* reportOf(QList<YImportRowReport>& reports, qint64 row)
{
    // The search lands on the first report not below the row. With reports for rows 2, 4, 4 and 7,
    // row 4 gives the earlier of its two, while row 5 lands on 7 and gives null. The pointer is
    // into the list, so it holds only until the list changes.
    const auto found = std::lower_bound(reports.begin(), reports.end(), row,
                                        [](const YImportRowReport& report, qint64 value) { return report.row < value; });
    return found != reports.end() && found->row == row ? &*found : nullptr;
}

} // namespace

const LocalCsvImport::Target& LocalCsvImport::tasks()
{
    // Built at the first call and kept for the life of the program, so callers may hold the
    // reference. The same goes for the other three targets.
    static const Target target{
        u"task"_s,
        u"Personal tasks stay cloud-backed."_s,
        LocalProjectStoreError::Refusal::personalTasks,
        QString(),
        {kHeaderRule, kRowRule,
         u"Task category labels are matched case-insensitively; missing categories are created locally until the "
         u"category limit is reached."_s,
         u"Date-only task due values are stored at 09:00 of that day in your time zone."_s}};
    return target;
}

const LocalCsvImport::Target& LocalCsvImport::financeRecords()
{
    static const Target target{
        u"finance_record"_s,
        u"Personal finance stays cloud-backed."_s,
        LocalProjectStoreError::Refusal::personalFinance,
        u"A finance record with this id already exists."_s,
        {kHeaderRule, kRowRule, u"Finance record amount can be provided as amountMinor or as a decimal amount."_s,
         u"type defaults to expense when omitted."_s}};
    return target;
}

const LocalCsvImport::Target& LocalCsvImport::subscriptions()
{
    static const Target target{
        u"subscription"_s,
        u"Personal subscriptions stay cloud-backed."_s,
        LocalProjectStoreError::Refusal::personalSubscriptions,
        u"A subscription with this id already exists."_s,
        {kHeaderRule, kRowRule, u"Subscription amount can be provided as amountMinor or as a decimal amount."_s,
         u"billingInterval defaults to monthly when omitted; an initial price row is created locally."_s}};
    return target;
}

const LocalCsvImport::Target& LocalCsvImport::domains()
{
    // The refusal kind here is the general one, so only the sentence in personalRefusal tells that
    // the vault was meant.
    static const Target target{
        u"domain"_s,
        u"Personal vault stays cloud-backed."_s,
        LocalProjectStoreError::Refusal::other,
        u"A domain record with this id already exists."_s,
        {kHeaderRule, kRowRule, u"Domain imports create Vault records with type domain."_s,
         u"Imported domain records are not linked to companies or finance records automatically."_s}};
    return target;
}

YImportReportSummary LocalCsvImport::importSummary(const QString& target, const QString& scope,
                                                   const QList<YImportRowReport>& reports)
{
    YImportReportSummary summary;
    summary.target = target;
    summary.scope = scope;
    for (const YImportRowReport& report : reports) {
        // A report may stand for many rows the importer counted rather than listed.
        summary.totalRows += report.count;
        // A report adds its full count to the counter of its one status. An imported report with
        // count 1 and an error report with count 40 give 41 rows in total, 1 imported and 40
        // errors.
        switch (report.status) {
        case YImportRowStatus::valid: summary.validRows += report.count; break;
        case YImportRowStatus::imported: summary.importedRows += report.count; break;
        case YImportRowStatus::skipped: summary.skippedRows += report.count; break;
        case YImportRowStatus::error: summary.errorRows += report.count; break;
        }
        if (!report.warnings.isEmpty())
            ++summary.warningRows;
    }
    return summary;
}

void LocalCsvImport::markImportSuccess(QList<YImportRowReport>& reports, qint64 row, const QUuid& entityId)
{
    // A row without a report is left alone: no report is added and nothing is thrown.
    // markDuplicate() does the same.
    if (YImportRowReport* report = reportOf(reports, row)) {
        report->status = YImportRowStatus::imported;
        report->entityId = entityId;
    }
}

void LocalCsvImport::markDuplicate(QList<YImportRowReport>& reports, qint64 row, const QString& message)
{
    if (YImportRowReport* report = reportOf(reports, row)) {
        report->status = YImportRowStatus::error;
        // A refused row wrote no record, so it must not carry an id that a reader would take for
        // one.
        report->entityId.reset();
        YImportRowIssue issue;
        issue.field = u"id"_s;
        issue.code = u"duplicate_id"_s;
        issue.message = message;
        // Added behind the errors the row already has, which stay.
        report->errors.append(issue);
    }
}

YImportApplyResult LocalCsvImport::result(const Target& target, bool applied, QList<YImportRowReport> reports)
{
    YImportApplyResult out;
    out.applied = applied;
    // Counted before the next line moves the reports away. The scope is fixed, since personal
    // contexts have refusals of their own in the targets.
    out.summary = importSummary(target.name, u"project"_s, reports);
    out.rows = std::move(reports);
    out.assumptions = target.assumptions;
    return out;
}

} // namespace yorvane
