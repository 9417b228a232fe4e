#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace yorvane {

// The counts of one import. The local store computes them from its row reports; the backend's arrive as
// they are and are not checked against the rows.
struct YImportReportSummary {
    Q_GADGET
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QString scope MEMBER scope)
    Q_PROPERTY(qint64 totalRows MEMBER totalRows)
    Q_PROPERTY(qint64 validRows MEMBER validRows)
    Q_PROPERTY(qint64 importedRows MEMBER importedRows)
    Q_PROPERTY(qint64 skippedRows MEMBER skippedRows)
    Q_PROPERTY(qint64 errorRows MEMBER errorRows)
    Q_PROPERTY(qint64 warningRows MEMBER warningRows)

public:
    // "task", "finance_record", "subscription" or "domain".
    QString target;
    // "personal" or "project".
    QString scope;
    qint64 totalRows = 0;
    qint64 validRows = 0;
    qint64 importedRows = 0;
    qint64 skippedRows = 0;
    qint64 errorRows = 0;
    // Rows with at least one warning.
    qint64 warningRows = 0;

    bool operator==(const YImportReportSummary&) const = default;

    static YImportReportSummary fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
