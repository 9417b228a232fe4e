/*
 * Reads and writes one completed occurrence as an object of two keys, with the date kept as text
 * both ways, so no zone can shift its day.
 */
#include "model/y_task_completion.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YTaskCompletion YTaskCompletion::fromJson(const QJsonObject& object)
{
    YTaskCompletion completion;
    completion.taskId = json::required<QUuid>(object, u"taskId"_s);
    completion.occurrenceDate = json::required<QString>(object, u"occurrenceDate"_s);
    return completion;
}

QJsonObject YTaskCompletion::toJson() const
{
    return QJsonObject{{u"taskId"_s, valuejson::uuid(taskId)}, {u"occurrenceDate"_s, occurrenceDate}};
}

} // namespace yorvane
