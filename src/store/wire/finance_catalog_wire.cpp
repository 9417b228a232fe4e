/*
 * Translates finance catalog entries and provider icon hits between the backend's JSON and the
 * model, and writes the body that creates an entry. Reading has two stages: fromJson checks keys
 * and JSON types, then toModel interprets the texts. A catalog entry can therefore decode well and
 * still give no model value, while an icon hit converts by plain copying.
 */
#include "store/wire/finance_catalog_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceCatalogItemDTO FinanceCatalogItemDTO::fromJson(const QJsonObject& object)
{
    FinanceCatalogItemDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.kind = json::required<QString>(object, u"kind"_s);
    d.source = json::required<QString>(object, u"source"_s);
    d.key = json::required<QString>(object, u"key"_s);
    d.label = json::required<QString>(object, u"label"_s);
    d.iconKey = json::optional<QString>(object, u"iconKey"_s);
    d.color = json::optional<QString>(object, u"color"_s);
    d.status = json::required<QString>(object, u"status"_s);
    d.createdByUserId = json::optional<QString>(object, u"createdByUserId"_s);
    // Both dates stay plain text here, so an unreadable one cannot fail the reply; toModel parses
    // them and falls back instead.
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    d.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return d;
}

std::optional<YFinanceCatalogItem> FinanceCatalogItemDTO::toModel() const
{
    const std::optional<QUuid> uuid = ids::parse(id);
    const std::optional<YFinanceCatalogKind> itemKind = fromWireString<YFinanceCatalogKind>(kind);
    const std::optional<YFinanceCatalogSource> itemSource = fromWireString<YFinanceCatalogSource>(source);
    const std::optional<YFinanceCatalogStatus> itemStatus = fromWireString<YFinanceCatalogStatus>(status);
    // All four parses must succeed before anything is built. An entry with a valid id but a kind
    // this client does not know yields nothing, rather than an item with a guessed kind.
    if (!uuid || !itemKind || !itemSource || !itemStatus)
        return std::nullopt;

    // Read once so that an entry lacking both dates gets identical creation and update times.
    // Converting the same entry again later gives different times, so such items may compare
    // unequal.
    const QDateTime now = Clock::current().now();
    YFinanceCatalogItem item;
    item.id = *uuid;
    item.kind = *itemKind;
    item.source = *itemSource;
    item.key = key;
    item.label = label;
    item.iconKey = iconKey;
    item.color = color;
    item.status = *itemStatus;
    item.createdByUserId = createdByUserId;
    item.createdAt = BackendDate::parse(createdAt).value_or(now);
    item.updatedAt = BackendDate::parse(updatedAt).value_or(now);
    return item;
}

QJsonObject CreateFinanceCatalogItemBody::toJson() const
{
    // Kind and label are written even when empty; nothing here validates them.
    QJsonObject o{{u"kind"_s, kind}, {u"label"_s, label}};
    json::putOptional(o, u"iconKey"_s, iconKey);
    json::putOptional(o, u"color"_s, color);
    return o;
}

SimpleIconSearchResultDTO SimpleIconSearchResultDTO::fromJson(const QJsonObject& object)
{
    SimpleIconSearchResultDTO d;
    d.key = json::required<QString>(object, u"key"_s);
    d.label = json::required<QString>(object, u"label"_s);
    d.slug = json::required<QString>(object, u"slug"_s);
    d.title = wire::requiredText(object, u"title"_s);
    d.color = json::optional<QString>(object, u"color"_s);
    d.svgPath = json::required<QString>(object, u"svgPath"_s);
    d.source = json::optional<QString>(object, u"source"_s);
    d.categories = QStringList(json::required<QList<QString>>(object, u"categories"_s));
    return d;
}

YFinanceProviderIconSearchResult SimpleIconSearchResultDTO::toModel() const
{
    // The values are matched by position, so this order must follow the model's member order. Key,
    // label, slug and title are all texts, and swapping two of them would still compile.
    return {key, label, slug, title, color, svgPath, source, categories};
}

SimpleIconSearchResponseDTO SimpleIconSearchResponseDTO::fromJson(const QJsonObject& object)
{
    SimpleIconSearchResponseDTO d;
    // Unlike the dates of a catalog entry, this one is parsed during decoding.
    d.generatedAt = optionalBackendDate(object, u"generatedAt"_s);
    d.query = json::optional<QString>(object, u"query"_s);
    d.items = json::required<QList<SimpleIconSearchResultDTO>>(object, u"items"_s);
    return d;
}

QList<YFinanceProviderIconSearchResult> SimpleIconSearchResponseDTO::toModel() const { return wire::mapRows(items); }

} // namespace yorvane
