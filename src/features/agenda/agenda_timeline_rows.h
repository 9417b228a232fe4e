#pragma once

#include "features/agenda/agenda_lists.h"
#include "features/agenda/agenda_read_rows.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace yorvane {

// The heights of the timeline's lines: known without making a line, so that every line's place and the day's
// whole height are too.
struct AgendaTimelineHeights {
    // An hour's row without items; a timed item with the gap below it.
    double hour = 0;
    double itemStep = 0;
    // The heading of the untimed items; one of them with the gap below it.
    double anytimeHeading = 0;
    double anytimeStep = 0;
};

// The timeline of the selected day as a list of lines (AgendaTimelineLine rows), made as views read them: a
// day of thousands of items costs what is on screen, not one row per item each time it is chosen. Rows are
// matched by what they show (an hour's heading, an item by id), so that a new window or language changes the
// delegates views hold in place, and picking an item tells the two rows whose choice changed. A new window
// of the same day and kind (an item's time changed, one added or gone) is told as rows removed and inserted
// around the rows views have read, never as a new list: views keep their place.
class AgendaTimelineRows final : public AgendaReadRows<AgendaTimelineLine> {
public:
    AgendaTimelineRows(MakeEntry makeEntry, AgendaTimelineHeights heights, QObject* parent = nullptr);
    ~AgendaTimelineRows() override;

    // Shows `day` with `selectedId` picked; `entries` counts the maker's sets of item rows.
    void show(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries);

    const agenda::DayLines& day() const { return day_; }
    int lineCount() const { return int(day_.lineCount()); }

    // Where a line starts in the day and how high it is; the height of all the lines.
    double topOf(int row) const;
    double heightOf(int row) const;
    double height() const { return hourTops_.isEmpty() ? 0 : hourTops_.last() + anytimeHeight(); }
    // The line at `y` in the day, the first or last line for a place above or below it; -1 without lines.
    int lineAt(double y) const;

protected:
    int heldRows() const override { return lineCount(); }
    AgendaTimelineLine make(int row) const override;

private:
    // Whether the two lines show the same hour heading or the same item.
    static bool sameLine(const agenda::DayLines& a, qsizetype rowA, const agenda::DayLines& b, qsizetype rowB);
    void showInPlace(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries);
    // Works out where each hour's row starts, for the day now shown.
    void placeHours();
    double headingHeight(int hourRow) const;
    double anytimeHeight() const
    {
        return heights_.anytimeHeading + heights_.anytimeStep * double(day_.anytimeCount());
    }

    AgendaTimelineHeights heights_;
    agenda::DayLines day_;
    // Per hour row, where it starts; then where the untimed items' heading does.
    QList<double> hourTops_;
};

} // namespace yorvane
