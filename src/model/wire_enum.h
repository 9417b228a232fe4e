#pragma once

// Domain enumerations with one fixed wire string per case. A type takes part by specialising
// WireStrings<E> with a `table` of (case, string) pairs in declaration order and a `name` used in
// decoding messages. Construction from a string matches exactly (letter case included) and gives
// nothing otherwise; JSON decoding of an unknown string fails the record.

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <type_traits>

namespace yorvane {

template <class E> struct WireStrings;

template <class E>
concept WireEnum = std::is_enum_v<E> && requires {
    WireStrings<E>::table;
    WireStrings<E>::name;
};

template <WireEnum E> QString wireString(E value)
{
    for (const auto& [item, text] : WireStrings<E>::table) {
        if (item == value)
            return QString::fromUtf16(text);
    }
    return {};
}

template <WireEnum E> std::optional<E> fromWireString(QStringView text)
{
    for (const auto& [item, wire] : WireStrings<E>::table) {
        if (text == QStringView(wire))
            return item;
    }
    return std::nullopt;
}

// Every case, in declaration order.
template <WireEnum E> QList<E> allCases()
{
    QList<E> out;
    out.reserve(qsizetype(WireStrings<E>::table.size()));
    for (const auto& entry : WireStrings<E>::table)
        out.append(entry.first);
    return out;
}

namespace json {
template <WireEnum E> struct JsonTraits<E> {
    static std::optional<E> from(const QJsonValue& v)
    {
        if (!v.isString())
            return std::nullopt;
        return fromWireString<E>(v.toString());
    }
    static QJsonValue to(E v) { return wireString(v); }
    static constexpr const char* name = WireStrings<E>::name;
};
} // namespace json

} // namespace yorvane
