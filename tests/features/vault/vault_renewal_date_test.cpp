// The renewal day of the record editor: its label in each date format and language, and the month calendar it
// opens (grid, weekday order, picks, "Clear"). Today is set through the injected clock.

#include "features/vault/vault_renewal_date_model.h"
#include "vault_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Puts a stored value, a language and locale preferences into a renewal date model, opens it, and
// compares what it reports with literal texts and dates. setUp runs in each test before anything
// is read, because the month on show, the weekday order and the label all depend on what it sets.
// Stored values are mostly from 2026 while the fixture's clock stands on 1 March 2025, so a result
// counted from the wrong day is easy to tell apart. The picking test moves that clock and listens
// to the edit and close signals.
class VaultRenewalDate : public VaultTest {
protected:
    // A model in `language` and `country` with `start` as first weekday, showing the month of `value`.
    static void setUp(VaultRenewalDateModel& model, const QString& value, WeekStart start = WeekStart::monday,
                      const char* language = "en", const char* country = "GB",
                      DateFormatStyle format = DateFormatStyle::dmy)
    {
        // Preferences, language and value all go in before open(), which turns the calendar to the
        // value's month. A test that changes the value later has to call open() again to get the
        // new month.
        LocalePreferences p;
        p.weekStart = start;
        p.countryCode = QString::fromLatin1(country);
        p.dateFormat = format;
        model.setLanguageCode(QString::fromLatin1(language));
        model.setLocalePreferences(p);
        model.setValue(value);
        model.open();
    }

    // Counts the blanks in the half-open range from `from` up to but not including `to`. Equal
    // bounds give 0, which is how a month with no leading blanks passes; `to` must not exceed the
    // size of the list.
    static int countEmpty(const QList<std::optional<QDate>>& cells, qsizetype from, qsizetype to)
    {
        int n = 0;
        for (qsizetype i = from; i < to; ++i)
            n += cells[i] ? 0 : 1;
        return n;
    }
};

// Blanks fill the grid up to whole weeks. With Monday first, Sunday 1 February is in the seventh
// column: 6 blanks and 28 days make 34, rounded up to 35. March needs 6 + 31 = 37, so 42. With
// Sunday first, February fills exactly 28 cells.
TEST_F(VaultRenewalDate, GridHoldsOnlyTheMonthsDaysFromTheWeekStart)
{
    struct Case {
        const char* month;
        WeekStart start;
        int leading;
        int cells;
    };
    // 1 February 2026 is a Sunday; March 2026 has 31 days and starts on a Sunday too.
    for (const Case& c : {Case{"2026-02-10", WeekStart::sunday, 0, 28}, Case{"2026-02-10", WeekStart::monday, 6, 35},
                          Case{"2026-02-10", WeekStart::saturday, 1, 35}, Case{"2026-03-20", WeekStart::monday, 6, 42}}) {
        SCOPED_TRACE(std::string(c.month) + " from weekday " + std::to_string(static_cast<int>(c.start)));
        VaultRenewalDateModel model;
        // Attached while the model is still unfilled, so the changes that setUp causes are checked
        // too, not just the finished grid.
        QAbstractItemModelTester tester(model.cellModel());
        setUp(model, QString::fromLatin1(c.month), c.start);
        const QList<std::optional<QDate>> grid = model.daysForVisibleMonth();
        const QDate shown = *days::parseDayKey(QString::fromLatin1(c.month));
        const QDate first(shown.year(), shown.month(), 1);
        // Must stop the test on a wrong size, since the index arithmetic below would otherwise run
        // past the end of the list.
        ASSERT_EQ(grid.size(), c.cells);
        EXPECT_EQ(countEmpty(grid, 0, c.leading), c.leading);
        ASSERT_TRUE(grid[c.leading].has_value());
        EXPECT_EQ(*grid[c.leading], first);
        // Index of the month's last day: 6 + 28 - 1 = 33 for February from Monday, which leaves
        // one blank at 34.
        const qsizetype last = c.leading + first.daysInMonth() - 1;
        EXPECT_EQ(*grid[last], first.addDays(first.daysInMonth() - 1));
        EXPECT_EQ(countEmpty(grid, last + 1, grid.size()), grid.size() - last - 1) << "no day of the next month";
        // cells() and daysForVisibleMonth() describe the same grid position by position, so the
        // same index must hold day 1 in both.
        ASSERT_EQ(model.cells().size(), grid.size());
        EXPECT_EQ(model.cells()[c.leading].day, 1);
    }
}

