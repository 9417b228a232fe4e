/*
 * Converts a company to and from a JSON object and hands its optional texts to QML. Reading and
 * writing share the same seven keys, so they have to change together.
 */
#include "model/vault/y_company.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YCompany YCompany::fromJson(const QJsonObject& object)
{
    YCompany c;
    c.id = json::required<QUuid>(object, u"id"_s);
    c.type = json::required<YCompanyType>(object, u"type"_s);
    c.name = json::required<QString>(object, u"name"_s);
    c.websiteUrl = json::optional<QString>(object, u"websiteUrl"_s);
    c.notes = json::optional<QString>(object, u"notes"_s);
    // A timestamp that does not parse throws here; c is local, so the caller never sees a
    // half-filled company.
    c.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    c.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return c;
}

QJsonObject YCompany::toJson() const
{
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"type"_s, wireString(type)},
                       {u"name"_s, name},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    json::putOptional(object, u"websiteUrl"_s, websiteUrl);
    json::putOptional(object, u"notes"_s, notes);
    return object;
}

// A present but empty text still arrives as a string, so QML can tell it from an absent one.
QVariant YCompany::websiteUrlValue() const { return optionalVariant(websiteUrl); }
QVariant YCompany::notesValue() const { return optionalVariant(notes); }

} // namespace yorvane
