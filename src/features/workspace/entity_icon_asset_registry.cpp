/*
 * Turns an asset name into the path of a compiled-in SVG or PNG resource and remembers each
 * answer, misses included. hasAsset() and assetUrl() both go through resolved(), which fills one
 * process-wide cache without a lock.
 */
#include "features/workspace/entity_icon_asset_registry.h"

#include "features/workspace/workspace_rules.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace yorvane::EntityIconAssetRegistry {

namespace {

struct Cache {
    // Normalised name -> the asset's resource path, empty when it has none.
    QHash<QString, QString> paths;
    int lookups = 0;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// The reference may point into the hash, so use it before the next lookup, whose insert can move
// the entries.
const QString& resolved(const QString& name)
{
    static const QString none;
    const QString normalized = workspace::normalizedAssetName(name);
    if (normalized.isEmpty())
        return none;
    Cache& c = cache();
    auto it = c.paths.constFind(normalized);
    if (it != c.paths.constEnd())
        return *it;
    ++c.lookups;
    QString found;
    // The SVG wins when both exist.
    for (const QString& extension : {u".svg"_s, u".png"_s}) {
        const QString path = u":/yorvane/icons/assets/"_s + normalized + extension;
        if (QFile::exists(path)) {
            found = path;
            break;
        }
    }
    return *c.paths.insert(normalized, found);
}

} // namespace

bool hasAsset(const QString& name)
{
    return !resolved(name).isEmpty();
}

QString assetUrl(const QString& name)
{
    const QString& path = resolved(name);
    // The path starts with a colon, so putting `qrc` in front gives `qrc:/yorvane/...`.
    return path.isEmpty() ? QString() : u"qrc"_s + path;
}

int lookups()
{
    return cache().lookups;
}

} // namespace yorvane::EntityIconAssetRegistry
