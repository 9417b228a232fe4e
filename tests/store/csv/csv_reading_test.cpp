#include "store/csv/csv_target_import_parser.h"
#include "store/csv/domain_csv_import_parser.h"
#include "support/printers.h"

#include "csv_report_text.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using namespace CSVTargetImportParser;

// Records as "a|b / c|d"; a thrown ParserError as "! message".
std::string recordsText(const QString& text)
{
    try {
        QStringList records;
        for (const QStringList& record : parseRecords(text))
            records.append(record.join('|'));
        return records.join(" / ").toStdString();
    } catch (const ParserError& error) {
        return "! " + error.message().toStdString();
    }
}

TEST(CsvReading, Records)
{
    struct Case {
        const char16_t* text;
        const char* records;
    };
    const Case cases[] = {
        {u"a,b\nc,d", "a|b / c|d"},
        {u"a,b\r\nc,d\r\n", "a|b / c|d"},
        {u"\uFEFFa,b\n", "a|b"},
        {u"a\uFEFFb", "ab"},
        // LF, CR LF and a lone CR (classic Mac files) each end a record; inside quotes each is a line break of
        // the value, kept as written.
        {u"a,b\rc,d\r", "a|b / c|d"},
        {u"a\rb\n\"c\rd\"", "a / b / c\rd"},
        {u"\"c\r\nd\",e\r\nf", "c\r\nd|e / f"},
        {u"a\r\rb", "a /  / b"},
        {u"a\r,\"\r", "! Unclosed quoted CSV field."},
        {u"\"x, \"\"y\"\"\nz\",w\n", "x, \"y\"\nz|w"},
        // What follows a closing quote joins the field as unquoted text.
        {u"\"ab\"cd,e", "abcd|e"},
        {u"\"\",x", "|x"},
        {u" a , b ", " a | b "},
        {u"a,b\n\n", "a|b / "},
        {u"a,b\n", "a|b"},
        {u"", ""},
        {u"  \n", "  "},
        {u"  ", ""},
        {u"ab\"c", "! Unexpected quote in unquoted CSV field."},
        {u"\"ab\"c\"d", "! Unexpected quote in unquoted CSV field."},
        {u"a,\"b\nc", "! Unclosed quoted CSV field."},
        {u"a,\"", "! Unclosed quoted CSV field."},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(recordsText(text), c.records);
    }
}

// Rows as "2:a=x,b=y" (values under the header names, in header order) plus the skipped row numbers.
std::string rowsText(const QString& text)
{
    try {
        const ParsedRows parsed = parseRows(text);
        QStringList out;
        for (const ParsedGenericCSVRow& row : parsed.rows)
            out.append(QString::number(row.row) + ':' + row.values.fields().join(','));
        QStringList skipped;
        for (qint64 row : parsed.skippedRows)
            skipped.append(QString::number(row));
        return (out.join(' ') + " skipped:" + skipped.join(',')).toStdString();
    } catch (const ParserError& error) {
        return "! " + error.message().toStdString();
    }
}

TEST(CsvReading, HeaderAndRows)
{
    struct Case {
        const char16_t* text;
        const char* rows;
    };
    const Case cases[] = {
        {u"", "! The file is empty."},
        {u"   ", "! The file is empty."},
        {u"\n\r\n \n", "! The file is empty."},
        {u" , \nx,y", "! CSV header row is required."},
        {u"\ntitle\nx", "! CSV header row is required."},
        {u"title,status,\nx,y", "! CSV header names cannot be empty."},
        {u"title,__\nx,y", "! CSV header names cannot be empty."},
        {u"Title,title\nx,y", "! Duplicate CSV header: title."},
        {u"Due Date,due_date", "! Duplicate CSV header: duedate."},
        {u"a,b", " skipped:"},
        // Values are trimmed; a short row reads its missing columns as empty; extra fields are ignored.
        {u"a,b\n x ,y\nz\n1,2,3", "2:x,y 3:z, 4:1,2 skipped:"},
        // A quoted value over two lines is one row; the next record is the next row number.
        {u"a,b\n\"one\ntwo\",x\ny,z", "2:one\ntwo,x 3:y,z skipped:"},
        {u"a,b\n,\n  \nx,y\n\n", "4:x,y skipped:2,3,5"},
        // The only non-blank field lies beyond the header: still a row, with its values empty.
        {u"a\n,x", "2: skipped:"},
        {u"a,b\r\nx,y\r\n", "2:x,y skipped:"},
        {u"a,b\nx,\"un\"closed\"", "! Unexpected quote in unquoted CSV field."},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(rowsText(text), c.rows);
    }
}

