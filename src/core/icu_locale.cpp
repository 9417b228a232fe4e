#include "core/icu_locale.h"

#include "core/sort_key_memo.h"

#include <QDateTime>
#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QSet>

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/calendar.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locdspnm.h>
#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/reldatefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

using namespace Qt::StringLiterals;

namespace yorvane::icu {

namespace {

// --- Conversions: QString and icu::UnicodeString are both UTF-16, so the buffers are shared or copied as is.

// A read-only alias of the QString's buffer; valid only while `text` lives unchanged.
::icu::UnicodeString alias(const QString& text)
{
    return ::icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                static_cast<int32_t>(text.size()));
}

QString toQString(const ::icu::UnicodeString& text)
{
    if (text.isBogus())
        return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Locale ids, region and currency codes are ASCII; anything else cannot name an ICU resource.
std::optional<QByteArray> asciiId(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() == 0 || c.unicode() > 0x7e)
            return std::nullopt;
    return text.toLatin1();
}

::icu::Locale localeFor(const QString& localeId)
{
    const auto id = asciiId(localeId);
    if (!id || id->isEmpty())
        return ::icu::Locale::getRoot();
    // The constructor reads ICU ids ("en_US@hours=h23") and BCP 47 tags ("en-US-u-hc-h23") alike.
    ::icu::Locale locale(id->constData());
    if (locale.isBogus())
        return ::icu::Locale::getRoot();
    // A region's own calendar is not the person's wish: English with Afghanistan's region would write dates in
    // the Solar Hijri calendar, Thai ones in the Buddhist era. Dates are Gregorian unless the id names a
    // calendar itself ("th_TH@calendar=buddhist").
    UErrorCode status = U_ZERO_ERROR;
    char calendar[ULOC_KEYWORDS_CAPACITY] = {};
    const int32_t length = locale.getKeywordValue("calendar", calendar, sizeof calendar, status);
    if (U_SUCCESS(status) && length == 0) {
        status = U_ZERO_ERROR;
        locale.setKeywordValue("calendar", "gregorian", status);
    }
    return locale;
}

// --- Per-thread caches. Date formatters, pattern generators and break iterators keep mutable state while they
// work, so one instance must never serve two threads at once; a cache per thread needs no lock at all. Views
// format from the GUI thread, so in practice there is one warm cache. Each cache is bounded: when it grows past
// its limit it starts over, which only costs rebuilding the formatters still in use.

constexpr qsizetype CacheLimit = 256;

template<typename T, typename Key = QString>
class ThreadCache {
public:
    template<typename Make>
    T* get(const Key& key, Make&& make)
    {
        auto it = entries_.constFind(key);
        if (it != entries_.constEnd())
            return it->get();
        std::unique_ptr<T> made = make();
        T* raw = made.get();
        if (!raw)
            return nullptr; // failures are not cached; they are rare and usually a caller's typo
        if (entries_.size() >= CacheLimit)
            entries_.clear();
        entries_.insert(key, std::shared_ptr<T>(std::move(made)));
        return raw;
    }

private:
    QHash<Key, std::shared_ptr<T>> entries_;
};

QString cacheKey(std::initializer_list<QStringView> parts)
{
    QString key;
    for (QStringView part : parts) {
        key += part;
        key += QChar(0x1f);
    }
    return key;
}

// The key of the formatters a view asks for once per row. Building it shares the callers' strings instead of
// joining them into a new one, so a lookup allocates nothing: a screenful of rows formats through a warm cache
// at the cost of the formatting itself.
struct FormatterKey {
    QString locale;
    QString text;  // pattern or skeleton; the grouping separator of a currency format
    QString other; // zone; the decimal separator of a currency format
    qint64 first = 0;
    qint64 second = 0;

    bool operator==(const FormatterKey&) const = default;
};

size_t qHash(const FormatterKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.locale, key.text, key.other, key.first, key.second);
}

// --- Time zones

const QString& utcId()
{
    static const QString id = u"UTC"_s;
    return id;
}

std::unique_ptr<::icu::TimeZone> knownZone(const QString& id)
{
    std::unique_ptr<::icu::TimeZone> zone(::icu::TimeZone::createTimeZone(alias(id)));
    if (!zone || *zone == ::icu::TimeZone::getUnknown())
        return nullptr;
    return zone;
}

bool icuKnowsZone(const QString& id)
{
    thread_local QHash<QString, bool> known;
    auto it = known.constFind(id);
    if (it != known.constEnd())
        return *it;
    const bool result = knownZone(id) != nullptr;
    if (known.size() >= CacheLimit)
        known.clear();
    known.insert(id, result);
    return result;
}

// The cache key of a Qt zone: its id when ICU knows it. Zones ICU doesn't know by id (fixed offsets such as
// "UTC+02:00", or a zone newer than ICU's data) become a fixed zone with the offset the Qt zone has at
// `instant`, so their key carries that offset.
QString zoneKey(const QTimeZone& zone, const QDateTime& instant)
{
    if (!zone.isValid())
        return utcId();
    const QString id = QString::fromLatin1(zone.id());
    if (icuKnowsZone(id))
        return id;
    return u"%1|%2"_s.arg(id).arg(zone.offsetFromUtc(instant));
}

