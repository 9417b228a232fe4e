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
class AgendaItemRows final : public GadgetListModelBase {
public:
    // The row of an item without its choice (`selected` is set here).
    using MakeEntry = std::function<AgendaItemEntry(const YOverviewItem&)>;

    explicit AgendaItemRows(MakeEntry makeEntry, QObject* parent = nullptr);
    ~AgendaItemRows() override;
    AgendaItemRows(const AgendaItemRows&) = delete;
    AgendaItemRows& operator=(const AgendaItemRows&) = delete;

    // Shows `items` with `selectedId` picked. `entries` counts the sets of rows the maker has made (a new
    // window, a change of language or formats starts a new one): within one set, a row once made stays as
    // it was made.
    void show(HeldItems items, const std::optional<QString>& selectedId, quint64 entries);

    int size() const override { return rowsWhileChanging_ ? *rowsWhileChanging_ : int(held_.items.size()); }
    AgendaItemEntry at(int row) const { return made(row); }
    // Every row, for a reader that wants them all at once.
    QList<AgendaItemEntry> items() const;
    // How many rows have been made since the items were shown: those views read.
    int madeCount() const { return int(made_.size()); }

protected:
    QVariant valueAt(int row) const override { return QVariant::fromValue(made(row)); }
    const void* gadgetAt(int row) const override { return &made(row); }

private:
    const AgendaItemEntry& made(int row) const;

    MakeEntry makeEntry_;
    HeldItems held_;
    std::optional<QString> selectedId_;
    quint64 entries_ = 0;
    mutable QHash<int, AgendaItemEntry> made_;
    mutable QHash<QString, int> rowOfItem_;
    // While a change is told step by step: the rows there are after the last step told.
    std::optional<int> rowsWhileChanging_;
};

} // namespace yorvane
