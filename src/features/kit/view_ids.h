#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// An id as a view hands it over: the text of a row's id, in whatever form QML wrote it (with or without
// braces, either case). Empty or unreadable text is no id.
inline std::optional<QUuid> idFromView(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

// An id as views read it: lower case without braces, the form rows carry; empty for none.
QString viewIdText(const std::optional<QUuid>& id);

} // namespace yorvane
