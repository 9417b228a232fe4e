// The Agenda's shared pieces: the minute of day of a due text, the locale of its date texts and their
// fallbacks, the kind filters, the one item order, the index of a window, the day groups and the hour rows.

#include "agenda_fixture.h"

#include "features/agenda/agenda_dates.h"
#include "features/agenda/agenda_lists.h"
#include "localization/app_localization.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The minute counts from midnight, and nullopt stands for a text without a readable clock.
struct MinuteCase {
    const char* name;
    const char* dueAt;
    std::optional<int> minute;
};

TEST(AgendaDates, MinuteOfDayReadsInternetTimesInTheZoneAndOtherTextAsWritten)
{
    const QTimeZone twoAhead(2 * 3600);
    // Text with a zone is converted: 08:30 UTC is 10:30 two hours ahead, 10 * 60 + 30 = 630, while
    // 08:30+02:00 is already that zone's 08:30, so 510. Text without a zone is not shifted: 09:05
    // stays 9 * 60 + 5 = 545.
    const MinuteCase cases[] = {
        {"utc instant in a zone two hours ahead", "2025-03-15T08:30:00Z", 630},
        {"fraction with its own offset", "2025-03-15T08:30:00.250+02:00", 510},
        {"no seconds and no zone: the clock as written", "2025-03-15T09:05", 545},
        {"a space for the T, read as written", "2025-03-15 23:10:00", 1390},
        {"too short for a clock", "2025-03-15", std::nullopt},
        {"three numbers in the clock's place", "2025-03-15T9:5:00xx", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const MinuteCase& c : cases) {
        YOverviewItem item = I(u"x"_s);
        item.dueAt = QString::fromUtf8(c.dueAt);
        EXPECT_EQ(agenda::minuteOfDay(item, twoAhead), c.minute) << c.name;
    }
    // No due text was assigned to this item, while the empty case above assigns an empty one; both
    // give no minute.
    EXPECT_EQ(agenda::minuteOfDay(I(u"x"_s), twoAhead), std::nullopt) << "no due text";
}

TEST(AgendaDates, DisplayLocaleTakesATwoLetterCountryElseTheLanguagesOwn)
{
    LocalePreferences preferences;
    preferences.countryCode = u" at"_s;
    // The blank and the lower case are on purpose: the code is trimmed and put in capitals before
    // it joins the language, giving de_AT.
    EXPECT_EQ(agenda::displayLocale(u"de"_s, preferences), u"de_AT"_s);
    // Three letters are not cut down to two; they count as no country, just like an empty code.
    for (const QString& country : {u"AUT"_s, QString()}) {
        preferences.countryCode = country;
        EXPECT_EQ(agenda::displayLocale(u"de"_s, preferences), AppLocalization::defaultLocaleIdentifier(u"de"_s))
            << country.toStdString();
    }
    // Chinese with a region keeps the simplified script the interface is written in: "周一", never "週一".
    const struct {
        const char* country;
        const char* monday;
    } chinese[] = {{"US", "周一"}, {"TW", "周一"}, {"", "周一"}};
    // TW is the telling row, because language and region alone would resolve to the traditional
    // script.
    for (const auto& c : chinese) {
        SCOPED_TRACE(c.country);
        preferences.countryCode = QString::fromLatin1(c.country);
        const agenda::DateTexts texts{agenda::displayLocale(u"zh"_s, preferences)};
        // 9 March 2026 is a Monday. The expected characters lie outside Latin-1, so they are read
        // as UTF-8; fromLatin1 would make a separate character of each byte.
        EXPECT_EQ(texts.weekday(QDate(2026, 3, 9)), QString::fromUtf8(c.monday));
    }
}

TEST(AgendaDates, DateTextsAndTheirFallbacks)
{
    const agenda::DateTexts texts{u"en_US"_s};
    EXPECT_EQ(texts.display(u"2025-03-15"_s), u"Mar 15, 2025"_s);
    EXPECT_EQ(texts.longDisplay(QDate(2025, 3, 15)), u"Saturday, March 15, 2025"_s);
    EXPECT_EQ(texts.monthYear(QDate(2025, 3, 15)), u"March 2025"_s);
    EXPECT_EQ(texts.weekday(QDate(2025, 3, 15)), u"Sat"_s);
    EXPECT_EQ(texts.dayNumber(QDate(2025, 3, 5)), u"5"_s);
    EXPECT_EQ(texts.monthName(3), u"March"_s);
    // A missing key and an unreadable one take the same way out: the full date text says so in
    // words, the short ones show two hyphens.
    for (const std::optional<QString>& key : {std::optional<QString>(), std::optional<QString>(u"abc"_s)}) {
        EXPECT_EQ(texts.display(key), u"No date"_s);
        EXPECT_EQ(texts.dayShort(key), u"--"_s);
        EXPECT_EQ(texts.monthShort(key), u"--"_s);
    }
    EXPECT_EQ(agenda::DateTexts{u"de_DE"_s}.monthName(3), u"März"_s);
}

TEST(AgendaDates, ClockTextFollowsTheTimeFormat)
{
    // 545 is 9 * 60 + 5 and 1390 is 23 * 60 + 10. The time format wins over the locale's habit:
    // en_US still gets a padded 24-hour clock when h24 is asked for.
    EXPECT_EQ(agenda::clockText(545, TimeFormatStyle::h24, u"en_US"_s), u"09:05"_s);
    EXPECT_EQ(agenda::clockText(1390, TimeFormatStyle::h12, u"en_US"_s), u"11:10 PM"_s);
    EXPECT_EQ(agenda::clockText(std::nullopt, TimeFormatStyle::h24, u"en_US"_s), u"Anytime"_s);
    // 1805 minutes lie beyond the 1440 of a day. The hour is not wrapped to 6 and gets no AM or
    // PM, even with h12.
    EXPECT_EQ(agenda::clockText(30 * 60 + 5, TimeFormatStyle::h12, u"en_US"_s), u"30:05"_s)
        << "a clock past the day's end is shown as written";
}

TEST(AgendaKindFilters, RawValuesAreExactAndEachMatchesItsKind)
{
    EXPECT_EQ(agenda::filterFromRawValue(u"renewal"_s), AgendaKindFilter::renewal);
    // Matching is by exact case, so a capital letter yields no filter instead of falling back to
    // one.
    EXPECT_EQ(agenda::filterFromRawValue(u"Task"_s), std::nullopt);
    EXPECT_TRUE(agenda::filterMatches(AgendaKindFilter::renewal, YOverviewItemKind::vaultRenewal));
    EXPECT_FALSE(agenda::filterMatches(AgendaKindFilter::renewal, YOverviewItemKind::task));
    EXPECT_TRUE(agenda::filterMatches(AgendaKindFilter::all, YOverviewItemKind::roadmapTarget));
    QStringList raws;
    for (const AgendaKindFilter filter : agenda::kAllFilters)
        raws.append(agenda::filterRawValue(filter));
    // ElementsAre checks the order too, so adding or moving a filter means changing this list.
    EXPECT_THAT(raws, ElementsAre("all", "task", "reminder", "renewal", "payment", "roadmap"));
}

TEST(AgendaOrder, DayThenClockThenTitleIgnoringCaseKeepingTies)
{
    // Berlin is one hour ahead of UTC on these days, so 23:00 UTC on the 14th is 00:00 on the
    // 15th, minute 0, and comes first. Untimed items follow the timed ones of their day, by title.
    // The item of the 16th comes last although its 06:00 is earlier than the morning's 09:30,
    // because the day is compared before the clock.
    const QList<YOverviewItem> items{
        I(u"beta"_s),
        I(u"afternoon"_s).due(u"2025-03-15T13:00:00Z"_s),
        I(u"next day"_s, u"2025-03-16"_s).due(u"2025-03-16T05:00:00Z"_s),
        I(u"Alpha"_s),
        I(u"midnight"_s).due(u"2025-03-14T23:00:00Z"_s),
        I(u"morning"_s).due(u"2025-03-15T08:30:00Z"_s),
        I(u"ALPHA"_s).id(u"second alpha"_s),
    };
    EXPECT_THAT(titles(agenda::sortedForAgenda(items, u"en_US"_s, kBerlin)),
                ElementsAre("midnight", "morning", "afternoon", "Alpha", "ALPHA", "beta", "next day"));
    EXPECT_THAT(titles(agenda::buildWindowIndex(items, u"en_US"_s, kBerlin).allDated),
                ElementsAre("midnight", "morning", "afternoon", "Alpha", "ALPHA", "beta", "next day"))
        << "the window's index keeps the same order";
    // Titles that differ only in case are a tie, and a tie must give false: the standard sorts
    // need a strict order, and keeping ties in their given sequence depends on neither counting as
    // smaller.
    EXPECT_FALSE(agenda::areInIncreasingOrder(I(u"Alpha"_s), I(u"ALPHA"_s), u"en_US"_s, kBerlin));
}

TEST(AgendaIndex, CountsListsAndDaysPerKindFromOneWindow)
{
    // Two items test the edges. "undated" has a due time but no day and is left out, so five of
    // six are counted; "odd" has a day that no calendar holds and is kept, behind the real days.
    const QList<YOverviewItem> items{
        I(u"pay rent"_s, u"2025-03-16"_s).kind(YOverviewItemKind::subscriptionPayment),
        I(u"write"_s),
        I(u"undated"_s).undated().due(u"2025-03-15T08:00:00Z"_s),
        I(u"odd"_s, u"2025-13-40"_s),
        I(u"call"_s, u"2025-03-16"_s).kind(YOverviewItemKind::reminder),
        I(u"pay tax"_s).kind(YOverviewItemKind::subscriptionPayment),
    };
    const agenda::WindowIndex index = agenda::buildWindowIndex(items, u"en_US"_s, kBerlin);

    // isSharedWith is true only while both lists use one block of memory. A call that detaches the
    // index's list would copy every item and fail here.
    EXPECT_TRUE(index.allDated.source.isSharedWith(items)) << "the index points into the window, copying no item";
    EXPECT_THAT(titles(index.allDated), ElementsAre("pay tax", "write", "call", "pay rent", "odd"));
    EXPECT_THAT(titles(index.items(AgendaKindFilter::payment)), ElementsAre("pay tax", "pay rent"));
    EXPECT_EQ(index.count(AgendaKindFilter::all), 5);
    EXPECT_EQ(index.count(AgendaKindFilter::roadmap), 0);
    EXPECT_EQ(index.count(u"2025-03-16"_s, AgendaKindFilter::all), 2);
    EXPECT_EQ(index.count(u"2025-03-16"_s, AgendaKindFilter::reminder), 1);
    EXPECT_THAT(titles(index.itemsOn(u"2025-03-16"_s, AgendaKindFilter::all)), ElementsAre("call", "pay rent"));
    for (const AgendaKindFilter filter : {AgendaKindFilter::all, AgendaKindFilter::payment}) {
        // runOn gives a view and itemsOn a list, so the view is copied out to compare the two item
        // by item. They must agree with and without a kind filter.
        const agenda::ItemsView run = index.runOn(u"2025-03-16"_s, filter);
        EXPECT_EQ(QList<YOverviewItem>(run.begin(), run.end()), index.itemsOn(u"2025-03-16"_s, filter));
    }
    EXPECT_TRUE(index.runOn(u"2025-03-17"_s, AgendaKindFilter::all).empty());
    EXPECT_EQ(index.count(u"2025-13-40"_s, AgendaKindFilter::all), 1) << "an unreadable day still counts";
    EXPECT_THAT(titles(index.itemsOn(u"2025-13-40"_s, AgendaKindFilter::all)), ElementsAre("odd"));
    // Each day appears once, however many items it has, as the instant of Berlin's midnight: 15
    // March 00:00 is 14 March 23:00 UTC.
    EXPECT_THAT(index.datedDays(AgendaKindFilter::all),
                ElementsAre(berlin(2025, 3, 15, 0), berlin(2025, 3, 16, 0)))
        << "but has no chip";
    EXPECT_THAT(index.datedDays(AgendaKindFilter::reminder), ElementsAre(berlin(2025, 3, 16, 0)));
    EXPECT_THAT(index.datedDays(AgendaKindFilter::roadmap), IsEmpty());
    EXPECT_EQ(index.firstIdOn(u"2025-03-16"_s, AgendaKindFilter::payment), u"pay rent"_s);
    EXPECT_EQ(index.firstIdOn(u"2025-03-17"_s, AgendaKindFilter::all), std::nullopt);
    // Asserted, because the next line dereferences the pointer.
    ASSERT_NE(index.find(u"call"_s), nullptr);
    EXPECT_EQ(index.find(u"call"_s)->title, u"call"_s);
    // Compares addresses, not values, so a lookup that returned an equal copy would fail. The view
    // is a temporary, but the item it refers to lies in the window's list.
    EXPECT_EQ(index.find(u"call"_s), &index.runOn(u"2025-03-16"_s, AgendaKindFilter::all).at(0))
        << "the item where the window holds it";
    EXPECT_EQ(index.find(u"undated"_s), nullptr) << "the index finds dated items only";
    EXPECT_EQ(index.find(u"nobody"_s), nullptr);
}

TEST(AgendaListPresentation, TextsJoinWhatIsThere)
{
    // Underscores become blanks and each word gets one capital, with the rest lowered, so BLOCKED
    // turns into Blocked. An empty status gives no text at all rather than an empty one.
    EXPECT_EQ(agenda::statusText(u"in_progress"_s), u"In Progress"_s);
    EXPECT_EQ(agenda::statusText(u"BLOCKED"_s), u"Blocked"_s);
    EXPECT_EQ(agenda::statusText(u""_s), std::nullopt);
    EXPECT_EQ(agenda::metaText(I(u"x"_s).status(u"in_progress"_s), u"Personal"_s, u"In Progress"_s, u"en_US"_s),
              u"Personal - In Progress"_s);
    // An empty part is dropped together with its separator. The amount is in minor units, so 1999
    // reads as $19.99.
    EXPECT_EQ(agenda::metaText(I(u"x"_s).status(u""_s).amount(1999, u"USD"_s), u"Home"_s, u""_s, u"en_US"_s),
              u"Home - $19.99"_s);
    // I::amount sets number and currency together, so the number is set by hand to get one without
    // the other; metaText then leaves the amount out.
    YOverviewItem noCurrency = I(u"x"_s);
    noCurrency.amountMinor = 1999;
    EXPECT_EQ(agenda::metaText(noCurrency, u"Home"_s, u""_s, u"en_US"_s), u"Home"_s);
}

// A day's lines are worked out from where each hour's items start among the day's items: the same lines as
// placing every item in its hour one by one, for every kind.
TEST(AgendaTimeline, ADaysLinesAreEachHourWithItsItemsThenTheUntimedOnes)
{
    struct Case {
        const char* name;
        QList<YOverviewItem> items;
        QStringList lines;
    };
    const auto hours = [](int from, int to) {
        QStringList out;
        for (int hour = from; hour <= to; ++hour)
            out.append(u"hour %1"_s.arg(hour));
        return out;
    };
    // Times are in UTC and rows in Berlin time: 04:40 becomes 05:40 and goes to row 7, 22:10
    // becomes 23:10 and goes to row 22. Hour lines appear even when empty, and the anytime line
    // even when nothing follows it. The first case keeps its item on the 16th, so the index has
    // content but the day has none.
    const Case cases[] = {
        {"a day without items", {I(u"elsewhere"_s, u"2025-03-16"_s)}, hours(7, 22) + QStringList{u"anytime"_s}},
        {"early and late items clamp into the first and last rows",
         {I(u"late"_s).due(u"2025-03-15T22:10:00Z"_s), I(u"early"_s).due(u"2025-03-15T04:40:00Z"_s),
          I(u"whenever"_s), I(u"nine"_s).due(u"2025-03-15T08:00:00Z"_s),
          I(u"quarter to ten"_s).due(u"2025-03-15T08:45:00Z"_s)},
         QStringList{u"hour 7"_s, u"item early"_s, u"hour 8"_s, u"hour 9"_s, u"item nine"_s, u"item quarter to ten"_s}
             + hours(10, 22) + QStringList{u"item late"_s, u"anytime"_s, u"anytimeItem whenever"_s}},
        {"only untimed items", {I(u"b"_s), I(u"a"_s)},
         hours(7, 22) + QStringList{u"anytime"_s, u"anytimeItem a"_s, u"anytimeItem b"_s}},
    };
    // Writes each line as text so a whole day can be compared at once. For both item kinds,
    // line.item is a position in day.items, not in the window.
    const auto shape = [](const agenda::DayLines& day) {
        QStringList out;
        for (qsizetype row = 0; row < day.lineCount(); ++row) {
            const agenda::DayLines::Line line = day.lineAt(row);
            switch (line.kind) {
            case agenda::DayLines::Kind::hour:
                out.append(u"hour %1"_s.arg(line.hour));
                break;
            case agenda::DayLines::Kind::anytime:
                out.append(u"anytime"_s);
                break;
            case agenda::DayLines::Kind::item:
                out.append(u"item "_s + day.items.at(line.item).title);
                break;
            case agenda::DayLines::Kind::anytimeItem:
                out.append(u"anytimeItem "_s + day.items.at(line.item).title);
                break;
            }
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const agenda::WindowIndex index = agenda::buildWindowIndex(c.items, u"en_US"_s, kBerlin);
        EXPECT_EQ(shape(agenda::dayLines(index, u"2025-03-15"_s, AgendaKindFilter::all, 7, 22)), c.lines);
    }

    // A crowded day of every kind, many items sharing a minute: each hour holds what placing one by one puts
    // there, and a day's lines are the same until the index changes.
    const YOverviewItemKind kinds[] = {YOverviewItemKind::task, YOverviewItemKind::reminder,
                                       YOverviewItemKind::subscriptionPayment};
    QList<YOverviewItem> crowd;
    // Every fourth item stays untimed, 150 of 600. The hour (i * 7) % 24 is a multiple of 4 only
    // when i is, so rows 8, 12, 16 and 20 receive nothing and empty rows are compared too.
    for (int i = 0; i < 600; ++i) {
        I item(u"item %1"_s.arg(i));
        item.kind(kinds[i % 3]);
        if (i % 4 != 0)
            item.due(QDateTime(QDate(2025, 3, 15), QTime((i * 7) % 24, (i % 5) * 15), kBerlin).toUTC().toString(Qt::ISODate));
        crowd.append(item);
    }
    const agenda::WindowIndex index = agenda::buildWindowIndex(crowd, u"en_US"_s, kBerlin);
    for (const AgendaKindFilter filter : {AgendaKindFilter::all, AgendaKindFilter::reminder}) {
        const agenda::DayLines day = agenda::dayLines(index, u"2025-03-15"_s, filter, 7, 22);
        QMap<int, QStringList> placed;
        // Walks the run in agenda order, so each bucket ends up in the order that the hour's own
        // items must have.
        for (const YOverviewItem& item : index.runOn(u"2025-03-15"_s, filter)) {
            const std::optional<int> minute = agenda::minuteOfDay(item, kBerlin);
            // 23 marks the untimed items. It cannot clash with a row, since hourRowOf gives at
            // most 22 for these bounds.
            placed[minute ? agenda::hourRowOf(*minute, 7, 22) : 23].append(item.title);
        }
        for (int hour = 7; hour <= 22; ++hour)
            EXPECT_EQ(titles(day.itemsIn(hour)), placed.value(hour)) << hour;
        EXPECT_EQ(titles(day.anytimeItems()), placed.value(23));
        // Rows 7 to 22 make 16 hour lines, then one line per item and one for anytime: 16 + 600 +
        // 1 = 617 for all kinds, 16 + 200 + 1 = 217 for reminders.
        EXPECT_EQ(day.lineCount(), 16 + index.count(u"2025-03-15"_s, filter) + 1);
        EXPECT_TRUE(day.sameAs(agenda::dayLines(index, u"2025-03-15"_s, filter, 7, 22)));
    }
    // Index, day and hours are equal and only the kind differs, 600 items against 200 tasks, so
    // sameAs must tell filters apart.
    EXPECT_FALSE(agenda::dayLines(index, u"2025-03-15"_s, AgendaKindFilter::all, 7, 22)
                     .sameAs(agenda::dayLines(index, u"2025-03-15"_s, AgendaKindFilter::task, 7, 22)));
}

TEST(AgendaTimeline, HoursClampIntoTheRowsAndRowsGrowWithTheirItems)
{
    // Minutes within the hour are dropped, so 9:45 is row 9. Only hours outside 7 to 22 are moved:
    // 5:40 up to row 7, 23:10 down to row 22, while 22:59 belongs to row 22 anyway.
    EXPECT_EQ(agenda::hourRowOf(5 * 60 + 40, 7, 22), 7);
    EXPECT_EQ(agenda::hourRowOf(22 * 60 + 59, 7, 22), 22);
    EXPECT_EQ(agenda::hourRowOf(23 * 60 + 10, 7, 22), 22);
    EXPECT_EQ(agenda::hourRowOf(9 * 60 + 45, 7, 22), 9);
    QList<double> heights;
    for (int count = 0; count <= 3; ++count)
        heights.append(agenda::hourRowHeight(count, 58));
    // An empty row keeps the 58 passed in, one item takes 70, and each further item adds 60.
    EXPECT_THAT(heights, ElementsAre(58, 70, 130, 190));
    // The card widens far less than the space given: 160 more from 1040 to 1200 adds 28, and the
    // next 400 add 32.
    EXPECT_EQ(agenda::detailCardWidth(1040), 320);
    EXPECT_EQ(agenda::detailCardWidth(1200), 348);
    EXPECT_EQ(agenda::detailCardWidth(1600), 380);
}

} // namespace
} // namespace yorvane::test
