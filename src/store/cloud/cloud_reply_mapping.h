#pragma once

#include "backend/api_client_error.h"

#include <QString>

#include <utility>

namespace yorvane::cloud {

// The value of a reply that must carry one record; a record that cannot become its value fails the call with
// "<thing> response could not be mapped.", the backend having answered in a shape this version cannot use.
template <class Reply> auto requireMapped(const Reply& reply, const QString& thing)
{
    if (auto value = reply.toModel())
        return *std::move(value);
    throw APIClientError::decoding(thing + QStringLiteral(" response could not be mapped."));
}

} // namespace yorvane::cloud
