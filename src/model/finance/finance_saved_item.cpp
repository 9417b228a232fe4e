/*
 * Carries a saved item between its C++ form and the shapes other code needs: a JSON object, a
 * catalog suggestion, QVariants for the gadget properties and a hash. fromJson and toJson use the
 * same keys, so a field added to one has to be added to the other or it is lost on a round trip.
 * Nothing is cached or shared; each function works only from the item or object it is given.
 */
#include "model/finance/finance_saved_item.h"

#include "core/ids.h"
#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceCatalogItem YFinanceSavedItem::catalogSuggestionItem() const
{
    YFinanceCatalogItem item;
    item.id = id;
    // A two-way choice: income gives incomeSource, and any other record type falls through to
    // expenseCategory. A new record type would therefore appear as an expense until it gets a
    // branch here.
    item.kind = type == YFinanceRecordType::income ? YFinanceCatalogKind::incomeSource
                                                   : YFinanceCatalogKind::expenseCategory;
    item.source = YFinanceCatalogSource::user;
    // Built from the id rather than the label, so renaming an item keeps its key. An id starting
    // with 3F2A gives a key starting with "saved-item:3f2a".
    item.key = u"saved-item:"_s + ids::lower(id);
    item.label = label;
    item.iconKey = iconKey;
    item.color = color;
    item.status = status == YFinanceSavedItemStatus::archived ? YFinanceCatalogStatus::archived
                                                              : YFinanceCatalogStatus::active;
    // The item holds an optional UUID while the suggestion takes lower-case text, hence the
    // conversion. The check has to come first, because dereferencing an empty optional is
    // undefined.
    if (createdByUserId)
        item.createdByUserId = ids::lower(*createdByUserId);
    item.createdAt = createdAt;
    item.updatedAt = updatedAt;
    return item;
}

YFinanceSavedItem YFinanceSavedItem::fromJson(const QJsonObject& object)
{
    YFinanceSavedItem s;
    s.id = json::required<QUuid>(object, u"id"_s);
    s.workspaceId = json::required<QUuid>(object, u"workspaceId"_s);
    s.scope = json::required<YTaskScope>(object, u"scope"_s);
    // Read independently of scope, so the pair comes through just as the object has it.
    s.projectId = json::optional<QUuid>(object, u"projectId"_s);
    s.catalogItemId = json::optional<QUuid>(object, u"catalogItemId"_s);
    s.type = json::required<YFinanceRecordType>(object, u"type"_s);
    s.label = json::required<QString>(object, u"label"_s);
    s.iconKey = json::optional<QString>(object, u"iconKey"_s);
    s.color = json::optional<QString>(object, u"color"_s);
    // A whole number of minor units, so for a currency with two decimals 1250 stands for 12.50.
    s.defaultAmountMinor = json::optional<qint64>(object, u"defaultAmountMinor"_s);
    s.defaultCurrency = json::optional<QString>(object, u"defaultCurrency"_s);
    s.notesTemplate = json::optional<QString>(object, u"notesTemplate"_s);
    s.createdByUserId = json::optional<QUuid>(object, u"createdByUserId"_s);
    s.status = json::required<YFinanceSavedItemStatus>(object, u"status"_s);
    s.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    s.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return s;
}

QJsonObject YFinanceSavedItem::toJson() const
{
    // Only the eight non-optional fields go in the initializer, since a key listed here is written
    // every time. The optional ones follow one by one so that each can be left out.
    QJsonObject o{{u"id"_s, valuejson::uuid(id)},
                  {u"workspaceId"_s, valuejson::uuid(workspaceId)},
                  {u"scope"_s, wireString(scope)},
                  {u"type"_s, wireString(type)},
                  {u"label"_s, label},
                  {u"status"_s, wireString(status)},
                  {u"createdAt"_s, valuejson::instant(createdAt)},
                  {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    valuejson::putUuid(o, u"projectId"_s, projectId);
    valuejson::putUuid(o, u"catalogItemId"_s, catalogItemId);
    json::putOptional(o, u"iconKey"_s, iconKey);
    json::putOptional(o, u"color"_s, color);
    json::putOptional(o, u"defaultAmountMinor"_s, defaultAmountMinor);
    json::putOptional(o, u"defaultCurrency"_s, defaultCurrency);
    json::putOptional(o, u"notesTemplate"_s, notesTemplate);
    valuejson::putUuid(o, u"createdByUserId"_s, createdByUserId);
    return o;
}

// These accessors back the properties whose fields are std::optional, which the meta-object system
// does not unwrap by itself. The properties have no WRITE function, so they are read-only from
// QML, unlike the MEMBER ones.
QVariant YFinanceSavedItem::projectIdValue() const { return optionalVariant(projectId); }
QVariant YFinanceSavedItem::catalogItemIdValue() const { return optionalVariant(catalogItemId); }
QVariant YFinanceSavedItem::iconKeyValue() const { return optionalVariant(iconKey); }
QVariant YFinanceSavedItem::colorValue() const { return optionalVariant(color); }
QVariant YFinanceSavedItem::defaultAmountMinorValue() const { return optionalVariant(defaultAmountMinor); }
QVariant YFinanceSavedItem::defaultCurrencyValue() const { return optionalVariant(defaultCurrency); }
QVariant YFinanceSavedItem::notesTemplateValue() const { return optionalVariant(notesTemplate); }
QVariant YFinanceSavedItem::createdByUserIdValue() const { return optionalVariant(createdByUserId); }

// Covers the same sixteen fields as the defaulted operator==, which keeps equal items on equal
// hashes. A new field joins the comparison by itself but has to be added here by hand; leaving it
// out only causes more collisions.
size_t qHash(const YFinanceSavedItem& s, size_t seed) noexcept
{
    seed = qHashMulti(seed, s.id, s.workspaceId, wireString(s.scope), valuehash::optional(s.projectId),
                      valuehash::optional(s.catalogItemId), wireString(s.type), s.label,
                      valuehash::optional(s.iconKey));
    // Continues from the seed that already holds the first eight fields; any other seed would drop
    // them from the result.
    return qHashMulti(seed, valuehash::optional(s.color), valuehash::optional(s.defaultAmountMinor),
                      valuehash::optional(s.defaultCurrency), valuehash::optional(s.notesTemplate),
                      valuehash::optional(s.createdByUserId), wireString(s.status), s.createdAt,
                      s.updatedAt);
}

} // namespace yorvane
