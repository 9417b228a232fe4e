#pragma once

// Which badge a catalog item or a subscription provider shows: a logo image of the application when one is
// there for the provider's name, otherwise a symbol of the design. Logos live at ":/finance/logos/<name>";
// none ship yet, so every badge falls back to its symbol until licensed art is added.

#include "model/finance/finance_catalog_item.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace yorvane {

namespace FinanceProviderIconResolver {

// Trimmed, case and accent folded, every run outside a-z and 0-9 made one blank; nothing when empty.
std::optional<QString> normalizedName(const std::optional<QString>& providerName);
// The logo image name of a provider: its alias when that image exists, else the name with blanks removed,
// else with blanks as "_", when that image exists.
std::optional<QString> assetKey(const std::optional<QString>& providerName);
// Only subscription providers have logos: their icon key, label or key, the first that resolves.
std::optional<QString> assetKey(const std::optional<YFinanceCatalogItem>& item);

} // namespace FinanceProviderIconResolver

// Whether the application has a logo image of a name (trimmed, lower-cased), asked once per name for the
// life of the process, misses included. Used from the GUI thread only.
namespace FinanceIconAssetRegistry {

bool hasAsset(const QString& name);
// The resource path of a logo image name.
QString resourcePath(const QString& name);
// Replaces the image lookup and forgets every answer; nullptr restores the resource lookup.
void setLoaderForTesting(std::function<bool(const QString& resourcePath)> loader);

} // namespace FinanceIconAssetRegistry

// What a badge draws: a logo image (its URL) or a symbol name.
struct FinanceGlyph {
    Q_GADGET
    QML_VALUE_TYPE(financeGlyph)
    Q_PROPERTY(QString imageSource MEMBER imageSource CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(bool isImage READ isImage CONSTANT)

public:
    QString imageSource;
    QString symbol;

    bool isImage() const { return !imageSource.isEmpty(); }
    bool operator==(const FinanceGlyph&) const = default;

    // The item's logo; else its icon key when the design has that symbol; else the fallback.
    static FinanceGlyph forCatalogItem(const std::optional<YFinanceCatalogItem>& item, const QString& fallbackSymbol);
    // The provider's logo, else "building.2".
    static FinanceGlyph forProvider(const std::optional<QString>& providerName);
};

} // namespace yorvane
