#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace yorvane {

// The shown rows on either side of the row of that id, the rows not shown passed over: the id of the next one and
// of the one before, each empty where there is none (both when no row has that id). A list that lets go of the row
// the keyboard was on hands the keyboard to one of these.
template <typename Row, typename IdOf, typename Shown>
QStringList shownRowsBeside(const QList<Row>& rows, const QString& id, IdOf idOf, Shown shown)
{
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return idOf(row) == id; });
    if (id.isEmpty() || at == rows.end())
        return {QString(), QString()};
    const auto next = std::find_if(std::next(at), rows.end(), shown);
    const auto before = std::find_if(std::make_reverse_iterator(at), rows.rend(), shown);
    return {next != rows.end() ? idOf(*next) : QString(), before != rows.rend() ? idOf(*before) : QString()};
}

} // namespace yorvane
