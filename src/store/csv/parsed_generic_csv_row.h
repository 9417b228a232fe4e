#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace yorvane {

// The normalised names of a CSV file's header, in column order, with a lookup from name to column.
struct CsvHeader {
    QStringList names;
    QHash<QString, qsizetype> columns;
    // The names as the file writes them, trimmed, in column order.
    QStringList written;
    // Which columns a row of the file was asked for (CsvRowValues::value), so that the reading can name the
    // ones it never read. Marked on the one thread that reads the file.
    mutable std::vector<bool> read;

    // The column of a normalised name, -1 when the header has no such column.
    qsizetype columnOf(const QString& name) const { return columns.value(name, -1); }
};

// The values of one data row by normalised header name. Every row of a file shares the file's header, so a
// row costs one list of texts rather than a map of its own.
class CsvRowValues {
public:
    CsvRowValues() = default;
    CsvRowValues(std::shared_ptr<const CsvHeader> header, QStringList fields)
        : header_(std::move(header))
        , fields_(std::move(fields))
    {
    }

    // The trimmed value under a normalised header name; empty when the file has no such column or the row
    // left it empty.
    QString value(const QString& name) const
    {
        const qsizetype column = header_ ? header_->columnOf(name) : -1;
        if (column < 0)
            return QString();
        if (size_t(column) < header_->read.size())
            header_->read[size_t(column)] = true;
        return fields_.at(column);
    }
    bool contains(const QString& name) const { return header_ && header_->columnOf(name) >= 0; }
    const QStringList& fields() const { return fields_; }

    bool operator==(const CsvRowValues& other) const
    {
        if (fields_ != other.fields_)
            return false;
        return header_ == other.header_ || (header_ && other.header_ && header_->names == other.header_->names);
    }

private:
    std::shared_ptr<const CsvHeader> header_;
    // One trimmed value per header column.
    QStringList fields_;
};

// One data row of a CSV file. Rows count records, not lines: the header is row 1, the first data record
// row 2, and a quoted value that spans lines stays in one row.
struct ParsedGenericCSVRow {
    qint64 row = 0;
    CsvRowValues values;

    bool operator==(const ParsedGenericCSVRow&) const = default;
};

// The task parser reads its rows with the same rules.
using ParsedTaskCSVRow = ParsedGenericCSVRow;

} // namespace yorvane
