/*
 * Converts one icon search hit between a JSON object and a value, offers its two optional texts to
 * Qt's property system as QVariant, and hashes it for use in sets and as a map key. Reading and
 * writing use the same key strings, so a renamed key has to change in both or a written hit no
 * longer reads back.
 */
#include "model/finance/finance_provider_icon_search_result.h"

#include "core/json.h"
#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceProviderIconSearchResult YFinanceProviderIconSearchResult::fromJson(const QJsonObject& object)
{
    YFinanceProviderIconSearchResult r;
    r.key = json::required<QString>(object, u"key"_s);
    r.label = json::required<QString>(object, u"label"_s);
    r.slug = json::required<QString>(object, u"slug"_s);
    r.title = json::required<QString>(object, u"title"_s);
    r.color = json::optional<QString>(object, u"color"_s);
    r.svgPath = json::required<QString>(object, u"svgPath"_s);
    r.source = json::optional<QString>(object, u"source"_s);
    // Decoded as a list of strings, then held as the QStringList that fromStringList takes in
    // toJson.
    r.categories = QStringList(json::required<QList<QString>>(object, u"categories"_s));
    return r;
}

QJsonObject YFinanceProviderIconSearchResult::toJson() const
{
    QJsonObject o{{u"key"_s, key},
                  {u"label"_s, label},
                  {u"slug"_s, slug},
                  {u"title"_s, title},
                  {u"svgPath"_s, svgPath},
                  {u"categories"_s, QJsonArray::fromStringList(categories)}};
    // Added after the initializer list because an entry in that list would write its key even for
    // an absent value.
    json::putOptional(o, u"color"_s, color);
    json::putOptional(o, u"source"_s, source);
    return o;
}

QVariant YFinanceProviderIconSearchResult::colorValue() const { return optionalVariant(color); }
QVariant YFinanceProviderIconSearchResult::sourceValue() const { return optionalVariant(source); }

size_t qHash(const YFinanceProviderIconSearchResult& r, size_t seed) noexcept
{
    // Covers the same fields as the defaulted operator==, so equal hits get equal hashes.
    return qHashMulti(seed, r.key, r.label, r.slug, r.title, valuehash::optional(r.color), r.svgPath,
                      valuehash::optional(r.source), r.categories);
}

} // namespace yorvane
