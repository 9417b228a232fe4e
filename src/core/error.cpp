/*
 * Builds error texts, keeping each message also as a std::string so that what() can return a
 * pointer without converting.
 */
#include "core/error.h"

namespace yorvane {

Error::Error(QString message)
    : message_(std::move(message))
    , what_(message_.toStdString())
{
}

Error::~Error() = default;

// The base is built before key_, so key is still intact when the sentence is composed.
DecodingError::DecodingError(QString key, QString reason)
    : Error(QStringLiteral("Could not read \"%1\": %2").arg(key, reason))
    , key_(std::move(key))
{
}

DecodingError::DecodingError(QString message)
    : Error(std::move(message))
{
}

} // namespace yorvane
