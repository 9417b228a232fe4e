/*
 * Turns tasks into CSV text: document writes the header and one line per task, row lays out a
 * task's cells, and field guards and quotes each cell. Cells and column names match by position
 * alone, so a column added or moved in header must change in row too.
 */
#include "features/tasks/task_csv.h"

#include "core/ids.h"
#include "core/json.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::TaskCsv {

namespace {

// A missing time gives an empty cell, so later cells keep their columns.
QString instant(const std::optional<QDateTime>& value) { return value ? json::isoMillis(*value) : QString(); }

bool startsLikeFormula(const QString& value)
{
    if (value.isEmpty())
        return false;
    const QChar first = value.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
}

} // namespace

const QStringList& header()
{
    static const QStringList columns{u"id"_s,           u"title"_s,          u"status"_s,    u"description"_s,
                                     u"dueAt"_s,        u"recurrence"_s,     u"category"_s,  u"assigneeUserId"_s,
                                     u"position"_s,     u"checklistDone"_s,  u"checklistTotal"_s,
                                     u"createdAt"_s,    u"updatedAt"_s};
    return columns;
}

QString field(const QString& value, bool personText)
{
    // The apostrophe goes in before the quoting test and so ends up inside the quotes: =A1,B1
    // becomes "'=A1,B1".
    QString text = personText && startsLikeFormula(value) ? u'\'' + value : value;
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        // Inner quotes are doubled before the outer pair is added, or the outer pair would be
        // doubled as well.
        text.replace(u"\""_s, u"\"\""_s);
        return u'"' + text + u'"';
    }
    return text;
}

QString row(const YTask& task, const std::optional<QString>& categoryLabel)
{
    const auto done = std::count_if(task.checklistItems.cbegin(), task.checklistItems.cend(),
                                    [](const YChecklistItem& item) { return item.done; });
    // Only free text is passed as personText; a position below zero would otherwise gain an
    // apostrophe and stop being a number.
    const QStringList fields{
        field(ids::lower(task.id), false),
        field(task.title, true),
        field(task.statusText(), false),
        field(task.description.value_or(QString()), true),
        field(instant(task.dueAt), false),
        field(task.recurrence.value_or(QString()), true),
        field(categoryLabel.value_or(QString()), true),
        field(task.assigneeUserId ? ids::lower(*task.assigneeUserId) : QString(), false),
        field(QString::number(task.position), false),
        field(QString::number(done), false),
        field(QString::number(task.checklistItems.size()), false),
        field(instant(task.createdAt), false),
        field(instant(task.updatedAt), false),
    };
    return fields.join(u',');
}

QString document(const QList<YTask>& tasks,
                 const std::function<std::optional<QString>(const std::optional<QUuid>&)>& categoryLabel)
{
    // With no tasks the result is the header line alone.
    QString text = header().join(u',') + u'\n';
    for (const YTask& task : tasks)
        text += row(task, categoryLabel(task.categoryId)) + u'\n';
    return text;
}

} // namespace yorvane::TaskCsv
