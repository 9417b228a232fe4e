#include "store/hybrid/hybrid_store_sides.h"

using namespace Qt::StringLiterals;

namespace yorvane {

HybridCloudSide::~HybridCloudSide() = default;
HybridLocalScope::~HybridLocalScope() = default;

LocalProjectStoreError movesNotAvailableYet()
{
    return LocalProjectStoreError::unsupported(u"Moving projects to and from the cloud is not available yet."_s);
}

} // namespace yorvane
