/*
 * Turns calendar state into what the page shows: a destination into an id or title, access states
 * into words and tints, a source's read report into sentences, an event into its date text. The
 * functions are independent of each other and change nothing they are given, so they need no order
 * of calls. Fixed words leave as English text for a later lookup, while eventDateText() formats
 * through ICU with the locale and zone passed in. The longest path is sourceState(), which first
 * settles whether the source gave anything and then adds a sentence for each thing that limits the
 * result.
 */
#include "features/calendar/calendar_rules.h"

#include "core/icu_locale.h"
#include "localization/lookup_key.h"
#include "platform/ical_calendar_reader.h"

#include <QByteArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

QString CalendarImportDestination::id() const
{
    if (!projectId)
        return u"personal"_s;
    return u"project-"_s + projectId->toString(QUuid::WithoutBraces).toLower();
}

std::optional<CalendarImportDestination> CalendarImportDestination::fromId(const QString& text)
{
    if (text == u"personal")
        return personal();
    if (!text.startsWith(u"project-"))
        return std::nullopt;
    // "project-" is eight characters long, so mid(8) is the UUID part. Text that does not parse
    // gives a null QUuid, which the next test turns into no destination.
    const QUuid id = QUuid::fromString(QStringView(text).mid(8));
    if (id.isNull())
        return std::nullopt;
    return project(id);
}

