#pragma once

// The link between a project and a company or client, by ids. One of the record kinds a project snapshot
// carries when a project moves between this computer and the backend.

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QUuid>

namespace yorvane {

struct YProjectCompanyLink {
    QUuid id;
    QUuid projectId;
    QUuid companyId;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YProjectCompanyLink&) const = default;

    // All five keys always written and required; ids as upper-case UUID text (read in either case), times as
    // UTC ISO 8601 with milliseconds.
    static YProjectCompanyLink fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YProjectCompanyLink& link, size_t seed = 0)
{
    return qHashMulti(seed, link.id, link.projectId, link.companyId, link.createdAt, link.updatedAt);
}

} // namespace yorvane
