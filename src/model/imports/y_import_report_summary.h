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
    Q_PROPERTY(int totalRows MEMBER totalRows)
    Q_PROPERTY(int validRows MEMBER validRows)
    Q_PROPERTY(int importedRows MEMBER importedRows)
    Q_PROPERTY(int skippedRows MEMBER skippedRows)
    Q_PROPERTY(int errorRows MEMBER errorRows)
    Q_PROPERTY(int warningRows MEMBER warningRows)

public:
    // "task", "finance_record", "subscription" or "domain".
    QString target;
    // "personal" or "project".
    QString scope;
    int totalRows = 0;
    int validRows = 0;
    int importedRows = 0;
    int skippedRows = 0;
    int errorRows = 0;
    // Rows with at least one warning.
    int warningRows = 0;

    bool operator==(const YImportReportSummary&) const = default;

    static YImportReportSummary fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
