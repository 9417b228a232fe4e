/*
 * Feeds small CSV texts to the task, finance record, subscription and domain import parsers and
 * checks the two lists each parse returns: reports, which say row by row what happened, and
 * drafts, which hold the values taken from accepted rows. The per-parser case tables flatten both
 * lists to one line of text each through runCases and the draftsText overloads, so an expected
 * result reads as a string. Behaviour the parsers share, such as length limits, impossible dates
 * and unread columns, is checked in tables that reduce the four parsers to one signature returning
 * only reports. Rows are numbered with the header as 1, so the first data row is 2 throughout.
 * Tests that turn a bare date into a moment first set the device zone, because the result depends
 * on it.
 */
#include "store/csv/domain_csv_import_parser.h"
#include "store/csv/finance_record_csv_import_parser.h"
#include "store/csv/subscription_csv_import_parser.h"
#include "store/csv/task_csv_import_parser.h"
#include "core/text_limits.h"
#include "model/scoped_device_zone.h"
#include "support/printers.h"

#include "csv_report_text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// An absent value prints as "-" while a present but empty one prints as nothing, so the expected
// strings tell the two apart.
QString opt(const std::optional<QString>& text) { return text.value_or(QString("-")); }

// Drafts as one line per parser, fields joined by "|", absent values as "-".
std::string draftsText(const QList<TaskCSVImportDraft>& drafts)
{
    QStringList out;
    for (const TaskCSVImportDraft& d : drafts) {
        // Converting to UTC makes the text independent of the offset the cell was written with.
        // Qt::ISODate prints whole seconds, so a due time of 15:30:00.250Z shows as 15:30:00Z and
        // these strings can't prove that milliseconds are kept.
        const QString due = d.dueAt ? d.dueAt->toUTC().toString(Qt::ISODate) : QString("-");
        // The row comes first so that a draft can be matched with the report of the same number.
        out.append(QStringList{QString::number(d.row), d.title, opt(d.description), wireString(d.status), due,
                               opt(d.recurrence), opt(d.categoryLabel)}
                       .join('|'));
    }
    return out.join("; ").toStdString();
}

std::string draftsText(const QList<FinanceRecordCSVImportDraft>& drafts)
{
    QStringList out;
    for (const FinanceRecordCSVImportDraft& d : drafts) {
        // The amount is printed in minor units, so the currency's number of decimals shows in the
        // expectation: 4.50 EUR is 450 and 12.5 KWD is 12500.
        out.append(QStringList{QString::number(d.row), d.title, wireString(d.type), QString::number(d.amountMinor),
                               d.currency, d.occurredOn, opt(d.notes)}
                       .join('|'));
    }
    return out.join("; ").toStdString();
}

std::string draftsText(const QList<SubscriptionCSVImportDraft>& drafts)
{
    QStringList out;
    for (const SubscriptionCSVImportDraft& d : drafts) {
        // Interval and count are printed as plain values, so a default filled in by the parser
        // looks the same here as a value read from the file. Only the report's "~defaulted"
        // warning tells them apart.
        out.append(QStringList{QString::number(d.row), d.name, opt(d.providerName), wireString(d.billingInterval),
                               QString::number(d.billingIntervalCount), QString::number(d.amountMinor), d.currency,
                               opt(d.nextBillingOn), opt(d.startedOn), opt(d.notes)}
                       .join('|'));
    }
    return out.join("; ").toStdString();
}

std::string draftsText(const QList<DomainCSVImportDraft>& drafts)
{
    QStringList out;
    for (const DomainCSVImportDraft& d : drafts) {
        out.append(QStringList{QString::number(d.row), d.name, opt(d.provider), opt(d.url), opt(d.renewsAt),
                               opt(d.notes)}
                       .join('|'));
    }
    return out.join("; ").toStdString();
}

