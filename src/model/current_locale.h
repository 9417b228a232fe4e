#pragma once

#include "model/locale_preferences.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace yorvane {

// The ICU id of the locale the person reads in ("de_DE@hours=h23"): their language, region and clock as the
// application last set it from their preferences. Every date, number, amount, sorted list and name that has no
// locale of its own is formatted or ordered with it; nothing reads the machine's locale or the process
// environment instead. Until the preferences are known it is the locale of the default preferences, "en_GB".
// Safe from any thread; work handed to other threads may still take the id as an argument to stay consistent
// over one run.
QString currentLocaleId();
void setCurrentLocaleId(const QString& localeId);

// The same locale for the few Qt APIs that take a QLocale (data sizes): the id without its keywords.
QLocale currentQLocale();

// The person's grouping and decimal separators, once the application set them; none until then (the locale's
// own separators apply).
std::optional<NumberFormatStyle> currentNumberFormat();

// Called by the application whenever the person's preferences load or change. An empty id goes back to the
// default preferences' locale.
void setCurrentLocale(const QString& localeId, std::optional<NumberFormatStyle> numberFormat);

} // namespace yorvane