TEST(CsvReading, HeaderNamesMatchAliasesAfterNormalising)
{
    const ParsedRows parsed = parseRows(u"Due Date, Category-Label ,NOTES\n2025-01-02,Home,n");
    ASSERT_EQ(parsed.rows.size(), 1);
    const CsvRowValues& values = parsed.rows.first().values;
    EXPECT_EQ(cell(values, Aliases{u"due_date"}), "2025-01-02");
    EXPECT_EQ(cell(values, Aliases{u"category", u"categoryLabel"}), "Home");
    EXPECT_EQ(cell(values, Aliases{u"missing"}), "");

    // An empty column counts as missing: a later alias fills in for it.
    const ParsedRows second = parseRows(u"due,dueAt\n,2025-05-06");
    EXPECT_EQ(cell(second.rows.first().values, Aliases{u"due", u"dueAt"}), "2025-05-06");
}

TEST(CsvReading, Days)
{
    for (const char* day : {"2025-02-05", "2024-02-29", "2000-12-31"})
        EXPECT_TRUE(isDate(QString(day))) << day;
    for (const char* text : {"2023-02-29", "2025-02-30", "2025-2-5", "05/02/2025", "2025-13-01", " 2025-01-01", ""})
        EXPECT_FALSE(isDate(QString(text))) << text;
}

// One row with the given columns; the issues and the value of a column check.
template <class Check> std::pair<std::string, QVariant> checkRow(const QString& header, const QString& row, Check check)
{
    const ParsedRows parsed = parseRows(header + '\n' + row);
    RowIssues issues;
    const auto value = check(parsed.rows.first().values, issues);
    YImportRowReport report = issues.reportFor(2);
    return {test::reportText({report}), value ? QVariant::fromValue(*value) : QVariant()};
}

