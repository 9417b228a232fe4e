#pragma once

#include "features/agenda/agenda_lists.h"
#include "features/agenda/agenda_read_rows.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace yorvane {

// The timeline of the selected day as a list of lines (AgendaTimelineLine rows), made as views read them: a
// day of thousands of items costs what is on screen, not one row per item each time it is chosen. Rows are
// matched by what they show (an hour's heading, an item by id), so that a new window or language changes the
// delegates views hold in place, and picking an item tells the two rows whose choice changed. A new window
// of the same day and kind (an item's time changed, one added or gone) is told as rows removed and inserted
// around the rows views have read, never as a new list: views keep their place.
class AgendaTimelineRows final : public AgendaReadRows<AgendaTimelineLine> {
public:
    AgendaTimelineRows(MakeEntry makeEntry, double hourHeight, double itemStep, QObject* parent = nullptr);
    ~AgendaTimelineRows() override;

    // Shows `day` with `selectedId` picked; `entries` counts the maker's sets of item rows.
    void show(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries);

    const agenda::DayLines& day() const { return day_; }
    int lineCount() const { return int(day_.lineCount()); }

protected:
    int heldRows() const override { return lineCount(); }
    AgendaTimelineLine make(int row) const override;

private:
    // Whether the two lines show the same hour heading or the same item.
    static bool sameLine(const agenda::DayLines& a, qsizetype rowA, const agenda::DayLines& b, qsizetype rowB);
    void showInPlace(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries);

    double hourHeight_ = 0;
    double itemStep_ = 0;
    agenda::DayLines day_;
};

} // namespace yorvane
