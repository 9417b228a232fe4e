/*
 * Decodes the backend's soft-delete receipt key by key, throwing at the first one that is missing
 * or unreadable, so a caller never receives a half-filled receipt.
 */
#include "store/cloud_project_soft_delete_receipt.h"

#include "core/json.h"
#include "store/wire/backend_values.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QDateTime requiredBackendDate(const QJsonObject& object, const QString& key)
{
    // An absent date comes back as an empty optional, which is turned into an error naming the
    // key, as for the other required values.
    if (const std::optional<QDateTime> date = optionalBackendDate(object, key))
        return *date;
    throw DecodingError(key, u"the value is missing"_s);
}

} // namespace

CloudProjectSoftDeleteReceipt CloudProjectSoftDeleteReceipt::fromJson(const QJsonObject& object)
{
    CloudProjectSoftDeleteReceipt receipt;
    receipt.cloudProjectId = json::required<QUuid>(object, u"cloudProjectId"_s);
    receipt.localProjectId = json::required<QUuid>(object, u"localProjectId"_s);
    receipt.deleted = json::required<bool>(object, u"deleted"_s);
    receipt.deletedAt = requiredBackendDate(object, u"deletedAt"_s);
    receipt.purgeAfter = requiredBackendDate(object, u"purgeAfter"_s);
    receipt.softDeleteDays = json::required<qint64>(object, u"softDeleteDays"_s);
    return receipt;
}

} // namespace yorvane
