#pragma once

#include <QString>

namespace yorvane::EntityIconAssetRegistry {

// Whether the application carries an image asset of this name (normalised: trimmed, lower case, spaces as
// underscores), looked up once per name for the whole process: icon views ask on every redraw. GUI thread
// only.
bool hasAsset(const QString& name);
// The resource path of the asset of this name ("qrc:" URL form), empty when there is none.
QString assetUrl(const QString& name);
// How many names were looked up in the resources so far.
int lookups();

} // namespace yorvane::EntityIconAssetRegistry
