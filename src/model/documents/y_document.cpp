/*
 * Backs the read-only properties of the document's optional fields, passing each through
 * optionalVariant() because the properties are declared as QVariant.
 */
#include "model/documents/y_document.h"

#include "model/value_json.h"

namespace yorvane {

QVariant YDocument::projectIdValue() const { return optionalVariant(projectId); }
QVariant YDocument::thumbnailMimeTypeValue() const { return optionalVariant(thumbnailMimeType); }
QVariant YDocument::thumbnailSizeBytesValue() const { return optionalVariant(thumbnailSizeBytes); }
QVariant YDocument::localFilePathValue() const { return optionalVariant(localFilePath); }

} // namespace yorvane