struct Case {
    // The whole CSV file, header included. It ends at the first null character because it is read
    // as a null-terminated UTF-16 string.
    const char16_t* text;
    // One entry per report, joined by "; ": row, status, then errors as code@field, then warnings
    // after "~". For example, "2 valid ~defaulted@type" is an accepted row with one warning.
    const char* reports;
    // Empty when no row of the text yields a draft. A row reported as an error must not appear
    // here.
    const char* drafts;
};

// Works for any callable whose result has reports and drafts; the type of drafts picks the
// draftsText overload at compile time. A parser with a new draft type therefore needs its own
// overload before it can be used here.
template <class Parse> void runCases(std::initializer_list<Case> cases, Parse parse)
{
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Names the failing CSV text, since all cases share the same two expectation lines.
        SCOPED_TRACE(text.toStdString());
        const auto result = parse(text);
        // Both checks are non-fatal, so one wrong case still lets its drafts and the remaining
        // cases be compared.
        EXPECT_EQ(test::reportText(result.reports), c.reports);
        EXPECT_EQ(draftsText(result.drafts), c.drafts);
    }
}

TEST(TaskCsvImportParser, Cases)
{
    // Must live until the parses are done. With the zone at UTC, the 09:00 given to a bare date
    // prints as 09:00:00Z on any machine.
    const test::ScopedPersonZone utc("UTC");
    // A file with only a header gives no reports at all, and a repeated header name fails the
    // whole file with a single report on row 1. Status ignores case but not spelling:
    // "In_Progress" is accepted, "in progress" and "in-progress" are not. A due value with an
    // offset is converted, so 15:30+02:00 becomes 13:30Z, while a date and time separated by a
    // space is refused. Errors on one row add up: an unsupported rule on a done task reports both
    // problems.
    runCases(
        {
            {u"title,status", "", ""},
            {u"title\nWrite report", "2 valid", "2|Write report|-|todo|-|-|-"},
            {u"\uFEFFTask,Notes,Status,Category Label\r\nA,\"x, y\",DONE,Home\r\nB,,In_Progress,",
             "2 valid; 3 valid", "2|A|x, y|done|-|-|Home; 3|B|-|in_progress|-|-|-"},
            {u"name,status\nA,in progress\nB,in-progress\n,todo",
             "2 error invalid_enum@status; 3 error invalid_enum@status; 4 error required@title", ""},
            {u"title,due\nA,2025-03-04", "2 valid ~date_promoted_to_datetime@dueAt",
             "2|A|-|todo|2025-03-04T09:00:00Z|-|-"},
            {u"title,dueAt\nA,2025-03-04T15:30:00+02:00\nB,2025-03-04T15:30:00.250Z\nC,2025-03-04 09:00",
             "2 valid; 3 valid; 4 error invalid_datetime@dueAt",
             "2|A|-|todo|2025-03-04T13:30:00Z|-|-; 3|B|-|todo|2025-03-04T15:30:00Z|-|-"},
            // The date column is read only when the due columns are empty.
            {u"title,deadline,date\nA,,2025-03-04\nB,2025-05-06,2025-03-04\nC,,04/03/2025",
             "2 valid ~date_promoted_to_datetime@dueAt; 3 valid ~date_promoted_to_datetime@dueAt; "
             "4 error invalid_date@dueAt",
             "2|A|-|todo|2025-03-04T09:00:00Z|-|-; 3|B|-|todo|2025-05-06T09:00:00Z|-|-"},
            {u"title,rrule,status\nA,FREQ=WEEKLY;BYDAY=MO,\nB,FREQ=HOURLY,\nC,FREQ=DAILY,done\nD,FREQ=SOMETIMES,done",
             "2 valid; 3 error unsupported_recurrence@recurrence; 4 error recurring_done_not_allowed@status; "
             "5 error unsupported_recurrence@recurrence recurring_done_not_allowed@status",
             "2|A|-|todo|-|FREQ=WEEKLY;BYDAY=MO|-"},
            // Columns the parser does not know are ignored.
            {u"title,assignee,position\nA,someone,7\n\n", "1 skipped x0 ~columns_not_read; 2 valid; 3 skipped ~empty_row",
             "2|A|-|todo|-|-|-"},
            {u"title,status,title", "1 error csv_parse_error", ""},
        },
        TaskCSVImportParser::parse);
}