std::unique_ptr<::icu::TimeZone> makeZone(const QString& key)
{
    const qsizetype bar = key.indexOf(u'|');
    if (bar < 0)
        return knownZone(key);
    const int offsetSeconds = QStringView(key).mid(bar + 1).toInt();
    return std::make_unique<::icu::SimpleTimeZone>(offsetSeconds * 1000, alias(key));
}

// --- Dates

::icu::DateTimePatternGenerator* generatorFor(const QString& localeId)
{
    thread_local ThreadCache<::icu::DateTimePatternGenerator> generators;
    return generators.get(localeId, [&]() -> std::unique_ptr<::icu::DateTimePatternGenerator> {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<::icu::DateTimePatternGenerator> generator(
            ::icu::DateTimePatternGenerator::createInstance(localeFor(localeId), status));
        return U_SUCCESS(status) ? std::move(generator) : nullptr;
    });
}

QString bestPatternUncached(const QString& skeleton, const QString& localeId)
{
    ::icu::DateTimePatternGenerator* generator = generatorFor(localeId);
    if (!generator)
        return {};
    // ICU 72 picks the hour cycle of "j" from the locale's "hours" keyword (h11/h12/h23/h24) when it is
    // present, and from the region's preference otherwise.
    UErrorCode status = U_ZERO_ERROR;
    const ::icu::UnicodeString pattern = generator->getBestPattern(alias(skeleton), status);
    return U_SUCCESS(status) ? toQString(pattern) : QString();
}

::icu::SimpleDateFormat* dateFormatFor(QChar kind, const QString& patternOrSkeleton, const QString& localeId,
                                       const QString& zone)
{
    thread_local ThreadCache<::icu::SimpleDateFormat, FormatterKey> formats;
    return formats.get(FormatterKey{localeId, patternOrSkeleton, zone, kind.unicode(), 0}, [&]() -> std::unique_ptr<::icu::SimpleDateFormat> {
        const QString pattern = kind == u'S' ? bestPatternUncached(patternOrSkeleton, localeId) : patternOrSkeleton;
        if (pattern.isEmpty())
            return nullptr;
        std::unique_ptr<::icu::TimeZone> icuZone = makeZone(zone);
        if (!icuZone)
            return nullptr;
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<::icu::SimpleDateFormat>(alias(pattern), localeFor(localeId), status);
        if (U_FAILURE(status))
            return nullptr;
        format->adoptTimeZone(icuZone.release());
        return format;
    });
}

QString formatWith(QChar kind, const QDateTime& instant, const QString& patternOrSkeleton, const QString& localeId,
                   const QTimeZone& zone)
{
    if (!instant.isValid() || patternOrSkeleton.isEmpty())
        return {};
    ::icu::SimpleDateFormat* format = dateFormatFor(kind, patternOrSkeleton, localeId, zoneKey(zone, instant));
    if (!format)
        return {};
    ::icu::UnicodeString out;
    format->format(static_cast<UDate>(instant.toMSecsSinceEpoch()), out);
    return toQString(out);
}

// A civil day at its noon in UTC, worked out from the day number alone: no QDateTime, no zone lookup. The text
// of a day depends on nothing but the locale, the pattern and the day, and lists show the same few days over and
// over (a month of payments has at most 31), so each thread keeps the texts it made; one is a hash lookup where
// ICU's calendar arithmetic costs a microsecond.
QString formatDay(QChar kind, QDate day, const QString& patternOrSkeleton, const QString& localeId)
{
    if (!day.isValid() || patternOrSkeleton.isEmpty())
        return {};
    constexpr qsizetype DayTextLimit = 4096;
    thread_local QHash<FormatterKey, QString> dayTexts;
    const FormatterKey key{localeId, patternOrSkeleton, {}, kind.unicode(), day.toJulianDay()};
    auto known = dayTexts.constFind(key);
    if (known != dayTexts.constEnd())
        return *known;
    constexpr qint64 UnixEpochJulianDay = 2440588;
    constexpr double MillisPerDay = 86400000.0;
    ::icu::SimpleDateFormat* format = dateFormatFor(kind, patternOrSkeleton, localeId, utcId());
    if (!format)
        return {};
    const UDate noon = static_cast<double>(day.toJulianDay() - UnixEpochJulianDay) * MillisPerDay + MillisPerDay / 2;
    ::icu::UnicodeString out;
    format->format(noon, out);
    const QString text = toQString(out);
    if (dayTexts.size() >= DayTextLimit)
        dayTexts.clear();
    dayTexts.insert(key, text);
    return text;
}

// --- Numbers

// Decimal text as ICU reads it; short amounts, which are nearly all of them, never touch the heap.
using DecimalChars = QVarLengthArray<char, 48>;

bool decimalInput(const QString& text, DecimalChars& out)
{
    // C form only: optional sign, digits, optional fraction. ICU would also take exponents, "NaN" and "Inf",
    // which no amount of ours ever is.
    if (text.isEmpty())
        return false;
    out.clear();
    out.reserve(text.size());
    qsizetype digits = 0;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else if (!(i == 0 && (c == u'-' || c == u'+')))
            return false;
        out.append(static_cast<char>(c));
    }
    return digits > 0;
}

QString formatChars(const ::icu::number::LocalizedNumberFormatter& formatter, const DecimalChars& input)
{
    UErrorCode status = U_ZERO_ERROR;
    const ::icu::number::FormattedNumber formatted =
        formatter.formatDecimal(::icu::StringPiece(input.constData(), static_cast<int32_t>(input.size())), status);
    if (U_FAILURE(status))
        return {};
    const ::icu::UnicodeString out = formatted.toString(status);
    return U_SUCCESS(status) ? toQString(out) : QString();
}

