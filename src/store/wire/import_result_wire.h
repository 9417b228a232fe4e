#pragma once

// The cloud form of a CSV import: the request body and the reply. Replies are read after the backend
// client has turned snake_case keys into camelCase (json::camelCaseKeys). Unlike most replies these are
// strict: every field but `field` and `entityId` is required, and a missing key or a value of the wrong
// JSON type fails the whole reply.

#include "model/imports/y_import_apply_result.h"
#include "model/imports/y_import_row_report.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace yorvane {

// Body of a cloud import request.
struct ImportCSVBody {
    // "task", "finance_record", "subscription" or "domain", by operation.
    QString target;
    // "personal", or "project" when projectId is set.
    QString scope;
    std::optional<QUuid> projectId;
    // The whole CSV text, unchanged.
    QString csv;

    bool operator==(const ImportCSVBody&) const = default;

    // The body for a personal import (no project) or for the given project.
    static ImportCSVBody make(const QString& target, const std::optional<QUuid>& projectId, const QString& csv);

    // `projectId` in lower case and left out when absent.
    QJsonObject toJson() const;
};

struct ImportRowIssueDTO {
    std::optional<QString> field;
    QString code;
    QString message;

    bool operator==(const ImportRowIssueDTO&) const = default;

    static ImportRowIssueDTO fromJson(const QJsonObject& object);
    YImportRowIssue toModel() const;
};

struct ImportRowReportDTO {
    qint64 row = 0;
    QString status;
    QList<ImportRowIssueDTO> errors;
    QList<ImportRowIssueDTO> warnings;
    std::optional<QString> entityId;

    bool operator==(const ImportRowReportDTO&) const = default;

    static ImportRowReportDTO fromJson(const QJsonObject& object);
    // Never fails: a status outside the four known ones becomes error, an entityId that is not a UUID
    // becomes absent.
    YImportRowReport toModel() const;
};

struct ImportReportSummaryDTO {
    QString target;
    QString scope;
    qint64 totalRows = 0;
    qint64 validRows = 0;
    qint64 importedRows = 0;
    qint64 skippedRows = 0;
    qint64 errorRows = 0;
    qint64 warningRows = 0;

    bool operator==(const ImportReportSummaryDTO&) const = default;

    static ImportReportSummaryDTO fromJson(const QJsonObject& object);
    YImportReportSummary toModel() const;
};

// Reply of a cloud import.
struct ImportApplyResponseDTO {
    bool applied = false;
    ImportReportSummaryDTO summary;
    QList<ImportRowReportDTO> rows;
    QStringList assumptions;

    bool operator==(const ImportApplyResponseDTO&) const = default;

    static ImportApplyResponseDTO fromJson(const QJsonObject& object);
    // Never fails; rows keep the reply's order.
    YImportApplyResult toModel() const;
};

} // namespace yorvane
