/*
 * Keeps the chosen calendar files and folders as one JSON array of paths in the settings. Both
 * writers read the stored text, change the decoded list and write it back only if the text is
 * still the same, starting over otherwise. Without settings the list is empty and nothing is
 * written.
 */
#include "features/calendar/calendar_services.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QStringList decoded(const std::optional<QString>& text)
{
    if (!text)
        return {};
    QStringList out;
    // Text that is not a JSON array yields an empty array here, so a damaged setting reads as
    // nothing chosen.
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    for (const QJsonValue& value : document.array()) {
        if (value.isString() && !value.toString().isEmpty())
            out.append(value.toString());
    }
    return out;
}

QString encoded(const QStringList& paths)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact));
}

// The same file reached by two spellings is one source.
QString normalPath(const QString& path)
{
    // canonicalFilePath() resolves links but is empty for a path that does not exist; cleanPath()
    // then tidies the text alone.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

} // namespace

QString CalendarServices::sourcesKey() { return u"calendar/sources"_s; }

QStringList CalendarServices::sources() const
{
    return settings ? decoded(settings->text(sourcesKey())) : QStringList();
}

QStringList CalendarServices::addSources(const QStringList& paths) const
{
    if (!settings)
        return {};
    // A compare and set, tried again when another choice was written in between, so that both stay.
    for (;;) {
        const std::optional<QString> stored = settings->text(sourcesKey());
        QStringList chosen = decoded(stored);
        const qsizetype before = chosen.size();
        for (const QString& path : paths) {
            if (!QDir::isAbsolutePath(path))
                continue;
            const QString normal = normalPath(path);
            if (!chosen.contains(normal))
                chosen.append(normal);
        }
        // With nothing new there is no write.
        if (chosen.size() == before)
            return chosen;
        // Compares the raw text, absent included. On a mismatch the loop merges `paths` into the
        // newer list.
        if (settings->replaceTextIf(
                sourcesKey(), [&](const std::optional<QString>& now) { return now == stored; }, encoded(chosen)))
            return chosen;
    }
}

QStringList CalendarServices::removeSource(const QString& path) const
{
    if (!settings)
        return {};
    for (;;) {
        const std::optional<QString> stored = settings->text(sourcesKey());
        QStringList chosen = decoded(stored);
        // The path is matched as stored, without normalising, so a source whose file is gone can
        // still be removed.
        if (!chosen.removeAll(path))
            return chosen;
        if (settings->replaceTextIf(
                sourcesKey(), [&](const std::optional<QString>& now) { return now == stored; }, encoded(chosen)))
            return chosen;
    }
}

} // namespace yorvane