QString formatDecimal(const ::icu::number::LocalizedNumberFormatter& formatter, const QString& decimalText)
{
    DecimalChars input;
    return decimalInput(decimalText, input) ? formatChars(formatter, input) : QString();
}

// ICU's precision takes 0…999 fraction digits.
int clampDigits(int digits)
{
    return std::clamp(digits, 0, 999);
}

std::optional<std::array<char16_t, 4>> currencyIso(const QString& code)
{
    if (code.size() != 3)
        return std::nullopt;
    std::array<char16_t, 4> iso{};
    for (int i = 0; i < 3; ++i) {
        const char16_t c = code[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return std::nullopt;
        iso[i] = c;
    }
    return iso;
}

// --- Names

::icu::LocaleDisplayNames* displayNamesFor(const QString& displayLocaleId)
{
    thread_local ThreadCache<::icu::LocaleDisplayNames> names;
    return names.get(displayLocaleId, [&] {
        // No substitution: a code without a name gives nothing, so callers can tell "unknown" from a name.
        UDisplayContext contexts[] = {UDISPCTX_NO_SUBSTITUTE};
        return std::unique_ptr<::icu::LocaleDisplayNames>(
            ::icu::LocaleDisplayNames::createInstance(localeFor(displayLocaleId), contexts, 1));
    });
}

QString currencyDisplay(const QString& currencyCode, const QString& localeId, UCurrNameStyle style)
{
    const auto iso = currencyIso(currencyCode);
    if (!iso)
        return currencyCode;
    const ::icu::Locale locale = localeFor(localeId);
    UBool isChoiceFormat = false;
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    const char16_t* name = ucurr_getName(iso->data(), locale.getName(), style, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !name)
        return currencyCode;
    return QString(reinterpret_cast<const QChar*>(name), length);
}

// A date of the supplemental data: milliseconds split into two 32-bit halves.
std::optional<double> supplementalDate(const UResourceBundle* entry, const char* key)
{
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* date = ures_getByKey(entry, key, nullptr, &status);
    std::optional<double> result;
    if (U_SUCCESS(status)) {
        int32_t length = 0;
        const int32_t* halves = ures_getIntVector(date, &length, &status);
        if (U_SUCCESS(status) && length == 2) {
            const qint64 millis = (static_cast<qint64>(halves[0]) << 32) | static_cast<quint32>(halves[1]);
            result = static_cast<double>(millis);
        }
    }
    ures_close(date);
    return result;
}

struct Bundle {
    UResourceBundle* handle = nullptr;
    ~Bundle() { ures_close(handle); }
};

} // namespace

// --- Dates and times ---------------------------------------------------------------------------------------

QString bestPattern(const QString& skeleton, const QString& localeId)
{
    thread_local QHash<QString, QString> patterns;
    const QString key = cacheKey({localeId, skeleton});
    auto it = patterns.constFind(key);
    if (it != patterns.constEnd())
        return *it;
    const QString pattern = bestPatternUncached(skeleton, localeId);
    if (patterns.size() >= CacheLimit)
        patterns.clear();
    patterns.insert(key, pattern);
    return pattern;
}

QString clockPattern(bool twelveHour, const QString& localeId)
{
    if (!twelveHour)
        return u"HH:mm"_s;
    // CLDR puts a narrow no-break space before "AM"; the application's times have always had a plain one.
    const QString pattern = bestPattern(u"hmm"_s, localeId).replace(QChar(0x202F), u' ');
    return pattern.isEmpty() ? u"h:mm a"_s : pattern;
}

QString formatSkeleton(const QDateTime& instant, const QString& skeleton, const QString& localeId,
                       const QTimeZone& zone)
{
    return formatWith(u'S', instant, skeleton, localeId, zone);
}

QString formatPattern(const QDateTime& instant, const QString& pattern, const QString& localeId,
                      const QTimeZone& zone)
{
    return formatWith(u'P', instant, pattern, localeId, zone);
}

QString formatSkeleton(QDate day, const QString& skeleton, const QString& localeId)
{
    return formatDay(u'S', day, skeleton, localeId);
}

QString formatPattern(QDate day, const QString& pattern, const QString& localeId)
{
    return formatDay(u'P', day, pattern, localeId);
}

