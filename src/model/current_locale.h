#pragma once

#include <QString>

namespace yorvane {

// The ICU id of the locale whose ordering and names people see where no other locale is given: the
// application's default QLocale, which follows the person's language and region preferences once set.
QString currentLocaleId();

} // namespace yorvane
