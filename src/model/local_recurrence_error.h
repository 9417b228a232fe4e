#pragma once

#include "core/error.h"

namespace yorvane {

// A rule text the recurrence engine cannot honour; the message is shown to the person as it is.
class LocalRecurrenceError : public Error {
public:
    using Error::Error;
};

} // namespace yorvane
