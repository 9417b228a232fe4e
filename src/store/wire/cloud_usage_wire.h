#pragma once

// The backend's summary of the account's cloud storage use (reply of GET "usage/cloud"), read after the backend
// client has turned snake_case keys into camelCase. Every field is optional; a wrong JSON type fails the reply.

#include "model/cloud_usage_status.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

struct CloudUsageSectionDTO {
    std::optional<QString> key;
    std::optional<qint64> usedBytes;
    std::optional<QString> measurement;

    bool operator==(const CloudUsageSectionDTO&) const = default;

    static CloudUsageSectionDTO fromJson(const QJsonObject& object);
};

struct CloudUsageSummaryDTO {
    std::optional<QDateTime> generatedAt;
    std::optional<qint64> quotaBytes;
    std::optional<qint64> usedBytes;
    std::optional<qint64> remainingBytes;
    std::optional<double> percentUsed;
    std::optional<QString> warningLevel;
    std::optional<QList<CloudUsageSectionDTO>> sections;

    bool operator==(const CloudUsageSummaryDTO&) const = default;

    static CloudUsageSummaryDTO fromJson(const QJsonObject& object);

    // Absent numbers read as 0, an unknown level (compared exactly) as ok; a section without key is "unknown"
    // and without measurement "postgres_row_size"; sections come in display order. Nothing is recomputed.
    CloudUsageStatus toModel() const;
};

// The usage of an account snapshot: the empty status when no summary came.
CloudUsageStatus cloudUsageFromBackend(const std::optional<CloudUsageSummaryDTO>& summary);

} // namespace yorvane