QString formatRelative(qint64 amount, RelativeUnit unit, const QString& localeId)
{
    thread_local ThreadCache<::icu::RelativeDateTimeFormatter> formatters;
    ::icu::RelativeDateTimeFormatter* formatter =
        formatters.get(localeId, [&]() -> std::unique_ptr<::icu::RelativeDateTimeFormatter> {
            UErrorCode status = U_ZERO_ERROR;
            auto made = std::make_unique<::icu::RelativeDateTimeFormatter>(
                localeFor(localeId), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
            return U_SUCCESS(status) ? std::move(made) : nullptr;
        });
    if (!formatter)
        return {};
    URelativeDateTimeUnit icuUnit = UDAT_REL_UNIT_DAY;
    switch (unit) {
    case RelativeUnit::Year: icuUnit = UDAT_REL_UNIT_YEAR; break;
    case RelativeUnit::Month: icuUnit = UDAT_REL_UNIT_MONTH; break;
    case RelativeUnit::Week: icuUnit = UDAT_REL_UNIT_WEEK; break;
    case RelativeUnit::Day: icuUnit = UDAT_REL_UNIT_DAY; break;
    case RelativeUnit::Hour: icuUnit = UDAT_REL_UNIT_HOUR; break;
    case RelativeUnit::Minute: icuUnit = UDAT_REL_UNIT_MINUTE; break;
    case RelativeUnit::Second: icuUnit = UDAT_REL_UNIT_SECOND; break;
    }
    UErrorCode status = U_ZERO_ERROR;
    ::icu::UnicodeString out;
    // Numeric phrasing, so one day ahead reads "in 1 day", never "tomorrow".
    formatter->formatNumeric(double(amount), icuUnit, out, status);
    return U_SUCCESS(status) ? toQString(out) : QString();
}

namespace {

// Symbol lists are small and immutable once built, so one cache serves all threads under a lock.
QStringList cachedSymbols(const QString& key, const std::function<QStringList()>& make)
{
    static std::mutex mutex;
    static QHash<QString, QStringList> lists;
    {
        std::lock_guard lock(mutex);
        auto it = lists.constFind(key);
        if (it != lists.constEnd())
            return *it;
    }
    QStringList made = make();
    std::lock_guard lock(mutex);
    if (lists.size() >= CacheLimit)
        lists.clear();
    lists.insert(key, made);
    return made;
}

QStringList symbolList(const ::icu::UnicodeString* symbols, int32_t count, int32_t first)
{
    QStringList list;
    if (!symbols)
        return list;
    for (int32_t i = first; i < count; ++i)
        list.append(toQString(symbols[i]));
    return list;
}

} // namespace

QStringList weekdaySymbols(const QString& localeId, WeekdayWidth width)
{
    const QString key = cacheKey({u"weekdays", localeId, QString::number(static_cast<int>(width))});
    return cachedSymbols(key, [&] {
        using Symbols = ::icu::DateFormatSymbols;
        Symbols::DtContextType context = Symbols::FORMAT;
        Symbols::DtWidthType icuWidth = Symbols::WIDE;
        switch (width) {
        case WeekdayWidth::VeryShortStandalone:
            context = Symbols::STANDALONE;
            icuWidth = Symbols::NARROW;
            break;
        case WeekdayWidth::ShortStandalone:
            context = Symbols::STANDALONE;
            icuWidth = Symbols::ABBREVIATED;
            break;
        case WeekdayWidth::ShortFormat:
            icuWidth = Symbols::ABBREVIATED;
            break;
        case WeekdayWidth::Full:
            break;
        }
        UErrorCode status = U_ZERO_ERROR;
        Symbols symbols(localeFor(localeId), status);
        if (U_FAILURE(status))
            return QStringList();
        int32_t count = 0;
        const ::icu::UnicodeString* days = symbols.getWeekdays(count, context, icuWidth);
        // ICU's array is indexed by UCAL_SUNDAY (1) … UCAL_SATURDAY (7); slot 0 is empty.
        return symbolList(days, count, 1);
    });
}

QStringList monthSymbols(const QString& localeId, bool standalone, bool abbreviated)
{
    const QString key = cacheKey({u"months", localeId, standalone ? u"s" : u"f", abbreviated ? u"a" : u"w"});
    return cachedSymbols(key, [&] {
        using Symbols = ::icu::DateFormatSymbols;
        UErrorCode status = U_ZERO_ERROR;
        Symbols symbols(localeFor(localeId), status);
        if (U_FAILURE(status))
            return QStringList();
        int32_t count = 0;
        const ::icu::UnicodeString* months = symbols.getMonths(count, standalone ? Symbols::STANDALONE : Symbols::FORMAT,
                                                               abbreviated ? Symbols::ABBREVIATED : Symbols::WIDE);
        return symbolList(months, count, 0);
    });
}

int firstDayOfWeek(const QString& localeId)
{
    thread_local QHash<QString, int> days;
    auto it = days.constFind(localeId);
    if (it != days.constEnd())
        return *it;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<::icu::Calendar> calendar(::icu::Calendar::createInstance(localeFor(localeId), status));
    int day = UCAL_SUNDAY;
    if (U_SUCCESS(status) && calendar) {
        const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
        if (U_SUCCESS(status))
            day = first;
    }
    if (days.size() >= CacheLimit)
        days.clear();
    days.insert(localeId, day);
    return day;
}

// --- Numbers and money -------------------------------------------------------------------------------------

QString formatNumber(const QString& decimalText, const QString& localeId, int minFractionDigits,
                     int maxFractionDigits, bool grouping)
{
    const int minDigits = clampDigits(minFractionDigits);
    const int maxDigits = std::max(minDigits, clampDigits(maxFractionDigits));
    thread_local ThreadCache<::icu::number::LocalizedNumberFormatter, FormatterKey> formatters;
    const FormatterKey key{localeId, {}, {}, minDigits * 2 + (grouping ? 1 : 0), maxDigits};
    const auto* formatter = formatters.get(key, [&] {
        return std::make_unique<::icu::number::LocalizedNumberFormatter>(
            ::icu::number::NumberFormatter::withLocale(localeFor(localeId))
                .precision(::icu::number::Precision::minMaxFraction(minDigits, maxDigits))
                .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
                // A value that rounds to zero shows as "0", never "-0".
                .sign(UNUM_SIGN_NEGATIVE));
    });
    return formatDecimal(*formatter, decimalText);
}

namespace {

enum class AmountInput { Decimal, MinorUnits };

// The cached currency format of a locale with fixed fraction digits; `grouping` and `decimal` replace the
// locale's separators unless both are null. One for minor units takes whole numbers and moves their decimal
// point `digits` places left, which is exact and spares ICU reading decimal text. Null when ICU cannot make one.
const ::icu::number::LocalizedNumberFormatter* currencyFormatter(const std::array<char16_t, 4>& iso,
                                                                 const QString& localeId, int digits,
                                                                 AmountInput input = AmountInput::Decimal,
                                                                 const QString& grouping = {},
                                                                 const QString& decimal = {})
{
    thread_local ThreadCache<::icu::number::LocalizedNumberFormatter, FormatterKey> formatters;
    const qint64 code = (qint64(iso[0]) << 32) | (qint64(iso[1]) << 16) | qint64(iso[2]);
    const bool ownSeparators = !grouping.isNull() || !decimal.isNull();
    const bool minorUnits = input == AmountInput::MinorUnits;
    const FormatterKey key{localeId, grouping, decimal, code,
                           digits * 4 + (ownSeparators ? 1 : 0) + (minorUnits ? 2 : 0)};
    return formatters.get(key, [&]() -> std::unique_ptr<::icu::number::LocalizedNumberFormatter> {
        UErrorCode status = U_ZERO_ERROR;
        const ::icu::Locale locale = localeFor(localeId);
        const ::icu::CurrencyUnit unit(iso.data(), status);
        if (U_FAILURE(status))
            return nullptr;
        auto settings = ::icu::number::NumberFormatter::withLocale(locale)
                            .unit(unit)
                            .precision(::icu::number::Precision::fixedFraction(digits))
                            .sign(UNUM_SIGN_NEGATIVE)
                            .scale(minorUnits ? ::icu::number::Scale::powerOfTen(-digits)
                                              : ::icu::number::Scale::none());
        if (!ownSeparators)
            return std::make_unique<::icu::number::LocalizedNumberFormatter>(std::move(settings));
        ::icu::DecimalFormatSymbols symbols(locale, status);
        if (U_FAILURE(status))
            return nullptr;
        // Owned copies: the formatter is cached and outlives the arguments.
        const ::icu::UnicodeString groupingText(reinterpret_cast<const char16_t*>(grouping.utf16()),
                                                static_cast<int32_t>(grouping.size()));
        const ::icu::UnicodeString decimalText(reinterpret_cast<const char16_t*>(decimal.utf16()),
                                               static_cast<int32_t>(decimal.size()));
        symbols.setSymbol(::icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, groupingText);
        symbols.setSymbol(::icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, groupingText);
        symbols.setSymbol(::icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, decimalText);
        symbols.setSymbol(::icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, decimalText);
        return std::make_unique<::icu::number::LocalizedNumberFormatter>(std::move(settings).symbols(symbols));
    });
}

} // namespace

QString formatCurrency(const QString& decimalText, const QString& currencyCode, const QString& localeId,
                       int fractionDigits)
{
    const auto iso = currencyIso(currencyCode);
    if (!iso)
        return {};
    const auto* formatter = currencyFormatter(*iso, localeId, clampDigits(fractionDigits));
    return formatter ? formatDecimal(*formatter, decimalText) : QString();
}

QString formatCurrencyMinor(qint64 amountMinor, const QString& currencyCode, const QString& localeId,
                            int fractionDigits)
{
    const auto iso = currencyIso(currencyCode);
    if (!iso)
        return {};
    const auto* formatter = currencyFormatter(*iso, localeId, clampDigits(fractionDigits), AmountInput::MinorUnits);
    if (!formatter)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const ::icu::number::FormattedNumber formatted = formatter->formatInt(amountMinor, status);
    if (U_FAILURE(status))
        return {};
    const ::icu::UnicodeString out = formatted.toString(status);
    return U_SUCCESS(status) ? toQString(out) : QString();
}

QString formatCurrency(const QString& decimalText, const QString& currencyCode, const QString& localeId,
                       int fractionDigits, const QString& groupingSeparator, const QString& decimalSeparator)
{
    const auto iso = currencyIso(currencyCode);
    if (!iso)
        return {};
    // An empty separator is still the person's choice, never "the locale's": keep it apart from a null one.
    const QString grouping = groupingSeparator.isNull() ? u""_s : groupingSeparator;
    const QString decimal = decimalSeparator.isNull() ? u""_s : decimalSeparator;
    const auto* formatter = currencyFormatter(*iso, localeId, clampDigits(fractionDigits), AmountInput::Decimal, grouping,
                                              decimal);
    return formatter ? formatDecimal(*formatter, decimalText) : QString();
}

// --- Display names -----------------------------------------------------------------------------------------

QString currencySymbol(const QString& currencyCode, const QString& localeId)
{
    return currencyDisplay(currencyCode, localeId, UCURR_SYMBOL_NAME);
}

QString currencyName(const QString& currencyCode, const QString& localeId)
{
    return currencyDisplay(currencyCode, localeId, UCURR_LONG_NAME);
}

QString regionName(const QString& regionCode, const QString& displayLocaleId)
{
    const auto code = asciiId(regionCode.toUpper());
    if (!code || code->isEmpty())
        return {};
    ::icu::LocaleDisplayNames* names = displayNamesFor(displayLocaleId);
    if (!names)
        return {};
    ::icu::UnicodeString out;
    names->regionDisplayName(code->constData(), out);
    return toQString(out);
}

QString languageName(const QString& languageCode, const QString& displayLocaleId)
{
    const auto code = asciiId(languageCode);
    if (!code || code->isEmpty())
        return {};
    ::icu::LocaleDisplayNames* names = displayNamesFor(displayLocaleId);
    if (!names)
        return {};
    ::icu::UnicodeString out;
    names->localeDisplayName(code->constData(), out);
    return toQString(out);
}

QStringList regionCodes()
{
    static const QStringList codes = [] {
        // ICU's ISO list also carries a few codes that ISO only reserves for parts of other countries
        // (Diego Garcia, Ceuta and Melilla, the Canary Islands); they are not countries to pick.
        // Kosovo (XK) stays: it is in everyday use as a country code and CLDR names it.
        static constexpr const char* NotCountries[] = {"DG", "EA", "IC"};
        QStringList list;
        for (const char* const* code = uloc_getISOCountries(); code && *code; ++code) {
            if (std::none_of(std::begin(NotCountries), std::end(NotCountries),
                             [&](const char* other) { return qstrcmp(*code, other) == 0; }))
                list.append(QString::fromLatin1(*code));
        }
        list.sort();
        return list;
    }();
    return codes;
}

QStringList currencyCodes()
{
    // The currencies some region uses today as legal tender, from ICU's supplemental currency map. (ICU 72's
    // ucurr_isAvailable misreports codes such as GBP, and ucurr_forLocaleAndDate crashes for regions without
    // a currency, so the map is read directly.)
    static const QStringList codes = [] {
        const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
        QSet<QString> found;
        UErrorCode status = U_ZERO_ERROR;
        Bundle supplemental{ures_openDirect(U_ICUDATA_NAME "-curr", "supplementalData", &status)};
        Bundle map{ures_getByKey(supplemental.handle, "CurrencyMap", nullptr, &status)};
        if (U_FAILURE(status))
            return QStringList();
        const int32_t regions = ures_getSize(map.handle);
        for (int32_t r = 0; r < regions; ++r) {
            UErrorCode regionStatus = U_ZERO_ERROR;
            Bundle region{ures_getByIndex(map.handle, r, nullptr, &regionStatus)};
            if (U_FAILURE(regionStatus))
                continue;
            const int32_t entries = ures_getSize(region.handle);
            for (int32_t i = 0; i < entries; ++i) {
                UErrorCode entryStatus = U_ZERO_ERROR;
                Bundle entry{ures_getByIndex(region.handle, i, nullptr, &entryStatus)};
                int32_t length = 0;
                const char16_t* id = ures_getStringByKey(entry.handle, "id", &length, &entryStatus);
                if (U_FAILURE(entryStatus) || length != 3)
                    continue;
                UErrorCode tenderStatus = U_ZERO_ERROR;
                int32_t tenderLength = 0;
                const char16_t* tender = ures_getStringByKey(entry.handle, "tender", &tenderLength, &tenderStatus);
                if (U_SUCCESS(tenderStatus) && QStringView(tender, tenderLength) == u"false")
                    continue;
                const auto from = supplementalDate(entry.handle, "from");
                const auto to = supplementalDate(entry.handle, "to");
                if ((from && *from > now) || (to && *to < now))
                    continue;
                found.insert(QString::fromUtf16(id, length));
            }
        }
        QStringList list(found.begin(), found.end());
        list.sort();
        return list;
    }();
    return codes;
}

QStringList availableLanguages()
{
    static const QStringList languages = [] {
        QSet<QString> found;
        int32_t count = 0;
        const ::icu::Locale* locales = ::icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            const char* language = locales[i].getLanguage();
            if (language && *language)
                found.insert(QString::fromLatin1(language));
        }
        QStringList list(found.begin(), found.end());
        list.sort();
        return list;
    }();
    return languages;
}

