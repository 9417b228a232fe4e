/*
 * Decodes and encodes notes as JSON, fills in what a note may omit, and supplies the QVariant
 * getters for its optional properties. Three fields have fallbacks on reading, and one of them,
 * the source, is derived from the scope that was decoded earlier. Since toJson writes the
 * resulting values, a note read without those keys comes out with them spelled out.
 */
#include "model/y_note.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YNoteSource defaultNoteSource(YNoteScope scope)
{
    // Mapped by name because the two enumerations are ordered differently: task is 0 in YNoteScope
    // but 1 in YNoteSource, so a numeric cast would swap task and project.
    switch (scope) {
    case YNoteScope::task: return YNoteSource::task;
    case YNoteScope::project: return YNoteSource::project;
    case YNoteScope::personal: return YNoteSource::personal;
    }
    // The switch covers every named scope; this return only serves a value outside the enumeration
    // and keeps all paths returning.
    return YNoteSource::personal;
}

YNote YNote::fromJson(const QJsonObject& object)
{
    YNote n;
    n.id = json::required<QUuid>(object, u"id"_s);
    n.scope = json::required<YNoteScope>(object, u"scope"_s);
    n.taskId = json::optional<QUuid>(object, u"taskId"_s);
    n.projectId = json::optional<QUuid>(object, u"projectId"_s);
    n.title = json::optional<QString>(object, u"title"_s);
    n.body = json::required<QString>(object, u"body"_s);
    n.bodyFormat = json::optional<YNoteBodyFormat>(object, u"bodyFormat"_s).value_or(YNoteBodyFormat::markdown);
    n.categoryId = json::optional<QUuid>(object, u"categoryId"_s);
    n.category = json::optional<YNoteCategory>(object, u"category"_s);
    n.pinned = json::optional<bool>(object, u"pinned"_s).value_or(false);
    n.position = json::optional<qint64>(object, u"position"_s);
    // Must come after scope has been read. A note with scope "project" and no source gets
    // YNoteSource::project; moved above the scope line, it would see the default scope and always
    // fall back to personal.
    n.source = json::optional<YNoteSource>(object, u"source"_s).value_or(defaultNoteSource(n.scope));
    n.task = json::optional<YNoteTaskSummary>(object, u"task"_s);
    n.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    n.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    // User ids are kept as plain text, not QUuid, so no UUID format is demanded of them and they
    // are written with putOptional like other strings.
    n.createdByUserId = json::optional<QString>(object, u"createdByUserId"_s);
    n.updatedByUserId = json::optional<QString>(object, u"updatedByUserId"_s);
    n.author = json::optional<YNoteUserSummary>(object, u"author"_s);
    n.updatedBy = json::optional<YNoteUserSummary>(object, u"updatedBy"_s);
    return n;
}

QJsonObject YNote::toJson() const
{
    // bodyFormat, pinned and source are optional on reading but always written, so later readers
    // need not repeat the fallbacks.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"scope"_s, wireString(scope)},
                       {u"body"_s, body},
                       {u"bodyFormat"_s, wireString(bodyFormat)},
                       {u"pinned"_s, pinned},
                       {u"source"_s, wireString(source)},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    valuejson::putUuid(object, u"taskId"_s, taskId);
    valuejson::putUuid(object, u"projectId"_s, projectId);
    json::putOptional(object, u"title"_s, title);
    valuejson::putUuid(object, u"categoryId"_s, categoryId);
    json::putOptional(object, u"category"_s, category);
    // An absent position and a position of 0 are different states: 0 is a value and gets written.
    json::putOptional(object, u"position"_s, position);
    json::putOptional(object, u"task"_s, task);
    json::putOptional(object, u"createdByUserId"_s, createdByUserId);
    json::putOptional(object, u"updatedByUserId"_s, updatedByUserId);
    json::putOptional(object, u"author"_s, author);
    json::putOptional(object, u"updatedBy"_s, updatedBy);
    return object;
}

// Getters for the READ side of the optional properties. createdByUserId and updatedByUserId have
// none, so they are reachable from C++ and JSON but not as gadget properties.
QVariant YNote::taskIdValue() const { return optionalVariant(taskId); }
QVariant YNote::projectIdValue() const { return optionalVariant(projectId); }
QVariant YNote::titleValue() const { return optionalVariant(title); }
QVariant YNote::categoryIdValue() const { return optionalVariant(categoryId); }
QVariant YNote::categoryValue() const { return optionalVariant(category); }
QVariant YNote::positionValue() const { return optionalVariant(position); }
QVariant YNote::taskValue() const { return optionalVariant(task); }
QVariant YNote::authorValue() const { return optionalVariant(author); }
QVariant YNote::updatedByValue() const { return optionalVariant(updatedBy); }

} // namespace yorvane
