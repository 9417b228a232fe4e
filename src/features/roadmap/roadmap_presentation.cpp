/*
 * Adapts the roadmap rules to calls from QML: each method is static and keeps no state, so a
 * result depends on the arguments and, for the day methods, on the current clock and person's
 * zone. Optional values and enums are turned into plain strings and lists of maps on the way out.
 * An empty string stands for an absent day or for no problem.
 */
#include "features/roadmap/roadmap_presentation.h"

#include "core/days.h"
#include "features/roadmap/roadmap_rules.h"
#include "localization/app_localization.h"
#include "model/wire_enum.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Tests for zero length and does not trim, so a text of blanks counts as present here, unlike in
// roadmap::dayOf.
std::optional<QString> present(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

RoadmapPresentation::RoadmapPresentation(QObject* parent)
    : QObject(parent)
{
}

QString RoadmapPresentation::rangeText(const QString& startOn, const QString& targetOn, const QString& languageCode)
{
    return roadmap::rangeText(present(startOn), present(targetOn), languageCode).value_or(QString());
}

QString RoadmapPresentation::composerArrangement(double available, double wideWidth, double twoRowsWidth)
{
    return roadmap::arrangementName(roadmap::composerArrangement(available, wideWidth, twoRowsWidth));
}

bool RoadmapPresentation::canAdd(const QString& title) { return roadmap::canAdd(title); }

// A missing or unreadable day does not block adding, because daysInOrder compares the days when
// both can be read.
bool RoadmapPresentation::canAddWithDays(const QString& title, const QString& startOn, const QString& targetOn)
{
    return roadmap::canAdd(title) && roadmap::daysInOrder(startOn, targetOn);
}

QString RoadmapPresentation::daysProblem(const QString& startOn, const QString& targetOn)
{
    return roadmap::daysInOrder(startOn, targetOn) ? QString() : roadmap::daysOutOfOrderMessage();
}

bool RoadmapPresentation::hasDay(const QString& value) { return roadmap::dayOf(value).has_value(); }

QString RoadmapPresentation::dateFieldText(const QString& value, const QString& title, const QString& languageCode,
                                           const LocalePreferences& preferences)
{
    return roadmap::dateFieldText(value, title, languageCode, preferences);
}

// Starts the day in the same zone that dayText reads it back in, so opening the popover and
// keeping its moment gives the same day. With two different zones the day could shift by one.
QDateTime RoadmapPresentation::selectionFor(const QString& value)
{
    if (const std::optional<QDate> day = roadmap::dayOf(value))
        return days::startOfDay(*day, PersonTimeZone::current());
    // Blank and unreadable texts both end here, since dayOf gives no day for either.
    return Clock::current().now();
}

QString RoadmapPresentation::dayText(const QDateTime& selection)
{
    return days::dayKey(days::dayIn(selection, PersonTimeZone::current()));
}

QVariantList RoadmapPresentation::statusChoices()
{
    QVariantList choices;
    // The order of this list is the order of the menu. It is written out by hand, so a new status
    // appears in the menu once it is added here as well as in statusLabel and statusTint.
    for (YRoadmapItemStatus status : {YRoadmapItemStatus::planned, YRoadmapItemStatus::inProgress,
                                      YRoadmapItemStatus::blocked, YRoadmapItemStatus::done})
        choices.append(QVariantMap{{u"value"_s, wireString(status)},
                                   {u"label"_s, roadmap::statusLabel(status)},
                                   {u"tint"_s, roadmap::statusTint(status)}});
    return choices;
}

QVariantList RoadmapPresentation::kindChoices()
{
    QVariantList choices;
    for (YRoadmapItemKind kind : {YRoadmapItemKind::phase, YRoadmapItemKind::milestone})
        choices.append(QVariantMap{{u"value"_s, wireString(kind)},
                                   {u"label"_s, roadmap::kindLabel(kind)},
                                   {u"symbol"_s, roadmap::kindSymbol(kind)}});
    return choices;
}

QString RoadmapPresentation::deleteTitle(const QString& itemTitle, const QString& languageCode)
{
    // The lookup uses the fixed text with its placeholder, and the title goes in afterwards, so
    // one translation serves every item. As arg runs once, a title that itself contains "%1" is
    // shown as typed.
    return AppLocalization::localized(u"Delete “%1”?"_s, languageCode).arg(itemTitle);
}

} // namespace yorvane
