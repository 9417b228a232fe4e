#pragma once

// The calendar page's rules as free functions: where a made task or reminder goes, which projects may take it,
// the sentence a failure shows, the status pill and button words, the provider badge and an event's date text.
// Every text is an English key that the view (or the model, for texts with a number) looks up.

#include "model/calendar/calendar_provider.h"
#include "model/calendar/y_calendar_import_event.h"
#include "model/locale_preferences.h"
#include "model/y_project.h"
#include "platform/calendar_reader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace yorvane {

// The person's own space (no project) or one project.
struct CalendarImportDestination {
    std::optional<QUuid> projectId;

    static CalendarImportDestination personal() { return {}; }
    static CalendarImportDestination project(const QUuid& id) { return {id}; }

    bool isPersonal() const { return !projectId.has_value(); }
    // "personal", or "project-" and the project id in lower case without braces.
    QString id() const;
    // The reverse of id(); nothing for any other text.
    static std::optional<CalendarImportDestination> fromId(const QString& text);

    bool operator==(const CalendarImportDestination&) const = default;
};

namespace calendar {

// Cloud projects that are not archived, by name ignoring letter case in `localeId`'s order; equal names keep
// the store's order. Projects on this computer never take a task the backend makes.
QList<YProject> destinationProjects(const QList<YProject>& projects, const QString& localeId);

// "Personal", the project's name, or "Project" for a project no longer listed.
QString destinationTitle(const CalendarImportDestination& destination, const QList<YProject>& projects);

// The sentence a failure shows: the one it arrived with, the sentence of its kind (the page looks it up).
QString userFacingError(const QString& description);

// The status pill: its word and its palette token ("warning", "success", "danger", "textTertiary").
QString statusLabel(CalendarAccessState state, bool backendConnected);
QString statusTint(CalendarAccessState state);

QString importButtonTitle(bool importing, const std::optional<YCalendarImportEvent>& selected);
QString taskButtonTitle(bool creating, const CalendarImportDestination& destination);
QString reminderButtonTitle(bool creating, const CalendarImportDestination& destination);

// What a chosen source's row says after a read, as sentences (English keys and the texts for their
// placeholders), and its palette token: "danger" when it gave nothing, "warning" when it gave only part,
// "textSecondary" otherwise. Nothing read yet gives "Not read yet".
struct SourceSentence {
    QString key;
    QStringList args;
    // A counted sentence: `key` is its English form for one, `otherKey` for any other count, and `count`
    // takes the first placeholder in the form the language gives it; `args` fill the placeholders after it.
    QString otherKey;
    std::optional<qint64> count;
    bool operator==(const SourceSentence&) const = default;
};
struct SourceState {
    QList<SourceSentence> sentences;
    QString tint;
};
SourceState sourceState(const std::optional<CalendarSourceReport>& report);

// The events past the drawn rows; 0 when all are drawn.
qsizetype hiddenEventCount(qsizetype total, qsizetype visible);

struct ProviderLook {
    QString symbol;
    QString name;
    // "#rrggbb", or empty for the palette's primary text colour.
    QString color;
};
ProviderLook providerLook(YCalendarProvider provider);

// "No date"; an all-day event's weekday, month and day; a timed event's date and start time in the locale's
// medium form, then " - " and the end's time ("h:mm a" or "HH:mm" by the preference). Shown in `zone`.
QString eventDateText(const YCalendarImportEvent& event, const QString& localeId, TimeFormatStyle timeFormat,
                      const QTimeZone& zone);

} // namespace calendar
} // namespace yorvane
