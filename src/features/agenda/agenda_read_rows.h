#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/agenda/agenda_entry.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace yorvane {

// What the Agenda's lists of rows made as views read them share: a row is made the first time a view reads
// it and kept until what is shown changes, so thousands of items cost the rows on screen. The item rows'
// choice (`selected`) is set here, and picking an item tells only the rows read whose choice changed.
// `Row` is AgendaItemEntry or a row holding one as `entry`.
template <typename Row>
class AgendaReadRows : public GadgetListModelBase {
public:
    // The row of an item without its choice (`selected` is set here).
    using MakeEntry = std::function<AgendaItemEntry(const YOverviewItem&)>;

    ~AgendaReadRows() override { releaseInBackground(std::move(made_)); }
    AgendaReadRows(const AgendaReadRows&) = delete;
    AgendaReadRows& operator=(const AgendaReadRows&) = delete;

    Row at(int row) const { return made(row); }
    // Every row, for a reader that wants them all at once.
    QList<Row> items() const
    {
        QList<Row> out;
        out.reserve(heldRows());
        for (int row = 0; row < heldRows(); ++row)
            out.append(made(row));
        return out;
    }
    // How many rows have been made since what they show was shown: those views read.
    int madeCount() const { return int(made_.size()); }

protected:
    AgendaReadRows(MakeEntry makeEntry, QObject* parent)
        : GadgetListModelBase(Row::staticMetaObject, parent), makeEntry_(std::move(makeEntry))
    {
    }

    // The rows of what is shown now.
    virtual int heldRows() const = 0;
    virtual Row make(int row) const = 0;

    int size() const final { return rowsWhileChanging_ ? *rowsWhileChanging_ : heldRows(); }
    QVariant valueAt(int row) const final { return QVariant::fromValue(made(row)); }
    const void* gadgetAt(int row) const final { return &made(row); }

    const Row& made(int row) const
    {
        // Between the steps of a change nothing held matches the rows: a view reads nothing then, and what it
        // would read is not kept.
        static const Row none;
        if (rowsWhileChanging_ || row < 0 || row >= heldRows())
            return none;
        auto found = made_.find(row);
        if (found == made_.end()) {
            found = made_.insert(row, make(row));
            if (const QString& id = entryOf(*found).id; !id.isEmpty())
                rowOfItem_.insert(id, row);
        }
        return *found;
    }

    // An item's row with its choice.
    AgendaItemEntry entryFor(const YOverviewItem& item) const
    {
        AgendaItemEntry entry = makeEntry_(item);
        entry.selected = selectedId_ && *selectedId_ == entry.id;
        return entry;
    }

    // Moves the choice within the rows shown: only the rows read that show the item chosen before or now
    // are told.
    void pick(const std::optional<QString>& selectedId)
    {
        if (selectedId == selectedId_)
            return;
        const std::optional<QString> before = std::exchange(selectedId_, selectedId);
        for (const std::optional<QString>& id : {before, selectedId}) {
            if (!id)
                continue;
            const auto row = rowOfItem_.constFind(*id);
            if (row == rowOfItem_.cend())
                continue;
            entryOf(made_[*row]).selected = selectedId_ == *id;
            const QModelIndex changed = index(*row);
            Q_EMIT dataChanged(changed, changed);
        }
    }

    // The rows read so far, given up to a change that makes them anew.
    QHash<int, Row> takeRead()
    {
        rowOfItem_.clear();
        return std::exchange(made_, {});
    }

    // Tells the rows views hold to read themselves again where what they show changed: `read` as taken
    // before the change, `placeOf` where each of its rows stands now (-1 for one gone).
    void retell(const QHash<int, Row>& read, const std::function<int(int)>& placeOf)
    {
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            const int row = placeOf(it.key());
            if (row < 0 || made(row) == it.value())
                continue;
            const QModelIndex changed = index(row);
            Q_EMIT dataChanged(changed, changed);
        }
    }

    std::optional<QString> selectedId_;
    // The sets of item rows the maker has made (a new window, a change of language or formats starts a new
    // one): within one set, a row once made stays as it was made.
    quint64 entries_ = 0;
    // While a change is told step by step: the rows there are after the last step told.
    std::optional<int> rowsWhileChanging_;
    mutable QHash<int, Row> made_;
    mutable QHash<QString, int> rowOfItem_;

private:
    template <typename R>
    static auto& entryOf(R& row)
    {
        if constexpr (std::is_same_v<std::remove_const_t<R>, AgendaItemEntry>)
            return row;
        else
            return row.entry;
    }

    MakeEntry makeEntry_;
};

} // namespace yorvane