TEST(CsvReading, Amounts)
{
    struct Case {
        const char* header;
        const char* row;
        const char* report;
        qint64 minor; // 0: no value
    };
    const Case cases[] = {
        {"amount,currency", "12.50,USD", "2 valid", 1250},
        {"amount,currency", "\"12,5\",eur", "2 valid", 1250},
        {"amount,currency", "\"1 234,5\",USD", "2 valid", 123450},
        {"price,currency", "4,USD", "2 valid", 400},
        {"cost,currency", "0.5,USD", "2 valid", 50},
        // Each currency scales by its own fraction digits.
        {"amount,currency", "1000,JPY", "2 valid", 1000},
        {"amount,currency", "12.5,KWD", "2 valid", 12500},
        {"amount,currency", "12.345,KWD", "2 valid", 12345},
        // The written fraction counts, trailing zeros included: no more digits than the currency has. A comma
        // before three digits is a grouped thousand for dollars, which cannot have three decimals.
        {"amount,currency", "12.5,USD", "2 valid", 1250},
        {"amount,currency", "12.50,USD", "2 valid", 1250},
        {"amount,currency", "\"1,000\",USD", "2 valid", 100000},
        {"amount,currency", "12.500,USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "2.500,EUR", "2 error invalid_amount@amount", 0},
        {"amount,currency", "1.000,JPY", "2 error invalid_amount@amount", 0},
        {"amount,currency", "1000.00,JPY", "2 error invalid_amount@amount", 0},
        {"amount,currency", "1000.5,JPY", "2 error invalid_amount@amount", 0},
        {"amount,currency", "12.345,USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "12.3450,KWD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"1,234\",USD", "2 valid", 123400},
        // Grouping that can only be grouping: one separator before the other, or one written several times.
        {"amount,currency", "\"1,234.56\",USD", "2 valid", 123456},
        {"amount,currency", "\"1,250.00\",USD", "2 valid", 125000},
        {"amount,currency", "\"1.234,56\",EUR", "2 valid", 123456},
        {"amount,currency", "1.234.567,USD", "2 valid", 123456700},
        {"amount,currency", "\"12,345,678.9\",USD", "2 valid", 1234567890},
        // One comma before three digits groups where the currency has fewer decimals; with three it could be
        // either and is refused; a leading zero makes it a fraction.
        {"amount,currency", "\"1,234\",JPY", "2 valid", 1234},
        {"amount,currency", "\"123,456\",USD", "2 valid", 12345600},
        {"amount,currency", "\"1,234\",KWD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"0,123\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"1234,567\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "1.234,KWD", "2 valid", 1234},
        {"amount,currency", "\"1,234.567\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"1,23.4\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"1234,567.8\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"1.2.3,4\",EUR", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\"1,234.5.6\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "\",123.45\",USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "-5,USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "5.,USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "abc,USD", "2 error invalid_amount@amount", 0},
        {"amount,currency", "0.00,USD", "2 error amount_out_of_range@amount", 0},
        {"amount,currency", "92233720368547758.08,USD", "2 error amount_out_of_range@amount", 0},
        {"amount,currency", ",USD", "2 error required@amount", 0},
        // Without a readable currency a decimal amount has no scale; its form is still checked.
        {"amount,currency", "12.50,EURO", "2 valid", 0},
        {"amount,currency", "\"1,2.3\",", "2 error invalid_amount@amount", 0},
        {"amountMinor,amount,currency", "+250,99,USD", "2 valid", 250},
        {"minorAmount,currency", "1000,JPY", "2 valid", 1000},
        {"amountMinor,amount,currency", ",7.5,USD", "2 valid", 750},
        {"amountMinor,currency", "0,USD", "2 error invalid_integer@amountMinor", 0},
        {"amountMinor,currency", "1.5,USD", "2 error invalid_integer@amountMinor", 0},
        {"amountMinor,currency", "99999999999999999999,USD", "2 error invalid_integer@amountMinor", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " / " + c.row);
        const auto [report, value] = checkRow(QString(c.header), QString(c.row), [](const CsvRowValues& v, RowIssues& i) { return requiredAmountMinor(v, i); });
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(value.isValid() ? value.toLongLong() : 0, c.minor);
    }
}

TEST(CsvReading, AmountMessagesNameTheCurrencyRule)
{
    const auto messageFor = [](const char* row) {
        const ParsedRows parsed = parseRows(QString("amount,currency\n") + row);
        RowIssues issues;
        requiredAmountMinor(parsed.rows.first().values, issues);
        return issues.errors.value(0).message;
    };
    EXPECT_EQ(messageFor("12.345,USD"), "amount \"12.345\" must have at most 2 decimals for USD.");
    EXPECT_EQ(messageFor("\"1,000\",KWD"),
              "amount \"1,000\" could mean 1000 or 1.000 KWD; write 1000 or 1.000 to say which.");
    EXPECT_EQ(messageFor("1.5,JPY"), "amount \"1.5\" must be a whole number for JPY.");
    EXPECT_EQ(messageFor("\"1 000,00\",JPY"), "amount \"1 000,00\" must be a whole number for JPY.");
    EXPECT_EQ(messageFor("\"1,23.4\",USD"),
              "amount \"1,23.4\" has its separators out of place; write it as 1234.56 or 1,234.56.");
    EXPECT_EQ(messageFor("-25.00,USD"), "amount \"-25.00\" is negative; amounts are written without a sign.");
    EXPECT_EQ(messageFor("3400.5,JPY"), "amount \"3400.5\" must be a whole number for JPY.");
    EXPECT_EQ(messageFor("12.3456,KWD"), "amount \"12.3456\" must have at most 3 decimals for KWD.");
    EXPECT_EQ(messageFor("0,USD"), "amount is out of range.");
}

TEST(CsvReading, CurrenciesAndDays)
{
    struct Case {
        const char* row;
        const char* report;
        const char* value;
    };
    const Case currencies[] = {
        {"eur", "2 valid", "EUR"},
        {"EURO", "2 error invalid_currency@currency", ""},
        {"€", "2 error invalid_currency@currency", ""},
        {"", "2 error required@currency", ""},
    };
    for (const Case& c : currencies) {
        SCOPED_TRACE(c.row);
        const auto [report, value] = checkRow(QString("x,currency"), QString("1,") + c.row, requiredCurrency);
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(value.toString(), c.value);
    }

    const Case days[] = {
        {"2024-02-29", "2 valid", "2024-02-29"},
        {"2023-02-29", "2 error no_such_day@occurredOn", ""},
        {"2023-13-01", "2 error no_such_day@occurredOn", ""},
        {"2023-2-28", "2 error invalid_date@occurredOn", ""},
        {"28.02.2023", "2 error invalid_date@occurredOn", ""},
        {"", "2 error required@occurredOn", ""},
    };
    for (const Case& c : days) {
        SCOPED_TRACE(c.row);
        const auto [report, value] = checkRow(QString("x,paidOn"), QString("1,") + c.row,
                                              [](const CsvRowValues& values, RowIssues& issues) {
                                                  return requiredDate(values, Aliases{u"occurredOn", u"paidOn"},
                                                                      QString("occurredOn"), issues);
                                              });
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(value.toString(), c.value);
    }
}

TEST(CsvReading, DecodesStrictUtf8)
{
    EXPECT_EQ(decodeUtf8("\xEF\xBB\xBFtitle\nCaf\xC3\xA9"), QString::fromUtf8("title\nCaf\xC3\xA9"));
    EXPECT_EQ(decodeUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80"));

    struct Case {
        const char* bytes;
        int offset;
    };
    const Case invalid[] = {
        {"abc\xFF", 3},         // never a UTF-8 byte
        {"a\xC0\x80", 1},       // overlong NUL
        {"ab\xED\xA0\x80", 2},  // a surrogate
        {"\xE2\x82", 0},        // cut off at the end
        {"x\xF4\x90\x80\x80", 1}, // above U+10FFFF
        {"Caf\xE9,x", 3},       // Latin-1 text
    };
    for (const Case& c : invalid) {
        SCOPED_TRACE(c.offset);
        try {
            decodeUtf8(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const ParserError& error) {
            EXPECT_EQ(error.message(),
                      QString("The CSV file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and "
                              "try again.")
                          .arg(c.offset));
        }
    }
}

TEST(CsvReading, RefusesFilesAbove64MegabytesBeforeParsing)
{
    const QString tooLarge
        = "The CSV file is larger than 64 MB. Split it into smaller files and import them one at a time.";
    try {
        decodeUtf8(QByteArray(maxFileBytes + 1, 'a'));
        ADD_FAILURE() << "decoded";
    } catch (const ParserError& error) {
        EXPECT_EQ(error.message(), tooLarge);
    }
    EXPECT_NO_THROW(decodeUtf8(QByteArray(maxFileBytes, 'a')));

    // Text counts by its UTF-8 size: a third as many euro signs as the limit has bytes is just too much.
    QString text(maxFileBytes / 3 + 1, QChar(0x20AC));
    const auto result = DomainCSVImportParser::parse(text);
    EXPECT_EQ(test::reportText(result.reports), "1 error csv_parse_error");
    EXPECT_EQ(test::reportMessages(result.reports), QStringList{tooLarge});
    EXPECT_EQ(result.reports[0].errors[0].line, std::nullopt) << "the whole file is at fault, no line";
}

TEST(CsvReading, AFileErrorNamesTheLineToFix)
{
    struct Case {
        const char16_t* text;
        const char* message;
        std::optional<qint64> line;
    };
    const Case cases[] = {
        {u"name\na\n\nb\n\"c", "Unclosed quoted CSV field.", 5},
        // A quoted field that runs on over line ends is at fault where its quote opened.
        {u"name\n\"a\r\nb\nc", "Unclosed quoted CSV field.", 2},
        {u"name\r\na\r\nb\"c\r\n", "Unexpected quote in unquoted CSV field.", 3},
        // Lines of a classic Mac file count like any others.
        {u"name\ra\rb\"c\r", "Unexpected quote in unquoted CSV field.", 3},
        {u"name,Name\na", "Duplicate CSV header: name.", 1},
        {u"", "The file is empty.", std::nullopt},
        {u"\nname\na", "CSV header row is required.", 1},
        // A spreadsheet saved with semicolons: one sentence for the file, naming the separator.
        {u"name;provider\nexample.com;Acme\n",
         "The CSV file uses semicolons (;) to separate its columns. Save it with commas as separators and import it "
         "again.",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto result = DomainCSVImportParser::parse(QString::fromUtf16(c.text));
        ASSERT_EQ(test::reportText(result.reports), "1 error csv_parse_error") << c.message;
        const YImportRowIssue& issue = result.reports[0].errors[0];
        EXPECT_EQ(issue.message, QString::fromUtf8(c.message));
        EXPECT_EQ(issue.line, c.line) << c.message;
        EXPECT_EQ(issue.limit, std::nullopt) << c.message;
    }
}

TEST(CsvReading, DriverReportsFileErrorsOnceAndKeepsRowOrder)
{
    const auto result = DomainCSVImportParser::parse(u"name\na\n\nb\n\"c");
    EXPECT_TRUE(result.drafts.isEmpty());
    EXPECT_EQ(test::reportText(result.reports), "1 error csv_parse_error");
    EXPECT_EQ(test::reportMessages(result.reports), QStringList{"Unclosed quoted CSV field."});

    const auto ordered = DomainCSVImportParser::parse(u"name\na\n\n,\n\"b\nb\"\n\n");
    EXPECT_EQ(test::reportText(ordered.reports), "2 valid; 3 skipped x3 ~empty_row; 5 valid");
    EXPECT_EQ(test::reportMessages(ordered.reports), QStringList{"3 empty rows were skipped (rows 3, 4, 6)."});
    ASSERT_EQ(ordered.drafts.size(), 2);
    EXPECT_EQ(ordered.drafts[1].row, 5);
    EXPECT_EQ(ordered.drafts[1].name, "b\nb");
}

// Rows that import nothing are counted once there are many: all blank rows in one report naming the first
// few, and the rows of one problem beyond those listed in one report of that problem.
TEST(CsvReading, BlankAndFaultyRowsAreCountedNotListed)
{
    using CSVTargetImportParser::maxListedRowsPerProblem;
    const QString faulty = QString("x,\n").repeated(maxListedRowsPerProblem + 7);
    const struct Case {
        const char* name;
        QString text;
        std::string reports;
        QString counted;
    } cases[] = {
        {"one blank row", "name\na\n\nb", "2 valid; 3 skipped ~empty_row; 4 valid", "Empty row was skipped."},
        {"more blank rows than named", "name\n\n\na\n" + QString(10, '\n'), "2 skipped x12 ~empty_row; 4 valid",
         "12 empty rows were skipped (rows 2, 3, 5, 6, 7, …)."},
        {"rows of one problem beyond the bound", "id,name\n" + faulty + "b,\n", {},
         "8 more rows have this problem: name is required."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = DomainCSVImportParser::parse(c.text);
        if (!c.reports.empty()) {
            EXPECT_EQ(test::reportText(result.reports), c.reports);
        }
        const auto counted = std::find_if(result.reports.cbegin(), result.reports.cend(),
                                          [](const YImportRowReport& r) { return r.count > 1 || r.status == YImportRowStatus::skipped; });
        ASSERT_NE(counted, result.reports.cend());
        EXPECT_EQ(test::reportMessages({*counted}), QStringList{c.counted});
        // The counted reports stand where their first row does.
        EXPECT_TRUE(std::is_sorted(result.reports.cbegin(), result.reports.cend(),
                                   [](const auto& a, const auto& b) { return a.row < b.row; }));
    }
    const auto many = DomainCSVImportParser::parse("id,name\n" + faulty);
    EXPECT_EQ(many.reports.size(), maxListedRowsPerProblem + 1);
    EXPECT_EQ(many.reports.last().count, 7);
    EXPECT_EQ(many.reports.last().row, maxListedRowsPerProblem + 2);
    EXPECT_EQ(many.reports.last().errors.first().rows, (QList<qint64>{1002, 1003, 1004, 1005, 1006}));
}

} // namespace
} // namespace yorvane
