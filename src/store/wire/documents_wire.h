#pragma once

// The backend's JSON for documents. Replies are read after the backend client has turned snake_case keys
// into camelCase (json::camelCaseKeys); request bodies are written with the keys exactly as named here.

#include "model/documents/y_document.h"
#include "model/documents/y_document_list.h"
#include "model/documents/y_document_usage.h"
#include "store/wire/backend_values.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

// One document as the backend sends it. Every field is optional (missing and null are alike); a present
// value of the wrong JSON type, or a date the backend client cannot read, fails the whole reply.
struct DocumentDTO {
    std::optional<FlexibleString> id;
    std::optional<QString> scope;
    std::optional<FlexibleString> projectId;
    std::optional<QString> name;
    std::optional<QString> mimeType;
    std::optional<qint64> sizeBytes;
    std::optional<QString> storageProvider;
    std::optional<QString> thumbnailMimeType;
    std::optional<qint64> thumbnailSizeBytes;
    std::optional<bool> hasThumbnail;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const DocumentDTO&) const = default;

    static DocumentDTO fromJson(const QJsonObject& object);

    // Nothing when the scope is missing or not exactly "personal" or "project". A missing or non-UUID id
    // becomes a fresh random one; missing dates become the current time, each read separately.
    std::optional<YDocument> toModel() const;
};

struct DocumentUsageDTO {
    std::optional<qint64> usedBytes;
    std::optional<qint64> quotaBytes;
    std::optional<qint64> remainingBytes;

    bool operator==(const DocumentUsageDTO&) const = default;

    static DocumentUsageDTO fromJson(const QJsonObject& object);
    // Absent counts become 0.
    YDocumentUsage toModel() const;
};

// Reply of the documents list request.
struct DocumentListResponseDTO {
    QList<DocumentDTO> documents;
    std::optional<DocumentUsageDTO> usage;

    // `documents` is required.
    static DocumentListResponseDTO fromJson(const QJsonObject& object);
    // Rows without a usable scope are dropped; the others keep their order. Never fails.
    YDocumentList toModel() const;
};

// Reply of the upload and rename requests; callers use only `document`.
struct DocumentResponseDTO {
    DocumentDTO document;
    std::optional<DocumentUsageDTO> usage;

    // `document` is required.
    static DocumentResponseDTO fromJson(const QJsonObject& object);
};

// Body of a rename.
struct UpdateDocumentBody {
    std::optional<QString> name;

    bool operator==(const UpdateDocumentBody&) const = default;

    // `name` is left out when absent.
    QJsonObject toJson() const;
};

} // namespace yorvane
