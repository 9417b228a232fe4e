/*
 * Writes optional ids as text for views, empty for none.
 */
#include "features/kit/view_ids.h"

#include "core/ids.h"

namespace yorvane {

QString viewIdText(const std::optional<QUuid>& id) { return id ? ids::lower(*id) : QString(); }

} // namespace yorvane
