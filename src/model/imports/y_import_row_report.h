#pragma once

#include "model/imports/y_import_row_issue.h"
#include "model/imports/y_import_row_status.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// The report of one imported row; `row` is its identity.
struct YImportRowReport {
    Q_GADGET
    Q_PROPERTY(qint64 row MEMBER row)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QList<yorvane::YImportRowIssue> errors MEMBER errors)
    Q_PROPERTY(QList<yorvane::YImportRowIssue> warnings MEMBER warnings)
    Q_PROPERTY(QVariant entityId READ entityIdValue)

public:
    // The row's number as the importer counts it.
    qint64 row = 0;
    YImportRowStatus status = YImportRowStatus::valid;
    // Issues that stop the row.
    QList<YImportRowIssue> errors;
    // Issues that do not stop the row.
    QList<YImportRowIssue> warnings;
    // What the row created: a task, finance record, subscription or vault record.
    std::optional<QUuid> entityId;
    // How many rows the report stands for: 1, or more for rows the importer counted rather than listed (all
    // blank rows; the rows of one problem beyond those listed). `row` is then the first of them.
    qint64 count = 1;

    bool operator==(const YImportRowReport&) const = default;

    static YImportRowReport fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString statusText() const { return wireString(status); }
    QVariant entityIdValue() const;
};

} // namespace yorvane