TEST(TaskCsvImportParser, MessagesAndFreshIds)
{
    // A date-only value is 09:00 of that day where the person is, which west of UTC-9 is the next day in UTC.
    const test::ScopedPersonZone honolulu("Pacific/Honolulu");
    // Five rows take the different ways through the due columns: a bare date in each column, an
    // unreadable text in each, and a bad status. The messages name the column group that was read,
    // dueAt or dueDate, although the reports file both under the field dueAt.
    const auto result = TaskCSVImportParser::parse(u"title,due,date,status\nA,2025-03-04,,\nA,,2025-03-04,\n"
                                                   u"B,nope,,\nC,,nope,\nD,,,maybe");
    EXPECT_EQ(test::reportMessages(result.reports),
              (QStringList{"dueAt date-only value was imported at 09:00 in Pacific/Honolulu.",
                           "dueDate was imported at 09:00 in Pacific/Honolulu.",
                           "dueAt must be ISO datetime or YYYY-MM-DD.", "dueDate must be YYYY-MM-DD.",
                           "status must be todo, in_progress, or done."}));
    // The three rows with errors leave no drafts. The check is fatal because the lines below index
    // into the list.
    ASSERT_EQ(result.drafts.size(), 2);
    // Honolulu is ten hours behind UTC, so 09:00 there on 4 March is 19:00 UTC.
    EXPECT_EQ(result.drafts[0].dueAt, QDateTime(QDate(2025, 3, 4), QTime(19, 0), QTimeZone::utc()));
    EXPECT_EQ(result.drafts[1].dueAt, result.drafts[0].dueAt);
    // The file has no id column, so the parser must make an id for each draft: not null, different
    // between rows, and a random (version 4) UUID.
    EXPECT_FALSE(result.drafts[0].id.isNull());
    EXPECT_NE(result.drafts[0].id, result.drafts[1].id);
    EXPECT_EQ(result.drafts[0].id.version(), QUuid::Random);
    EXPECT_EQ(result.drafts[0].id.variant(), QUuid::DCE);

    const auto recurring = TaskCSVImportParser::parse(u"title,recurrence,status\nA,FREQ=NEVER,done");
    EXPECT_EQ(test::reportMessages(recurring.reports),
              (QStringList{"Unsupported recurrence rule.", "Recurring tasks cannot be imported as done."}));
}

