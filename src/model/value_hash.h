#pragma once

// Pieces of the domain values' qHash overloads, so that every value hashes what its operator== compares in the
// same way.

#include "model/wire_enum.h"

#include <QHashFunctions>

#include <optional>

namespace yorvane::valuehash {

// An optional field: absent hashes apart from every present value, the empty text included.
template <class T> size_t optional(const std::optional<T>& value, size_t seed = 0)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

// An enumeration by its wire text.
template <WireEnum E> size_t wire(E value, size_t seed = 0) { return qHash(wireString(value), seed); }

} // namespace yorvane::valuehash
