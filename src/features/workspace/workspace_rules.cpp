/*
 * Holds the rules behind the icon views, the icon editor and the settings page as free functions
 * that work from their arguments and keep no state. Sizes are fixed shares of the icon's side,
 * most with a lower limit so that small icons stay legible. The text rules trim or split names,
 * build the image's identity and word messages, using the localization code where a language is
 * given.
 */
#include "features/workspace/workspace_rules.h"

#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/icons/entity_icon_byte_label.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::workspace {

namespace {

const QString kGridSymbol = u"square.grid.2x2.fill"_s;

// The first user-perceived character of `word`.
QString firstCharacter(const QString& word)
{
    // Cutting by grapheme keeps an accent or a surrogate pair with its letter, where taking one
    // QChar could split it.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return word.left(end > 0 ? end : 1);
}

} // namespace

double cornerRadius(double side, std::optional<double> given)
{
    // A given radius is used as it is, without the limit. The derived one is 23 percent of the
    // side: 23 for 100, but 8 for 20, where the share is only 4.6.
    return given ? *given : std::max(0.23 * side, 8.0);
}

double symbolFontSize(double side)
{
    return std::max(0.43 * side, 11.0);
}

double initialsFontSize(double side)
{
    return std::max(0.34 * side, 10.0);
}

double assetPadding(double side)
{
    return 0.2 * side;
}

QString viewKey(const std::optional<QString>& key, const QString& fallbackSymbol)
{
    const QString trimmed = key ? key->trimmed() : QString();
    if (!trimmed.isEmpty())
        return trimmed;
    return fallbackSymbol.isEmpty() ? kGridSymbol : fallbackSymbol;
}

QString initials(const QString& name)
{
    // Empty parts are skipped, so repeated spaces make no empty words: "acme  north labs" gives
    // "AN".
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    QString out;
    for (qsizetype i = 0; i < std::min<qsizetype>(words.size(), 2); ++i)
        out += firstCharacter(words.at(i));
    out = out.toUpper();
    return out.isEmpty() ? u"W"_s : out;
}

QString normalizedAssetName(const QString& name)
{
    // Trimming comes first, or outer spaces would turn into underscores. Inner spaces are replaced
    // one for one, so two in a row give two underscores.
    return name.trimmed().toLower().replace(u' ', u'_');
}

QString imageTaskKey(EntityIconEntityType type, const QUuid& entityId, const EntityIconState& icon)
{
    // No upload time counts as 0 and ends the key in "0.000"; 1500 milliseconds end it in "1.500".
    // Three decimals keep uploads within the same second apart.
    const qint64 millis = icon.customUpdatedAt ? icon.customUpdatedAt->toMSecsSinceEpoch() : 0;
    return wireString(type) + u'-' + entityId.toString(QUuid::WithoutBraces).toUpper() + u'-' + wireString(icon.mode)
        + u'-' + QString::number(double(millis) / 1000.0, 'f', 3);
}

double badgeDiameter(double side)
{
    return std::max(0.34 * side, 18.0);
}

double badgeFontSize(double side)
{
    return std::max(0.15 * side, 7.0);
}

double badgeOffset(double side)
{
    return 0.08 * side;
}

QString previewName(const QString& name)
{
    // Blankness is judged on the trimmed name, but a name that passes is returned with its spaces.
    return name.trimmed().isEmpty() ? u"Workspace"_s : name;
}

QString failureLine(const EntityIconFailure& failure)
{
    if (failure.status == 403 || failure.status == 404)
        return u"Workspace icon access was denied for this workspace."_s;
    if (failure.status == 401)
        return u"Sign in again to change the workspace icon."_s;
    return failure.message;
}

QString policyHint(const EntityIconUploadPolicy& policy, const QString& languageCode)
{
    const auto t = [&](const QString& text) { return AppLocalization::localized(text, languageCode); };
    const QString dot = u" \u00B7 "_s;
    // Each piece is looked up with %1 still in it, because the tables match whole texts; filling
    // in the number first would miss the row.
    return t(u"PNG only"_s) + dot + t(u"max %1"_s).arg(EntityIconByteLabel::string(policy.maxInputBytes)) + dot
        + t(u"%1px workspace image"_s).arg(policy.outputSize);
}

bool canSave(const QString& typedName, const QString& currentName, bool loading, bool cloudData, bool signedIn)
{
    const QString trimmed = typedName.trimmed();
    // The trimmed text is compared with the stored name as it stands: for a stored "Acme", typing
    // "Acme " gives nothing to save.
    return !trimmed.isEmpty() && trimmed != currentName && !loading && cloudData && signedIn;
}

QString createdText(const QDateTime& createdAt, const QString& languageCode, const LocalePreferences& locale,
                    const QTimeZone& zone)
{
    if (!createdAt.isValid())
        return {};
    // One identifier serves both the pattern and the formatting, so the order of the parts and the
    // month names come from the same locale.
    const QString localeId = AppLocalization::localeIdentifier(languageCode, locale.countryCode, locale.timeFormat);
    return icu::formatPattern(createdAt, AppLocalizedFormat::datePattern(locale.dateFormat, localeId), localeId, zone);
}

bool reportsSave(const QString& message, const QString& languageCode)
{
    // Lower-casing first makes the match ignore case, so "Saved" at the start of a message is
    // found too.
    return QLocale(languageCode).toLower(message).contains(u"saved"_s);
}

} // namespace yorvane::workspace
