/*
 * Carries a note category between its C++ value and JSON, and offers its optional fields as
 * QVariant for Qt properties. Both directions use the same keys; icon, color and archivedAt may be
 * missing, while the rest must be present for a category to be read.
 */
#include "model/y_note_category.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YNoteCategory YNoteCategory::fromJson(const QJsonObject& object)
{
    YNoteCategory c;
    c.id = json::required<QUuid>(object, u"id"_s);
    c.projectId = json::required<QUuid>(object, u"projectId"_s);
    c.name = json::required<QString>(object, u"name"_s);
    c.slug = json::required<QString>(object, u"slug"_s);
    c.icon = json::optional<QString>(object, u"icon"_s);
    c.color = json::optional<QString>(object, u"color"_s);
    c.position = json::required<qint64>(object, u"position"_s);
    // Optional, unlike the two instants after it: a category without this key still decodes and
    // simply has no archive time.
    c.archivedAt = valuejson::optionalInstant(object, u"archivedAt"_s);
    c.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    c.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return c;
}

QJsonObject YNoteCategory::toJson() const
{
    // Only the fields that fromJson requires belong in this list; the optional ones follow
    // separately so that an absent value needs no placeholder.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"projectId"_s, valuejson::uuid(projectId)},
                       {u"name"_s, name},
                       {u"slug"_s, slug},
                       {u"position"_s, position},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    json::putOptional(object, u"icon"_s, icon);
    json::putOptional(object, u"color"_s, color);
    // Goes through the instant helper, the counterpart of optionalInstant on reading, so keep the
    // two paired if the time format changes.
    valuejson::putInstant(object, u"archivedAt"_s, archivedAt);
    return object;
}

QVariant YNoteCategory::iconValue() const { return optionalVariant(icon); }
QVariant YNoteCategory::colorValue() const { return optionalVariant(color); }
QVariant YNoteCategory::archivedAtValue() const { return optionalVariant(archivedAt); }

} // namespace yorvane
