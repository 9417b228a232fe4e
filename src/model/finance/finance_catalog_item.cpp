/*
 * Reads, writes and hashes one entry of the finance catalog. JSON goes through the wire strings of
 * the enums, and the hash covers the same fields that equality compares. A new field therefore
 * needs a place in reading and writing, and may join the hash only if equality compares it as
 * well.
 */
#include "model/finance/finance_catalog_item.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceCatalogItem YFinanceCatalogItem::fromJson(const QJsonObject& object)
{
    YFinanceCatalogItem i;
    i.id = json::required<QUuid>(object, u"id"_s);
    i.kind = json::required<YFinanceCatalogKind>(object, u"kind"_s);
    i.source = json::required<YFinanceCatalogSource>(object, u"source"_s);
    i.key = json::required<QString>(object, u"key"_s);
    i.label = json::required<QString>(object, u"label"_s);
    i.iconKey = json::optional<QString>(object, u"iconKey"_s);
    i.color = json::optional<QString>(object, u"color"_s);
    i.status = json::required<YFinanceCatalogStatus>(object, u"status"_s);
    i.createdByUserId = json::optional<QString>(object, u"createdByUserId"_s);
    i.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    i.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return i;
}

QJsonObject YFinanceCatalogItem::toJson() const
{
    // Holds just the keys that fromJson requires; the three optional ones follow separately,
    // because an initialiser list cannot leave an entry out.
    QJsonObject o{{u"id"_s, valuejson::uuid(id)},
                  {u"kind"_s, wireString(kind)},
                  {u"source"_s, wireString(source)},
                  {u"key"_s, key},
                  {u"label"_s, label},
                  {u"status"_s, wireString(status)},
                  {u"createdAt"_s, valuejson::instant(createdAt)},
                  {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    json::putOptional(o, u"iconKey"_s, iconKey);
    json::putOptional(o, u"color"_s, color);
    json::putOptional(o, u"createdByUserId"_s, createdByUserId);
    return o;
}

// An absent value has to reach QML as a variant, since a std::optional cannot be read there.
QVariant YFinanceCatalogItem::iconKeyValue() const { return optionalVariant(iconKey); }
QVariant YFinanceCatalogItem::colorValue() const { return optionalVariant(color); }
QVariant YFinanceCatalogItem::createdByUserIdValue() const { return optionalVariant(createdByUserId); }

size_t qHash(const YFinanceCatalogItem& i, size_t seed) noexcept
{
    // The result of the first call seeds the second, so all eleven fields shape the final hash.
    // Changing any of them, even updatedAt, changes the hash, so an item must not be altered while
    // it serves as a key in a hash container.
    seed = qHashMulti(seed, i.id, wireString(i.kind), wireString(i.source), i.key, i.label,
                      valuehash::optional(i.iconKey));
    return qHashMulti(seed, valuehash::optional(i.color), wireString(i.status),
                      valuehash::optional(i.createdByUserId), i.createdAt, i.updatedAt);
}

} // namespace yorvane
