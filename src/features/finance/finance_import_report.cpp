#include "features/finance/finance_import_report.h"

#include "localization/app_localization.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString tr(const QString& text, const QString& languageCode) { return AppLocalization::localized(text, languageCode); }

QString joined(const QList<YImportRowIssue>& issues)
{
    QStringList messages;
    for (const YImportRowIssue& issue : issues)
        messages.append(issue.message);
    return messages.join(u' ');
}

} // namespace

FinanceImportReport FinanceImportReport::of(const YImportApplyResult& result, const QString& languageCode)
{
    FinanceImportReport report;
    qint64 refused = 0;
    qint64 warned = 0;
    QList<FinanceImportLine> warnings;
    for (const YImportRowReport& row : result.rows) {
        const QString rowText = tr(u"Row %1"_s, languageCode).arg(row.row);
        if (!row.errors.isEmpty()) {
            ++refused;
            report.lines.append({rowText, u"error"_s, joined(row.errors)});
        } else if (!row.warnings.isEmpty()) {
            ++warned;
            warnings.append({rowText, u"warning"_s, joined(row.warnings)});
        }
    }
    report.lines.append(warnings);
    // The counts of the summary stand when the store sent no row reports.
    refused = std::max(refused, result.summary.errorRows);
    warned = std::max(warned, result.summary.warningRows);
    const qint64 imported = result.summary.importedRows;
    QStringList parts;
    parts.append(imported > 0 ? AppLocalization::localizedCount(imported, u"Imported 1 row."_s,
                                                                u"Imported %1 rows."_s, languageCode)
                              : tr(u"No rows imported."_s, languageCode));
    if (refused > 0) {
        parts.append(AppLocalization::localizedCount(refused, u"1 row was refused."_s, u"%1 rows were refused."_s,
                                                     languageCode));
    }
    if (warned > 0) {
        parts.append(AppLocalization::localizedCount(warned, u"1 row has a warning."_s, u"%1 rows have warnings."_s,
                                                     languageCode));
    }
    report.summary = parts.join(u' ');
    report.failed = refused > 0 || imported <= 0;
    return report;
}

FinanceImportReport FinanceImportReport::failure(const QString& message, const QString& languageCode)
{
    FinanceImportReport report;
    report.failed = true;
    report.summary = tr(u"The file was not imported."_s, languageCode) + u' ' + message;
    return report;
}

} // namespace yorvane
