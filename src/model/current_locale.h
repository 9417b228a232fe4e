#pragma once

#include <QString>

namespace yorvane {

// The ICU id of the locale whose ordering and names people see where no other locale is given: the
// application's default QLocale, which follows the person's language and region preferences once set.
// The GUI thread sets that default, so only the GUI thread reads it here; work handed to other threads
// (the stores' operations) takes the locale id as an argument instead.
QString currentLocaleId();

} // namespace yorvane
