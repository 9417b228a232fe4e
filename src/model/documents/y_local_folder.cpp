/*
 * Backs the read-only projectId property, passing the optional through optionalVariant().
 */
#include "model/documents/y_local_folder.h"

#include "model/value_json.h"

namespace yorvane {

QVariant YLocalFolder::projectIdValue() const { return optionalVariant(projectId); }

} // namespace yorvane
