#pragma once

// How the outcome of a CSV import reads, shared by every feature that imports: the counts in one line, each
// row problem, and why a chosen file could not be read or written, in the person's language.

#include "core/file_io.h"
#include "model/imports/y_import_apply_result.h"
#include "model/imports/y_import_row_issue.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane::importwording {

// "Imported 3 rows. 1 row was refused. 2 rows have warnings.": the rows written, refused and imported with a
// remark, the last two only when there are any.
QString summary(qint64 imported, qint64 refused, qint64 warned, const QString& languageCode);

// A number in the number format of the language's locale ("100.000", "100,000").
QString numberText(qint64 number, const QString& languageCode);

// AppLocalization::localizedCount with the count in the number format of the language's locale ("100.000
// Zeilen", "100,000 rows"), as every count of an import's outcome is written.
QString countText(qint64 count, const QString& one, const QString& other, const QString& languageCode);

// An import that refused the file whole (it could not be read as CSV rows: separated by semicolons, empty, not
// UTF-8, …): "The file was not imported." and why, the whole of what the import says, with no row counts. None
// when the import read rows.
std::optional<QString> fileRefusal(const YImportApplyResult& result, const QString& languageCode);

// The warnings of an import, one sentence for each kind (the same problem of the same column): how many rows
// have it and the first of them, in the language's number format, then the problem as one row has it
// ("2.000.000 Zeilen (3, 4, 5, 6, 7, …): Leere Zeile wurde übersprungen."). A remark on the file's header (a
// column not read) is its sentence alone. In the order the import met them.
QStringList warningSentences(const YImportApplyResult& result, const QString& languageCode);

// A row's problem: in English, or with a code the importer does not write, its message as it came; else the
// importer's codes in the language of `languageCode`, with the column's name as the file gives it.
QString issueText(const YImportRowIssue& issue, const QString& languageCode);

// Sentences one after another as the language of `languageCode` sets them: Japanese and Chinese close each with
// a full stop of their own and leave no space before the next; every other language puts one space between.
QString sentences(const QStringList& parts, const QString& languageCode);

// Why a chosen file could not be read or written: in English the reader's own sentence, else the same in the
// language of `languageCode`, without the system's English words for the cause.
QString fileErrorText(const FileError& error, const QString& languageCode);

// Runs `work`, a read or write of a file the person chose (on any thread), with its FileError worded in the
// language of `languageCode`: the Error it throws then carries the sentence the person reads.
template <class Work> auto withFileErrorsIn(const QString& languageCode, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const FileError& error) {
        throw Error(fileErrorText(error, languageCode));
    }
}

} // namespace yorvane::importwording
