/*
 * Gives access to the id inside an import source, according to the kind it holds, and supplies the
 * title text shown for an event.
 */
#include "model/calendar/y_calendar_import_event.h"

using namespace Qt::StringLiterals;

namespace yorvane {

std::optional<QUuid> YCalendarImportSource::backendId() const
{
    // get_if yields null when the variant holds the other kind, so asking for the wrong id gives
    // nothing instead of throwing.
    if (const QUuid* id = std::get_if<QUuid>(&value_))
        return *id;
    return std::nullopt;
}

std::optional<QString> YCalendarImportSource::localId() const
{
    if (const QString* id = std::get_if<QString>(&value_))
        return *id;
    return std::nullopt;
}

QString calendarDisplayTitle(const QString& title)
{
    // QString::trimmed drops every Unicode blank and line break at both ends.
    QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? u"(No title)"_s : trimmed;
}

QString YCalendarImportEvent::displayTitle() const { return calendarDisplayTitle(title); }

} // namespace yorvane
