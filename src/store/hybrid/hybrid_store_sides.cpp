/*
 * Gives the two abstract store halves their out-of-line virtual destructors.
 */
#include "store/hybrid/hybrid_store_sides.h"

namespace yorvane {

HybridCloudSide::~HybridCloudSide() = default;
HybridLocalScope::~HybridLocalScope() = default;

} // namespace yorvane
