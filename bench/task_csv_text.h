#pragma once

// The task CSV file the benchmarks read and import: a quoted description with a comma in it, a date-only due
// day, a repeat rule on every tenth row and six category labels.

#include <QLatin1Char>
#include <QString>

namespace yorvane::bench {

inline QString taskCsv(int rows)
{
    QString text = QStringLiteral("title,description,status,due,recurrence,category\n");
    for (int i = 0; i < rows; ++i) {
        text += QStringLiteral("Task number %1,\"Notes, with a comma, for task %1\",%2,2026-%3-%4,%5,Group %6\n")
                    .arg(i)
                    .arg(i % 3 == 0 ? QStringLiteral("in_progress") : QStringLiteral("todo"))
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(i % 10 == 0 ? QStringLiteral("FREQ=WEEKLY;BYDAY=MO") : QString())
                    .arg(i % 6);
    }
    return text;
}

} // namespace yorvane::bench
