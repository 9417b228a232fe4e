#pragma once

#include "model/locale_preferences.h"

#include <QString>

#include <optional>

namespace yorvane {

// The ICU id of the locale whose ordering, names and numbers people see where no other locale is given: the
// person's, from their language and region, once the application set it from the loaded preferences; until
// then the application's default QLocale. Safe to read from any thread, though work handed to other threads
// (the stores' operations) still takes the locale id as an argument.
QString currentLocaleId();

// The person's grouping and decimal separators, once the application set them; none until then (the locale's
// own separators apply).
std::optional<NumberFormatStyle> currentNumberFormat();

// Called by the application whenever the person's preferences load or change. An empty id goes back to the
// default QLocale.
void setCurrentLocale(const QString& localeId, std::optional<NumberFormatStyle> numberFormat);

} // namespace yorvane
