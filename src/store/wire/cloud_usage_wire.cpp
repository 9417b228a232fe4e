/*
 * Reads the backend's storage summary and fills a CloudUsageStatus from it. fromJson() keeps
 * absent values absent; the defaults are chosen later in toModel(), which also sorts the sections.
 */
#include "store/wire/cloud_usage_wire.h"

#include "store/wire/backend_values.h"

using namespace Qt::StringLiterals;

namespace yorvane {

CloudUsageSectionDTO CloudUsageSectionDTO::fromJson(const QJsonObject& object)
{
    return {json::optional<QString>(object, u"key"_s), json::optional<qint64>(object, u"usedBytes"_s),
            json::optional<QString>(object, u"measurement"_s)};
}

CloudUsageSummaryDTO CloudUsageSummaryDTO::fromJson(const QJsonObject& object)
{
    CloudUsageSummaryDTO dto;
    dto.generatedAt = optionalBackendDate(object, u"generatedAt"_s);
    dto.quotaBytes = json::optional<qint64>(object, u"quotaBytes"_s);
    dto.usedBytes = json::optional<qint64>(object, u"usedBytes"_s);
    dto.remainingBytes = json::optional<qint64>(object, u"remainingBytes"_s);
    dto.percentUsed = json::optional<double>(object, u"percentUsed"_s);
    dto.warningLevel = json::optional<QString>(object, u"warningLevel"_s);
    dto.sections = json::optional<QList<CloudUsageSectionDTO>>(object, u"sections"_s);
    return dto;
}

CloudUsageStatus CloudUsageSummaryDTO::toModel() const
{
    CloudUsageStatus status;
    // Each figure falls back on its own: a quota of 100 with 40 used and no remaining value gives
    // 0 remaining, not 60.
    status.quotaBytes = quotaBytes.value_or(0);
    status.usedBytes = usedBytes.value_or(0);
    status.remainingBytes = remainingBytes.value_or(0);
    status.percentUsed = percentUsed.value_or(0);
    // An absent level leaves the status with its own initial level; the fallback to ok applies to
    // a word that was sent but is not known.
    if (warningLevel)
        status.warningLevel = fromWireString<CloudUsageWarningLevel>(*warningLevel).value_or(CloudUsageWarningLevel::ok);
    status.generatedAt = generatedAt;
    for (const CloudUsageSectionDTO& section : sections.value_or(QList<CloudUsageSectionDTO>())) {
        status.sections.append({section.key.value_or(u"unknown"_s), section.usedBytes.value_or(0),
                                section.measurement.value_or(u"postgres_row_size"_s)});
    }
    // Sorting waits until the loop has appended the last section.
    CloudUsageStatus::sortSections(status.sections);
    return status;
}

CloudUsageStatus cloudUsageFromBackend(const std::optional<CloudUsageSummaryDTO>& summary)
{
    // A summary that came without any values still goes through toModel(); the empty status is for
    // no summary at all.
    return summary ? summary->toModel() : CloudUsageStatus::empty();
}

} // namespace yorvane
