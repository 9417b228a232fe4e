/*
 * Forwards to the shared function; the qualifier prevents a self-call.
 */
#include "features/profile/profile_presentation.h"

#include "core/initials.h"

namespace yorvane {

QString ProfilePresentation::initials(const QString& name) { return yorvane::initials(name); }

} // namespace yorvane
