#pragma once

#include "features/workspace/entity_icon_actions.h"
#include "model/locale_preferences.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace yorvane::workspace {

// ---- Icon view ----

// The corner radius of an icon of `side`: the one given, else a quarter of the side but never below 8.
double cornerRadius(double side, std::optional<double> given);
double symbolFontSize(double side);
double initialsFontSize(double side);
// The room around an image asset inside the square.
double assetPadding(double side);
// The key drawn: the icon's own (trimmed) when it has one, else the caller's fallback as given, else the grid.
QString viewKey(const std::optional<QString>& key, const QString& fallbackSymbol);
// The first letters of the first two words (words split at spaces only), upper-cased; "W" when there are none.
QString initials(const QString& name);
// The name an image asset is looked up by: trimmed, lower case, spaces as underscores.
QString normalizedAssetName(const QString& name);
// Changes whenever the uploaded image to show may have changed: another entity, mode or upload time.
QString imageTaskKey(EntityIconEntityType type, const QUuid& entityId, const EntityIconState& icon);

// ---- Editor ----

// The pencil badge of the editor button.
double badgeDiameter(double side);
double badgeFontSize(double side);
double badgeOffset(double side);
// The name shown in the picker's preview: the entity's, or "Workspace" when it is blank.
QString previewName(const QString& name);
// The line an icon failure shows: access and sign-in refusals in the editor's own words, anything else as it came.
QString failureLine(const EntityIconFailure& failure);
// "PNG only · max 5.0 MB · 512px workspace image", translated for the language.
QString policyHint(const EntityIconUploadPolicy& policy, const QString& languageCode);

// ---- Settings page ----

// Whether the typed name can be saved: not blank, different from the stored name (untrimmed), nothing
// running, and a cloud workspace with someone signed in.
bool canSave(const QString& typedName, const QString& currentName, bool loading, bool cloudData, bool signedIn);
// The creation date in the person's date style, in `zone`.
QString createdText(const QDateTime& createdAt, const QString& languageCode, const LocalePreferences& locale,
                    const QTimeZone& zone);
// Whether an action message reports a save (it is shown as a success).
bool reportsSave(const QString& message, const QString& languageCode);

} // namespace yorvane::workspace
