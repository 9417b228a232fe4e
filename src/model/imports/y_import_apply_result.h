#pragma once

#include "model/imports/y_import_report_summary.h"
#include "model/imports/y_import_row_report.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace yorvane {

// What every CSV import returns, whichever store applied it.
struct YImportApplyResult {
    Q_GADGET
    Q_PROPERTY(bool applied MEMBER applied)
    Q_PROPERTY(yorvane::YImportReportSummary summary MEMBER summary)
    Q_PROPERTY(QList<yorvane::YImportRowReport> rows MEMBER rows)
    Q_PROPERTY(QStringList assumptions MEMBER assumptions)
    Q_PROPERTY(QString summaryLabel READ summaryLabel)

public:
    // Whether the import wrote rows.
    bool applied = false;
    YImportReportSummary summary;
    // One report per row, in the importer's order.
    QList<YImportRowReport> rows;
    // How the importer read the file: defaults it applied, what it does not do.
    QStringList assumptions;

    bool operator==(const YImportApplyResult&) const = default;

    static YImportApplyResult fromJson(const QJsonObject& object);
    // summaryLabel is computed and never written.
    QJsonObject toJson() const;

    // The counts of an import in one English line, built from the imported, error and warning counts only;
    // screens word the counts themselves in the person's language.
    QString summaryLabel() const;
};

// Equal results hash alike: whether rows were written, the summary's target, scope and counts, and how many
// rows and assumptions there are; the row reports themselves are left to operator==.
inline size_t qHash(const YImportApplyResult& result, size_t seed = 0) noexcept
{
    const YImportReportSummary& s = result.summary;
    seed = qHashMulti(seed, result.applied, s.target, s.scope, s.totalRows, s.validRows, s.importedRows);
    return qHashMulti(seed, s.skippedRows, s.errorRows, s.warningRows, result.rows.size(), result.assumptions.size());
}

} // namespace yorvane
