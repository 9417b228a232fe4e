/*
 * Turns a provider's free-form name into candidate logo names and asks a cached lookup which of
 * them exists. The glyph functions call the resolver, the resolver normalizes the name and queries
 * the registry, and the first hit becomes an image URL, while a miss ends in a symbol name. The
 * registry is one process-wide object without a lock, so its answers and its loader are shared by
 * every caller.
 */
#include "features/finance/finance_provider_icons.h"

#include "core/icu_locale.h"
#include "ui/icon_provider.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Keys must be in the form normalizedName() returns, because assetKey() looks them up after
// normalizing. A product may borrow its parent's image, as "github copilot" does with "github".
const QHash<QString, QString>& aliases()
{
    static const QHash<QString, QString> table{
        {u"apple"_s, u"apple"_s},         {u"figma"_s, u"figma"_s},
        {u"github"_s, u"github"_s},       {u"github copilot"_s, u"github"_s},
        {u"google"_s, u"google"_s},       {u"google cloud"_s, u"googlecloud"_s},
        {u"google one"_s, u"google"_s},   {u"linear"_s, u"linear"_s},
        {u"netflix"_s, u"netflix"_s},     {u"vercel"_s, u"vercel"_s},
    };
    return table;
}

struct Registry {
    // Keyed by the trimmed, lower-cased name, not by the resource path.
    QHash<QString, bool> answers;
    // Empty means the application's resources are asked.
    std::function<bool(const QString&)> loader;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool resourceExists(const QString& path) { return QFile::exists(path); }

} // namespace

namespace FinanceProviderIconResolver {

std::optional<QString> normalizedName(const std::optional<QString>& providerName)
{
    if (!providerName)
        return std::nullopt;
    // Folding has to come before the filter below, which keeps only a-z and 0-9: an accented
    // letter left as it is would be taken for a blank and split the word.
    const QString folded = icu::fold(providerName->trimmed()).toLower();
    QString out;
    out.reserve(folded.size());
    bool pendingBlank = false;
    for (QChar c : folded) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
            // The blank is written only once another kept character follows, so none leads or
            // trails: "GitHub -- Copilot!" becomes "github copilot".
            if (pendingBlank && !out.isEmpty())
                out += u' ';
            pendingBlank = false;
            out += c;
        } else {
            pendingBlank = true;
        }
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QString> assetKey(const std::optional<QString>& providerName)
{
    const std::optional<QString> name = normalizedName(providerName);
    if (!name)
        return std::nullopt;
    const auto alias = aliases().constFind(*name);
    // An alias without an image does not end the search; the spellings below are still tried.
    if (alias != aliases().constEnd() && FinanceIconAssetRegistry::hasAsset(*alias))
        return *alias;
    // "acme music" is tried as "acmemusic" first, then as "acme_music".
    QString compact = *name;
    compact.remove(u' ');
    if (FinanceIconAssetRegistry::hasAsset(compact))
        return compact;
    QString underscored = *name;
    underscored.replace(u' ', u'_');
    if (FinanceIconAssetRegistry::hasAsset(underscored))
        return underscored;
    return std::nullopt;
}

std::optional<QString> assetKey(const std::optional<YFinanceCatalogItem>& item)
{
    if (!item || item->kind != YFinanceCatalogKind::subscriptionProvider)
        return std::nullopt;
    if (item->iconKey) {
        // An icon key that matches no logo falls through to the label; it may still name a symbol,
        // which forCatalogItem() checks.
        if (std::optional<QString> key = assetKey(item->iconKey))
            return key;
    }
    if (std::optional<QString> key = assetKey(std::optional<QString>(item->label)))
        return key;
    return assetKey(std::optional<QString>(item->key));
}

} // namespace FinanceProviderIconResolver

namespace FinanceIconAssetRegistry {

QString resourcePath(const QString& name) { return u":/finance/logos/"_s + name; }

bool hasAsset(const QString& name)
{
    const QString lookup = name.trimmed().toLower();
    if (lookup.isEmpty())
        return false;
    Registry& r = registry();
    const auto known = r.answers.constFind(lookup);
    if (known != r.answers.constEnd())
        return *known;
    const QString path = resourcePath(lookup);
    const bool found = r.loader ? r.loader(path) : resourceExists(path);
    // A miss is stored as well, so an image that appears later goes unseen until the answers are
    // cleared.
    r.answers.insert(lookup, found);
    return found;
}

void setLoaderForTesting(std::function<bool(const QString&)> loader)
{
    Registry& r = registry();
    // Answers given by the previous loader would otherwise outlive it.
    r.answers.clear();
    r.loader = std::move(loader);
}

} // namespace FinanceIconAssetRegistry

FinanceGlyph FinanceGlyph::forCatalogItem(const std::optional<YFinanceCatalogItem>& item, const QString& fallbackSymbol)
{
    // The registry checks ":/finance/logos/figma", the form QFile reads; the "qrc" prefix makes it
    // the URL "qrc:/finance/logos/figma" for the view.
    if (const std::optional<QString> asset = FinanceProviderIconResolver::assetKey(item))
        return {u"qrc"_s + FinanceIconAssetRegistry::resourcePath(*asset), {}};
    if (item && item->iconKey) {
        const QString candidate = item->iconKey->trimmed();
        if (!candidate.isEmpty() && !IconProvider::filePath(candidate).isEmpty())
            return {{}, candidate};
    }
    return {{}, fallbackSymbol};
}

FinanceGlyph FinanceGlyph::forProvider(const std::optional<QString>& providerName)
{
    if (const std::optional<QString> asset = FinanceProviderIconResolver::assetKey(providerName))
        return {u"qrc"_s + FinanceIconAssetRegistry::resourcePath(*asset), {}};
    return {{}, u"building.2"_s};
}

} // namespace yorvane
