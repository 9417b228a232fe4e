#pragma once

// The indexes of one Agenda window and what the panels derive from them: items per kind filter and per day,
// counts, the days that have items, the day groups of the list presentation and the hour rows of the
// timeline. Built once per accepted window, so that a redraw is a lookup or one pass over one kind's list.

#include "features/agenda/agenda_dates.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <array>
#include <optional>
#include <span>

namespace yorvane::agenda {

struct WindowIndex {
    // Every dated item of the window in Agenda order (an empty date counts as dated).
    QList<YOverviewItem> allDated;
    // Per filter (indexed by the enum): the items it matches, in the same order.
    std::array<QList<YOverviewItem>, kAllFilters.size()> itemsByFilter;
    // Per filter: where each day's items stand in its list. The order puts the items of a day together, so a
    // day is one run: reading a day costs the day's items, not the window's.
    struct Run {
        qsizetype start = 0;
        qsizetype count = 0;
    };
    std::array<QHash<QString, Run>, kAllFilters.size()> runsByDayByFilter;
    // The distinct days with items per filter, as the start of each day, ascending; a day whose key does not
    // read is counted and listed but has no entry here.
    std::array<QList<QDateTime>, kAllFilters.size()> datedDaysByFilter;

    const QList<YOverviewItem>& items(AgendaKindFilter filter) const { return itemsByFilter[std::size_t(filter)]; }
    int count(AgendaKindFilter filter) const { return int(items(filter).size()); }
    int count(const QString& day, AgendaKindFilter filter) const
    {
        return int(runsByDayByFilter[std::size_t(filter)].value(day).count);
    }
    const QList<QDateTime>& datedDays(AgendaKindFilter filter) const
    {
        return datedDaysByFilter[std::size_t(filter)];
    }
    // The items of one kind on one day, in order.
    QList<YOverviewItem> itemsOn(const QString& day, AgendaKindFilter filter) const;
    // The same items where the index holds them, for a pass that keeps none of them.
    std::span<const YOverviewItem> runOn(const QString& day, AgendaKindFilter filter) const;
    // The first item of one kind on one day.
    std::optional<QString> firstIdOn(const QString& day, AgendaKindFilter filter) const;
};

WindowIndex buildWindowIndex(const QList<YOverviewItem>& items, const QString& localeId, const QTimeZone& zone);

// ---- List presentation ----

struct DateGroup {
    // The items' day key, or "undated".
    QString date;
    QList<YOverviewItem> items;
    bool operator==(const DateGroup&) const = default;
};
// One group per run of neighbouring items of the same day, in the incoming order.
QList<DateGroup> dateGroups(const QList<YOverviewItem>& items);

// "in_progress" → "In Progress"; none for an absent or empty status.
std::optional<QString> statusText(const std::optional<QString>& status);
// The magnitude of the amount in its currency; none unless both are present.
std::optional<QString> amountText(const YOverviewItem& item, const QString& localeId);
// The origin line of a list row: source, then the status label (none when empty), then amount, joined by " - ".
QString metaText(const YOverviewItem& item, const QString& sourceLabel, const QString& statusLabel,
                 const QString& localeId);

// ---- Timeline ----

// The hour row an item of minute `minute` is shown in: clamped into the rows from startHour to endHour.
int hourRowOf(int minute, int startHour, int endHour);
// The least height of an hour row holding `count` items.
double hourRowHeight(int count, double hourHeight);

// The detail card's width at page width `width` (min(max(0.29 × width, 320), 380)); the detail card stands
// beside the presentation from `kWideLayoutWidth` on. The smallest window (1280 wide) leaves the screen 1039
// beside the sidebar: there the two stand side by side too.
inline constexpr double kWideLayoutWidth = 1000;
double detailCardWidth(double width);

} // namespace yorvane::agenda
