#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace yorvane {

// One problem found in an imported row.
struct YImportRowIssue {
    Q_GADGET
    Q_PROPERTY(QVariant field READ fieldValue)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    YImportRowIssue() = default;
    // The three every issue has; the rest stay unknown until the importer fills them.
    YImportRowIssue(std::optional<QString> field, QString code, QString message)
        : field(std::move(field))
        , code(std::move(code))
        , message(std::move(message))
    {
    }

    // The CSV column concerned; absent for an issue of the whole row.
    std::optional<QString> field;
    // Machine code, e.g. "duplicate_id".
    QString code;
    // The sentence for the user, in English as the importer or the backend wrote it.
    QString message;
    // What a screen needs to word the problem itself, when the importer knows it: the most the column takes
    // (characters for "too_long", decimals of the currency for "invalid_amount", the largest whole number for
    // "invalid_integer") and the least ("invalid_integer"), and the line of the file where reading stopped
    // ("csv_parse_error").
    std::optional<qint64> limit;
    std::optional<qint64> minimum;
    std::optional<qint64> line;
    // Why the file could not be read ("csv_parse_error"): "missing_header", "empty_header_name",
    // "duplicate_header", "unexpected_quote", "unclosed_quote", "too_large" (`limit` the most bytes),
    // "not_utf8" or "empty_file".
    std::optional<QString> reason;
    // The value concerned: the text as the file wrote it ("invalid_amount", "invalid_integer", "no_such_day",
    // the header of "duplicate_header"), the one taken in place of a missing one ("defaulted"), or the byte
    // offset of "not_utf8" in digits.
    std::optional<QString> value;
    // The values the column takes ("invalid_enum").
    QStringList allowed;
    // The currency whose decimals an amount exceeds ("invalid_amount").
    std::optional<QString> currency;
    // The column the value was read from, when it is not `field` itself (a due day feeds "dueAt").
    std::optional<QString> column;
    // The columns any one of which would do, when the problem is that all are missing ("amount" or
    // "amountMinor"); for an "invalid_amount" that could be read two ways, the two readings.
    QStringList alternatives;
    // A further English sentence telling what to write instead.
    std::optional<QString> hint;
    // For an issue the importer counted rather than listed row by row: how many rows have it ("empty_row" of
    // every blank row, or the rows of one problem beyond those listed), and the first few of their numbers.
    std::optional<qint64> count;
    QList<qint64> rows;

    bool operator==(const YImportRowIssue&) const = default;

    static YImportRowIssue fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant fieldValue() const;
};

} // namespace yorvane