// The letters repeat within a week, so the whole list is compared: S, S, M can only be a Saturday
// start and S, M, T a Sunday start.
TEST_F(VaultRenewalDate, WeekdayTitlesStartOnTheWeekStart)
{
    struct Case {
        WeekStart start;
        const char* language;
        QStringList titles;
    };
    for (const Case& c : {Case{WeekStart::monday, "en", {u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s, u"S"_s}},
                          Case{WeekStart::sunday, "en", {u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s}},
                          Case{WeekStart::saturday, "en", {u"S"_s, u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s}},
                          Case{WeekStart::monday, "de", {u"M"_s, u"D"_s, u"M"_s, u"D"_s, u"F"_s, u"S"_s, u"S"_s}}}) {
        SCOPED_TRACE(std::string(c.language) + " from weekday " + std::to_string(static_cast<int>(c.start)));
        VaultRenewalDateModel model;
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        setUp(model, u"2026-02-10"_s, c.start, c.language, c.language == std::string("de") ? "DE" : "GB");
        EXPECT_EQ(model.weekdaySymbols(), c.titles);
    }
}

// The prompt text and isPlaceholder() are separate answers. The prompt shows whenever no day can
// be read, but isPlaceholder() is true only for a blank value, so "2026-02-30" shows the prompt
// and still counts as a value.
TEST_F(VaultRenewalDate, LabelFollowsTheDateFormatInTheLanguage)
{
    struct Case {
        const char* language;
        const char* country;
        DateFormatStyle format;
        const char* value;
        QString text;
        bool placeholder;
    };
    for (const Case& c : {Case{"en", "GB", DateFormatStyle::dmy, "2026-03-05", u"05/03/26"_s, false},
                          Case{"en", "US", DateFormatStyle::mdy, "2026-03-05", u"03/05/26"_s, false},
                          Case{"en", "GB", DateFormatStyle::ymd, "2026-03-05", u"2026-03-05"_s, false},
                          Case{"en", "GB", DateFormatStyle::longDMY, "2026-03-05", u"5 Mar 26"_s, false},
                          Case{"de", "DE", DateFormatStyle::dmy, "2026-03-05", u"05/03/26"_s, false},
                          Case{"de", "DE", DateFormatStyle::longDMY, "2026-03-05", u"5. März 26"_s, false},
                          Case{"en", "GB", DateFormatStyle::dmy, "  2026-03-05\n", u"05/03/26"_s, false},
                          Case{"en", "GB", DateFormatStyle::dmy, "", u"Choose renewal date"_s, true},
                          Case{"en", "GB", DateFormatStyle::dmy, " ", u"Choose renewal date"_s, true},
                          // Unreadable text is no day, but it is not blank either.
                          Case{"en", "GB", DateFormatStyle::dmy, "2026-02-30", u"Choose renewal date"_s, false},
                          Case{"de", "DE", DateFormatStyle::dmy, "", u"Verlängerungsdatum wählen"_s, true}}) {
        SCOPED_TRACE(std::string(c.language) + " '" + c.value + "'");
        VaultRenewalDateModel model;
        setUp(model, QString::fromUtf8(c.value), WeekStart::monday, c.language, c.country, c.format);
        EXPECT_EQ(model.displayText(), c.text);
        EXPECT_EQ(model.isPlaceholder(), c.placeholder);
        EXPECT_EQ(model.hasValue(), !c.placeholder);
    }
}

