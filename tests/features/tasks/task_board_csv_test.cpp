// The task CSV export (against a golden file), the import's messages and reload, and the files behind both.

#include "task_board_fixture.h"

#include "core/ids.h"
#include "features/kit/import_wording.h"
#include "features/tasks/task_board_screen.h"
#include "features/tasks/task_csv.h"
#include "store/csv/task_csv_import_parser.h"
#include "store/local_project_store_error.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Checks task CSV in both directions. Exports are compared with a golden file, with single written
// fields and with what the import parser reads back. Imports go through the board, while the store
// answers with an importResult set by hand, so the wording of messages is tested apart from the
// storing. Where a real problem is needed, the parser produces the report first and the test hands
// it to the store or to the wording functions. The board puts the outcome in importMessage and
// rows that need fixes, or a failure, in errorMessage. The file tests run the same paths over
// files in a temporary folder.
QUuid fixedId(int n) { return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'))); }

// The environment variable wins, for a run where the path compiled into the test does not lead to
// the sources. Otherwise the root is three folders above this source file.
QString sourceDir()
{
    const QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
    return root.isEmpty() ? QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../.." : root;
}

// A file that does not open records a failure with its path and gives empty bytes, so the
// comparison after it fails too instead of stopping the program.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Gives the export tests one fixed set of tasks and categories. An exported row begins with the
// task's id, so the ids come from fixedId: random ones would differ from the golden file on each
// run.
class TaskCsvTest : public TaskBoardTest {
protected:
    // Every field kind: quoting, blanks kept, empty optionals, a negative position, a category that is gone,
    // a done and a repeating task, and texts a spreadsheet would run as formulas.
    void SetUp() override
    {
        TaskBoardTest::SetUp();
        // The ids are set before the tasks below are built, since those take work.id and
        // formula.id as their category.
        work.id = fixedId(901);
        formula.id = fixedId(902);
        const QDateTime due(QDate(2026, 4, 1), QTime(7, 30, 0, 250), QTimeZone::utc());
        const QDateTime later = kCreated.addDays(3);
        store->categories = {work, formula};
        store->tasks = {
            T("Milk, eggs", 0).id(fixedId(1)),
            T("  leading blanks", 1).id(fixedId(2)).status(YTaskStatus::inProgress).description(R"(He said "hi")")
                .category(work.id).assignee(fixedId(77)).due(due),
            T("Walk", -2).id(fixedId(3)).rule("FREQ=DAILY").description("line one\nline two").completedOn("2026-03-10")
                .item("Shoes", 0, true).item("Leash", 1).category(fixedId(999)),
            T("=SUM(A1:A3)", 3).id(fixedId(4)).description("+1 call back").category(formula.id),
            T("\tTabbed", 4).id(fixedId(5)).status(YTaskStatus::done).description("-minus, and comma"),
            T("@mention", 5).id(fixedId(6)).description("\rreturn first"),
        };
        store->tasks[4].updatedAt = later;
    }

    YTaskCategory work = category("Work");
    YTaskCategory formula = category("-Errands");
};

TEST_F(TaskCsvTest, TheExportMatchesTheGoldenFile)
{
    TaskBoardModel& b = board();
    const QString expected = QString::fromUtf8(readAll(sourceDir() + "/tests/data/tasks/task_export.csv"));
    EXPECT_EQ(b.exportTasksCSV(), expected);
}

TEST_F(TaskCsvTest, TheExportHoldsTheFilteredTasksOnly)
{
    TaskBoardModel& b = board();
    b.setCategoryFilter(work.id);
    // Splitting at line feeds counts lines and not records. It works here because the one task in
    // Work has no line break in its texts; the task "Walk" has one and would add a line.
    const QStringList lines = b.exportTasksCSV().split('\n');
    ASSERT_EQ(lines.size(), 3) << "header, one task, and the empty rest after the last line feed";
    EXPECT_TRUE(lines[1].startsWith(ids::lower(fixedId(2))));
    EXPECT_EQ(lines[2], "");

    store->tasks.clear();
    // The board keeps the tasks it loaded, so emptying the store shows only after another load.
    // The filter is cleared as well, so that the empty result comes from the missing tasks and not
    // from the filter.
    b.load();
    b.setCategoryFilter(std::nullopt);
    EXPECT_EQ(b.exportTasksCSV(), TaskCsv::header().join(',') + '\n');
}

// The guard is an apostrophe put before a person's text that begins with =, +, -, @, a tab, a
// carriage return or an apostrophe. It comes before the quoting: "=1,2" first becomes '=1,2 and is
// then quoted for its comma. A character further in, as in "a=b", needs no guard. Values that are
// not a person's text, such as the position -2, are written as they are.
TEST(TaskCsvField, QuotesWhatNeedsItAndGuardsFormulaTexts)
{
    const struct {
        const char* value;
        bool personText;
        const char* written;
    } cases[] = {
        {"plain", true, "plain"},
        {" blanks ", true, " blanks "},
        {"a,b", true, "\"a,b\""},
        {"say \"x\"", true, "\"say \"\"x\"\"\""},
        {"=1+1", true, "'=1+1"},
        {"=1,2", true, "\"'=1,2\""},
        {"+a", true, "'+a"},
        {"-a", true, "'-a"},
        {"@a", true, "'@a"},
        {"\ta", true, "'\ta"},
        {"\ra", true, "\"'\ra\""},
        {"a=b", true, "a=b"},
        // An apostrophe of the text itself is guarded too, so that the import can tell it from the guard.
        {"'quoted", true, "''quoted"},
        {"'", true, "''"},
        {"-2", false, "-2"},
        {"=rule", false, "=rule"},
        {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskCsv::field(QString::fromUtf8(c.value), c.personText), QString::fromUtf8(c.written)) << c.value;
}

// A row report with these problems, each a sentence of the importer.
YImportRowReport rowReport(qint64 row, QStringList problems)
{
    YImportRowReport report;
    report.row = row;
    // A row without problems counts as imported. The cases below put such a row between rows in
    // error, to show that the banner passes over it.
    report.status = problems.isEmpty() ? YImportRowStatus::imported : YImportRowStatus::error;
    for (const QString& problem : problems)
        report.errors.append(YImportRowIssue{std::nullopt, QStringLiteral("invalid"), problem});
    return report;
}

// Export and import have to agree on the guard: the one adds an apostrophe and the other takes
// exactly one away. "'=already guarded" is therefore written with two and comes back with its own.
// If the export left such texts alone, the import would strip an apostrophe that belongs to the
// person.
TEST(TaskCsvRoundTrip, ImportingAnExportGivesEveryTextBackAsItWas)
{
    // Each text in each text column, with the rule beside it: the formula guard's characters, texts that
    // begin with an apostrophe of their own, and texts the guard leaves alone.
    const char* const texts[] = {
        "=SUM(A1:A3)", "+1 call back", "- buy milk", "-minus, and comma", "@home", "\tTabbed", "\rreturn first",
        "'quoted", "''twice", "'=already guarded", "'", "plain", "a=b", "say \"hi\"", "line one\nline two",
    };
    QList<YTask> tasks;
    QHash<QUuid, QString> labels;
    for (const char* text : texts) {
        YTask task;
        task.id = QUuid::createUuid();
        task.title = QString::fromUtf8(text);
        task.description = QString::fromUtf8(text);
        task.recurrence = QStringLiteral("FREQ=WEEKLY;INTERVAL=2");
        // A category of its own for each text, so that the label column carries the text too and
        // the draft can be compared with the label stored under this id.
        task.categoryId = QUuid::createUuid();
        labels.insert(*task.categoryId, QString::fromUtf8(text));
        tasks.append(task);
    }
    // The document asks for labels through this callback, as tasks hold just the category id. No
    // id gives no label.
    const QString csv = TaskCsv::document(tasks, [&](const std::optional<QUuid>& id) {
        return id ? std::optional(labels.value(*id)) : std::nullopt;
    });

    const TaskCSVImportParser::ParseResult imported = TaskCSVImportParser::parse(csv);
    // Has to stop the test: the loop reads drafts by the index of the task. The CSV in the message
    // helps to see which text broke the rows, since some contain line breaks.
    ASSERT_EQ(imported.drafts.size(), tasks.size()) << csv.toStdString();
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskCSVImportDraft& draft = imported.drafts[i];
        SCOPED_TRACE(tasks[i].title.toStdString());
        EXPECT_EQ(draft.title, tasks[i].title);
        EXPECT_EQ(draft.description, tasks[i].description);
        EXPECT_EQ(draft.categoryLabel, labels.value(*tasks[i].categoryId));
        EXPECT_EQ(draft.recurrence, tasks[i].recurrence);
    }
}

TEST_F(TaskBoardTest, AnImportShowsTheStoresSummaryAndReloads)
{
    struct Case {
        const char* name;
        int imported, errors, warnings;
        QList<YImportRowReport> rows;
        const char* message;
        std::optional<QString> banner; // the rows that need fixes, still shown after the reload
    };
    // The banner names the first three rows in error and counts the rest: five rows leave "2 more
    // rows need fixes", four leave "1 more row needs fixes". Several problems of one row follow
    // each other behind a single row number, each trimmed. When nothing was imported, the message
    // drops the counts of errors and warnings and says how many rows need fixes.
    const Case cases[] = {
        {"one row", 1, 0, 0, {rowReport(2, {})}, "Imported 1 row. 0 errors, 0 warnings.", std::nullopt},
        {"every row has errors", 0, 2, 0,
         {rowReport(2, {"Title is required."}), rowReport(3, {"Status is not one of todo, in_progress, done.", " Due date is not a date. "})},
         "No rows imported. 2 rows need fixes.",
         "Row 2: Title is required. Row 3: Status is not one of todo, in_progress, done. Due date is not a date."},
        {"five rows with errors", 1, 5, 0,
         {rowReport(2, {"a."}), rowReport(3, {}), rowReport(4, {"b."}), rowReport(5, {"c."}), rowReport(6, {"d."}),
          rowReport(9, {"e."})},
         "Imported 1 row. 5 errors, 0 warnings.", "Row 2: a. Row 4: b. Row 5: c. 2 more rows need fixes."},
        {"four rows with errors", 0, 4, 0,
         {rowReport(2, {"a."}), rowReport(4, {"b."}), rowReport(5, {"c."}), rowReport(6, {"d."})},
         "No rows imported. 4 rows need fixes.", "Row 2: a. Row 4: b. Row 5: c. 1 more row needs fixes."},
        {"nothing", 0, 0, 0, {}, "No rows imported.", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskBoardModel& b = board();
        store->importResult.summary.importedRows = c.imported;
        store->importResult.summary.errorRows = c.errors;
        store->importResult.summary.warningRows = c.warnings;
        store->importResult.rows = c.rows;
        // Set after board() has loaded, so the title "Imported" can reach the board only through
        // the reload that follows the import.
        store->tasks = {T("Imported")};
        b.importTasksCSV("title\nImported\n");
        EXPECT_EQ(store->calls(), (QStringList{"importTasksCSV title\nImported\n", "listTasks", "listCategories"}));
        EXPECT_EQ(b.importMessage(), c.message);
        EXPECT_EQ(b.errorMessage(), c.banner);
        EXPECT_EQ(titles(b.tasks()), QStringList{"Imported"});
    }

    store->failOn("importTasksCSV", 1, "Personal tasks stay cloud-backed.");
    // The log still holds the calls of the last case. Without clearing it, the check that a failed
    // import does not reload would see the old list calls.
    store->clearCalls();
    model->importTasksCSV("x");
    EXPECT_EQ(model->importMessage(), std::nullopt) << "the failure takes the place of the last summary";
    EXPECT_EQ(model->errorMessage(), "Personal tasks stay cloud-backed.");
    EXPECT_EQ(store->calls(), QStringList{"importTasksCSV x"}) << "no reload";
}

// A file the reader refuses whole (separated by semicolons) is told in one sentence for the file, alone: no
// row counts beside it and no row in the banner, in the board's language.
TEST_F(TaskBoardTest, AFileRefusedWholeIsToldAloneWithNoRowCounts)
{
    // The report comes from the real parser, so it carries the code and details by which the
    // wording tells a refused file from a bad row.
    const TaskCSVImportParser::ParseResult parsed = TaskCSVImportParser::parse(u"title;status\nA;todo\n"_s);
    ASSERT_EQ(parsed.reports.size(), 1);
    const struct {
        const char* language;
        QString message;
    } cases[] = {
        {"en", u"The file was not imported. The CSV file uses semicolons (;) to separate its columns. Save it with "
               u"commas as separators and import it again."_s},
        {"de", u"Die Datei wurde nicht importiert. Die CSV-Datei trennt ihre Spalten mit Semikolons (;). Speichere "
               u"sie mit Kommas als Trennzeichen und importiere sie erneut."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TaskBoardModel& b = board();
        b.setLanguageCode(QString::fromLatin1(c.language));
        // As the store on this computer answers it: the reading's one report, counted as a row in error.
        store->importResult.summary.importedRows = 0;
        // The counts alone look like one ordinary row in error, which would read "1 row needs
        // fixes". The board has to recognise the refusal from the report itself.
        store->importResult.summary.errorRows = 1;
        store->importResult.summary.warningRows = 0;
        store->importResult.rows = parsed.reports;
        b.importTasksCSV(u"title;status\nA;todo\n"_s);
        EXPECT_EQ(b.importMessage(), c.message);
        EXPECT_EQ(b.errorMessage(), std::nullopt) << "no row is told of";
    }
}

// Takes the wording through plural forms, number formats and sentence spacing in several
// languages. The first table goes through a screen and its board; the later ones call the wording
// functions directly, one problem at a time.
TEST_F(TaskBoardTest, AnImportReadsWhollyInTheLanguageOfTheScreenShowingIt)
{
    // The problems as the importer writes them: five rows without a title, and a file it could not read.
    const auto parsed = [](const char* csv) { return TaskCSVImportParser::parse(QString::fromUtf8(csv)).reports; };
    const QList<YImportRowReport> untitled = parsed("title,status\n,todo\n,todo\n,todo\n,todo\n,todo\n");
    const QList<YImportRowReport> unreadable = parsed("title\nfine\n\"open\nmore");
    struct Case {
        const char* language;
        int imported, errors, warnings;
        QList<YImportRowReport> rows;
        QString message;
        std::optional<QString> banner;
    };
    // The counts are set by hand and need not match the rows: they are chosen for their plural
    // forms. The banner takes its numbers from the rows alone, so five untitled rows, 2 to 6, give
    // three named and two counted, whatever the summary says.
    const Case cases[] = {
        {"de", 1, 0, 0, {}, u"1 Zeile importiert. 0 Fehler, 0 Warnungen."_s, std::nullopt},
        // A file that could not be read is refused whole: its sentence alone, no row counts, no row banner.
        {"de", 0, 1, 0, unreadable,
         u"Die Datei wurde nicht importiert. Die CSV-Datei konnte nicht gelesen werden: Das in Zeile 3 beginnende "
         u"Feld in Anführungszeichen wird nie geschlossen."_s,
         std::nullopt},
        {"fr", 0, 1, 0, unreadable,
         u"Le fichier n’a pas été importé. Le fichier CSV est illisible : le champ entre guillemets qui commence à "
         u"la ligne 3 n’est jamais fermé."_s,
         std::nullopt},
        // Three, five and two take Russian's "few", "many" and "few" forms; two more rows, "few" again.
        {"ru", 3, 5, 2, untitled, u"Импортировано 3 строки. 5 ошибок, 2 предупреждения."_s,
         u"Строка 2: Поле title обязательно. Строка 3: Поле title обязательно. Строка 4: Поле title обязательно. "
         u"Ещё 2 строки нужно исправить."_s},
        {"ru", 0, 5, 0, untitled, u"Ни одна строка не импортирована. 5 строк нужно исправить."_s,
         u"Строка 2: Поле title обязательно. Строка 3: Поле title обязательно. Строка 4: Поле title обязательно. "
         u"Ещё 2 строки нужно исправить."_s},
        // Japanese sentences follow each other without a space, and a full-width colon sets the row apart.
        {"ja", 0, 5, 0, untitled, u"インポートされた行はありません。5 行の修正が必要です。"_s,
         u"2 行目：title は必須です。3 行目：title は必須です。4 行目：title は必須です。ほかに 2 行の修正が必要です。"_s},
        // English keeps the importer's sentences.
        {"en", 0, 1, 0, unreadable, u"The file was not imported. Unclosed quoted CSV field."_s, std::nullopt},
        // Counts in the language's number format.
        {"de", 100000, 2500, 100000, {}, u"100.000 Zeilen importiert. 2.500 Fehler, 100.000 Warnungen."_s,
         std::nullopt},
        {"en", 100000, 0, 1, {}, u"Imported 100,000 rows. 0 errors, 1 warning."_s, std::nullopt},
    };
    // One board serves all the cases, so each import also has to replace the message and banner of
    // the one before, in the language set since.
    TaskBoardModel& b = board();
    TaskBoardScreen screen;
    screen.setBoard(&b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The screen hands its language on to the board it shows.
        screen.setLanguageCode(QString::fromUtf8(c.language));
        store->importResult.summary.importedRows = c.imported;
        store->importResult.summary.errorRows = c.errors;
        store->importResult.summary.warningRows = c.warnings;
        store->importResult.rows = c.rows;
        // The text has no influence on the result, because the store answers with the importResult
        // filled in above.
        b.importTasksCSV("title\nImported\n");
        EXPECT_EQ(b.importMessage(), c.message);
        EXPECT_EQ(b.errorMessage(), c.banner);
    }

    // Every other problem the task importer finds, one row each, worded whole in German, Russian and Japanese: a
    // due day read from the date column names that column, the values a file may write stay as it must write
    // them, offered as the language offers a choice, and Japanese sentences follow each other without a space.
    struct CodeCase {
        const char* row;
        QString de, ru, ja;
    };
    // Each row fills just the columns its problem needs, in the order title, status, due, date,
    // rrule. Row D has two problems and so fixes their order and the way two sentences are joined.
    // G and H are imported with a warning instead of refused, and their text depends on the time
    // zone of the device.
    const CodeCase codeCases[] = {
        {"A,maybe,,,", u"status muss einer dieser Werte sein: todo, in_progress oder done."_s,
         u"Поле status должно иметь одно из значений: todo, in_progress или done."_s,
         u"status は次のいずれかにしてください: todo、in_progress、またはdone。"_s},
        {"B,,,,FREQ=SOMETIMES", u"Nicht unterstützte Wiederholungsregel."_s, u"Неподдерживаемое правило повторения."_s,
         u"サポートされていない繰り返しルールです。"_s},
        {"C,done,,,FREQ=DAILY", u"Wiederkehrende Aufgaben können nicht als erledigt importiert werden."_s,
         u"Повторяющиеся задачи нельзя импортировать как выполненные."_s,
         u"繰り返しタスクは完了済みとしてインポートできません。"_s},
        {"D,done,,,FREQ=SOMETIMES",
         u"Nicht unterstützte Wiederholungsregel. Wiederkehrende Aufgaben können nicht als erledigt importiert "
         u"werden."_s,
         u"Неподдерживаемое правило повторения. Повторяющиеся задачи нельзя импортировать как выполненные."_s,
         u"サポートされていない繰り返しルールです。繰り返しタスクは完了済みとしてインポートできません。"_s},
        {"E,,2025-03-04 09:00,,", u"dueAt muss ein ISO-Datum mit Uhrzeit sein oder das Format JJJJ-MM-TT haben."_s,
         u"Поле dueAt должно содержать дату и время в формате ISO или дату в формате ГГГГ-ММ-ДД."_s,
         u"dueAt は ISO 形式の日時または YYYY-MM-DD 形式で指定してください。"_s},
        {"F,,,04/03/2025,", u"dueDate muss das Format JJJJ-MM-TT haben."_s,
         u"Поле dueDate должно быть в формате ГГГГ-ММ-ДД."_s, u"dueDate は YYYY-MM-DD 形式で指定してください。"_s},
        // The local parser names the zone it placed the day in: the person's, here the device's Berlin.
        {"G,,2025-03-04,,", u"dueAt enthielt nur ein Datum und wurde mit 09:00 Uhr (Europe/Berlin) importiert."_s,
         u"Поле dueAt содержало только дату, поэтому импортировано со временем 09:00 (Europe/Berlin)."_s,
         u"dueAt には日付しかなかったため、09:00（Europe/Berlin）としてインポートしました。"_s},
        {"H,,,2025-03-04,", u"dueDate enthielt nur ein Datum und wurde mit 09:00 Uhr (Europe/Berlin) importiert."_s,
         u"Поле dueDate содержало только дату, поэтому импортировано со временем 09:00 (Europe/Berlin)."_s,
         u"dueDate には日付しかなかったため、09:00（Europe/Berlin）としてインポートしました。"_s},
    };
    // Rows the importer counted rather than listed: every blank row in one sentence naming the first few, and the
    // rows of one problem beyond those listed, in every language with the count in its number format.
    const QList<YImportRowReport> blank = parsed(("title\nA\n" + std::string(100000, '\n')).c_str());
    // Builds 3,500 rows without a title. The parser is expected to list the first 1,000 one by
    // one, at indexes 0 to 999, so the report at index 1000 holds the single issue that counts the
    // other 2,500.
    const QList<YImportRowReport> untitledMany =
        parsed(("title,status\n" + QString(",todo\n").repeated(1000 + 2500).toStdString()).c_str());
    // The blank rows are found at index 1, behind the report of row "A". value() gives an empty
    // issue where a report is absent, so a changed layout fails at the check for a count below
    // instead of reading past the end of the list.
    const struct {
        const char* name;
        YImportRowIssue issue;
        QString en, de, ja;
    } countedCases[] = {
        {"blank rows", blank.value(1).warnings.value(0),
         u"100,000 empty rows were skipped (rows 3, 4, 5, 6, 7, …)."_s,
         u"100.000 leere Zeilen wurden übersprungen (Zeilen 3, 4, 5, 6, 7, …)."_s,
         u"空の行 100,000 行をスキップしました（3, 4, 5, 6, 7, … 行目）。"_s},
        {"one problem beyond those listed", untitledMany.value(1000).errors.value(0),
         u"2,500 more rows have this problem: title is required."_s,
         u"2.500 weitere Zeilen haben dieses Problem: title ist erforderlich."_s,
         u"ほかに 2,500 行に同じ問題があります：title は必須です。"_s},
    };
    for (const auto& c : countedCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.issue.count.has_value());
        EXPECT_EQ(importwording::issueText(c.issue, u"en"_s), c.en);
        EXPECT_EQ(importwording::issueText(c.issue, u"de"_s), c.de);
        EXPECT_EQ(importwording::issueText(c.issue, u"ja"_s), c.ja);
    }

    for (const CodeCase& c : codeCases) {
        SCOPED_TRACE(c.row);
        QList<YImportRowReport> reports =
            parsed((std::string("title,status,due,date,rrule\n") + c.row + "\n").c_str());
        // A row with a due time leaves the day column unread: the header's report says so, before the row's.
        if (reports.size() == 2 && reports.first().row == 1)
            reports.removeFirst();
        ASSERT_EQ(reports.size(), 1);
        const YImportRowReport& report = reports.first();
        // Errors and warnings are joined below, so a report with neither would give an empty text.
        // This check names that cause before the comparisons of wording.
        ASSERT_FALSE(report.errors.isEmpty() && report.warnings.isEmpty());
        for (const auto& [language, expected] :
             {std::pair{u"de"_s, c.de}, std::pair{u"ru"_s, c.ru}, std::pair{u"ja"_s, c.ja}}) {
            QStringList texts;
            for (const YImportRowIssue& issue : report.errors + report.warnings)
                texts.append(importwording::issueText(issue, language));
            EXPECT_EQ(importwording::sentences(texts, language), expected) << language.toStdString();
        }
    }
}

// Covers the refusals of a whole file. Most reports come from parsing a small faulty text; the two
// for size and encoding are built from ParserError, because those problems arise before there is a
// text to parse.
TEST_F(TaskBoardTest, EveryReasonAFileCouldNotBeReadIsToldWholeInGermanFrenchAndJapanese)
{
    // value(0) gives a blank report when the parser finds nothing wrong. Such a case then fails at
    // the check for one error.
    const auto report = [](const char* csv) {
        const QList<YImportRowReport> reports = TaskCSVImportParser::parse(QString::fromUtf8(csv)).reports;
        return reports.value(0);
    };
    const auto stopped = [](const CSVTargetImportParser::ParserError& error) {
        return CSVTargetImportParser::fileErrorReport(error);
    };
    YImportRowReport notUtf8;
    // If decodeUtf8 did not throw, notUtf8 would stay blank and its case would fail below. The
    // byte E9 stands at offset 9: six bytes for "title" and its line feed, then "Caf".
    try {
        CSVTargetImportParser::decodeUtf8("title\nCaf\xe9\n");
    } catch (const CSVTargetImportParser::ParserError& error) {
        notUtf8 = stopped(error);
    }
    struct Case {
        const char* name;
        YImportRowReport report;
        QString de, fr, ja;
    };
    // A header of nothing but blanks counts as no header, while one empty name among others is a
    // fault of that column. The text "big" for the size is a made-up message: the translations
    // must come from the reason, not from the English words.
    const Case cases[] = {
        {"no header", report(" , \n"), u"Die CSV-Datei konnte nicht gelesen werden: Die Kopfzeile fehlt."_s,
         u"Le fichier CSV est illisible : la ligne d’en-tête manque."_s,
         u"CSV ファイルを読み込めませんでした。見出し行がありません。"_s},
        {"a header without a name", report("title,,status\n"),
         u"Die CSV-Datei konnte nicht gelesen werden: Eine Spalte der Kopfzeile hat keinen Namen."_s,
         u"Le fichier CSV est illisible : une colonne de la ligne d’en-tête n’a pas de nom."_s,
         u"CSV ファイルを読み込めませんでした。見出し行に名前のない列があります。"_s},
        {"a header twice", report("title,status,title\nA,todo,B\n"),
         u"Die CSV-Datei konnte nicht gelesen werden: Die Kopfzeile nennt die Spalte „title“ zweimal."_s,
         u"Le fichier CSV est illisible : la ligne d’en-tête nomme deux fois la colonne « title »."_s,
         u"CSV ファイルを読み込めませんでした。見出し行に列「title」が 2 回あります。"_s},
        {"a quote inside a field", report("title\nfine\nsay \"hi\"\n"),
         u"Die CSV-Datei konnte nicht gelesen werden: Zeile 3 enthält ein Anführungszeichen in einem Feld, das nicht "
         u"mit einem beginnt."_s,
         u"Le fichier CSV est illisible : la ligne 3 contient un guillemet dans un champ qui ne commence pas par un "
         u"guillemet."_s,
         u"CSV ファイルを読み込めませんでした。3 行目で、引用符で始まらないフィールドの中に引用符があります。"_s},
        {"a quote never closed", report("title\n\"open\nmore\n"),
         u"Die CSV-Datei konnte nicht gelesen werden: Das in Zeile 2 beginnende Feld in Anführungszeichen wird nie "
         u"geschlossen."_s,
         u"Le fichier CSV est illisible : le champ entre guillemets qui commence à la ligne 2 n’est jamais fermé."_s,
         u"CSV ファイルを読み込めませんでした。2 行目で始まる引用符付きのフィールドが閉じられていません。"_s},
        {"separated by semicolons", report("title;status\nA;todo\n"),
         u"Die CSV-Datei trennt ihre Spalten mit Semikolons (;). Speichere sie mit Kommas als Trennzeichen und "
         u"importiere sie erneut."_s,
         u"Le fichier CSV sépare ses colonnes par des points-virgules (;). Enregistrez-le avec des virgules comme "
         u"séparateurs et importez-le à nouveau."_s,
         u"この CSV ファイルは列をセミコロン（;）で区切っています。区切り文字をカンマにして保存し、もう一度読み込んでください。"_s},
        {"too large",
         stopped(CSVTargetImportParser::ParserError(CSVTargetImportParser::ParserError::Reason::tooLarge, u"big"_s)),
         u"Die Datei ist größer als 64 MB. Wähle eine kleinere Datei."_s,
         u"Le fichier dépasse 64 Mo. Choisissez un fichier plus petit."_s,
         u"ファイルが 64 MB を超えています。もっと小さいファイルを選んでください。"_s},
        {"not UTF-8", notUtf8,
         u"Die Datei ist kein UTF-8-Text (unlesbares Byte an Position 9). Speichere sie als UTF-8 und versuche es "
         u"erneut."_s,
         u"Le fichier n’est pas un texte UTF-8 (octet illisible à la position 9). Enregistrez-le en UTF-8 et "
         u"réessayez."_s,
         u"ファイルが UTF-8 のテキストではありません（位置 9 のバイトを読み取れません）。UTF-8 で保存してからやり直して"
         u"ください。"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.report.errors.size(), 1);
        const YImportRowIssue& issue = c.report.errors.first();
        ASSERT_EQ(issue.code, u"csv_parse_error"_s);
        EXPECT_EQ(importwording::issueText(issue, u"de"_s), c.de);
        EXPECT_EQ(importwording::issueText(issue, u"fr"_s), c.fr);
        EXPECT_EQ(importwording::issueText(issue, u"ja"_s), c.ja);
        // English has no table of its own here: the sentence the reader wrote must come through
        // unchanged, even the made-up one.
        EXPECT_EQ(importwording::issueText(issue, u"en"_s), issue.message) << "English keeps the reader's sentence";
    }
}

// The kind of refusal picks the translation, and the store's English sentence is what remains for
// English or for a refusal without a kind. Matching on the English text instead would leave a
// refusal untranslated as soon as its sentence was reworded.
TEST_F(TaskBoardTest, TheStoresOwnRefusalOfAnImportReadsInTheBoardsLanguage)
{
    using Refusal = LocalProjectStoreError::Refusal;
    const auto refusal = [](Refusal kind, const char* english) {
        return LocalProjectStoreError::unsupported(kind, QString::fromUtf8(english));
    };
    struct Case {
        const char* language;
        LocalProjectStoreError error;
        QString shown;
    };
    const Case cases[] = {
        {"de", refusal(Refusal::personalTasks, "Personal tasks stay cloud-backed."),
         u"Persönliche Aufgaben werden in der Cloud gespeichert."_s},
        {"fr", refusal(Refusal::personalTasks, "Personal tasks stay cloud-backed."),
         u"Les tâches personnelles sont conservées dans le cloud."_s},
        {"ja", refusal(Refusal::demoWorkspace, "This is not available in the demo workspace."),
         u"デモのワークスペースでは利用できません。"_s},
        {"en", refusal(Refusal::personalTasks, "Personal tasks stay cloud-backed."),
         u"Personal tasks stay cloud-backed."_s},
        // A refusal the store gives no kind stays as it came.
        {"de", LocalProjectStoreError::unsupported(u"Only here."_s), u"Only here."_s},
    };
    TaskBoardModel& b = board();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        b.setLanguageCode(QString::fromUtf8(c.language));
        // The refusal is set again for each case, since both the kind and the sentence change
        // while the board stays the same.
        store->refuseOn("importTasksCSV", c.error);
        b.importTasksCSV("title\nA\n");
        EXPECT_EQ(b.errorMessage(), c.shown);
    }
}

// Adds a temporary folder for real files. It belongs to the fixture, so each test gets an empty
// one, and QTemporaryDir removes it with its files at the end. If it cannot be created, the ASSERT
// in SetUp keeps the test body from running.
class TaskCsvFileTest : public TaskBoardTest {
protected:
    void SetUp() override
    {
        TaskBoardTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    // Creates the file or replaces its content, and returns its URL. The file is closed when the
    // function ends, so the bytes are written out before a test resizes or imports it.
    QUrl write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }

    QTemporaryDir dir;
};

TEST_F(TaskCsvFileTest, AChosenFileIsReadAsStrictUtf8WithinTheImportLimit)
{
    const auto notUtf8 = [](int offset) {
        return QString("The file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and try again.")
            .arg(offset);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 size; // the file's size when it is larger than its bytes (the rest reads as zeros)
        const char* imported; // what reached the store, or nullptr
        QString error;
    };
    // The offset names the byte where the unreadable sequence begins, counted from 0: in "title\n"
    // followed by C3 the lone lead byte is at 6. A sequence cut off by the end of the file is
    // refused like a wrong byte. The byte-order mark is valid but must not reach the store, where
    // it would become part of the first column's name.
    const Case cases[] = {
        {"plain UTF-8", "title\nCaf\xc3\xa9\n", 0, "title\nCafé\n", {}},
        {"byte-order mark skipped", "\xef\xbb\xbftitle\n", 0, "title\n", {}},
        {"Latin-1 byte", "title\nCaf\xe9\n", 0, nullptr, notUtf8(9)},
        {"sequence cut off at the end", "title\n\xc3", 0, nullptr, notUtf8(6)},
        {"a byte over 64 MB", "title\n", qint64(64) * 1024 * 1024 + 1, nullptr,
         "The file is larger than 64 MB. Choose a smaller file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskBoardModel& b = board();
        const QUrl url = write("in.csv", c.bytes);
        if (c.size > 0) {
            // Extends the file to 67,108,865 bytes, one more than 64 MB, without the test holding
            // that much in memory.
            ASSERT_TRUE(QFile::resize(url.toLocalFile(), c.size));
        }
        b.importTasksCSVFile(url);
        // Keeps just the import calls, because a successful import is followed by the list calls
        // of the reload.
        const QStringList imports = store->calls().filter("importTasksCSV");
        if (c.imported) {
            ASSERT_EQ(imports.size(), 1);
            EXPECT_EQ(imports.first(), "importTasksCSV " + QString::fromUtf8(c.imported));
            EXPECT_EQ(b.errorMessage(), std::nullopt);
        } else {
            EXPECT_TRUE(imports.isEmpty()) << "refused before anything reaches the store";
            EXPECT_EQ(b.errorMessage(), c.error);
        }
    }
    board().importTasksCSVFile(QUrl::fromLocalFile(dir.filePath("missing.csv")));
    ASSERT_TRUE(model->errorMessage().has_value());
    // Compares the beginning alone, as the rest of the sentence can carry the system's own words
    // for the cause.
    EXPECT_TRUE(model->errorMessage()->startsWith("The file could not be opened")) << model->errorMessage()->toStdString();
}

TEST_F(TaskCsvFileTest, AFileThatCannotBeReadOrWrittenIsToldInTheBoardsLanguage)
{
    // The system's own English words for the cause stay out of the sentence.
    const QUrl latin1 = write("latin1.csv", "title\nCaf\xe9\n");
    const QUrl large = write("large.csv", "title\n");
    ASSERT_TRUE(QFile::resize(large.toLocalFile(), qint64(64) * 1024 * 1024 + 1));
    const QUrl missing = QUrl::fromLocalFile(dir.filePath("missing.csv"));
    // The folder does not exist and the export is not expected to create it, so saving fails.
    const QUrl unwritable = QUrl::fromLocalFile(dir.filePath("no/such/folder/out.csv"));
    struct Case {
        const char* language;
        QUrl file;
        bool exporting;
        QString error;
    };
    const Case cases[] = {
        {"de", latin1, false,
         u"Die Datei ist kein UTF-8-Text (unlesbares Byte an Position 9). Speichere sie als UTF-8 und versuche es "
         u"erneut."_s},
        {"ru", large, false, u"Файл больше 64 МБ. Выберите файл поменьше."_s},
        {"ja", large, false, u"ファイルが 64 MB を超えています。もっと小さいファイルを選んでください。"_s},
        {"ru", missing, false, u"Не удалось открыть файл."_s},
        {"de", unwritable, true, u"Die Datei konnte nicht gespeichert werden."_s},
        {"ja", unwritable, true, u"ファイルを保存できませんでした。"_s},
    };
    // The same board runs through imports and exports in changing languages, so each failure has
    // to replace the message left by the one before.
    TaskBoardModel& b = board();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        b.setLanguageCode(QString::fromUtf8(c.language));
        if (c.exporting)
            b.exportTasksCSVFile(c.file);
        else
            b.importTasksCSVFile(c.file);
        EXPECT_EQ(b.errorMessage(), c.error);
    }
    // A limit that is no whole number of megabytes is told in bytes, the count in its plural form.
    const FileError small(FileError::Reason::tooLarge, u"The file is larger than 1000 bytes. Choose a smaller file."_s,
                          1000);
    EXPECT_EQ(importwording::fileErrorText(small, u"ru"_s), u"Файл больше 1000 байтов. Выберите файл поменьше."_s);
    EXPECT_EQ(importwording::fileErrorText(small, u"en"_s), small.message());
}

TEST_F(TaskCsvFileTest, TheExportReplacesTheChosenFileWhole)
{
    store->tasks = {T("One"), T("Two")};
    TaskBoardModel& b = board();
    // Much longer than the export of two tasks. Writing over the beginning without cutting the
    // file would leave a tail of x behind, and the comparison would fail.
    const QUrl target = write("out.csv", QByteArray(5000, 'x'));
    b.exportTasksCSVFile(target);
    EXPECT_EQ(readAll(target.toLocalFile()), b.exportTasksCSV().toUtf8());
    // The confirmation of an export uses the same property as the summary of an import.
    EXPECT_EQ(b.importMessage(), "Tasks CSV exported.");
    EXPECT_EQ(b.errorMessage(), std::nullopt);

    b.exportTasksCSVFile(QUrl::fromLocalFile(dir.filePath("no/such/folder/out.csv")));
    ASSERT_TRUE(b.errorMessage().has_value());
    EXPECT_TRUE(b.errorMessage()->startsWith("The file could not be saved")) << b.errorMessage()->toStdString();

    EXPECT_EQ(b.csvExportFileName(), "personal-tasks.csv");
    // The suggested name depends on whose tasks the board shows, personal or a project's. This
    // board is made last, after the final use of `b`.
    EXPECT_EQ(board(QUuid::createUuid()).csvExportFileName(), "project-tasks.csv");
}

} // namespace
} // namespace yorvane::test
