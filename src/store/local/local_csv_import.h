#pragma once

// How the local store turns CSV row reports into an import result: the per-target texts, the summary counts
// and the marks on written and refused rows. Pure: nothing here reads or writes records.

#include "model/imports/y_import_apply_result.h"
#include "model/imports/y_import_report_summary.h"
#include "model/imports/y_import_row_report.h"
#include "store/local_project_store_error.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace yorvane {

class LocalCsvImport {
public:
    // What differs between the four imports.
    struct Target {
        // "task", "finance_record", "subscription" or "domain".
        QString name;
        // The refusal of a personal context, and which one it is for a screen that words it.
        QString personalRefusal;
        LocalProjectStoreError::Refusal personalRefusalKind;
        // The message of a row whose id is taken; empty for tasks, whose ids are always new.
        QString duplicateMessage;
        // The fixed sentences that explain how the file was read.
        QStringList assumptions;
    };

    static const Target& tasks();
    static const Target& financeRecords();
    static const Target& subscriptions();
    static const Target& domains();

    // The counts of the reports: one per status, and the rows with at least one warning whatever their status.
    static YImportReportSummary importSummary(const QString& target, const QString& scope,
                                              const QList<YImportRowReport>& reports);
    // The first report of the row becomes imported, with the written record's id; its issues stay. Both marks
    // expect the reports ascending by row, as the parsers give them.
    static void markImportSuccess(QList<YImportRowReport>& reports, qint64 row, const QUuid& entityId);
    // The first report of the row becomes an error with the "duplicate_id" issue on the id column.
    static void markDuplicate(QList<YImportRowReport>& reports, qint64 row, const QString& message);

    // The answer of an import into a project.
    static YImportApplyResult result(const Target& target, bool applied, QList<YImportRowReport> reports);
};

} // namespace yorvane
