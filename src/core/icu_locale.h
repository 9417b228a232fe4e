#pragma once

// A thin wrapper over ICU for everything a person reads: dates from skeletons (with the hour-cycle preference),
// weekday and month names, numbers and money, region/language/currency names, collation, search folding and
// grapheme counting, lists. Text for the wire or the store never goes through here; it uses the C locale.
//
// Locale ids are ICU ids ("de_DE", "en_US@hours=h23") or BCP 47 tags ("de-DE", "en-US-u-hc-h23"). An empty id
// means ICU's root locale. Every function is safe to call from any thread; formatters are cached per thread
// (ICU date formatters and pattern generators are not safe for concurrent use of one instance), so repeated
// calls with the same locale, pattern and zone cost one lookup and the formatting itself. The locale, pattern
// and zone are the cache's key, so a change of any of them (the person's language, region, zone or date style)
// is served by a formatter made for it; nothing needs to be told to forget.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <vector>

namespace yorvane::icu {

enum class WeekdayWidth {
    VeryShortStandalone, // "S", "M" …
    ShortStandalone,     // "Sun", "Mon" … as a column heading
    ShortFormat,         // "Sun", "Mon" … inside a date
    Full,                // "Sunday", "Monday" … inside a date
};

// --- Dates and times ---------------------------------------------------------------------------------------

// The locale's pattern for a skeleton ("MMMM y" → "MMMM y" in en, "jm" → "h:mm a" in en_US). The "hours"
// keyword of the locale id ("@hours=h23", "@hours=h12", "-u-hc-h23") decides the hour cycle of a "j" skeleton.
QString bestPattern(const QString& skeleton, const QString& localeId);

// The pattern of a time of day: "HH:mm" on a 24-hour clock; on a 12-hour one, the hour and the day period where
// the locale writes them ("h:mm a" in en, "aK:mm" in ja, "a h:mm" in ko).
QString clockPattern(bool twelveHour, const QString& localeId);

// An instant formatted in `zone` with the locale's pattern for `skeleton` ("MMMM y", "EEE d MMM", "jm", "yMMMd").
// An invalid instant gives an empty string; an invalid zone means UTC.
QString formatSkeleton(const QDateTime& instant, const QString& skeleton, const QString& localeId,
                       const QTimeZone& zone);
// An instant formatted with a fixed ICU pattern ("EEEE", "HH:mm", "d MMM yyyy") in `zone`.
QString formatPattern(const QDateTime& instant, const QString& pattern, const QString& localeId,
                      const QTimeZone& zone);

// A civil day, formatted at its noon in UTC, so the day shown is always `day` whatever the device's zone.
// Meant for date-only skeletons and patterns. An invalid date gives an empty string.
QString formatSkeleton(QDate day, const QString& skeleton, const QString& localeId);
QString formatPattern(QDate day, const QString& pattern, const QString& localeId);

// Seven weekday names, Sunday first.
QStringList weekdaySymbols(const QString& localeId, WeekdayWidth width);
// The month names of the locale's calendar, January first (twelve for the Gregorian calendar).
QStringList monthSymbols(const QString& localeId, bool standalone, bool abbreviated);
// The first day of the week: 1 = Sunday … 7 = Saturday.
int firstDayOfWeek(const QString& localeId);

// The units of a relative phrase.
enum class RelativeUnit { Year, Month, Week, Day, Hour, Minute, Second };

// A relative phrase with a number and the full unit name ("in 3 days", "2 weeks ago", "vor 2 Wochen"): never a
// word such as "tomorrow". A negative amount lies in the past. An unusable locale id means ICU's root locale.
QString formatRelative(qint64 amount, RelativeUnit unit, const QString& localeId);

// --- Numbers and money -------------------------------------------------------------------------------------

// A decimal written in C form ("-1234.5", "0.000001", "12345678901234567890.12") formatted for the locale with
// at least `minFractionDigits` and at most `maxFractionDigits` fraction digits, rounding half to even. The digits
// go to ICU as text, so no precision is lost. Text that is not a decimal number gives an empty string.
QString formatNumber(const QString& decimalText, const QString& localeId, int minFractionDigits,
                     int maxFractionDigits, bool grouping = true);
// A decimal amount in the locale's currency format with exactly `fractionDigits` fraction digits
// ("1.234,50 €" for EUR in de_DE). An unreadable amount or currency code gives an empty string.
QString formatCurrency(const QString& decimalText, const QString& currencyCode, const QString& localeId,
                       int fractionDigits);
// The same with the person's own grouping and decimal separators in place of the locale's, for currency amounts
// and plain numbers alike ("1 234,50 €" with " " and ","); the locale still decides the symbol, its placement
// and the negative pattern.
QString formatCurrency(const QString& decimalText, const QString& currencyCode, const QString& localeId,
                       int fractionDigits, const QString& groupingSeparator, const QString& decimalSeparator);
// An amount in minor units with `fractionDigits` of them to the major unit (-12345 with 2 → "-$123.45" for USD
// in en_US), formatted as the first formatCurrency formats its decimal text; exact for every qint64.
QString formatCurrencyMinor(qint64 amountMinor, const QString& currencyCode, const QString& localeId,
                            int fractionDigits);

// The plural category of a whole count in the locale's language: "zero", "one", "two", "few", "many" or "other"
// ("one" for 1 in English, "few" for 3 in Polish, "other" for every count in Japanese).
QString pluralCategory(qint64 count, const QString& localeId);

// --- Display names -----------------------------------------------------------------------------------------

// "€" for EUR in de_DE, "$" for USD in en_US. An unknown code gives the code itself.
QString currencySymbol(const QString& currencyCode, const QString& localeId);
// "Euro" for EUR in de_DE. An unknown code gives the code itself.
QString currencyName(const QString& currencyCode, const QString& localeId);
// "Deutschland" for DE in de. A region ICU has no name for gives an empty string.
QString regionName(const QString& regionCode, const QString& displayLocaleId);
// "Deutsch" for de in de; full ids work too ("pt_BR" → "Portugiesisch (Brasilien)"). Unknown → empty string.
QString languageName(const QString& languageCode, const QString& displayLocaleId);

// ISO 3166 two-letter codes of the countries and territories ICU knows, sorted.
QStringList regionCodes();
// ISO 4217 codes of the currencies in use today (legal tender, no precious metals or funds codes), sorted.
QStringList currencyCodes();
// Language codes ICU has locale data for ("de", "en", "ja" …), sorted.
QStringList availableLanguages();

// --- Text --------------------------------------------------------------------------------------------------

// Locale-aware ordering that ignores case but not accents ("a" = "A" < "á" < "b"): negative, 0 or positive.
int compare(const QString& a, const QString& b, const QString& localeId);
// The collation key of a text for compare()'s order: keys compared byte by byte (QByteArray's operator<)
// order their texts as compare() does, and are equal exactly when compare() answers 0. Sorting many texts by
// their keys costs one collator call per text instead of one per comparison.
QByteArray sortKey(const QString& text, const QString& localeId);
// The keys of many texts, made with one look-up of the collator and kept one after another in one buffer:
// text i's key is the bytes from offsets[i] to offsets[i + 1]. The same bytes as sortKey() gives each text.
// The keys are kept for later calls in the same locale, which make only those of texts they bring anew.
struct SortKeys {
    QByteArray bytes;
    std::vector<qsizetype> offsets;

    QByteArrayView key(size_t i) const { return QByteArrayView(bytes).sliced(offsets[i], offsets[i + 1] - offsets[i]); }
};
SortKeys sortKeys(const std::vector<QStringView>& texts, const QString& localeId);
// Case and diacritic folding for search matching: "Éclair" → "eclair", "Straße" → "strasse".
QString fold(const QString& text);
// User-perceived characters: an emoji with a skin tone, a flag or "e" + combining accent each count as one.
qsizetype graphemeCount(const QString& text);

// Whether a list offers its items as choices ("a, b or c") or names them all ("a, b and c").
enum class ListKind { Or, And };
// The items joined as the locale writes a list: "a, b oder c" in de, "a、b、またはc" in ja. No items give an
// empty string, one gives itself.
QString formatList(const QStringList& items, const QString& localeId, ListKind kind);

} // namespace yorvane::icu
