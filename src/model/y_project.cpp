/*
 * Converts a project record between its JSON object and the typed value, and exposes its optional
 * fields as QVariant. Both directions use the same keys, so a key changed in fromJson must change
 * in toJson too. Instants, UUIDs and enums pass through helpers because JSON has no types for
 * them.
 */
#include "model/y_project.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YProject YProject::fromJson(const QJsonObject& object)
{
    YProject project;
    project.id = json::required<QUuid>(object, u"id"_s);
    project.name = json::required<QString>(object, u"name"_s);
    project.mode = json::required<ProjectMode>(object, u"mode"_s);
    // The JSON text need not match the enumerator's name: the WireStrings table pairs inProgress
    // with in_progress.
    project.status = json::required<YProjectStatus>(object, u"status"_s);
    project.archivedAt = valuejson::optionalInstant(object, u"archivedAt"_s);
    project.hasCustomIcon = json::required<bool>(object, u"hasCustomIcon"_s);
    project.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    project.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    project.access = json::optional<YProjectAccess>(object, u"access"_s);
    return project;
}

QJsonObject YProject::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"name"_s, name},
                       {u"mode"_s, wireString(mode)},
                       {u"status"_s, wireString(status)},
                       {u"hasCustomIcon"_s, hasCustomIcon},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // Adding these keys after the others does not affect the output order, because QJsonObject
    // keeps its keys sorted.
    valuejson::putInstant(object, u"archivedAt"_s, archivedAt);
    json::putOptional(object, u"access"_s, access);
    return object;
}

QVariant YProject::archivedAtValue() const { return optionalVariant(archivedAt); }
QVariant YProject::accessValue() const { return optionalVariant(access); }

} // namespace yorvane
