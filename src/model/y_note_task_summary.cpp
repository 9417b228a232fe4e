/*
 * Converts a task summary to and from JSON, and wraps its optional assignee in a QVariant for the
 * property system.
 */
#include "model/y_note_task_summary.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YNoteTaskSummary YNoteTaskSummary::fromJson(const QJsonObject& object)
{
    YNoteTaskSummary s;
    s.id = json::required<QUuid>(object, u"id"_s);
    s.title = json::required<QString>(object, u"title"_s);
    s.status = json::required<QString>(object, u"status"_s);
    s.assigneeUserId = json::optional<QUuid>(object, u"assigneeUserId"_s);
    return s;
}

QJsonObject YNoteTaskSummary::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)}, {u"title"_s, title}, {u"status"_s, status}};
    // The initializer list above inserts its pairs unconditionally, so the optional assignee goes
    // to a helper that takes the std::optional itself.
    valuejson::putUuid(object, u"assigneeUserId"_s, assigneeUserId);
    return object;
}

QVariant YNoteTaskSummary::assigneeUserIdValue() const { return optionalVariant(assigneeUserId); }

} // namespace yorvane
