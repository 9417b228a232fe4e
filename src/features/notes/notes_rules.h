#pragma once

// The text rules of notes as free functions: what a note is called in a list, who wrote it, how dates read,
// its Markdown export and the file name the save dialog proposes, the page arithmetic of the all-notes list
// and the board order of note categories. Pure and thread-safe, so tests and benchmarks reach them without
// a model.

#include "model/locale_preferences.h"
#include "model/y_note.h"
#include "model/y_note_category.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace yorvane::notes {

// The text with white space and line breaks removed at both ends (spaces of every script, tabs, U+000A to
// U+000D, U+0085, U+2028, U+2029).
QString trimmed(const QString& text);
// The trimmed text, or nothing when nothing is left.
std::optional<QString> trimmedOrNil(const QString& text);

// The first non-empty line of a body after trimming it, as written; nothing for a blank body.
std::optional<QString> firstLine(const QString& body);
// The first line, or the localized "Untitled note".
QString firstLineOrUntitled(const QString& body, const QString& languageCode);
// Title, else the task's title, else the body's first line.
QString headline(const YNote& note, const QString& languageCode);
// Whether a list row shows the body's first line under the headline: exactly when the headline is not it.
bool showsPreviewLine(const YNote& note);

// A user's display label trimmed once more; nothing without a user or for a blank label.
std::optional<QString> authorLabel(const std::optional<YNoteUserSummary>& user);
// The edited-by label of the notes panel: the editor's label, shown unless the author is the editor.
std::optional<QString> updatedByLabel(const YNote& note);

// The ICU locale of the interface language with the person's country and hour cycle.
QString localeId(const QString& languageCode, const LocalePreferences& preferences);
// "Mar 10, 2026" and "Mar 10, 2026, 14:05" in that locale, in the person's zone (or the zone given, for a
// list that reads the person's zone once).
QString mediumDate(const QDateTime& instant, const QString& localeId);
QString mediumDateTime(const QDateTime& instant, const QString& localeId);
QString mediumDate(const QDateTime& instant, const QString& localeId, const QTimeZone& zone);
QString mediumDateTime(const QDateTime& instant, const QString& localeId, const QTimeZone& zone);

// The label of a note's source in the Markdown export ("Project", "Task", "Personal"): part of the file
// format, so never translated.
QString exportSourceLabel(YNoteSource source);
// The Markdown text of a note: an optional "# title" heading, a comment naming the source (and the task),
// then the trimmed body; lines joined by line feeds, no line feed at the end.
QString markdown(const std::optional<QString>& title, const QString& body, const QString& sourceLabel,
                 const std::optional<QString>& taskTitle);
QString markdown(const YNote& note);
// Several notes' Markdown, separated by a rule; empty for no notes.
QString markdown(const QList<YNote>& notes);
// The file name proposed for a Markdown export: the note's title, its task's title or "project-note", or
// "<project>-notes" without a note; characters outside letters, marks, numbers, "-", "_" and space become
// "-" one for one; "project-notes" when nothing but white space is left; ".md" appended.
QString exportFileName(const QString& projectName, const std::optional<YNote>& note);
// The chosen path with ".md" appended when it does not end in it (any case).
QString withMarkdownExtension(const QString& path);

// Pages of `pageSize` notes: at least one.
int pageCount(qsizetype noteCount, int pageSize);
// A stored page clamped into 0 … pageCount - 1.
int clampedPage(int storedPage, qsizetype noteCount, int pageSize);

// Categories by position, then by name under the interface locale's collation ignoring case; equal ones keep
// their order.
QList<YNoteCategory> boardOrder(QList<YNoteCategory> categories, const QString& localeId);

} // namespace yorvane::notes