TEST_F(VaultRenewalDate, OpensOnTheStoredMonthOrTodayAndMarksOnlyAStoredDay)
{
    VaultRenewalDateModel model;
    // The 31st is the hard start for month steps, because February has no such day.
    setUp(model, u"2026-01-31"_s);
    EXPECT_EQ(model.monthTitle(), u"January 2026"_s);
    EXPECT_EQ(model.selection(), QDateTime(QDate(2026, 1, 31), QTime(0, 0), kVaultZone));
    model.shiftMonth(1);
    EXPECT_EQ(model.monthTitle(), u"February 2026"_s) << "from the first of the month, no month is skipped";
    model.shiftMonth(1);
    EXPECT_EQ(model.monthTitle(), u"March 2026"_s);
    EXPECT_EQ(model.value(), u"2026-01-31"_s) << "the arrows pick nothing";

    // No stored day: today's month, today marked, nothing selected although the selection is today.
    model.setValue(QString());
    model.open();
    EXPECT_EQ(model.monthTitle(), u"March 2025"_s);
    int today = 0;
    int selected = 0;
    for (const ScheduleDayCell& cell : model.cells()) {
        // Adds the day number rather than 1, so a sum of 1 proves both that a single day is marked
        // and that it is the 1st. Marks on the 1st and 2nd would give 3.
        today += cell.isToday ? cell.day : 0;
        selected += cell.isSelected ? 1 : 0;
    }
    EXPECT_EQ(today, 1);
    EXPECT_EQ(selected, 0);

    model.setValue(u"2025-03-12"_s);
    model.open();
    QList<int> marked;
    for (const ScheduleDayCell& cell : model.cells()) {
        if (cell.isSelected)
            marked.append(cell.day);
    }
    EXPECT_EQ(marked, QList<int>{12});

    // The same model is switched to German after use, so the title must follow a later language
    // change.
    setUp(model, u"2026-02-10"_s, WeekStart::monday, "de", "DE");
    EXPECT_EQ(model.monthTitle(), u"Februar 2026"_s);
}

TEST_F(VaultRenewalDate, PicksWriteTheDayKeyAndAskToClose)
{
    // Half an hour before midnight, a day taken from a zone an hour further east would already be
    // the 29th and give 5 February.
    clock.set(QDateTime(QDate(2026, 1, 28), QTime(23, 30), kVaultZone));
    VaultRenewalDateModel model;
    setUp(model, u"2025-06-15"_s, WeekStart::monday, "ja", "JP");
    // The spies start after setUp, so whatever it emits is not counted.
    QSignalSpy edited(&model, &VaultRenewalDateModel::valueEdited);
    QSignalSpy closing(&model, &VaultRenewalDateModel::closeRequested);

    // "Next week" counts from today, whatever month is on show, and crosses the month end.
    model.pickDayOffset(7);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), u"2026-02-04"_s) << "ASCII digits in every language";
    EXPECT_EQ(model.value(), u"2026-02-04"_s);
    EXPECT_EQ(model.selection(), QDateTime(QDate(2026, 2, 4), QTime(0, 0), kVaultZone)) << "the start of the day";
    EXPECT_EQ(model.visibleMonth(), QDateTime(QDate(2026, 2, 1), QTime(0, 0), kVaultZone));
    EXPECT_EQ(closing.size(), 1);

    model.shiftMonth(-1);
    // pickDay takes a day number of the month on show. The first pick moved the calendar to
    // February 2026 and the step back leads to January, hence 9 January.
    model.pickDay(9);
    EXPECT_EQ(edited.at(1).at(0).toString(), u"2026-01-09"_s);

    model.clear();
    EXPECT_EQ(edited.at(2).at(0).toString(), QString());
    EXPECT_TRUE(model.isPlaceholder());
    // One request each from the offset pick, the day pick and clear().
    EXPECT_EQ(closing.size(), 3);

    model.close();
    EXPECT_EQ(closing.size(), 4);
    EXPECT_EQ(edited.size(), 3) << "closing writes nothing";
}

} // namespace
} // namespace yorvane::test
