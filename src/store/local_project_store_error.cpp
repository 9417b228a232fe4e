/*
 * Builds store refusals through named factories that all end in the one private constructor, which
 * hands the sentence to the Error base and keeps the kind, refusal and detail. Only notFound
 * composes its sentence; the others use the given one as both message and detail.
 */
#include "store/local_project_store_error.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

LocalProjectStoreError::LocalProjectStoreError(Kind kind, QString detail, QString message, Refusal refusal)
    : Error(std::move(message))
    , kind_(kind)
    , refusal_(refusal)
    , detail_(std::move(detail))
{
}

LocalProjectStoreError LocalProjectStoreError::notFound(const QString& entity)
{
    return {Kind::notFound, entity, entity + u" not found."_s};
}

LocalProjectStoreError LocalProjectStoreError::conflict(const QString& message)
{
    return {Kind::conflict, message, message};
}

LocalProjectStoreError LocalProjectStoreError::unsupported(const QString& message)
{
    return {Kind::unsupported, message, message};
}

LocalProjectStoreError LocalProjectStoreError::unsupported(Refusal refusal, const QString& message)
{
    return {Kind::unsupported, message, message, refusal};
}

LocalProjectStoreError LocalProjectStoreError::unavailable(const QString& message)
{
    return {Kind::unavailable, message, message};
}

LocalProjectStoreError LocalProjectStoreError::unavailable(const LocalStoreFileNotice& notice, const QString& message)
{
    LocalProjectStoreError error{Kind::unavailable, message, message};
    // The constructor takes no notice, so it is filled in afterwards; errors from the other
    // factories leave fileNotice() empty.
    error.fileNotice_ = notice;
    return error;
}

} // namespace yorvane
