/*
 * Reads documents and storage figures from the backend's JSON, turns them into model values, and
 * writes the body of a rename. A listed document passes two filters: readRows() when the reply is
 * parsed and mapRows() when it is converted. Defaults are filled in during conversion, so the DTO
 * still shows what was absent.
 */
#include "store/wire/documents_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "model/wire_enum.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

DocumentDTO DocumentDTO::fromJson(const QJsonObject& object)
{
    DocumentDTO dto;
    dto.id = json::optional<FlexibleString>(object, u"id"_s);
    dto.scope = json::optional<QString>(object, u"scope"_s);
    dto.projectId = json::optional<FlexibleString>(object, u"projectId"_s);
    dto.name = wire::optionalText(object, u"name"_s);
    dto.mimeType = json::optional<QString>(object, u"mimeType"_s);
    dto.sizeBytes = json::optional<qint64>(object, u"sizeBytes"_s);
    dto.storageProvider = json::optional<QString>(object, u"storageProvider"_s);
    dto.thumbnailMimeType = json::optional<QString>(object, u"thumbnailMimeType"_s);
    dto.thumbnailSizeBytes = json::optional<qint64>(object, u"thumbnailSizeBytes"_s);
    dto.hasThumbnail = json::optional<bool>(object, u"hasThumbnail"_s);
    // Dates are already parsed at this stage, so toModel() has to deal only with missing ones.
    dto.createdAt = optionalBackendDate(object, u"createdAt"_s);
    dto.updatedAt = optionalBackendDate(object, u"updatedAt"_s);
    return dto;
}

std::optional<YDocument> DocumentDTO::toModel() const
{
    // A missing scope and an unknown one both end as an empty optional, so the single test below
    // covers the two cases.
    const std::optional<YTaskScope> mappedScope = scope ? fromWireString<YTaskScope>(*scope) : std::nullopt;
    if (!mappedScope)
        return std::nullopt;

    YDocument document;
    // Because an unusable id is replaced by a random one, converting the same DTO twice can give
    // two different ids. Convert once and keep the result.
    document.id = BackendMapper::uuid(id);
    document.scope = *mappedScope;
    // A project id that does not parse leaves the field empty but does not drop the document, even
    // when its scope is "project".
    if (projectId)
        document.projectId = ids::parse(projectId->value);
    // The defaults here and below replace absent values only; an empty text held by the DTO is
    // kept.
    document.name = name.value_or(u"Document"_s);
    document.mimeType = mimeType.value_or(u"application/octet-stream"_s);
    document.sizeBytes = sizeBytes.value_or(0);
    document.storageProvider = storageProvider.value_or(u"local"_s);
    document.thumbnailMimeType = thumbnailMimeType;
    document.thumbnailSizeBytes = thumbnailSizeBytes;
    document.hasThumbnail = hasThumbnail.value_or(false);
    // The clock is read separately for each date, so two missing dates need not come out equal.
    document.createdAt = createdAt ? *createdAt : Clock::current().now();
    document.updatedAt = updatedAt ? *updatedAt : Clock::current().now();
    return document;
}

DocumentUsageDTO DocumentUsageDTO::fromJson(const QJsonObject& object)
{
    DocumentUsageDTO dto;
    dto.usedBytes = json::optional<qint64>(object, u"usedBytes"_s);
    dto.quotaBytes = json::optional<qint64>(object, u"quotaBytes"_s);
    dto.remainingBytes = json::optional<qint64>(object, u"remainingBytes"_s);
    return dto;
}

YDocumentUsage DocumentUsageDTO::toModel() const
{
    // Filled by position with three numbers of one type. The remaining bytes are taken as sent,
    // not worked out from the other two.
    return {usedBytes.value_or(0), quotaBytes.value_or(0), remainingBytes.value_or(0)};
}

DocumentListResponseDTO DocumentListResponseDTO::fromJson(const QJsonObject& object)
{
    DocumentListResponseDTO dto;
    // One document whose name is past the limit leaves the others readable.
    QList<wire::UnreadRow> unread;
    dto.documents = wire::readRows<DocumentDTO>(object, u"documents"_s, unread);
    dto.usage = json::optional<DocumentUsageDTO>(object, u"usage"_s);
    return dto;
}

YDocumentList DocumentListResponseDTO::toModel() const
{
    YDocumentList list;
    list.documents = wire::mapRows(documents);
    // Without usage figures the list keeps the usage it was created with.
    if (usage)
        list.usage = usage->toModel();
    return list;
}

DocumentResponseDTO DocumentResponseDTO::fromJson(const QJsonObject& object)
{
    DocumentResponseDTO dto;
    // There is a single document here and no row to skip, so one that cannot be read fails the
    // reply.
    dto.document = json::required<DocumentDTO>(object, u"document"_s);
    dto.usage = json::optional<DocumentUsageDTO>(object, u"usage"_s);
    return dto;
}

QJsonObject UpdateDocumentBody::toJson() const
{
    QJsonObject body;
    // An absent name gives an empty object.
    json::putOptional(body, u"name"_s, name);
    return body;
}

} // namespace yorvane
