#pragma once

#include "model/imports/y_import_row_report.h"

#include <QList>
#include <QStringList>

#include <string>

namespace yorvane::test {

// Reports as one line for table tests: "2 valid ~date_promoted_to_datetime@dueAt; 3 error required@title".
// Errors are "code@field", warnings "~code@field"; an issue without a field is just its code. A report that
// counts several rows says how many ("3 skipped x4 ~empty_row").
inline std::string reportText(const QList<YImportRowReport>& reports)
{
    QStringList rows;
    for (const YImportRowReport& report : reports) {
        QStringList parts{QString::number(report.row), report.statusText()};
        if (report.count != 1)
            parts.append(QString("x%1").arg(report.count));
        const auto add = [&](const QList<YImportRowIssue>& issues, const QString& prefix) {
            for (const YImportRowIssue& issue : issues)
                parts.append(prefix + issue.code + (issue.field ? QString("@") + *issue.field : QString()));
        };
        add(report.errors, QString());
        add(report.warnings, QString("~"));
        rows.append(parts.join(' '));
    }
    return rows.join("; ").toStdString();
}

// Every message of the reports, in order.
inline QStringList reportMessages(const QList<YImportRowReport>& reports)
{
    QStringList out;
    for (const YImportRowReport& report : reports) {
        for (const YImportRowIssue& issue : report.errors + report.warnings)
            out.append(issue.message);
    }
    return out;
}

} // namespace yorvane::test
