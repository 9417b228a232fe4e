/*
 * Defines the logging category that the local store's messages go through.
 */
#include "store/local/local_store_log.h"

namespace yorvane {

Q_LOGGING_CATEGORY(lcLocalStore, "yorvane.store.local")

} // namespace yorvane
