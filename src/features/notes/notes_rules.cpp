/*
 * Turns notes and categories into the texts, pages and order that the models show, and into
 * Markdown with a file name for export. Headline, preview and label functions build on the same
 * trimming helpers, and the three markdown overloads feed each other: the list calls the one for a
 * note, which calls the one taking plain parts. Nothing here changes shared state; results follow
 * from the arguments, apart from the date overloads that read the person's current zone.
 */
#include "features/notes/notes_rules.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"

#include <QByteArray>
#include <QChar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane::notes {

namespace {

bool isLineBreak(char32_t c)
{
    // The range covers line feed, vertical tab, form feed and carriage return.
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool keepsInFileName(char32_t c)
{
    // Separators and dots fall through to false, so "v1.2/a" becomes "v1-2-a" in a file name.
    // Marks are kept so that letters written with combining accents stay whole.
    if (c == u'-' || c == u'_' || c == u' ')
        return true;
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

} // namespace

QString trimmed(const QString& text)
{
    // QChar::isSpace is exactly the set: Zs, Zl, Zp, U+0009 … U+000D and U+0085.
    return text.trimmed();
}

std::optional<QString> trimmedOrNil(const QString& text)
{
    QString out = trimmed(text);
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QString> firstLine(const QString& body)
{
    const QString text = trimmed(body);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a break, which returns a last line without a line feed.
        // That test must stand before at(i), which would otherwise read past the end.
        if (i == text.size() || isLineBreak(text.at(i).unicode())) {
            // After trimming, only a blank body gets past this test at its first break: its size
            // is 0, so i and start are both 0 and the loop ends with nothing.
            if (i > start)
                return text.mid(start, i - start);
            start = i + 1;
        }
    }
    return std::nullopt;
}

QString firstLineOrUntitled(const QString& body, const QString& languageCode)
{
    if (std::optional<QString> line = firstLine(body))
        return *line;
    return AppLocalization::localized(u"Untitled note"_s, languageCode);
}

QString headline(const YNote& note, const QString& languageCode)
{
    if (note.title)
        return *note.title;
    if (note.task)
        return note.task->title;
    return firstLineOrUntitled(note.body, languageCode);
}

// Must test the same two fields as headline(); otherwise a row would show its first line twice or
// not at all.
bool showsPreviewLine(const YNote& note) { return note.title.has_value() || note.task.has_value(); }

std::optional<QString> authorLabel(const std::optional<YNoteUserSummary>& user)
{
    if (!user)
        return std::nullopt;
    return trimmedOrNil(user->displayLabel());
}

std::optional<QString> updatedByLabel(const YNote& note)
{
    if (!note.updatedBy)
        return std::nullopt;
    std::optional<QString> label = authorLabel(note.updatedBy);
    if (!label)
        return std::nullopt;
    // People are compared by id, not by label, so two users with the same name still count as
    // different. A note without an author shows its editor.
    if (note.author && note.author->id == note.updatedBy->id)
        return std::nullopt;
    return label;
}

QString localeId(const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
}

QString mediumDate(const QDateTime& instant, const QString& localeId)
{
    return mediumDate(instant, localeId, PersonTimeZone::current());
}

QString mediumDateTime(const QDateTime& instant, const QString& localeId)
{
    return mediumDateTime(instant, localeId, PersonTimeZone::current());
}

QString mediumDate(const QDateTime& instant, const QString& localeId, const QTimeZone& zone)
{
    static const QString skeleton = u"yMMMd"_s;
    return icu::formatSkeleton(instant, skeleton, localeId, zone);
}

QString mediumDateTime(const QDateTime& instant, const QString& localeId, const QTimeZone& zone)
{
    // In an ICU skeleton "j" asks for the locale's own hour cycle, so the locale id decides
    // between 12 and 24 hours.
    static const QString skeleton = u"yMMMdjm"_s;
    return icu::formatSkeleton(instant, skeleton, localeId, zone);
}

QString exportSourceLabel(YNoteSource source)
{
    switch (source) {
    case YNoteSource::project:
        return u"Project"_s;
    case YNoteSource::task:
        return u"Task"_s;
    case YNoteSource::personal:
        break;
    }
    return u"Personal"_s;
}

QString markdown(const std::optional<QString>& title, const QString& body, const QString& sourceLabel,
                 const std::optional<QString>& taskTitle)
{
    QStringList lines;
    // A blank title gives no heading. Title "Plan", source "Task", task "Shop" and body "Milk"
    // give "# Plan", an empty line, "<!-- Source: Task / Shop -->", an empty line and "Milk".
    if (title && !trimmed(*title).isEmpty()) {
        lines.append(u"# "_s + *title);
        lines.append(QString());
    }
    QString comment = u"<!-- Source: "_s + sourceLabel;
    if (taskTitle)
        comment += u" / "_s + *taskTitle;
    comment += u" -->"_s;
    lines.append(comment);
    lines.append(QString());
    lines.append(trimmed(body));
    return lines.join(u'\n');
}

QString markdown(const YNote& note)
{
    return markdown(note.title, note.body, exportSourceLabel(note.source),
                    note.task ? std::optional(note.task->title) : std::nullopt);
}

QString markdown(const QList<YNote>& notes)
{
    QStringList parts;
    parts.reserve(notes.size());
    for (const YNote& note : notes)
        parts.append(markdown(note));
    return parts.join(u"\n\n---\n\n"_s);
}

QString exportFileName(const QString& projectName, const std::optional<YNote>& note)
{
    QString base;
    if (!note)
        base = projectName + u"-notes"_s;
    else if (const std::optional<QString> title = note->title ? trimmedOrNil(*note->title) : std::nullopt)
        base = *title;
    else if (note->task)
        base = note->task->title;
    else
        base = u"project-note"_s;

    QString safe;
    safe.reserve(base.size());
    // Going by whole code points turns a character outside the basic plane, such as an emoji, into
    // one "-" instead of one for each surrogate half.
    for (const char32_t c : base.toUcs4()) {
        if (keepsInFileName(c))
            safe.append(QString::fromUcs4(&c, 1));
        else
            safe.append(u'-');
    }
    safe = trimmed(safe);
    if (safe.isEmpty())
        safe = u"project-notes"_s;
    return safe + u".md"_s;
}

QString withMarkdownExtension(const QString& path)
{
    if (path.endsWith(u".md"_s, Qt::CaseInsensitive))
        return path;
    return path + u".md"_s;
}

int pageCount(qsizetype noteCount, int pageSize)
{
    if (pageSize <= 0)
        return 1;
    // 21 notes at 10 a page give 2.1, rounded up to 3 pages; no notes give 0, which the next line
    // raises to 1.
    const int pages = int(std::ceil(double(noteCount) / double(pageSize)));
    return pages >= 2 ? pages : 1;
}

int clampedPage(int storedPage, qsizetype noteCount, int pageSize)
{
    // With 3 pages a stored 5 becomes 2 and a stored -1 becomes 0. Since pageCount is at least 1,
    // the upper bound never falls below zero.
    return std::min(std::max(0, storedPage), pageCount(noteCount, pageSize) - 1);
}

QList<YNoteCategory> boardOrder(QList<YNoteCategory> categories, const QString& localeId)
{
    // One collation key per name, not one collator call per comparison.
    QList<std::pair<QByteArray, YNoteCategory>> keyed;
    keyed.reserve(categories.size());
    // The braces evaluate from left to right, so the key is made from the name before the category
    // is moved into the pair.
    for (YNoteCategory& category : categories)
        keyed.append({icu::sortKey(category.name, localeId), std::move(category)});
    // The sort must be stable, because categories with equal position and equal key keep the order
    // they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.position != b.second.position)
            return a.second.position < b.second.position;
        return a.first < b.first;
    });
    QList<YNoteCategory> out;
    out.reserve(keyed.size());
    for (auto& entry : keyed)
        out.append(std::move(entry.second));
    return out;
}

} // namespace yorvane::notes
