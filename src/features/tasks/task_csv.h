#pragma once

// The task list's CSV export.
//
// Export format: a header of 13 column names, then one line per task; fields separated by commas, lines
// ended by a line feed (the last one too), no byte-order mark. A field holding a comma, a double quote, a
// line feed or a carriage return is quoted, with its quotes doubled; other fields are written as they are.
// A text field (title, description, rule, category) that begins with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe first, so that a spreadsheet opening the file shows it instead of running
// it as a formula.

#include "model/y_task.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane::TaskCsv {

const QStringList& header();

// One field, guarded when it is person's text and quoted as needed.
QString field(const QString& value, bool personText);

// One task line without its line feed; the category is its label (empty when unknown).
QString row(const YTask& task, const std::optional<QString>& categoryLabel);

// The header and one line per task, in the order given.
QString document(const QList<YTask>& tasks,
                 const std::function<std::optional<QString>(const std::optional<QUuid>&)>& categoryLabel);

} // namespace yorvane::TaskCsv