// A leading apostrophe is dropped only when the next character is one of =, -, @, + or another
// apostrophe, and only one is dropped: "''twice" becomes "'twice". Before a letter, alone or
// inside a word it belongs to the text and must survive.
TEST(TaskCsvImportParser, TakesOffOnlyTheFormulaGuardsApostrophe)
{
    const struct {
        const char* cell;
        const char* text;
    } cases[] = {
        {"'=1+1", "=1+1"}, {"'-milk", "-milk"}, {"'@home", "@home"}, {"'+1", "+1"}, {"''twice", "'twice"},
        {"'hello", "'hello"}, {"'", "'"}, {"it's", "it's"}, {"=raw", "=raw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const QString cell = QString::fromUtf8(c.cell);
        // The same cell goes into title, description and category, so one parse shows that the
        // three columns follow the same rule.
        const auto result = TaskCSVImportParser::parse(QString("title,description,category\n") + cell + u',' + cell + u',' + cell);
        ASSERT_EQ(result.drafts.size(), 1);
        EXPECT_EQ(result.drafts[0].title, QString::fromUtf8(c.text));
        EXPECT_EQ(result.drafts[0].description, QString::fromUtf8(c.text));
        EXPECT_EQ(result.drafts[0].categoryLabel, QString::fromUtf8(c.text));
    }
    // The rule is read as it stands.
    const auto rule = TaskCSVImportParser::parse(QString("title,recurrence\nA,'FREQ=DAILY"));
    EXPECT_EQ(test::reportMessages(rule.reports), QStringList{"Unsupported recurrence rule."});
}

TEST(FinanceRecordCsvImportParser, Cases)
{
    // A missing type column defaults to expense with a warning, but an unknown type such as
    // "revenue" is an error. The amount column holds major units, scaled by the currency, while
    // amountMinor is taken as is: 1000 JPY stays 1000. Row 3 of the third case shows that every
    // bad column of a row is reported together, and that 2023-02-29 is refused while the leap day
    // 2024-02-29 passes. An id that isn't a UUID refuses the row instead of being replaced.
    runCases(
        {
            {u"Title,Amount,Currency,Date\nCoffee,4.50,eur,2025-03-04", "2 valid ~defaulted@type",
             "2|Coffee|expense|450|EUR|2025-03-04|-"},
            {u"name,type,amountMinor,currency,paidOn,notes\nFee,INCOME,1000,JPY,2025-01-02,n\nX,revenue,5,USD,"
             u"2025-01-02,",
             "2 valid; 3 error invalid_enum@type", "2|Fee|income|1000|JPY|2025-01-02|n"},
            {u"description,amount,currency,occurredOn\nA,12.5,KWD,2024-02-29\nB,,EURO,2023-02-29\n,1,USD,",
             "2 valid ~defaulted@type; 3 error required@amount invalid_currency@currency no_such_day@occurredOn "
             "~defaulted@type; 4 error required@title required@occurredOn ~defaulted@type",
             "2|A|expense|12500|KWD|2024-02-29|-"},
            {u"title,recordId,type,amount,currency,date\nA,42,income,1,USD,2025-01-01", "2 error invalid_uuid@id", ""},
        },
        FinanceRecordCSVImportParser::parse);
}

TEST(FinanceRecordCsvImportParser, TitleLengthAndIds)
{
    // The longest accepted title and one character more. The literal 300 fixes the limit itself,
    // whereas the table of all text columns takes its limits from TextLimits and would follow a
    // change.
    const QString ok(300, 'x'), tooLong(301, 'x');
    // The first row brings its own id; the other two start with an empty id cell.
    const QString text = "id,title,type,amount,currency,date\n"
                         "0f8fad5b-d9cb-469f-a165-70867728950e,"
        + ok + ",income,1,USD,2025-01-01\n," + tooLong + ",income,1,USD,2025-01-01\n,A,income,1,USD,2025-01-01";
    const auto result = FinanceRecordCSVImportParser::parse(text);
    EXPECT_EQ(test::reportText(result.reports), "2 valid; 3 error too_long@title; 4 valid");
    EXPECT_EQ(test::reportMessages(result.reports), QStringList{"title must be 300 characters or fewer."});
    ASSERT_EQ(result.reports[1].errors.size(), 1);
    EXPECT_EQ(result.reports[1].errors[0].limit, 300) << "a screen words the limit itself";
    ASSERT_EQ(result.drafts.size(), 2);
    // A valid id from the file is kept. The second draft comes from row 4, since row 3 was
    // refused, and its empty cell was filled with a new id.
    EXPECT_EQ(result.drafts[0].id, QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e")));
    EXPECT_FALSE(result.drafts[1].id.isNull());
}

// Every text column of every target at its kind's limit and one past it: the row at the limit is valid, the
// one past it is refused by name with the limit, whatever the target. One table of limits serves them all.
TEST(CsvImportParsers, TextsAtTheirLimitAndOnePast)
{
    using Parse = std::function<QList<YImportRowReport>(const QString&)>;
    // The parsers return different result types, so each is wrapped to return only its reports,
    // which share one type. That lets a single table hold all four.
    const Parse tasks = [](const QString& text) { return TaskCSVImportParser::parse(text).reports; };
    const Parse records = [](const QString& text) { return FinanceRecordCSVImportParser::parse(text).reports; };
    const Parse subscriptions = [](const QString& text) { return SubscriptionCSVImportParser::parse(text).reports; };
    const Parse domains = [](const QString& text) { return DomainCSVImportParser::parse(text).reports; };
    const qsizetype name = TextLimits::limitOf(TextKind::name);
    const qsizetype body = TextLimits::limitOf(TextKind::body);
    const struct {
        const char* name;
        Parse parse;
        // The columns the parser needs besides the one under test must be present and valid,
        // otherwise the long row would carry more than the single error expected below.
        QString header;
        // The row with %1 where the text goes.
        QString row;
        // The field name as the report gives it.
        QString field;
        qsizetype limit;
    } cases[] = {
        {"task title", tasks, u"title,status"_s, u"%1,todo"_s, u"title"_s, name},
        {"task description", tasks, u"title,description"_s, u"Plan,%1"_s, u"description"_s, body},
        {"task category", tasks, u"title,category"_s, u"Plan,%1"_s, u"category"_s, name},
        {"record title", records, u"title,type,amount,currency,date"_s, u"%1,income,1,USD,2025-01-01"_s,
         u"title"_s, name},
        {"record notes", records, u"title,type,amount,currency,date,notes"_s,
         u"Fee,income,1,USD,2025-01-01,%1"_s, u"notes"_s, body},
        {"subscription name", subscriptions, u"name,amount,currency"_s, u"%1,9.99,USD"_s, u"name"_s, name},
        {"subscription notes", subscriptions, u"name,amount,currency,notes"_s, u"Music,9.99,USD,%1"_s,
         u"notes"_s, body},
        {"domain name", domains, u"name"_s, u"%1"_s, u"name"_s, name},
        {"domain notes", domains, u"name,notes"_s, u"example.test,%1"_s, u"notes"_s, body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 2 holds exactly the limit and row 3 one character more, so an off-by-one in either
        // direction fails.
        const QString text = c.header + u'\n' + c.row.arg(QString(c.limit, u'x')) + u'\n'
                             + c.row.arg(QString(c.limit + 1, u'x'));
        const QList<YImportRowReport> reports = c.parse(text);
        ASSERT_EQ(reports.size(), 2);
        EXPECT_EQ(reports[0].status, YImportRowStatus::valid);
        EXPECT_TRUE(reports[0].errors.isEmpty());
        // Fatal, because the next lines index the error list. Exactly one error also shows that
        // the length is the only thing held against the row.
        ASSERT_EQ(reports[1].status, YImportRowStatus::error);
        ASSERT_EQ(reports[1].errors.size(), 1);
        EXPECT_EQ(reports[1].errors[0].code, u"too_long"_s);
        EXPECT_EQ(reports[1].errors[0].field, c.field);
        EXPECT_EQ(reports[1].errors[0].limit, c.limit);
    }
}

// A day written as YYYY-MM-DD that does not exist is told as such in every target and every day column, task
// dues included (which could also hold a time): the reason names the text, never the form it already has.
TEST(CsvImportParsers, ADayThatDoesNotExistIsToldAsSuch)
{
    using Parse = std::function<QList<YImportRowReport>(const QString&)>;
    const Parse tasks = [](const QString& text) { return TaskCSVImportParser::parse(text).reports; };
    const Parse records = [](const QString& text) { return FinanceRecordCSVImportParser::parse(text).reports; };
    const Parse subscriptions = [](const QString& text) { return SubscriptionCSVImportParser::parse(text).reports; };
    const Parse domains = [](const QString& text) { return DomainCSVImportParser::parse(text).reports; };
    const struct {
        const char* name;
        Parse parse;
        QString text;
        // The field the value ends up in, which can differ from the column heading: dueDate
        // reports as dueAt, date as occurredOn and startDate as startedOn.
        QString field;
        // For tasks the message names the column group, so the dueDate case has dueAt as its field
        // but dueDate in its message.
        QString message;
    } cases[] = {
        {"task due", tasks, u"title,due\nPlan,2027-02-30"_s, u"dueAt"_s,
         u"dueAt \"2027-02-30\" is written as YYYY-MM-DD, but there is no such day."_s},
        {"task dueDate", tasks, u"title,dueDate\nPlan,2027-02-30"_s, u"dueAt"_s,
         u"dueDate \"2027-02-30\" is written as YYYY-MM-DD, but there is no such day."_s},
        {"record date", records, u"title,type,amount,currency,date\nFee,income,1,USD,2027-02-30"_s, u"occurredOn"_s,
         u"occurredOn \"2027-02-30\" is written as YYYY-MM-DD, but there is no such day."_s},
        {"subscription start", subscriptions, u"name,amount,currency,startDate\nMusic,9.99,USD,2027-02-30"_s,
         u"startedOn"_s, u"startedOn \"2027-02-30\" is written as YYYY-MM-DD, but there is no such day."_s},
        {"domain renewal", domains, u"name,renewsAt\nexample.test,2027-02-30"_s, u"renewsAt"_s,
         u"renewsAt \"2027-02-30\" is written as YYYY-MM-DD, but there is no such day."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<YImportRowReport> reports = c.parse(c.text);
        ASSERT_EQ(reports.size(), 1);
        ASSERT_EQ(reports[0].errors.size(), 1);
        EXPECT_EQ(reports[0].errors[0].code, u"no_such_day"_s);
        EXPECT_EQ(reports[0].errors[0].field, c.field);
        // The rejected text is carried unchanged, apart from the message, so it can be shown
        // without taking the message apart.
        EXPECT_EQ(reports[0].errors[0].value, u"2027-02-30"_s);
        EXPECT_EQ(reports[0].errors[0].message, c.message);
    }
}

// Every column of a file that no field is read from is named in a report of the header row, for every target,
// with the names the field that the column looks like is read from; a file whose columns are all read has none.
TEST(CsvImportParsers, ColumnsNotReadAreNamedWithWhatTheFieldIsReadFrom)
{
    using Parse = std::function<QList<YImportRowReport>(const QString&)>;
    const Parse tasks = [](const QString& text) { return TaskCSVImportParser::parse(text).reports; };
    const Parse records = [](const QString& text) { return FinanceRecordCSVImportParser::parse(text).reports; };
    const Parse subscriptions = [](const QString& text) { return SubscriptionCSVImportParser::parse(text).reports; };
    const Parse domains = [](const QString& text) { return DomainCSVImportParser::parse(text).reports; };
    // A second message, saying what a field is read from, is expected only when the unread heading
    // resembles a known one: "note" leads to notes, while "Owner", "estimate" and "colour" get no
    // hint. The record case also puts a line break inside a quoted cell, which must not split the
    // row.
    const struct {
        const char* name;
        Parse parse;
        QString text;
        QStringList messages; // of the header row's report; none when every column was read
    } cases[] = {
        {"a subscription's next billing date", subscriptions,
         u"name,amount,currency,next billing date\nMusic,9.99,USD,2027-01-11\n"_s,
         {u"Column \"next billing date\" was not imported."_s,
          u"nextBillingOn is read from \"nextBillingOn\", \"renewsAt\" or \"renewalDate\"."_s}},
        {"a record's note", records,
         u"title,type,amount,currency,date,note\n\"Markup <b>x</b>\",expense,1,USD,2027-01-02,\"two\nlines\"\n"_s,
         {u"Column \"note\" was not imported."_s, u"notes is read from \"notes\"."_s}},
        {"a task file with two columns of its own", tasks, u"title,Owner,estimate\nPlan,Ana,3\n"_s,
         {u"Columns \"Owner\" and \"estimate\" were not imported."_s}},
        {"a domain's registrar is read", domains, u"domain,registrar,colour\nexample.test,Gandi,red\n"_s,
         {u"Column \"colour\" was not imported."_s}},
        {"every column read", records, u"title,type,amount,currency,date,notes\nFee,income,1,USD,2027-01-02,x\n"_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<YImportRowReport> reports = c.parse(c.text);
        ASSERT_FALSE(reports.isEmpty());
        // With every column read, the first report must already be that of a data row. A header
        // report would come first and have row 1.
        if (c.messages.isEmpty()) {
            EXPECT_NE(reports[0].row, 1);
            continue;
        }
        ASSERT_EQ(reports[0].row, 1);
        EXPECT_EQ(reports[0].count, 0) << "the header row counts as none of the file's rows";
        EXPECT_TRUE(reports[0].errors.isEmpty());
        // Only the header report is passed on, so messages from data rows can't mix in.
        EXPECT_EQ(test::reportMessages({reports[0]}), c.messages);
        // The report after the header's belongs to the first data row. An unread column must not
        // make that row fail.
        ASSERT_GE(reports.size(), 2);
        EXPECT_TRUE(reports[1].errors.isEmpty()) << "the row itself is read";
    }
}

TEST(SubscriptionCsvImportParser, Cases)
{
    // The interval count accepts 1 to 120: 120 and "+3" pass, while 0, 121 and "two" are refused.
    // An empty or missing count becomes 1 without a warning, unlike a missing interval, which
    // becomes monthly with one. A date of the right shape but with month 13 is no_such_day,
    // whereas 2025-1-1 lacks the two-digit form and is invalid_date. The price 100 EUR is stored
    // as 10000.
    runCases(
        {
            {u"name,amount,currency\nMusic,9.99,usd", "2 valid ~defaulted@billingInterval",
             "2|Music|-|monthly|1|999|USD|-|-|-"},
            {u"subscription,provider,interval,intervalCount,price,currency,renewsAt,startDate,notes\n"
             u"Cloud,Acme,Yearly,120,100,EUR,2025-06-01,2024-06-01,n\n"
             u"A,,annual,,1,EUR,,,\nB,,weekly,0,1,EUR,,,\nC,,weekly,121,1,EUR,,,\nD,,weekly,two,1,EUR,,,\n"
             u"E,,custom,+3,1,EUR,2025-13-01,,",
             "2 valid; 3 error invalid_enum@billingInterval; 4 error invalid_integer@billingIntervalCount; "
             "5 error invalid_integer@billingIntervalCount; 6 error invalid_integer@billingIntervalCount; "
             "7 error no_such_day@nextBillingOn",
             "2|Cloud|Acme|yearly|120|10000|EUR|2025-06-01|2024-06-01|n"},
            {u"title,effectiveFrom,amountMinor,currency\nA,2025-1-1,5,CHF", "2 error invalid_date@startedOn "
                                                                          "~defaulted@billingInterval",
             ""},
        },
        SubscriptionCSVImportParser::parse);

    // The row has both an error and a warning; the error's message is listed first.
    const auto counts = SubscriptionCSVImportParser::parse(u"name,intervalCount,amount,currency\nA,0,1,USD");
    EXPECT_EQ(test::reportMessages(counts.reports),
              (QStringList{"billingIntervalCount must be between 1 and 120.",
                           "billingInterval was missing and defaulted to monthly."}));
}

TEST(DomainCsvImportParser, Cases)
{
    // Only the name is required. The url is stored as written, so "not a url" is accepted, but a
    // renewal date in day/month/year form is refused. Headings match regardless of case and
    // "Expires At" is read with its space; "title" also serves as the name and "description" as
    // the notes.
    runCases(
        {
            {u"Domain,Registrar,Expires At\nexample.org,Reg Co,2026-01-31\nexample.net,,",
             "2 valid; 3 valid", "2|example.org|Reg Co|-|2026-01-31|-; 3|example.net|-|-|-|-"},
            {u"name,website,renewalDate,description\na.org,not a url,,n\n,x,,\nb.org,,31/01/2026,",
             "2 valid; 3 error required@name; 4 error invalid_date@renewsAt", "2|a.org|-|not a url|-|n"},
            {u"recordId,title\nnot-a-uuid,c.org", "2 error invalid_uuid@id", ""},
        },
        DomainCSVImportParser::parse);
}

} // namespace
} // namespace yorvane
