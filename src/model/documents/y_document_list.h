#pragma once

#include "model/documents/y_document.h"
#include "model/documents/y_document_usage.h"

#include <QList>

#include <optional>

namespace yorvane {

// The documents of one context in the order the store gave them, with the cloud usage when the cloud
// answered (the local store never gives one).
struct YDocumentList {
    QList<YDocument> documents;
    std::optional<YDocumentUsage> usage;

    bool operator==(const YDocumentList&) const = default;
};

} // namespace yorvane
