#pragma once

#include "core/gadget_list_model.h"
#include "features/agenda/agenda_entry.h"
#include "features/agenda/agenda_lists.h"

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
class AgendaTimelineRows final : public GadgetListModelBase {
public:
    // The row of an item without its choice (`selected` is set here).
    using MakeEntry = std::function<AgendaItemEntry(const YOverviewItem&)>;

    AgendaTimelineRows(MakeEntry makeEntry, double hourHeight, double itemStep, QObject* parent = nullptr);
    ~AgendaTimelineRows() override;
    AgendaTimelineRows(const AgendaTimelineRows&) = delete;
    AgendaTimelineRows& operator=(const AgendaTimelineRows&) = delete;

    // Shows `day` with `selectedId` picked. `entries` counts the sets of item rows the maker has made (a new
    // window, a change of language or formats starts a new one): within one set, a row once made stays as it
    // was made.
    void show(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries);

    const agenda::DayLines& day() const { return day_; }
    int lineCount() const { return int(day_.lineCount()); }
    AgendaTimelineLine at(int row) const { return made(row); }
    // Every line, for a reader that wants the whole day at once.
    QList<AgendaTimelineLine> items() const;
    // How many lines have been made since the day was shown: those views read.
    int madeCount() const { return int(made_.size()); }

protected:
    int size() const override { return rowsWhileChanging_ ? *rowsWhileChanging_ : lineCount(); }
    QVariant valueAt(int row) const override { return QVariant::fromValue(made(row)); }
    const void* gadgetAt(int row) const override { return &made(row); }

private:
    const AgendaTimelineLine& made(int row) const;
    AgendaTimelineLine make(int row) const;
    // Whether the two lines show the same hour heading or the same item.
    static bool sameLine(const agenda::DayLines& a, qsizetype rowA, const agenda::DayLines& b, qsizetype rowB);
    void retellRows(const QHash<int, AgendaTimelineLine>& before);
    void showInPlace(agenda::DayLines day, const std::optional<QString>& selectedId, quint64 entries);

    MakeEntry makeEntry_;
    double hourHeight_ = 0;
    double itemStep_ = 0;
    agenda::DayLines day_;
    std::optional<QString> selectedId_;
    quint64 entries_ = 0;
    mutable QHash<int, AgendaTimelineLine> made_;
    mutable QHash<QString, int> rowOfItem_;
    // While a change is told step by step: the rows there are after the last step told.
    std::optional<int> rowsWhileChanging_;
};

} // namespace yorvane
