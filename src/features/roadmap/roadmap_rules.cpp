/*
 * Pure functions that decide what the roadmap shows: names for statuses and kinds, the content
 * under the composer, the composer's arrangement and the reading of day texts. Nothing is stored
 * between calls. The day checks and the date field text go through dayOf, so they agree on what
 * counts as a day, while rangeText shows the stored texts without reading them.
 */
#include "features/roadmap/roadmap_rules.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"

using namespace Qt::StringLiterals;

namespace yorvane::roadmap {

QString statusLabel(YRoadmapItemStatus status)
{
    // Without a default case, a compiler can warn when a status is added but not named here. The
    // empty return after the switch covers a value outside the enum.
    switch (status) {
    case YRoadmapItemStatus::planned:
        return u"Planned"_s;
    case YRoadmapItemStatus::inProgress:
        return u"In Progress"_s;
    case YRoadmapItemStatus::blocked:
        return u"Blocked"_s;
    case YRoadmapItemStatus::done:
        return u"Done"_s;
    }
    return {};
}

QString statusTint(YRoadmapItemStatus status)
{
    switch (status) {
    case YRoadmapItemStatus::planned:
        return u"textTertiary"_s;
    case YRoadmapItemStatus::inProgress:
        return u"accent"_s;
    case YRoadmapItemStatus::blocked:
        return u"warning"_s;
    case YRoadmapItemStatus::done:
        return u"success"_s;
    }
    return {};
}

QString kindLabel(YRoadmapItemKind kind)
{
    // Every kind other than milestone is named a phase, so a third kind would need its own case
    // here and in kindSymbol.
    return kind == YRoadmapItemKind::milestone ? u"Milestone"_s : u"Phase"_s;
}

QString kindSymbol(YRoadmapItemKind kind)
{
    return kind == YRoadmapItemKind::milestone ? u"flag"_s : u"rectangle.3.group"_s;
}

std::optional<QString> rangeText(const std::optional<QString>& startOn, const std::optional<QString>& targetOn,
                                 const QString& languageCode)
{
    // Both texts are joined as they stand, with no lookup and no check of their order; the
    // language matters only for a single day.
    if (startOn && targetOn)
        return *startOn + u" - "_s + *targetOn;
    // One row each, so that a language puts the day where its own word order wants it.
    if (startOn)
        return AppLocalization::localized(u"Starts %1"_s, languageCode).arg(*startOn);
    if (targetOn)
        return AppLocalization::localized(u"Target %1"_s, languageCode).arg(*targetOn);
    return std::nullopt;
}

// The order of the checks decides. Loading an empty list gives the indicator without a banner,
// even with an error set. With no items and an error that did not come from loading, the result is
// the empty state with a banner. With items, the timeline stays during a reload, and an error adds
// the banner.
ContentChoice contentFor(bool loading, bool hasItems, bool hasError, bool errorFromLoad)
{
    if (loading && !hasItems)
        return {Content::loading, false};
    if (hasError && !hasItems && errorFromLoad)
        return {Content::loadError, false};
    return {hasItems ? Content::timeline : Content::empty, hasError};
}

QString contentName(Content content)
{
    switch (content) {
    case Content::loading:
        return u"loading"_s;
    case Content::loadError:
        return u"loadError"_s;
    case Content::empty:
        return u"empty"_s;
    case Content::timeline:
        return u"timeline"_s;
    }
    return {};
}

bool canAdd(const QString& title)
{
    return !title.trimmed().isEmpty();
}

bool daysInOrder(const QString& startOn, const QString& targetOn)
{
    const std::optional<QDate> start = dayOf(startOn);
    const std::optional<QDate> target = dayOf(targetOn);
    // The two tests for a missing day come first, so neither optional is read while empty. Equal
    // days pass: 10 May to 10 May is in order, 10 May to 9 May is not.
    return !start || !target || *start <= *target;
}

QString daysOutOfOrderMessage() { return QStringLiteral("The target day comes before the start day."); }

ComposerArrangement composerArrangement(double available, double wideWidth, double twoRowsWidth)
{
    // An exact fit counts as fitting. With 600 available, a wide width of 720 and a two-row width
    // of 480, the first test fails and the second gives twoRows; with 400 available both fail and
    // the result is stacked.
    if (wideWidth <= available)
        return ComposerArrangement::wide;
    if (twoRowsWidth <= available)
        return ComposerArrangement::twoRows;
    return ComposerArrangement::stacked;
}

QString arrangementName(ComposerArrangement arrangement)
{
    switch (arrangement) {
    case ComposerArrangement::wide:
        return u"wide"_s;
    case ComposerArrangement::twoRows:
        return u"twoRows"_s;
    case ComposerArrangement::stacked:
        return u"stacked"_s;
    }
    return {};
}

std::optional<QDate> dayOf(QStringView value)
{
    // Trimming a view copies no text, and the QDate returned does not refer back to it.
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return days::parseDayKey(trimmed);
}

QString dateFieldText(const QString& value, const QString& title, const QString& languageCode,
                      const LocalePreferences& preferences)
{
    const std::optional<QDate> day = dayOf(value);
    // Text that cannot be read as a day shows the title too, just like an empty field.
    if (!day)
        return title;
    // The same locale chooses the pattern and formats the day, so the order of the parts and the
    // month names belong together.
    const QString locale = AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    return icu::formatPattern(*day, AppLocalizedFormat::datePattern(preferences.dateFormat, locale), locale);
}

} // namespace yorvane::roadmap
