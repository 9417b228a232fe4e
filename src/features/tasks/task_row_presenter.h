#pragma once

// What one row of the task table shows, computed from the task and the flags its table decides: the date
// column's symbol, words and tint, the checklist count and progress, the assignee's initials and the row
// menu. Colours are palette token names ("success", "textTertiary"), so that a view
// reads them from the theme in force when it draws.

#include "model/locale_preferences.h"
#include "model/y_task.h"

#include <QColor>
#include <QString>
#include <QVariantList>

#include <optional>

namespace yorvane::taskrow {

struct DateCell {
    QString icon;
    QString line1;
    std::optional<QString> line2;
    QString tint; // palette token
    bool urgent = false;
    bool operator==(const DateCell&) const = default;
};

// What a row's words are computed for besides the task: the language and formats, and the person's day and
// zone, which make "Today", a part of the day, an overdue mark and every clock time. A row kept from before a
// new day or a change of zone differs by them, so a list that keeps unchanged rows draws it again.
struct Formats {
    QString languageCode;
    LocalePreferences preferences;
    QString today;
    QByteArray zone;
    bool operator==(const Formats& other) const
    {
        return languageCode == other.languageCode && preferences.countryCode == other.preferences.countryCode
               && preferences.timeFormat == other.preferences.timeFormat && today == other.today
               && zone == other.zone;
    }
};

// The date column. The words are English as they stand; dates and times follow the formats.
DateCell dateCell(const YTask& task, bool isCompletedNow, const Formats& formats);
// For a repeating task whose current occurrence is completed: the occurrence after it; none when the rule
// does not read, the current one is not among the completions, or nothing follows.
std::optional<QString> nextOccurrenceAfterCompletedTarget(const YTask& task);
// "Tomorrow", "Today", or the compact date of a day key; an unreadable key as it stands.
QString displayOccurrenceDay(const QString& day, const Formats& formats);

// Two letters of a name or address, split at blanks, ".", "_", "-" and "@": "mary-ann smith" → "MA";
// "?" when nothing is left.
QString initials(const QString& label);

int checklistDone(const YTask& task);
// The done share in whole percent, halves rounded up: 1 of 8 → 13.
int checklistPercent(int done, int total);

// The row menu: { text, action } with action "toggle", "todo", "inProgress", "separator" or "delete".
QVariantList menuItems(bool isCompletedNow, YTaskStatus status, const QString& languageCode);

} // namespace yorvane::taskrow
