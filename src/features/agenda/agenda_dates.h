#pragma once

// The pieces every part of the Agenda shares: the six kind filters, day keys and the minute of day of an item,
// the localized date texts of its panels, and the one order of its items. Day keys are read and written in
// the person's time zone; date texts are formatted in the locale of the interface language and the person's
// country, without an hour-cycle keyword.

#include "model/locale_preferences.h"
#include "store/overview_snapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <array>
#include <limits>
#include <optional>

namespace yorvane {

enum class AgendaKindFilter { all, task, reminder, renewal, payment, roadmap };

namespace agenda {

// In the order of the filter bar and of index building.
inline constexpr std::array kAllFilters{AgendaKindFilter::all,     AgendaKindFilter::task,
                                        AgendaKindFilter::reminder, AgendaKindFilter::renewal,
                                        AgendaKindFilter::payment, AgendaKindFilter::roadmap};

QString filterRawValue(AgendaKindFilter filter);
// Exact and case-sensitive: "Task" is no filter.
std::optional<AgendaKindFilter> filterFromRawValue(const QString& raw);
// "All", "Tasks", ... (English; views translate).
QString filterTitle(AgendaKindFilter filter);
QString filterSymbol(AgendaKindFilter filter);
bool filterMatches(AgendaKindFilter filter, YOverviewItemKind kind);

// ---- Days ----

// The day key of an instant in `zone`.
QString dayKeyOf(const QDateTime& instant, const QTimeZone& zone);
// The start of the day a key names in `zone`; none for text that is no day key.
std::optional<QDateTime> startOfDayKey(const QString& key, const QTimeZone& zone);
// The key of the day `offset` days from the instant's day; the instant's own day when that leaves the years
// of keys.
QString dayRelativeTo(const QDateTime& instant, int offset, const QTimeZone& zone);

// The item's local clock time as minutes after midnight, from its `dueAt`: an internet date-time (with or
// without fractional seconds) is taken in `zone`; other text of at least 16 characters gives the hour and
// minute written at characters 11 to 15, unconverted; anything else has no time.
std::optional<int> minuteOfDay(const YOverviewItem& item, const QTimeZone& zone);

// ---- Texts for people ----

// The locale of every Agenda date text: the language with the person's two-letter country, else the
// language's default locale.
QString displayLocale(const QString& languageCode, const LocalePreferences& preferences);

struct DateTexts {
    QString localeId;

    // Medium date of a day key; "No date" for none or an unreadable key.
    QString display(const std::optional<QString>& key) const;
    // Full date of a day.
    QString longDisplay(QDate day) const;
    // Day of month / abbreviated month of a day key; "--" for none or an unreadable key.
    QString dayShort(const std::optional<QString>& key) const;
    QString monthShort(const std::optional<QString>& key) const;
    QString monthYear(QDate day) const;
    QString dayNumber(QDate day) const;
    QString weekday(QDate day) const;
    // The standalone name of a month 1-12.
    QString monthName(int month) const;
};

// "09:05" on a 24-hour clock, "9:05 AM" on a 12-hour one; "Anytime" (English) for none.
QString clockText(std::optional<int> minute, TimeFormatStyle format, const QString& localeId);

// ---- Order ----

// What the Agenda order compares, worked out once per item: the day ("9999-12-31" for none), the minute
// (none after every time) and the title's collation key.
struct SortKey {
    QString day;
    int minute = std::numeric_limits<int>::max();
    QByteArray title;
};
SortKey sortKeyOf(const YOverviewItem& item, const QString& localeId, const QTimeZone& zone);
bool areInIncreasingOrder(const SortKey& a, const SortKey& b);
// Whether `a` comes before `b`: by day, then clock time, then title ignoring case in `localeId`.
bool areInIncreasingOrder(const YOverviewItem& a, const YOverviewItem& b, const QString& localeId,
                          const QTimeZone& zone);
// The items in Agenda order, keeping the incoming order of items that compare equal.
QList<YOverviewItem> sortedForAgenda(const QList<YOverviewItem>& items, const QString& localeId,
                                     const QTimeZone& zone);

} // namespace agenda
} // namespace yorvane
