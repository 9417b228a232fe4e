#pragma once

#include "core/error.h"

namespace yorvane {

// A move of a project between this computer and the backend that stopped part-way; the sentence says what
// did not move and where the project still is.
class ProjectMoveError : public Error {
public:
    using Error::Error;
};

} // namespace yorvane
