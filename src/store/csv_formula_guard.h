#pragma once

// A spreadsheet runs a cell that begins with "=", "+", "-", "@", a tab or a carriage return as a formula. A
// text cell of a CSV file written for people gets an apostrophe before such a beginning, which spreadsheets
// show the text behind and hide. A text that itself begins with an apostrophe gets one too: reading then
// removes exactly the apostrophe that writing added, and every text comes back as it was written.

#include <QString>

namespace yorvane::CsvFormulaGuard {

// The text as a text cell writes it.
QString guarded(const QString& text);

// The text of a cell read back: without its first apostrophe when a guarded beginning follows it.
QString unguarded(const QString& cell);

} // namespace yorvane::CsvFormulaGuard