namespace calendar {

QList<YProject> destinationProjects(const QList<YProject>& projects, const QString& localeId)
{
    // The collation key is made once for each project and kept beside it, so the sort compares
    // plain bytes instead of running the collator for each comparison.
    struct Keyed {
        QByteArray key;
        YProject project;
    };
    QList<Keyed> kept;
    for (const YProject& project : projects) {
        if (project.mode == ProjectMode::cloud && !project.archivedAt)
            kept.append({icu::sortKey(project.name, localeId), project});
    }
    // ICU sort keys compare bytewise in the locale's order. The sort must be stable, because names
    // with the same key would otherwise lose their incoming order.
    std::stable_sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QList<YProject> out;
    out.reserve(kept.size());
    for (Keyed& entry : kept)
        out.append(std::move(entry.project));
    return out;
}

QString destinationTitle(const CalendarImportDestination& destination, const QList<YProject>& projects)
{
    if (destination.isPersonal())
        return u"Personal"_s;
    // Only a project destination gets this far, so dereferencing projectId in the loop is valid.
    for (const YProject& project : projects) {
        if (project.id == *destination.projectId)
            return project.name;
    }
    return u"Project"_s;
}

QString userFacingError(const QString& description)
{
    // A failed call to the cloud arrives as the sentence of its kind, already in the person's language
    // (CloudFailure, storewording): what the backend said is for the log and is never matched here.
    return description;
}

QString statusLabel(CalendarAccessState state, bool backendConnected)
{
    // The backend connection outranks the access state: denied together with a connected backend
    // still reads "Connected".
    if (backendConnected)
        return u"Connected"_s;
    switch (state) {
    case CalendarAccessState::authorized: return u"Ready"_s;
    case CalendarAccessState::notDetermined: return u"Not chosen"_s;
    case CalendarAccessState::denied: return u"Unreadable"_s;
    case CalendarAccessState::restricted: return u"Restricted"_s;
    case CalendarAccessState::writeOnly: return u"Write only"_s;
    case CalendarAccessState::unknown: break;
    }
    return u"Unknown"_s;
}

QString statusTint(CalendarAccessState state)
{
    switch (state) {
    case CalendarAccessState::notDetermined: return u"warning"_s;
    case CalendarAccessState::authorized: return u"success"_s;
    case CalendarAccessState::denied:
    case CalendarAccessState::restricted:
    case CalendarAccessState::writeOnly: return u"danger"_s;
    // Breaks out to the neutral tint below, which a value outside the enumeration would reach too.
    case CalendarAccessState::unknown: break;
    }
    return u"textTertiary"_s;
}

QString importButtonTitle(bool importing, const std::optional<YCalendarImportEvent>& selected)
{
    if (importing)
        return u"Importing"_s;
    // Having no selection is valid and falls through to the plain import title.
    if (selected && selected->source.isBackendEvent())
        return u"Imported"_s;
    return u"Import Event"_s;
}

QString taskButtonTitle(bool creating, const CalendarImportDestination& destination)
{
    if (creating)
        return u"Creating"_s;
    return destination.isPersonal() ? u"Create Personal Task"_s : u"Create Project Task"_s;
}

QString reminderButtonTitle(bool creating, const CalendarImportDestination& destination)
{
    if (creating)
        return u"Creating"_s;
    return destination.isPersonal() ? u"Create Personal Reminder"_s : u"Create Project Reminder"_s;
}

SourceState sourceState(const std::optional<CalendarSourceReport>& report)
{
    if (!report)
        return {{{lookupKey(u"Not read yet"_s), {}, {}, std::nullopt}}, u"textTertiary"_s};
    const bool folder = report->folder;
    // The model looks the sentences up in the person's language.
    const auto fault = [](const QString& key, QStringList args = {}) {
        // A fault is the whole answer: one sentence and the danger tint, with none of the counts
        // below added.
        return SourceState{{{lookupKey(key), std::move(args), {}, std::nullopt}}, u"danger"_s};
    };
    const auto sentence = [](const QString& key, QStringList args = {}) {
        return SourceSentence{lookupKey(key), std::move(args), {}, std::nullopt};
    };
    const auto counted = [](qint64 count, const CountedKey& forms, QStringList args = {}) {
        // The count stays out of `args`, so %1 is the count and `args` start at %2. Three unread
        // files with a.ics first give count 3 and args {"a.ics"}: "3 files could not be read, the
        // first: a.ics."
        return SourceSentence{forms.one, std::move(args), forms.other, count};
    };
    // Each problem returns from here; only `none` goes on, so the code after the switch can rely
    // on a source that was read.
    switch (report->problem) {
    case CalendarSourceProblem::missing:
        return fault(folder ? u"This folder is no longer there."_s : u"This file is no longer there."_s);
    case CalendarSourceProblem::unreadable:
        return fault(folder ? u"Yorvane has no permission to read this folder."_s
                            : u"Yorvane has no permission to read this file."_s);
    case CalendarSourceProblem::tooLarge:
        // Shifting by 20 bits divides by 1048576 and rounds down, so a limit of 10485760 bytes
        // would show as 10.
        return fault(u"This file is larger than %1 MB, more than a calendar file holds."_s,
                     {QString::number(CalendarReadLimits().fileBytes >> 20)});
    case CalendarSourceProblem::notCalendar: return fault(u"This is not a calendar file."_s);
    case CalendarSourceProblem::damaged:
        return fault(folder ? u"None of the calendar files in this folder can be read."_s
                            : u"This calendar file is damaged and cannot be read."_s);
    case CalendarSourceProblem::noCalendars: return fault(u"This folder holds no calendar files."_s);
    case CalendarSourceProblem::none: break;
    }
    SourceState state;
    state.tint = u"textSecondary"_s;
    // Zero events still gives a sentence, so a source that was read never has an empty list.
    if (report->events > 0)
        state.sentences.append(
            counted(report->events, lookupCountedKey(u"%1 event in the import window."_s, u"%1 events in the import window."_s)));
    else
        state.sentences.append(sentence(u"No events in the import window."_s));
    // Files that gave nothing and entries passed over in files that were read are told apart.
    if (report->unreadFiles > 0) {
        state.sentences.append(counted(report->unreadFiles, lookupCountedKey(u"%1 file could not be read: %2."_s,
                                                                    u"%1 files could not be read, the first: %2."_s),
                                       {report->firstUnreadFile}));
        state.tint = u"warning"_s;
    }
    // A folder tells how many of its files had skipped entries, since one name would say little
    // about many files; a single file names the first entry instead.
    if (report->skipped > 0) {
        state.sentences.append(
            folder ? counted(report->skipped, lookupCountedKey(u"%1 entry was skipped, in %2 of the files read."_s,
                                                       u"%1 entries were skipped, in %2 of the files read."_s),
                             {QString::number(report->filesWithSkipped)})
                   : counted(report->skipped, lookupCountedKey(u"%1 entry could not be read: %2."_s,
                                                       u"%1 entries could not be read, the first: %2."_s),
                             {report->firstSkipped}));
        state.tint = u"warning"_s;
    }
    // The report tells which limit cut the read but the number comes from the default limits, so
    // changing a default changes the sentence with it.
    const CalendarReadLimits limits;
    switch (report->cut) {
    case CalendarCut::occurrences:
        state.sentences.append(sentence(u"Cut short: it repeats more often than the %1 events a calendar may give."_s,
                                        {QString::number(limits.occurrencesPerSource)}));
        break;
    case CalendarCut::events:
        state.sentences.append(sentence(u"Cut short: the chosen calendars give more than %1 events in all."_s,
                                        {QString::number(limits.eventsPerLoad)}));
        break;
    case CalendarCut::time:
        // The cast drops any part of a second: a limit of 2500 ms would show as 2.
        state.sentences.append(sentence(
            u"Cut short: reading took longer than %1 seconds."_s,
            {QString::number(std::chrono::duration_cast<std::chrono::seconds>(limits.time).count())}));
        break;
    case CalendarCut::none: break;
    }
    // Set after the switch for all kinds of cut, so a new kind needs only its sentence above to
    // get the warning tint as well.
    if (report->cut != CalendarCut::none)
        state.tint = u"warning"_s;
    return state;
}

// The template argument is spelled out because 0 is an int and the difference a qsizetype, which
// std::max cannot deduce together. With total 12 and visible 5 it gives 7; with 3 and 5 it gives
// 0, not -2.
qsizetype hiddenEventCount(qsizetype total, qsizetype visible) { return std::max<qsizetype>(0, total - visible); }

ProviderLook providerLook(YCalendarProvider provider)
{
    switch (provider) {
    case YCalendarProvider::google: return {u"g.circle"_s, u"Google"_s, u"#4285F4"_s};
    case YCalendarProvider::microsoft: return {u"envelope"_s, u"Outlook"_s, u"#2563EB"_s};
    // Apple shares the device look below; its empty colour leaves the choice to the palette.
    case YCalendarProvider::apple: break;
    }
    return {u"calendar"_s, u"Device"_s, QString()};
}

QString eventDateText(const YCalendarImportEvent& event, const QString& localeId, TimeFormatStyle timeFormat,
                      const QTimeZone& zone)
{
    // Tested first because the start is dereferenced below; an event with only an end also reads
    // "No date".
    if (!event.startsAt)
        return u"No date"_s;
    // Leaves before the end is looked at, so an all-day event over several days shows its first
    // day alone.
    if (event.allDay)
        return icu::formatSkeleton(*event.startsAt, u"EEEMMMd"_s, localeId, zone);
    // The locale's medium date with its short time, as one pattern so that the locale joins them its way.
    QString text = icu::formatSkeleton(*event.startsAt, u"yMMMdjmm"_s, localeId, zone);
    if (!event.endsAt)
        return text;
    // The end is written as a clock time without a date: in the 24-hour style, an event from 22:00
    // to 01:00 the next day ends in " - 01:00".
    const QString endPattern = icu::clockPattern(timeFormat == TimeFormatStyle::h12, localeId);
    return text + u" - "_s + icu::formatPattern(*event.endsAt, endPattern, localeId, zone);
}

} // namespace calendar
} // namespace yorvane
