#pragma once

// A list result as short text, for the result column of the cloud store's tables.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace yorvane::test {

// One field of each item, joined with ",".
template <class Item, class Field> QString joined(const QList<Item>& items, Field field)
{
    QStringList out;
    for (const Item& item : items)
        out << std::invoke(field, item);
    return out.join(u',');
}

} // namespace yorvane::test
