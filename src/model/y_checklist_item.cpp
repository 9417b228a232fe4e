/*
 * Reads and writes a checklist item as a flat JSON object. Reading requires all five keys, so
 * toJson writes each one even when done is false or position is 0.
 */
#include "model/y_checklist_item.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YChecklistItem YChecklistItem::fromJson(const QJsonObject& object)
{
    YChecklistItem item;
    item.id = json::required<QUuid>(object, u"id"_s);
    item.taskId = json::required<QUuid>(object, u"taskId"_s);
    item.title = json::required<QString>(object, u"title"_s);
    item.done = json::required<bool>(object, u"done"_s);
    item.position = json::required<qint64>(object, u"position"_s);
    return item;
}

QJsonObject YChecklistItem::toJson() const
{
    return QJsonObject{{u"id"_s, valuejson::uuid(id)},
                       {u"taskId"_s, valuejson::uuid(taskId)},
                       {u"title"_s, title},
                       {u"done"_s, done},
                       {u"position"_s, position}};
}

} // namespace yorvane
