#pragma once

#include "features/agenda/agenda_lists.h"
#include "features/agenda/agenda_read_rows.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace yorvane {

// Items of the window where its index holds them: the lists the view points into are held with it, so it
// stays readable once the index has moved on.
struct HeldItems {
    QList<YOverviewItem> source;
    QList<qint32> positions;
    agenda::ItemsView items;
};
// The items of one kind, or of one kind on one day.
HeldItems heldItems(const agenda::WindowIndex& index, AgendaKindFilter filter);
HeldItems heldItems(const agenda::WindowIndex& index, const QString& day, AgendaKindFilter filter);

// A run of the window's items (one day of the list, every card of the compact presentation) as
// AgendaItemEntry rows, made as views read them: thousands of items cost the rows on screen, not one row per
// item each time they are shown. Rows are matched by item id, so that a new window or language changes the
// delegates views hold in place; picking an item tells the rows read whose choice changed, and a new window
// where items moved, came or went is told as those rows moved, inserted or removed: views keep their place.
class AgendaItemRows final : public AgendaReadRows<AgendaItemEntry> {
public:
    explicit AgendaItemRows(MakeEntry makeEntry, QObject* parent = nullptr);
    ~AgendaItemRows() override;

    // Shows `items` with `selectedId` picked; `entries` counts the maker's sets of rows.
    void show(HeldItems items, const std::optional<QString>& selectedId, quint64 entries);

protected:
    int heldRows() const override { return int(held_.items.size()); }
    AgendaItemEntry make(int row) const override { return entryFor(held_.items.at(row)); }

private:
    HeldItems held_;
};

} // namespace yorvane
