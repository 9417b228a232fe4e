/*
 * Turns one overview item and the list's choices into the finished values of a row: texts, symbol
 * names and tint tokens. presentRow is the entry point and fills the cells in turn, asking the
 * small helpers which control leads, what state to show and how the date reads. taskState hands
 * back untranslated words that presentRow translates, while dateInfo returns text that is ready to
 * show. Nothing is kept between calls, and the section fields of the row stay at their defaults
 * for the caller to fill.
 */
#include "features/alltasks/alltasks_row_entry.h"

#include "core/icu_locale.h"
#include "features/kit/overview_wording.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/recurrence_spec.h"
#include "store/overview_item_look.h"
#include "ui/category_tint.h"

namespace yorvane::alltasks {

using namespace Qt::StringLiterals;

namespace {

// "Word: %1", the form of every cell's tooltip: one row per word, so a language can set the value where its
// grammar puts it.
QString labelled(const QString& pattern, const QString& value, const QString& languageCode)
{
    // The pattern is looked up with its %1 still in place, so the value has to arrive already
    // translated.
    return AppLocalization::localized(pattern, languageCode).arg(value);
}

// A blank rule counts as no rule. Both dateInfo and presentRow ask here, so the date cell and the
// repeat text agree on whether an item repeats.
std::optional<QString> recurrenceText(const YOverviewItem& item)
{
    return trimmedOrNil(item.recurrence);
}

// Which control leads the row: a task's check button in every tab, the reminders tab's toggle for what it
// can tick, the kind's icon for the rest.
QString leadingControl(const YOverviewItem& item, Tab tab)
{
    if (item.kind == YOverviewItemKind::task)
        return u"check"_s;
    if (tab != Tab::reminders)
        return u"icon"_s;
    if (item.kind == YOverviewItemKind::reminder)
        return u"toggle"_s;
    // A payment without the "materialized" entry yields an empty string, which differs from
    // "false", so it gets the toggle; just an explicit "false" falls through to the icon.
    if (item.kind == YOverviewItemKind::subscriptionPayment && item.metadata.value(u"materialized"_s) != u"false")
        return u"toggle"_s;
    return u"icon"_s;
}

// A state before translation: the text is a lookup key and the tint a theme token. Empty text
// means there is no state to show, and presentRow then leaves the row's state fields empty.
struct StateCell {
    QString text;
    QString tint;
    QString symbol;
};

// The first match wins: completion, then priority, then status. An open task with a priority and
// the status "in_progress" therefore shows its priority here, while its progress still reaches the
// row through showsInProgress.
StateCell taskState(const YOverviewItem& item)
{
    if (item.completed)
        return {u"Done"_s, u"success"_s, u"checkmark.circle.fill"_s};
    if (const std::optional<QString> priority = trimmedOrNil(QStringView(item.metadata.value(u"priority"_s))))
        return {capitalizedWords(*priority), priorityTint(*priority), u"flag.fill"_s};
    const std::optional<QString> status = trimmedOrNil(item.status);
    if (!status)
        return {};
    if (*status == u"todo")
        return {u"Pending"_s, u"textSecondary"_s, u"circle"_s};
    if (*status == u"in_progress")
        return {u"In Progress"_s, u"textSecondary"_s, u"circle.dotted"_s};
    // Reached when the status says done but the completed flag is not set, hence the neutral tint
    // instead of "success".
    if (*status == u"done")
        return {u"Done"_s, u"textSecondary"_s, u"checkmark.circle.fill"_s};
    // A status not known above is still shown, under its own words, instead of leaving the cell
    // empty.
    return {capitalizedWords(*status), u"textSecondary"_s, u"circle.dotted"_s};
}

} // namespace

// Decides in a fixed order: a repeating item first, then the wording of the day, then the part of
// the day for a timed item due today, and last the overdue or plain look.
DateInfo dateInfo(const YOverviewItem& item, const QString& today, const QString& languageCode,
                  const QString& localeId, bool twelveHour)
{
    const QString time = timeText(item, localeId, twelveHour);
    // "--" stands for an item without a time; it becomes an absent second line so that callers
    // test for absence, not for the dashes.
    const std::optional<QString> line2 = time == u"--" ? std::nullopt : std::optional<QString>(time);
    // Returning here means a repeating item is never marked urgent, even when its date has passed.
    if (const std::optional<QString> rule = recurrenceText(item)) {
        const std::optional<RecurrenceSpec> parsed = RecurrenceSpec::parse(*rule);
        // A rule that cannot be parsed still shows as repeating, with the general word in place of
        // its details.
        return {u"repeat"_s, parsed ? AppLocalizedFormat::repeatRuleText(*parsed, languageCode) : AppLocalization::localized(u"Repeats"_s, languageCode), line2,
                u"info"_s, false};
    }
    DateInfo info;
    info.line2 = line2;
    if (!item.date) {
        info.line1 = AppLocalization::localized(u"Any time"_s, languageCode);
    } else if (*item.date == today) {
        info.line1 = AppLocalization::localized(u"Today"_s, languageCode);
    } else if (const std::optional<qint64> distance = dayDistance(today, *item.date)) {
        // The distance counts from today to the item, so the past is negative: with today the
        // 10th, an item of the 9th gives -1 and one of the 13th gives 3, which goes to the
        // relative formatter.
        if (*distance == -1)
            info.line1 = AppLocalization::localized(u"Yesterday"_s, languageCode);
        else if (*distance == 1)
            info.line1 = AppLocalization::localized(u"Tomorrow"_s, languageCode);
        else
            info.line1 = icu::formatRelative(*distance, icu::RelativeUnit::Day, localeId);
    } else {
        info.line1 = dateText(item.date, localeId);
    }
    // The day keys are compared as text, which needs a form that sorts by date. Only the day
    // counts: an item due earlier today is not overdue.
    const bool overdue = item.date && *item.date < today && !item.completed;
    // A timed item of today shows its part of the day above the time, replacing the "Today" set
    // before. Without a time it keeps "Today" and goes on to the calendar symbol.
    if (item.date && *item.date == today && line2) {
        const DayBand band = rhythmBucket(item);
        info.symbol = dayBandSymbol(band);
        info.line1 = AppLocalization::localized(dayBandLabel(band), languageCode);
        info.tint = dayBandTint(band);
        return info;
    }
    if (overdue) {
        info.symbol = u"exclamationmark.circle.fill"_s;
        info.tint = u"danger"_s;
        info.urgent = true;
    } else {
        info.symbol = item.date ? u"calendar"_s : u"clock"_s;
        info.tint = u"textTertiary"_s;
    }
    return info;
}

// Works on whole code points, so a character outside the 16-bit range is not cut in half. "e-mail
// sync" gives "EM": the hyphen ends the first word, and the loop stops after two words.
QString projectInitials(const QString& name)
{
    // Words run over letters and numbers; the combining marks right after a word's first character belong
    // to that character.
    const QList<uint> points = name.toUcs4();
    QString out;
    int words = 0;
    qsizetype i = 0;
    while (i < points.size() && words < 2) {
        if (!QChar::isLetterOrNumber(points[i])) {
            ++i;
            continue;
        }
        QList<uint> first{points[i++]};
        while (i < points.size() && QChar::isMark(points[i]))
            first.append(points[i++]);
        // Upper-casing the string instead of the single code point lets a character grow, as "ß"
        // does to "SS".
        out += QString::fromUcs4(reinterpret_cast<const char32_t*>(first.constData()), first.size()).toUpper();
        ++words;
        // Skips the rest of the word, marks included, since a mark taken for a separator would
        // make one word count as two.
        while (i < points.size() && (QChar::isLetterOrNumber(points[i]) || QChar::isMark(points[i])))
            ++i;
    }
    return out.isEmpty() ? u"P"_s : out;
}

QString projectLabel(const YOverviewItem& item)
{
    return trimmedOrNil(item.projectName).value_or(item.sourceLabel());
}

AllTasksRowEntry presentRow(const YOverviewItem& item, const RowInput& input)
{
    const QString& lang = input.languageCode;
    const auto tr = [&](const QString& text) { return AppLocalization::localized(text, lang); };

    AllTasksRowEntry e;
    e.itemId = item.id;
    e.kind = item.kindText();
    e.tab = tabRawValue(input.tab);
    e.compact = input.compact;
    e.rowIndex = input.rowIndex;
    e.selected = input.selected;
    e.mutating = input.mutating;

    e.leading = leadingControl(item, input.tab);
    e.completed = item.completed;
    const std::optional<QString> rule = recurrenceText(item);
    // Needs the check control as well as a rule, so a repeating reminder or payment does not get
    // this flag.
    e.recurring = e.leading == u"check" && rule.has_value();
    e.kindSymbol = overviewKindSymbol(item.kind);
    e.kindTint = overviewKindTint(item);

    e.title = overviewwording::shownTitle(item, lang);
    e.struck = item.completed && item.kind == YOverviewItemKind::task;
    // Either source is enough, because the task detail may be absent. A completed item drops the
    // pill on the next line whatever its status says.
    const bool inProgress = (input.taskDetail && input.taskDetail->status == YTaskStatus::inProgress)
                            || item.status == u"in_progress";
    e.showsInProgress = inProgress && !item.completed;
    if (rule) {
        const std::optional<RecurrenceSpec> parsed = RecurrenceSpec::parse(*rule);
        e.repeatText = parsed ? AppLocalizedFormat::repeatRuleText(*parsed, lang) : tr(u"Repeats"_s);
    }

    if (input.tab == Tab::reminders) {
        e.showsReminderBadges = true;
        e.kindLabel = tr(overviewKindLabel(item));
        const SourceContext source = sourceContext(item);
        // A name that is data, not wording, goes in as it stands; other names are translated
        // before they fill the pattern.
        e.sourceText = tr(source.pattern).arg(source.nameIsData ? source.name : tr(source.name));
        e.sourceSymbol = source.symbol;
        e.sourceTint = source.tint;
        e.providerText = trimmedOrNil(QStringView(item.metadata.value(u"provider"_s))).value_or(QString());
    } else {
        e.categoryLabel = input.categoryLabel.value_or(QString());
        if (input.categoryLabel)
            e.categoryTint = categoryTint(*input.categoryLabel);
        if (input.tab == Tab::work && input.assigneeLabel)
            e.assigneeText = tr(u"Assigned to"_s) + u' ' + *input.assigneeLabel;
    }
    // True for every row of the reminders tab. AllTasksRowWindow derives a row's height from this
    // flag, so it has to match whether the second line of badges is drawn.
    e.hasSecondaryBadges = input.categoryLabel.has_value()
                           || (input.tab == Tab::work && input.assigneeLabel.has_value())
                           || input.tab == Tab::reminders;

    const StateCell state = input.tab == Tab::reminders
                                ? StateCell{reminderState(item, input.today), overviewKindTint(item), QString()}
                                : taskState(item);
    if (!state.text.isEmpty()) {
        e.stateText = tr(state.text);
        e.stateTint = state.tint;
        e.stateSymbol = state.symbol;
        e.stateHelp = labelled(u"Status: %1"_s, e.stateText, lang);
    }

    const DateInfo date = dateInfo(item, input.today, lang, input.localeId, input.twelveHour);
    e.dateSymbol = date.symbol;
    e.dateLine1 = date.line1;
    e.dateLine2 = date.line2.value_or(QString());
    // With "Tomorrow" and "10:00" the compact cell gets "10:00"; without a time it gets
    // "Tomorrow".
    e.dateCompactText = date.symbol == u"repeat" ? QString() : e.dateLine2.isEmpty() ? e.dateLine1 : e.dateLine2;
    e.dateTint = date.tint;
    e.dateUrgent = date.urgent;
    e.dateHelp = labelled(u"Date & Time: %1"_s, date.line2 ? date.line1 + u", "_s + *date.line2 : date.line1, lang);

    // Without a checklist the texts stay empty and the progress stays 0, which the view reads as
    // no checklist.
    if (const std::optional<ChecklistProgress> checklist = checklistProgress(item, input.taskDetail)) {
        e.checklistText = checklist->text();
        e.checklistHelp = labelled(u"Checklist: %1"_s, e.checklistText, lang);
        e.checklistAccessibleText = labelled(
            u"Checklist: %1"_s,
            tr(u"%1 of %2"_s).arg(QString::number(checklist->done), QString::number(checklist->total)), lang);
        e.percentText = QString::number(checklist->percent()) + u'%';
        e.progress = checklist->fraction();
        e.progressFull = checklist->fraction() >= 1.0;
        e.progressHelp = labelled(u"Progress: %1"_s, e.percentText, lang);
    }

    if (item.projectId)
        e.projectId = item.projectId->toString(QUuid::WithoutBraces);
    e.canOpenProject = input.project.has_value();
    e.projectLabel = projectLabel(item);
    e.projectInitials = projectInitials(e.projectLabel);
    e.projectHelp = labelled(u"Project: %1"_s, e.projectLabel, lang);
    const std::optional<ProjectMode> mode = input.project ? std::optional<ProjectMode>(input.project->mode) : std::nullopt;
    const ModeTint modeTint = projectModeTint(mode);
    e.modeTint = modeTint.token;
    e.modeDarkOpacity = modeTint.darkOpacity;
    // No known project means no known mode, which is kept apart from local and cloud.
    if (!mode) {
        e.modeText = u"--"_s;
        e.modeSymbol = u"questionmark.circle"_s;
    } else if (*mode == ProjectMode::local) {
        e.modeText = tr(u"Local"_s);
        e.modeSymbol = u"internaldrive"_s;
    } else {
        e.modeText = tr(u"Cloud"_s);
        e.modeSymbol = u"icloud"_s;
    }
    e.modeHelp = labelled(u"Mode: %1"_s, e.modeText, lang);
    return e;
}

} // namespace yorvane::alltasks
