/*
 * Turns the result of an import into a summary sentence, a failed flag and one line per row that
 * has something to say. A refused file ends the work early; otherwise the rows are sorted into
 * errors and warnings while being counted, and the counts then feed the summary.
 */
#include "features/finance/finance_import_report.h"

#include "features/kit/import_wording.h"
#include "localization/app_localization.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString joined(const QList<YImportRowIssue>& issues, const QString& languageCode)
{
    QStringList messages;
    for (const YImportRowIssue& issue : issues)
        messages.append(importwording::issueText(issue, languageCode));
    return importwording::sentences(messages, languageCode);
}

} // namespace

FinanceImportReport FinanceImportReport::of(const YImportApplyResult& result, const QString& languageCode)
{
    // A file that could not be read has no rows to count: its one sentence is the whole report.
    if (const std::optional<QString> refusal = importwording::fileRefusal(result, languageCode)) {
        FinanceImportReport report;
        report.failed = true;
        report.summary = *refusal;
        return report;
    }
    FinanceImportReport report;
    qint64 refused = 0;
    qint64 warned = 0;
    QList<FinanceImportLine> warnings;
    for (const YImportRowReport& row : result.rows) {
        const QString rowText = AppLocalization::localized(u"Row %1"_s, languageCode).arg(row.row);
        // Errors take precedence: a row with both errors and warnings counts as refused only, and
        // its warnings are not listed. A row with neither gets no line.
        if (!row.errors.isEmpty()) {
            ++refused;
            report.lines.append({rowText, u"error"_s, joined(row.errors, languageCode)});
        } else if (!row.warnings.isEmpty()) {
            ++warned;
            warnings.append({rowText, u"warning"_s, joined(row.warnings, languageCode)});
        }
    }
    // Warnings are collected apart and added last, so refused rows lead the list and each group
    // keeps the order of the rows.
    report.lines.append(warnings);
    // The counts of the summary stand when the store sent no row reports.
    refused = std::max(refused, result.summary.errorRows);
    // The larger count wins: 2 rows listed against a summary of 5 give 5.
    warned = std::max(warned, result.summary.warningRows);
    const qint64 imported = result.summary.importedRows;
    report.summary = importwording::summary(imported, refused, warned, languageCode);
    // One refused row marks the import as failed even when others went in, and so does importing
    // nothing at all. Warnings alone do not.
    report.failed = refused > 0 || imported <= 0;
    return report;
}

FinanceImportReport FinanceImportReport::failure(const QString& message, const QString& languageCode)
{
    FinanceImportReport report;
    report.failed = true;
    report.summary = importwording::sentences(
        {AppLocalization::localized(u"The file was not imported."_s, languageCode), message}, languageCode);
    return report;
}

} // namespace yorvane
