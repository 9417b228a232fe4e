/*
 * Turns raw backend values into what the application shows or checks, with no state of its own.
 */
#include "app/state/wire_text.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane::wire_text {

QString capitalizedWords(const QString& key)
{
    // Empty words survive, so "a__B" becomes "A  B" with both spaces.
    QStringList words = QString(key).replace(u'_', u' ').split(u' ');
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

YProjectSectionPermissions grantedSections(const QJsonObject& flags)
{
    YProjectSectionPermissions sections;
    // The default also applies when the value is not a boolean: "tasks": "no" still grants tasks,
    // while "notes": "yes" grants nothing.
    sections.tasks = flags.value(u"tasks"_s).toBool(true);
    sections.notes = flags.value(u"notes"_s).toBool(false);
    sections.roadmap = flags.value(u"roadmap"_s).toBool(false);
    sections.finance = flags.value(u"finance"_s).toBool(false);
    sections.vault = flags.value(u"vault"_s).toBool(false);
    sections.docs = flags.value(u"docs"_s).toBool(false);
    return sections;
}

} // namespace yorvane::wire_text