// --- Text --------------------------------------------------------------------------------------------------

namespace {

// The collator of a locale, one per thread: secondary strength, so letters and accents count and case
// does not ("a" = "A", "a" < "á"). Null when ICU has none.
::icu::Collator* collatorFor(const QString& localeId)
{
    thread_local ThreadCache<::icu::Collator> collators;
    return collators.get(localeId, [&]() -> std::unique_ptr<::icu::Collator> {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<::icu::Collator> made(::icu::Collator::createInstance(localeFor(localeId), status));
        if (U_FAILURE(status) || !made)
            return nullptr;
        made->setStrength(::icu::Collator::SECONDARY);
        return made;
    });
}

} // namespace

int compare(const QString& a, const QString& b, const QString& localeId)
{
    ::icu::Collator* collator = collatorFor(localeId);
    if (!collator)
        return QString::compare(a, b, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator->compare(reinterpret_cast<const char16_t*>(a.utf16()), static_cast<int32_t>(a.size()),
                          reinterpret_cast<const char16_t*>(b.utf16()), static_cast<int32_t>(b.size()), status);
    if (U_FAILURE(status))
        return QString::compare(a, b, Qt::CaseInsensitive);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

QByteArray sortKey(const QString& text, const QString& localeId)
{
    ::icu::Collator* collator = collatorFor(localeId);
    if (!collator) {
        // The order of compare()'s own fallback: case-folded UTF-16 code units, big-endian so bytes compare
        // as the units do.
        const QString folded = text.toCaseFolded();
        QByteArray key;
        key.reserve(folded.size() * 2);
        for (const QChar unit : folded) {
            key.append(char(unit.unicode() >> 8));
            key.append(char(unit.unicode() & 0xff));
        }
        return key;
    }
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    QByteArray key(64, Qt::Uninitialized);
    int32_t needed = collator->getSortKey(units, length, reinterpret_cast<uint8_t*>(key.data()),
                                          static_cast<int32_t>(key.size()));
    if (needed > key.size()) {
        key.resize(needed);
        needed = collator->getSortKey(units, length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    // The key ends in one zero byte, which ICU counts; no other byte of a key is zero.
    key.resize(std::max(needed - 1, 0));
    return key;
}

namespace {

// The keys of texts[begin, end) by `collator`, appended to `keys`.
void appendSortKeys(::icu::Collator& collator, const std::vector<QStringView>& texts, size_t begin, size_t end,
                    SortKeys& keys)
{
    // Most keys are a few bytes per character; the buffer grows by doubling where they are longer.
    qsizetype characters = 0;
    for (size_t i = begin; i < end; ++i)
        characters += texts[i].size();
    qsizetype used = keys.bytes.size();
    keys.bytes.resize(used + characters * 2 + 64);
    for (size_t i = begin; i < end; ++i) {
        const auto* units = reinterpret_cast<const char16_t*>(texts[i].utf16());
        const auto length = static_cast<int32_t>(texts[i].size());
        for (;;) {
            const auto room = static_cast<int32_t>(std::min<qsizetype>(keys.bytes.size() - used, INT32_MAX));
            const int32_t needed = collator.getSortKey(units, length,
                                                       reinterpret_cast<uint8_t*>(keys.bytes.data() + used), room);
            if (needed <= room) {
                // The key ends in one zero byte, which ICU counts; no other byte of a key is zero.
                used += std::max(needed - 1, 0);
                break;
            }
            keys.bytes.resize(std::max(keys.bytes.size() * 2, used + needed));
        }
        keys.offsets.push_back(used);
    }
    keys.bytes.resize(used);
}

// The threads that make keys beside a caller with many texts, at most one per processor beyond two. A pool
// of their own: they never wait on anything, so a caller (often a worker of the application's pool) never
// waits on threads that wait on it. They stay, and so do the collators they opened.
QThreadPool& sortKeyHelpers()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 2, 1, 3));
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

// The keys of `texts` made by the collator.
SortKeys makeSortKeys(const std::vector<QStringView>& texts, const QString& localeId)
{
    SortKeys keys;
    keys.offsets.reserve(texts.size() + 1);
    keys.offsets.push_back(0);
    ::icu::Collator* collator = collatorFor(localeId);
    if (!collator) {
        for (QStringView text : texts) {
            keys.bytes.append(sortKey(text.toString(), localeId));
            keys.offsets.push_back(keys.bytes.size());
        }
        return keys;
    }
    // A large account's hundred thousand titles take ICU a few tens of milliseconds: in parts of a few
    // thousand, taken in turn by the caller and by helpers on the other processors.
    constexpr size_t kPart = 4096;
    const size_t parts = (texts.size() + kPart - 1) / kPart;
    // Helpers only where a processor is left besides this one and the GUI thread's: on two, a helper took the
    // GUI thread's processor at the start and the first frame came later.
    const int helpers = parts < 2 || QThread::idealThreadCount() < 3
        ? 0
        : int(std::min<size_t>(size_t(sortKeyHelpers().maxThreadCount()), parts - 1));
    if (helpers == 0) {
        appendSortKeys(*collator, texts, 0, texts.size(), keys);
        return keys;
    }
    struct Shared {
        std::atomic<size_t> next{0};
        size_t done = 0;
        std::mutex mutex;
        std::condition_variable finished;
        std::vector<SortKeys> parts;
    };
    const auto shared = std::make_shared<Shared>();
    shared->parts.resize(parts);
    // A helper that starts after the caller took the last part finds none and touches nothing of the caller's;
    // one that cannot open the collator takes none.
    const auto work = [shared, parts, &texts, localeId] {
        ::icu::Collator* own = collatorFor(localeId);
        while (own) {
            const size_t part = shared->next.fetch_add(1);
            if (part >= parts)
                return;
            appendSortKeys(*own, texts, part * kPart, std::min(texts.size(), (part + 1) * kPart),
                           shared->parts[part]);
            const std::lock_guard lock(shared->mutex);
            if (++shared->done == parts)
                shared->finished.notify_all();
        }
    };
    for (int i = 0; i < helpers; ++i)
        sortKeyHelpers().start(work);
    work();
    {
        std::unique_lock lock(shared->mutex);
        shared->finished.wait(lock, [&] { return shared->done == parts; });
    }
    qsizetype total = 0;
    for (const SortKeys& part : shared->parts)
        total += part.bytes.size();
    keys.bytes.resize(total);
    qsizetype at = 0;
    for (const SortKeys& part : shared->parts) {
        std::copy(part.bytes.cbegin(), part.bytes.cend(), keys.bytes.begin() + at);
        for (const qsizetype end : part.offsets)
            keys.offsets.push_back(at + end);
        at += part.bytes.size();
    }
    return keys;
}

} // namespace

SortKeys sortKeys(const std::vector<QStringView>& texts, const QString& localeId)
{
    // The keys made before are kept by text, for every caller: the overview's reads key the account's titles
    // again each time, and after one edit all but one of them are the ones the last read keyed.
    static std::shared_mutex memoLock;
    static SortKeyMemo memo;
    SortKeys keys;
    keys.offsets.reserve(texts.size() + 1);
    keys.offsets.push_back(0);
    // Those the memo lacks, with their places; theirs are empty keys in `keys` until they are made.
    std::vector<QStringView> missing;
    std::vector<size_t> missingAt;
    {
        const std::shared_lock lock(memoLock);
        const bool held = memo.holdsKeysOf(localeId);
        size_t next = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (const std::optional<QByteArrayView> key = held ? memo.find(texts[i], next) : std::nullopt) {
                keys.bytes.append(*key);
            } else {
                missing.push_back(texts[i]);
                missingAt.push_back(i);
            }
            keys.offsets.push_back(keys.bytes.size());
        }
    }
    if (missing.empty())
        return keys;
    SortKeys made = makeSortKeys(missing, localeId);
    {
        const std::unique_lock lock(memoLock);
        memo.remember(missing, made, localeId, std::max<size_t>(65536, 2 * texts.size()));
    }
    if (missing.size() == texts.size())
        return made;
    SortKeys merged;
    merged.offsets.reserve(texts.size() + 1);
    merged.offsets.push_back(0);
    merged.bytes.reserve(keys.bytes.size() + made.bytes.size());
    size_t next = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (next < missingAt.size() && missingAt[next] == i)
            merged.bytes.append(made.key(next++));
        else
            merged.bytes.append(keys.key(i));
        merged.offsets.push_back(merged.bytes.size());
    }
    return merged;
}

