/*
 * Turns rows of a task CSV into drafts, each paired with a report, through one row function shared
 * by the collecting and the streaming entry point. Title, description and category lose the
 * apostrophe an export may have added. The due time comes from either of two columns, and a bare
 * day becomes a morning time in the person's zone. Checks that span columns, such as recurrence
 * against status, run once both values are known.
 */
#include "store/csv/task_csv_import_parser.h"

#include "store/wire/backend_values.h"
#include "core/days.h"
#include "store/csv_formula_guard.h"
#include "model/local_recurrence_engine.h"

using namespace Qt::StringLiterals;

namespace yorvane::TaskCSVImportParser {

namespace {

using namespace CSVTargetImportParser;

const Aliases kTitle{u"title", u"task", u"name"};
const Aliases kDescription{u"description", u"notes"};
const Aliases kStatus{u"status"};
const Aliases kDue{u"dueAt", u"due", u"deadline"};
const Aliases kDueDate{u"dueDate", u"date"};
const Aliases kRecurrence{u"recurrence", u"rrule"};
const Aliases kCategory{u"category", u"categoryLabel"};
const TargetColumns kColumns{{u"title"_s, &kTitle},           {u"description"_s, &kDescription},
                             {u"status"_s, &kStatus},         {u"dueAt"_s, &kDue},
                             {u"dueDate"_s, &kDueDate},       {u"recurrence"_s, &kRecurrence},
                             {u"category"_s, &kCategory}};

// 09:00 of the day in the person's zone: a date-only file names no zone, and the person means their own day
// (09:00 UTC would be the evening before west of UTC-9).
QDateTime promotedDay(QStringView day)
{
    // The day is dereferenced unchecked, so callers must have validated it first. In a zone two
    // hours ahead of UTC, the result is 07:00 UTC of that day.
    return QDateTime(*days::parseDayKey(day), QTime(9, 0), PersonTimeZone::current()).toUTC();
}

// The warning that a date-only value was placed at 09:00, naming the zone in `value`.
void warnPromoted(RowIssues& issues, const QString& column, const QString& message)
{
    const QString zone = QString::fromUtf8(PersonTimeZone::current().id());
    issues.warning(u"dueAt"_s, u"date_promoted_to_datetime"_s, message.arg(zone));
    issues.warnings.last().value = zone;
    // The issue stays filed under dueAt, the field it affects; the column is set only when the
    // value came from another one.
    if (column != u"dueAt")
        issues.warnings.last().column = column;
}

// A filled dueAt wins: dueDate is then not consulted, even if dueAt turns out invalid. nullopt
// stands both for no due time and for a rejected one, and only the issues tell them apart. dueDay
// is set just for date-only values, so an exact instant leaves it empty.
std::optional<QDateTime> parseDueAt(const CsvRowValues& values, RowIssues& issues, std::optional<QString>& dueDay)
{
    const QString field = u"dueAt"_s;
    const QString due = cell(values, kDue);
    if (!due.isEmpty()) {
        if (isDate(due)) {
            warnPromoted(issues, field, u"dueAt date-only value was imported at 09:00 in %1."_s);
            dueDay = due;
            return promotedDay(due);
        }
        // A day that does not exist is told as such, whatever else the column could have held.
        if (hasDayForm(due)) {
            // Called for the error it records; its result is not needed. Real days have already
            // returned above, so only impossible ones such as 2025-02-30 get here.
            dayOf(due, field, issues);
            return std::nullopt;
        }
        if (std::optional<QDateTime> instant = BackendDate::parse(QStringView(due)))
            return instant;
        issues.error(field, u"invalid_datetime"_s, u"dueAt must be ISO datetime or YYYY-MM-DD."_s);
        return std::nullopt;
    }
    const QString day = cell(values, kDueDate);
    if (day.isEmpty())
        return std::nullopt;
    if (!dayOf(day, field, issues, u"dueDate"_s))
        return std::nullopt;
    warnPromoted(issues, u"dueDate"_s, u"dueDate was imported at 09:00 in %1."_s);
    dueDay = day;
    return promotedDay(day);
}

std::optional<YTaskStatus> statusOf(const QString& text)
{
    const QString lower = text.toLower();
    if (lower.isEmpty())
        return YTaskStatus::todo;
    return fromWireString<YTaskStatus>(lower);
}

std::pair<std::optional<TaskCSVImportDraft>, YImportRowReport> analyze(const ParsedTaskCSVRow& row)
{
    RowIssues issues;
    TaskCSVImportDraft draft;
    draft.row = row.row;
    // Texts an export guarded against spreadsheets come back without the guard; the rule was never guarded.
    draft.title = CsvFormulaGuard::unguarded(cell(row.values, kTitle));
    // Checked after the guard is removed, so that emptiness and length are judged on the title the
    // task will have, not on the cell.
    if (draft.title.isEmpty())
        issues.error(u"title"_s, u"required"_s, u"title is required."_s);
    else
        checkLength(draft.title, TextKind::name, u"title"_s, issues);
    draft.description = optionalBody(row.values, kDescription, u"description"_s, issues);
    if (draft.description)
        draft.description = CsvFormulaGuard::unguarded(*draft.description);
    const std::optional<YTaskStatus> status = statusOf(cell(row.values, kStatus));
    if (status)
        draft.status = *status;
    else {
        issues.error(u"status"_s, u"invalid_enum"_s, u"status must be todo, in_progress, or done."_s);
        issues.errors.last().allowed = {u"todo"_s, u"in_progress"_s, u"done"_s};
    }
    draft.dueAt = parseDueAt(row.values, issues, draft.dueDay);
    draft.recurrence = optionalText(row.values, kRecurrence);
    if (draft.recurrence) {
        try {
            // Run only to see whether it throws; the parsed rule is dropped and the draft keeps
            // the text.
            LocalRecurrenceEngine::parse(*draft.recurrence);
        } catch (const LocalRecurrenceError&) {
            issues.error(u"recurrence"_s, u"unsupported_recurrence"_s, u"Unsupported recurrence rule."_s);
        }
        // Compares the optional, so an unreadable status does not match and gets only its own
        // error. A bad rule on a done task reports both problems.
        if (status == YTaskStatus::done) {
            issues.error(u"status"_s, u"recurring_done_not_allowed"_s,
                         u"Recurring tasks cannot be imported as done."_s);
        }
    }
    draft.categoryLabel = optionalText(row.values, kCategory);
    if (draft.categoryLabel) {
        draft.categoryLabel = CsvFormulaGuard::unguarded(*draft.categoryLabel);
        checkLength(*draft.categoryLabel, TextKind::name, u"category"_s, issues);
    }
    // A row with errors keeps the null id; warnings alone do not prevent a fresh one.
    if (issues.errors.isEmpty())
        draft.id = freshId();
    return issues.finish(row.row, std::move(draft));
}

} // namespace

ParseResult parse(QStringView text)
{
    return CSVTargetImportParser::parse<TaskCSVImportDraft>(text, analyze, kColumns);
}

void read(QStringView text, const std::function<void(TaskCSVImportDraft&&)>& onDraft,
          QList<YImportRowReport>& reports)
{
    CSVTargetImportParser::readDrafts<TaskCSVImportDraft>(text, analyze, onDraft, reports, kColumns);
}

} // namespace yorvane::TaskCSVImportParser
