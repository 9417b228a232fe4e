#pragma once

#include "model/y_task.h"
#include "store/csv/csv_target_import_parser.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

// One valid row of a task file.
struct TaskCSVImportDraft {
    qint64 row = 0;
    // Always a fresh id: a task file cannot name the ids of its tasks.
    QUuid id;
    QString title;
    std::optional<QString> description;
    YTaskStatus status = YTaskStatus::todo;
    // A date-only value is already moved to 09:00 of that day in the person's zone.
    std::optional<QDateTime> dueAt;
    // The day of a date-only value, kept so that the task stays due on that day when the person's zone changes.
    std::optional<QString> dueDay = std::nullopt;
    // The rule as the file writes it (it was checked to parse).
    std::optional<QString> recurrence;
    std::optional<QString> categoryLabel;

    bool operator==(const TaskCSVImportDraft&) const = default;
};

namespace TaskCSVImportParser {

using ParseResult = CSVTargetImportParser::ParseResult<TaskCSVImportDraft>;

// The drafts of a task file's valid rows and one report per row. Never throws: a text that cannot be read
// gives the single row-1 "csv_parse_error" report.
ParseResult parse(QStringView text);
// The streaming form (CSVTargetImportParser::readDrafts): drafts go to onDraft as their rows are read.
// Throws CSVTargetImportParser::ParserError.
void read(QStringView text, const std::function<void(TaskCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports);

} // namespace TaskCSVImportParser

} // namespace yorvane
