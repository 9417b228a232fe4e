#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace yorvane {

// One SQLite value as a statement binds or returns it: NULL (std::monostate), INTEGER, REAL, TEXT or BLOB.
using SqliteValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;

} // namespace yorvane
