#pragma once

// Decimal amounts as the finance answers carry them (holdings, movements, price snapshots, goals, contributions,
// summaries and the overview's savings totals). Replies are read after the backend client has turned snake_case
// keys into camelCase (json::camelCaseKeys).

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace yorvane {

// One decimal amount, held as text exactly as it arrived. Only ever decoded, never encoded.
struct FinanceDecimalStringDTO {
    QString value;

    bool operator==(const FinanceDecimalStringDTO&) const = default;

    // Never fails: a JSON string is kept exactly as sent ("12.50" keeps its zero); a number is written as plain
    // decimal text with at least one fraction digit (5 → "5.0", 12.5 → "12.5"), a whole number exactly even
    // beyond 2^53; anything else (null, a boolean, an object, an array) reads "0".
    static FinanceDecimalStringDTO decode(const QJsonValue& value);

    // A required amount: a missing key fails the reply with a DecodingError naming it; a present key never
    // fails, null included (it reads "0").
    static FinanceDecimalStringDTO required(const QJsonObject& object, const QString& key);
    // An optional amount: missing or null gives nothing; any other value decodes as above.
    static std::optional<FinanceDecimalStringDTO> optional(const QJsonObject& object, const QString& key);

    // The text of an optional amount, or nothing.
    static std::optional<QString> text(const std::optional<FinanceDecimalStringDTO>& amount);
};

} // namespace yorvane