QString fold(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const ::icu::Normalizer2* nfd = ::icu::Normalizer2::getNFDInstance(status);
    const ::icu::Normalizer2* nfc = ::icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text.toCaseFolded();
    // Decompose, drop the combining marks ("é" = "e" + U+0301), fold case ("ß" → "ss"), and compose again so
    // that scripts built of composed syllables (Hangul) come back as they were.
    const ::icu::UnicodeString decomposed = nfd->normalize(alias(text), status);
    ::icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            bare.append(c);
        i += U16_LENGTH(c);
    }
    bare.foldCase();
    const ::icu::UnicodeString composed = nfc->normalize(bare, status);
    return U_SUCCESS(status) ? toQString(composed) : text.toCaseFolded();
}

qsizetype graphemeCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    thread_local std::unique_ptr<::icu::BreakIterator> characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<::icu::BreakIterator> iterator(
            ::icu::BreakIterator::createCharacterInstance(::icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    if (!characters)
        return text.size();
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUChars(nullptr, reinterpret_cast<const char16_t*>(text.utf16()), text.size(), &status);
    characters->setText(utext, status);
    qsizetype count = 0;
    if (U_SUCCESS(status)) {
        characters->first();
        while (characters->next() != ::icu::BreakIterator::DONE)
            ++count;
    }
    // The iterator keeps its own shallow clone of the UText; point it away from our buffer before we close it.
    static const ::icu::UnicodeString empty;
    characters->setText(empty);
    utext_close(utext);
    return U_SUCCESS(status) ? count : text.size();
}

QString pluralCategory(qint64 count, const QString& localeId)
{
    // Plural rules hold no mutable state once made; one per locale and thread keeps the lookup lock-free.
    thread_local QHash<QString, std::shared_ptr<::icu::PluralRules>> rules;
    auto it = rules.find(localeId);
    if (it == rules.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::shared_ptr<::icu::PluralRules> made(::icu::PluralRules::forLocale(localeFor(localeId), status));
        if (U_FAILURE(status))
            made.reset();
        if (rules.size() > 64)
            rules.clear();
        it = rules.insert(localeId, made);
    }
    if (!*it)
        return u"other"_s;
    return toQString((*it)->select(static_cast<double>(count)));
}

QString formatList(const QStringList& items, const QString& localeId, ListKind kind)
{
    if (items.size() < 2)
        return items.value(0);
    thread_local ThreadCache<::icu::ListFormatter> formatters;
    ::icu::ListFormatter* formatter = formatters.get(
        cacheKey({localeId, kind == ListKind::Or ? u"or" : u"and"}), [&]() -> std::unique_ptr<::icu::ListFormatter> {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<::icu::ListFormatter> made(::icu::ListFormatter::createInstance(
                localeFor(localeId), kind == ListKind::Or ? ULISTFMT_TYPE_OR : ULISTFMT_TYPE_AND,
                ULISTFMT_WIDTH_WIDE, status));
            return U_SUCCESS(status) ? std::move(made) : nullptr;
        });
    if (!formatter)
        return items.join(u", ");
    QVarLengthArray<::icu::UnicodeString, 8> parts;
    for (const QString& item : items)
        parts.append(alias(item));
    UErrorCode status = U_ZERO_ERROR;
    ::icu::UnicodeString out;
    formatter->format(parts.constData(), static_cast<int32_t>(parts.size()), out, status);
    return U_SUCCESS(status) ? toQString(out) : items.join(u", ");
}

} // namespace yorvane::icu
