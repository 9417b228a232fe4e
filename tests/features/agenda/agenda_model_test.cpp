// The Agenda model: the window around the selected day and when it is loaded again, the latest load winning,
// the selection of day, kind and item, the month and year moves, the quick action and its reload, and what
// the panels are given (TZ Europe/Berlin, today 15 March 2025).

#include "agenda_fixture.h"

#include "notifications/overview_notification_scheduler.h"
#include "notifications/overview_notifications_handle.h"
#include "platform/in_memory_desktop_notifier.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Return;

const QString kTaskId = u"0c0ffee0-0000-4000-8000-000000000001"_s;

YOverviewSnapshot marchWindow(QList<YOverviewItem> items)
{
    return window(u"2025-01-29"_s, u"2025-06-13"_s, std::move(items));
}

QStringList chipKeys(const AgendaModuleModel& model)
{
    QStringList keys;
    for (const AgendaDayChipEntry& chip : model.dayChipEntries().items())
        keys.append(chip.key + (chip.selected ? u"*"_s : QString()) + u' ' + chip.countText);
    return keys;
}

TEST_F(AgendaTest, BeforeAnyLoadEverythingIsEmpty)
{
    EXPECT_EQ(model->count(u"2025-03-15"_s), 0);
    EXPECT_EQ(model->count(AgendaKindFilter::task), 0);
    EXPECT_THAT(model->datedDays(), IsEmpty());
    EXPECT_THAT(model->filteredItems(), IsEmpty());
    EXPECT_THAT(model->selectedDayItems(), IsEmpty());
    EXPECT_FALSE(model->selectedItem());
    EXPECT_EQ(model->content(), u"loaded"_s) << "nothing loads and nothing failed: an empty window";
    EXPECT_EQ(model->selectedDay(), u"2025-03-15"_s);
    ASSERT_EQ(model->filterEntries().items().size(), 6);
    EXPECT_TRUE(model->filterEntries().at(0).selected);
    EXPECT_EQ(model->hourEntries().items().size(), 16);
    EXPECT_EQ(model->hourEntries().at(0).label, u"07:00"_s);
}

TEST_F(AgendaTest, LoadsFortyFiveDaysBackAndNinetyAheadAndSelectsTheDaysFirstItem)
{
    show(marchWindow({I(u"later"_s).due(u"2025-03-15T15:00:00Z"_s), I(u"first"_s).due(u"2025-03-15T07:00:00Z"_s),
                      I(u"undated"_s).undated().due(u"2025-03-15T06:00:00Z"_s)}));
    EXPECT_THAT(requests, ElementsAre("2025-03-15..2025-03-15", "2025-01-29..2025-06-13"))
        << "the selected day first, then the window around it";
    EXPECT_EQ(model->selectedItemId(), u"first"_s);
    EXPECT_THAT(titles(model->filteredItems()), ElementsAre("first", "later")) << "an undated item is nowhere";
    EXPECT_EQ(model->count(AgendaKindFilter::all), 2);
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(model->content(), u"loaded"_s);
}

// A fresh Agenda shows its day at the cost of that day's items: the window around it is read after, from the
// event loop, once the first screen is out.
TEST_F(AgendaTest, AFreshAgendaShowsItsDayBeforeItReadsTheWindowAroundIt)
{
    answerWith(marchWindow({I(u"today's"_s).due(u"2025-03-15T08:00:00Z"_s), I(u"later"_s, u"2025-03-20"_s)}));
    InlineAsyncScope inlineCalls;
    model->loadWindow();
    EXPECT_THAT(requests, ElementsAre("2025-03-15..2025-03-15"));
    EXPECT_EQ(model->selectedItemId(), u"today's"_s);
    EXPECT_FALSE(model->isLoading()) << "the day is shown";
    QCoreApplication::processEvents();
    EXPECT_THAT(requests, ElementsAre("2025-03-15..2025-03-15", "2025-01-29..2025-06-13"));
    EXPECT_EQ(model->snapshot()->window.from, u"2025-01-29"_s);
}

// Left open past the person's midnight, the Agenda reads its window again around the day looked at: what a
// window holds of a day is counted from today. The clock passes; nothing is called by hand.
TEST_F(AgendaTest, ThePersonsMidnightReadsTheWindowAgainAroundTheDayLookedAt)
{
    show(marchWindow({I(u"a"_s)}));
    const auto runEvents = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    runEvents();
    requests.clear();
    InlineAsyncScope inlineCalls;
    device.set(berlin(2025, 3, 15, 23, 59));
    runEvents();
    EXPECT_THAT(requests, IsEmpty()) << "a minute short of midnight";
    device.set(berlin(2025, 3, 16, 0, 1));
    runEvents();
    EXPECT_THAT(requests, ElementsAre("2025-01-29..2025-06-13"));
    EXPECT_EQ(model->selectedDay(), u"2025-03-15"_s) << "the day looked at stays";
}

struct DayCase {
    const char* name;
    QDateTime day;
    QStringList requests;
};

TEST_F(AgendaTest, ADayOutsideTheHeldWindowLoadsAroundItBothBoundsIncluded)
{
    const DayCase cases[] = {
        {"first day of the window", berlin(2025, 1, 29), {}},
        {"last day of the window", berlin(2025, 6, 13), {}},
        {"the day before it", berlin(2025, 1, 28), {u"2024-12-14..2025-04-28"_s}},
        {"the day after it", berlin(2025, 6, 14), {u"2025-04-30..2025-09-12"_s}},
    };
    for (const DayCase& c : cases) {
        show(marchWindow({I(u"edge"_s, u"2025-01-28"_s), I(u"late"_s, u"2025-06-14"_s)}));
        requests.clear();
        InlineAsyncScope inlineCalls;
        model->selectDate(c.day);
        EXPECT_EQ(requests, c.requests) << c.name;
        EXPECT_EQ(model->selectedDate(), c.day) << c.name;
    }
    // After the load the selection is taken from the window now held.
    show(marchWindow({I(u"edge"_s, u"2025-01-28"_s)}));
    answerWith(window(u"2024-12-14"_s, u"2025-04-28"_s, {I(u"a"_s, u"2025-01-28"_s), I(u"b"_s, u"2025-01-28"_s)}));
    InlineAsyncScope inlineCalls;
    model->selectDate(berlin(2025, 1, 28));
    EXPECT_EQ(model->selectedItemId(), u"a"_s);
    EXPECT_EQ(model->snapshot()->window.from, u"2024-12-14"_s);
}

struct MoveCase {
    const char* name;
    QDateTime from;
    std::function<void(AgendaModuleModel&)> move;
    QDateTime to;
};

TEST_F(AgendaTest, MonthAndYearMovesClampTheDay)
{
    const MoveCase cases[] = {
        {"next month from 31 January keeps the time", berlin(2025, 1, 31, 18), [](auto& m) { m.moveMonth(1); },
         berlin(2025, 2, 28, 18)},
        {"previous month from 31 March", berlin(2025, 3, 31, 9), [](auto& m) { m.moveMonth(-1); }, berlin(2025, 2, 28, 9)},
        {"February from 30 January lands at noon", berlin(2025, 1, 30, 8), [](auto& m) { m.selectMonth(2); },
         berlin(2025, 2, 28, 12)},
        {"2025 from 29 February 2024", berlin(2024, 2, 29, 8), [](auto& m) { m.selectYear(2025); }, berlin(2025, 2, 28, 12)},
        {"a leap year keeps the 29th", berlin(2024, 1, 31, 8), [](auto& m) { m.selectMonth(2); }, berlin(2024, 2, 29, 12)},
    };
    InlineAsyncScope inlineCalls;
    answerWith(marchWindow({}));
    for (const MoveCase& c : cases) {
        model->selectDate(c.from);
        c.move(*model);
        EXPECT_EQ(model->selectedDate(), c.to) << c.name;
    }
}

TEST_F(AgendaTest, TheLatestLoadWinsAndAnOlderAnswerChangesNothing)
{
    const YOverviewSnapshot older = window(u"2024-01-01"_s, u"2024-05-01"_s, {I(u"old"_s)});
    const YOverviewSnapshot newer = marchWindow({I(u"new"_s)});
    for (const bool olderFails : {false, true}) {
        QSemaphore entered;
        QSemaphore release;
        std::atomic<int> calls = 0;
        AgendaModuleModel agenda(AgendaModuleModel::Stores{overview, tasks, subscriptions, roadmap});
        ON_CALL(*overview, loadAgenda).WillByDefault([&](const QString&, const QString&) {
            if (++calls == 1) {
                entered.release();
                release.acquire();
                if (olderFails)
                    throw Error(u"The older load failed."_s);
                return older;
            }
            return newer;
        });
        agenda.loadWindow();
        ASSERT_TRUE(entered.tryAcquire(1, 5000));
        agenda.loadWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return agenda.snapshot().has_value(); }, 5000));
        EXPECT_FALSE(agenda.isLoading()) << "the latest load ended";
        release.release();
        // Both loads read their day first; the latest then reads the window around it, which ends before the
        // answers of this round go.
        ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 3; }, 5000));
        asyncPool().waitForDone();
        QCoreApplication::processEvents();
        EXPECT_EQ(agenda.snapshot(), newer) << (olderFails ? "failing" : "answering");
        EXPECT_TRUE(agenda.index().allDated.source.isSharedWith(agenda.snapshot()->items))
            << "the window's items are held once, by the snapshot and its index together";
        EXPECT_FALSE(agenda.errorMessage());
        EXPECT_FALSE(agenda.isLoading());
    }
}

TEST_F(AgendaTest, AFailedLoadKeepsTheWindowAndTheNextAcceptedLoadClearsTheMessage)
{
    failLoads(u"Offline."_s);
    {
        InlineAsyncScope inlineCalls;
        model->loadWindow();
    }
    EXPECT_EQ(model->content(), u"failed"_s);
    EXPECT_FALSE(model->showsBanner());
    show(marchWindow({I(u"kept"_s)}));
    EXPECT_FALSE(model->errorMessage());

    failLoads(u"Offline."_s);
    InlineAsyncScope inlineCalls;
    model->loadWindow();
    EXPECT_EQ(model->errorMessage(), u"Offline."_s);
    EXPECT_TRUE(model->showsBanner());
    EXPECT_THAT(titles(model->filteredItems()), ElementsAre("kept"));
}

TEST_F(AgendaTest, SelectionFollowsKindDayAndClickedItem)
{
    using K = YOverviewItemKind;
    show(marchWindow({I(u"task"_s).due(u"2025-03-15T08:00:00Z"_s), I(u"bell"_s).kind(K::reminder),
                      I(u"other day"_s, u"2025-03-20"_s), I(u"pay"_s, u"2025-03-20"_s).kind(K::subscriptionPayment)}));
    EXPECT_EQ(model->selectedItemId(), u"task"_s);

    model->selectKind(AgendaKindFilter::reminder);
    EXPECT_EQ(model->selectedItemId(), u"bell"_s);
    model->selectKind(AgendaKindFilter::roadmap);
    EXPECT_EQ(model->selectedItemId(), std::nullopt);
    EXPECT_FALSE(model->selectedItem());
    model->selectKind(AgendaKindFilter::all);

    model->setShowsDetails(false);
    model->select(model->index().allDated.at(3));
    EXPECT_EQ(model->selectedItemId(), u"pay"_s) << "the clicked item stays selected";
    EXPECT_EQ(model->selectedDay(), u"2025-03-20"_s);
    EXPECT_TRUE(model->showsDetails());
    EXPECT_THAT(requests, ElementsAre("2025-03-15..2025-03-15", "2025-01-29..2025-06-13")) << "selecting loads nothing";

    // A reload without the selected item keeps its id and shows the day's first item.
    show(marchWindow({I(u"other day"_s, u"2025-03-20"_s)}));
    EXPECT_EQ(model->selectedItemId(), u"pay"_s);
    EXPECT_EQ(model->selectedItem()->title, u"other day"_s);
    EXPECT_EQ(model->detail().title, u"other day"_s);
}

TEST_F(AgendaTest, ChipsPickerAndCountsFollowTheKindAndTheSelectedDay)
{
    using K = YOverviewItemKind;
    show(marchWindow({I(u"a"_s), I(u"b"_s), I(u"c"_s, u"2025-03-18"_s).kind(K::subscriptionPayment),
                      I(u"odd"_s, u"2025-13-40"_s)}));
    EXPECT_THAT(chipKeys(*model), ElementsAre("2025-03-15* 2 items", "2025-03-18 1 item"));
    EXPECT_EQ(model->datedDayCount(), 2);
    model->selectKind(AgendaKindFilter::payment);
    EXPECT_THAT(chipKeys(*model), ElementsAre("2025-03-18 1 item"));
    EXPECT_EQ(model->filterEntries().at(4).count, 1);
    EXPECT_TRUE(model->filterEntries().at(4).selected);
    model->selectKind(AgendaKindFilter::all);
    model->selectDay(u"2025-13-40"_s);
    EXPECT_EQ(model->selectedDay(), u"2025-03-15"_s) << "an unreadable day cannot be chosen";
    EXPECT_EQ(model->count(u"2025-13-40"_s), 1);

    EXPECT_TRUE(model->todaySelected());
    EXPECT_EQ(model->monthYearText(), u"March 2025"_s);
    QList<int> years;
    for (const AgendaPickerEntry& year : model->yearEntries().items())
        years.append(year.value);
    EXPECT_THAT(years, ElementsAre(2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029));
    EXPECT_TRUE(model->monthEntries().at(2).selected);
    InlineAsyncScope inlineCalls;
    model->selectYear(2029);
    EXPECT_EQ(model->yearEntries().at(0).value, 2025);
    EXPECT_TRUE(model->yearEntries().at(4).selected);
    EXPECT_FALSE(model->todaySelected());
    model->selectToday();
    EXPECT_TRUE(model->todaySelected());
}

TEST_F(AgendaTest, TheTimelinePlacesTimedItemsInTheirHourRowAndTheRestUnderAnytime)
{
    show(marchWindow({I(u"early"_s).due(u"2025-03-15T04:40:00Z"_s), I(u"nine"_s).due(u"2025-03-15T08:00:00Z"_s),
                      I(u"quarter to ten"_s).due(u"2025-03-15T08:45:00Z"_s), I(u"late"_s).due(u"2025-03-15T22:10:00Z"_s),
                      I(u"whenever"_s)}));
    const auto& hours = model->hourEntries();
    const auto titlesIn = [&](int hour) {
        QStringList out;
        for (const AgendaItemEntry& entry : model->hourItemEntries(hour)->items())
            out.append(entry.title);
        return out;
    };
    EXPECT_THAT(titlesIn(7), ElementsAre("early"));
    EXPECT_THAT(titlesIn(9), ElementsAre("nine", "quarter to ten"));
    EXPECT_THAT(titlesIn(22), ElementsAre("late"));
    EXPECT_EQ(hours.at(9 - 7).rowHeight, 130);
    EXPECT_EQ(hours.at(10 - 7).rowHeight, 58);
    ASSERT_EQ(model->anytimeEntries().items().size(), 1);
    EXPECT_EQ(model->anytimeEntries().at(0).clockText, u"Anytime"_s);
    EXPECT_EQ(model->hourItemEntries(7)->at(0).clockText, u"05:40"_s);
    EXPECT_TRUE(model->hourItemEntries(7)->at(0).selected);
    EXPECT_EQ(hours.at(0).items, model->hourItemEntries(7)) << "the hour's row hands views its own list";
    EXPECT_EQ(model->cardSubtitle(), u"5 items for the selected day."_s);

    // The same day as the timeline's list of lines: each hour's heading with its items under it, then the
    // untimed ones; an hour's heading and its items take the height its row had.
    const auto& timeline = model->timelineEntries();
    QStringList lines;
    for (const AgendaTimelineLine& line : timeline.items())
        lines.append(line.kind + u':' + (line.entry.title.isEmpty() ? line.label : line.entry.title));
    ASSERT_EQ(lines.size(), 16 + 4 + 2);
    EXPECT_THAT(lines.mid(0, 4), ElementsAre("hour:07:00", "item:early", "hour:08:00", "hour:09:00"));
    EXPECT_THAT(lines.mid(4, 3), ElementsAre("item:nine", "item:quarter to ten", "hour:10:00"));
    EXPECT_THAT(lines.mid(19), ElementsAre("item:late", "anytime:1", "anytimeItem:whenever"));
    EXPECT_EQ(timeline.at(3).lineHeight + timeline.at(4).lineHeight + timeline.at(5).lineHeight,
              hours.at(9 - 7).rowHeight);
    EXPECT_EQ(timeline.at(6).lineHeight, hours.at(10 - 7).rowHeight);

    model->setViewMode(u"list"_s);
    EXPECT_EQ(model->cardTitle(), u"5 agenda items"_s);
    ASSERT_EQ(model->groupEntries().items().size(), 1);
    EXPECT_TRUE(model->groupEntries().at(0).selectedDay);
    EXPECT_EQ(model->groupEntries().at(0).count, 5);
    model->setViewMode(u"compact"_s);
    EXPECT_EQ(model->compactEntries().items().size(), 5);
    EXPECT_THAT(model->groupEntries().items(), IsEmpty()) << "the list's rows are made only while shown";
}

// One word per kind: a task reads "Task" whether it is personal or a project's.
TEST_F(AgendaTest, EveryKindReadsItsOneWordLabel)
{
    using K = YOverviewItemKind;
    const QUuid project = QUuid::fromString(u"5a000000-0000-4000-8000-000000000003"_s);
    show(marchWindow({I(u"mine"_s), I(u"ours"_s).project(project, u"Launch"_s), I(u"ring"_s).kind(K::reminder),
                      I(u"pay"_s).kind(K::subscriptionPayment), I(u"renew"_s).kind(K::vaultRenewal),
                      I(u"ship"_s).kind(K::roadmapTarget)}));
    QMap<QString, QString> labels;
    for (const AgendaItemEntry& entry : model->anytimeEntries().items())
        labels.insert(entry.title, entry.kindLabel);
    EXPECT_EQ(labels, (QMap<QString, QString>{{u"mine"_s, u"Task"_s}, {u"ours"_s, u"Task"_s}, {u"ring"_s, u"Reminder"_s},
                                              {u"pay"_s, u"Payment"_s}, {u"renew"_s, u"Renewal"_s},
                                              {u"ship"_s, u"Roadmap"_s}}));
}

TEST_F(AgendaTest, RowsFollowTheLanguageAndTheTimeFormat)
{
    show(marchWindow({I(u"whenever"_s), I(u"late"_s).due(u"2025-03-15T22:10:00Z"_s)}));
    // The rows change in place: views keep their hour rows and chips instead of making them all again.
    QSignalSpy hoursReset(&model->hourEntries(), &QAbstractItemModel::modelReset);
    ASSERT_NE(model->hourItemEntries(22), nullptr);
    QSignalSpy lateHourChanged(model->hourItemEntries(22), &QAbstractItemModel::dataChanged);
    QSignalSpy filtersReset(&model->filterEntries(), &QAbstractItemModel::modelReset);
    model->setLanguageCode(u"de"_s);
    EXPECT_EQ(hoursReset.count(), 0);
    EXPECT_EQ(filtersReset.count(), 0);
    EXPECT_EQ(model->anytimeEntries().at(0).clockText, u"Ohne Uhrzeit"_s);
    EXPECT_EQ(model->anytimeEntries().at(0).kindLabel, u"Aufgabe"_s);
    EXPECT_EQ(model->filterEntries().at(0).title, u"Alle"_s);
    EXPECT_EQ(model->monthYearText(), u"März 2025"_s);
    LocalePreferences twelveHours;
    twelveHours.countryCode = u"US"_s;
    twelveHours.timeFormat = TimeFormatStyle::h12;
    model->setLanguageCode(u"en"_s);
    model->setLocalePreferences(twelveHours);
    EXPECT_EQ(model->hourItemEntries(22)->at(0).clockText, u"11:10 PM"_s);
    EXPECT_EQ(hoursReset.count(), 0);
    EXPECT_GE(lateHourChanged.count(), 1) << "the items of the hour holding the late item are told they changed";
    EXPECT_EQ(model->detail().rows.at(1).value<AgendaDetailRow>().value, u"11:10 PM"_s)
        << "the detail card's time follows the same format";
}

// The card's title and subtitle and the day chip take the form the language gives the count: Russian and
// Polish have three (21 is "one" in Russian, "many" in Polish), German two.
TEST_F(AgendaTest, CountTextsTakeTheFormOfTheCountInEachLanguage)
{
    struct Case {
        const char* language;
        int count;
        QString title;
        QString subtitle;
        QString chip;
    };
    const Case cases[] = {
        {"ru", 1, u"1 элемент повестки"_s, u"1 элемент на выбранный день."_s, u"1 элемент"_s},
        {"ru", 2, u"2 элемента повестки"_s, u"2 элемента на выбранный день."_s, u"2 элемента"_s},
        {"ru", 5, u"5 элементов повестки"_s, u"5 элементов на выбранный день."_s, u"5 элементов"_s},
        {"ru", 21, u"21 элемент повестки"_s, u"21 элемент на выбранный день."_s, u"21 элемент"_s},
        {"pl", 1, u"1 pozycja agendy"_s, u"1 pozycja w wybranym dniu."_s, u"1 pozycja"_s},
        {"pl", 2, u"2 pozycje agendy"_s, u"2 pozycje w wybranym dniu."_s, u"2 pozycje"_s},
        {"pl", 5, u"5 pozycji agendy"_s, u"5 pozycji w wybranym dniu."_s, u"5 pozycji"_s},
        {"pl", 21, u"21 pozycji agendy"_s, u"21 pozycji w wybranym dniu."_s, u"21 pozycji"_s},
        {"de", 1, u"1 Agenda-Eintrag"_s, u"1 Eintrag am ausgewählten Tag."_s, u"1 Eintrag"_s},
        {"de", 2, u"2 Agenda-Einträge"_s, u"2 Einträge am ausgewählten Tag."_s, u"2 Einträge"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        QList<YOverviewItem> items;
        for (int i = 0; i < c.count; ++i)
            items.append(I(u"item %1"_s.arg(i)));
        show(marchWindow(items));
        model->setLanguageCode(QString::fromLatin1(c.language));
        model->setViewMode(u"timeline"_s);
        EXPECT_EQ(model->cardSubtitle(), c.subtitle);
        ASSERT_EQ(model->dayChipEntries().items().size(), 1);
        EXPECT_EQ(model->dayChipEntries().at(0).countText, c.chip);
        model->setViewMode(u"list"_s);
        EXPECT_EQ(model->cardTitle(), c.title);
    }
}

// An hour's and a day's items are a list of their own, kept per hour and per day: a change inside one patches
// that list row by row, so views keep the delegates of the rest and of every other hour.
TEST_F(AgendaTest, AChangedHourOrDayPatchesItsOwnItems)
{
    const auto day = [](QList<YOverviewItem> items) { return marchWindow(std::move(items)); };
    const I nine = I(u"nine"_s).due(u"2025-03-15T08:00:00Z"_s);
    const I ten = I(u"quarter to ten"_s).due(u"2025-03-15T08:45:00Z"_s);
    const I late = I(u"late"_s).due(u"2025-03-15T22:10:00Z"_s);
    show(day({nine, ten, late}));
    model->setViewMode(u"list"_s);
    const GadgetListModel<AgendaItemEntry>* nineRows = model->hourItemEntries(9);
    const GadgetListModel<AgendaItemEntry>* lateRows = model->hourItemEntries(22);
    const AgendaItemRows* dayRows = model->groupItemEntries(u"2025-03-15"_s);
    ASSERT_TRUE(nineRows && lateRows && dayRows);
    ASSERT_EQ(nineRows->count(), 2);
    ASSERT_EQ(dayRows->count(), 3);
    EXPECT_EQ(model->groupEntries().at(0).items, dayRows);
    // The day's rows are made as a view reads them: here, all three are on screen.
    EXPECT_EQ(dayRows->items().size(), 3);
    QAbstractItemModelTester nineTester(const_cast<GadgetListModel<AgendaItemEntry>*>(nineRows),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy nineReset(nineRows, &QAbstractItemModel::modelReset);
    QSignalSpy nineChanged(nineRows, &QAbstractItemModel::dataChanged);
    QSignalSpy lateChanged(lateRows, &QAbstractItemModel::dataChanged);
    QSignalSpy lateReset(lateRows, &QAbstractItemModel::modelReset);
    QSignalSpy dayReset(dayRows, &QAbstractItemModel::modelReset);
    QSignalSpy dayChanged(dayRows, &QAbstractItemModel::dataChanged);
    QSignalSpy hoursReset(&model->hourEntries(), &QAbstractItemModel::modelReset);
    QSignalSpy groupsReset(&model->groupEntries(), &QAbstractItemModel::modelReset);

    // One item of nine o'clock gets an amount: its row is told, nothing else is.
    const I paid = I(ten).amount(1250, u"EUR"_s);
    show(day({nine, paid, late}));
    EXPECT_EQ(model->hourItemEntries(9), nineRows) << "the hour keeps its list";
    EXPECT_EQ(model->groupItemEntries(u"2025-03-15"_s), dayRows) << "the day keeps its list";
    EXPECT_FALSE(nineRows->at(1).amountText.isEmpty());
    EXPECT_EQ(nineReset.count(), 0);
    ASSERT_EQ(nineChanged.count(), 1);
    EXPECT_EQ(nineChanged.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(nineChanged.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_EQ(lateChanged.count(), 0) << "another hour is left alone";
    EXPECT_EQ(dayReset.count(), 0);
    EXPECT_EQ(dayChanged.count(), 1);

    // An item more in the late hour is one inserted row there.
    QSignalSpy lateInserted(lateRows, &QAbstractItemModel::rowsInserted);
    show(day({nine, paid, late, I(u"later"_s).due(u"2025-03-15T22:30:00Z"_s)}));
    EXPECT_EQ(lateInserted.count(), 1);
    EXPECT_EQ(lateReset.count(), 0);
    EXPECT_EQ(lateRows->count(), 2);
    EXPECT_EQ(model->hourEntries().at(22 - 7).count, 2);
    EXPECT_EQ(hoursReset.count(), 0);
    EXPECT_EQ(groupsReset.count(), 0);

    // A day that is no longer shown lets its list go.
    QPointer<const QObject> gone(dayRows);
    model->setViewMode(u"compact"_s);
    EXPECT_EQ(model->groupItemEntries(u"2025-03-15"_s), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

// A day of thousands of items: its timeline lines are made as views read them; picking an item tells the
// rows read whose choice changed, and a new window the rows read whose text changed.
TEST_F(AgendaTest, ACrowdedDaysTimelineMakesWhatIsReadAndTellsOnlyThat)
{
    QList<YOverviewItem> items;
    for (int i = 0; i < 2000; ++i)
        items.append(I(u"item %1"_s.arg(i, 4, 10, QChar(u'0'))).due(u"2025-03-15T08:30:00Z"_s));
    show(marchWindow(items));
    const AgendaTimelineRows& timeline = model->timelineEntries();
    auto* rows = const_cast<AgendaTimelineRows*>(&timeline);
    ASSERT_EQ(timeline.lineCount(), 16 + 2000 + 1);
    EXPECT_EQ(timeline.madeCount(), 0) << "no view has read a line";
    const auto read = [&](int row) {
        return rows->data(rows->index(row), GadgetListModelBase::ModelDataRole).value<AgendaTimelineLine>();
    };
    // A screenful: the headings of 7, 8 and 9 o'clock, then the first items of nine.
    for (int row = 0; row < 12; ++row)
        read(row);
    EXPECT_EQ(timeline.madeCount(), 12);
    EXPECT_EQ(read(3).entry.title, u"item 0000"_s);
    EXPECT_TRUE(read(3).entry.selected);

    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    const auto changedRows = [&] {
        QList<int> out;
        for (const QList<QVariant>& signal : std::as_const(changed)) {
            for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
                out.append(row);
        }
        std::sort(out.begin(), out.end());
        changed.clear();
        return out;
    };
    model->selectItem(u"item 0001"_s);
    EXPECT_THAT(changedRows(), ElementsAre(3, 4));
    EXPECT_TRUE(read(4).entry.selected);
    EXPECT_FALSE(read(3).entry.selected);
    model->selectItem(u"item 1500"_s);
    EXPECT_THAT(changedRows(), ElementsAre(4)) << "a row no view has read is made with the choice when it is";
    EXPECT_TRUE(read(3 + 1500).entry.selected);
    EXPECT_EQ(timeline.madeCount(), 13);

    // One item read and one not read are ticked off elsewhere: the reload tells the row read.
    items[1].completed = true;
    items[1800].completed = true;
    show(marchWindow(items));
    EXPECT_THAT(changedRows(), ElementsAre(4));
    EXPECT_TRUE(read(4).entry.completed);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model->selectedItemId(), u"item 1500"_s);

    // An item's time changed, one gone or added, by a reload: only the lines that moved are told, around
    // those read, so a view keeps its place. What a view holds follows the signals as a view applies them,
    // and is then what the rows are.
    QList<std::optional<AgendaTimelineLine>> held(timeline.lineCount());
    for (int row = 0; row < held.size(); ++row) {
        if (row < 12 || row == 3 + 1500)
            held[row] = read(row);
    }
    int touched = 0;
    const QMetaObject::Connection connections[] = {
        QObject::connect(rows, &QAbstractItemModel::rowsInserted, rows,
                         [&](const QModelIndex&, int first, int last) {
                             touched += last - first + 1;
                             held.insert(first, last - first + 1, std::nullopt);
                         }),
        QObject::connect(rows, &QAbstractItemModel::rowsRemoved, rows,
                         [&](const QModelIndex&, int first, int last) {
                             touched += last - first + 1;
                             held.remove(first, last - first + 1);
                         }),
        QObject::connect(rows, &QAbstractItemModel::dataChanged, rows,
                         [&](const QModelIndex& first, const QModelIndex& last) {
                             for (int row = first.row(); row <= last.row(); ++row) {
                                 if (held.at(row))
                                     held[row] = read(row);
                             }
                         }),
    };
    QAbstractItemModelTester counts(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Reload {
        const char* name;
        std::function<void(QList<YOverviewItem>&)> change;
        // Where the item stands afterwards, and the key there.
        int row;
        QString key;
    };
    const Reload reloads[] = {
        {"a read item moves later in the day",
         [](QList<YOverviewItem>& all) { all[2].dueAt = u"2025-03-15T13:00:00Z"_s; },
         7 + 1 + 1999, u"item:item 0002"_s},
        {"an item not read moves above those read",
         [](QList<YOverviewItem>& all) { all[1200].dueAt = u"2025-03-15T07:10:00Z"_s; }, 2, u"item:item 1200"_s},
        {"the chosen item moves to the first hour",
         [](QList<YOverviewItem>& all) { all[1500].dueAt = u"2025-03-15T06:00:00Z"_s; },
         1, u"item:item 1500"_s},
        {"a read item loses its time", [](QList<YOverviewItem>& all) { all[0].dueAt.reset(); }, 16 + 2000,
         u"anytimeItem:item 0000"_s},
        {"a read item goes and another comes", [](QList<YOverviewItem>& all) {
             all.removeAt(4);
             all.append(I(u"item 0004a"_s).due(u"2025-03-15T08:30:00Z"_s));
         }, 7, u"item:item 0004a"_s},
    };
    for (const Reload& reload : reloads) {
        SCOPED_TRACE(reload.name);
        touched = 0;
        reload.change(items);
        show(marchWindow(items));
        EXPECT_EQ(reset.count(), 0);
        EXPECT_LE(touched, 2) << "the line moved, not the lines around it";
        ASSERT_EQ(held.size(), timeline.lineCount());
        for (int row = 0; row < held.size(); ++row) {
            if (held.at(row)) {
                EXPECT_EQ(held.at(row)->key, read(row).key) << row;
            }
        }
        EXPECT_EQ(read(reload.row).key, reload.key);
        EXPECT_EQ(model->selectedItemId(), u"item 1500"_s);
        EXPECT_LT(timeline.madeCount(), 40) << "only lines read are made again";
    }
    EXPECT_TRUE(read(1).entry.selected);
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    changed.clear();

    // Another day, then back: the crowded day's lines are made again as read.
    model->selectDay(u"2025-03-16"_s);
    EXPECT_EQ(timeline.lineCount(), 17);
    model->selectDay(u"2025-03-15"_s);
    EXPECT_EQ(timeline.madeCount(), 0);
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// The band of the timeline holds the lines that meet its stretch, each at its top, the tops adding up the
// lines above; when the stretch moves only the lines leaving and coming are told, and when the day's lines
// change the lines that stay keep their rows while the rest follow.
TEST_F(AgendaTest, TheTimelinesBandHoldsTheLinesOfItsStretchAtTheirTops)
{
    QList<YOverviewItem> items;
    for (int i = 0; i < 300; ++i)
        items.append(I(u"item %1"_s.arg(i, 3, 10, QChar(u'0'))).due(u"2025-03-15T08:30:00Z"_s));
    items.append(I(u"early one"_s).due(u"2025-03-15T07:15:00Z"_s));
    items.append(I(u"early two"_s).due(u"2025-03-15T07:45:00Z"_s));
    items.append(I(u"afternoon"_s).due(u"2025-03-15T12:00:00Z"_s));
    items.append(I(u"loose one"_s));
    items.append(I(u"loose two"_s));
    items.append(I(u"next day"_s, u"2025-03-16"_s).due(u"2025-03-16T09:00:00Z"_s));
    show(marchWindow(items));
    const AgendaTimelineRows& lines = model->timelineEntries();
    auto& band = *model->timelineBand();
    ASSERT_EQ(lines.lineCount(), 16 + 303 + 1 + 2);

    // Each line starts where the one above ends; an hour's heading and its items fill its row.
    // Berlin is an hour ahead: two items at eight, three hundred at nine, one at one, thirteen empty hours.
    const double hourRows = 13 * 58 + agenda::hourRowHeight(2, 58) + agenda::hourRowHeight(300, 58)
                            + agenda::hourRowHeight(1, 58);
    EXPECT_DOUBLE_EQ(lines.height(), hourRows + AgendaModuleModel::kAnytimeHeadingHeight
                                         + 2 * AgendaModuleModel::kAnytimeItemStep);
    double top = 0;
    for (int row = 0; row < lines.lineCount(); ++row) {
        ASSERT_DOUBLE_EQ(lines.topOf(row), top) << row;
        ASSERT_DOUBLE_EQ(lines.at(row).lineTop, top) << row;
        ASSERT_DOUBLE_EQ(lines.at(row).lineHeight, lines.heightOf(row)) << row;
        ASSERT_EQ(lines.lineAt(top), row);
        if (row > 0) {
            ASSERT_EQ(lines.lineAt(top - 0.5), row - 1) << "a point above a line's top is the line above's";
        }
        top += lines.heightOf(row);
    }
    EXPECT_DOUBLE_EQ(top, lines.height());
    EXPECT_EQ(lines.lineAt(-40), 0);
    EXPECT_EQ(lines.lineAt(lines.height() + 40), lines.lineCount() - 1);
    EXPECT_EQ(lines.at(lines.lineAt(58 + agenda::hourRowHeight(2, 58) - 1)).key, u"item:early two"_s);
    EXPECT_EQ(lines.at(lines.lineAt(hourRows + 1)).kind, u"anytime"_s);

    // What a view holds follows the band's signals as a view applies them.
    QStringList held;
    int told = 0;
    const auto keysOf = [&] {
        QStringList keys;
        for (const AgendaTimelineLine& line : band.rows())
            keys.append(line.key + u'@' + QString::number(line.lineTop));
        return keys;
    };
    const auto keyAt = [&](int row) {
        const AgendaTimelineLine line = band.data(band.index(row), GadgetListModelBase::ModelDataRole)
                                            .value<AgendaTimelineLine>();
        return line.key + u'@' + QString::number(line.lineTop);
    };
    const QMetaObject::Connection connections[] = {
        QObject::connect(&band, &QAbstractItemModel::rowsInserted, &band,
                         [&](const QModelIndex&, int first, int last) {
                             told += last - first + 1;
                             for (int row = first; row <= last; ++row)
                                 held.insert(row, keyAt(row));
                         }),
        QObject::connect(&band, &QAbstractItemModel::rowsRemoved, &band,
                         [&](const QModelIndex&, int first, int last) {
                             told += last - first + 1;
                             held.remove(first, last - first + 1);
                         }),
        QObject::connect(&band, &QAbstractItemModel::dataChanged, &band,
                         [&](const QModelIndex& first, const QModelIndex& last) {
                             for (int row = first.row(); row <= last.row(); ++row)
                                 held[row] = keyAt(row);
                         }),
    };
    QSignalSpy reset(&band, &QAbstractItemModel::modelReset);
    QSignalSpy height(&band, &AgendaTimelineBand::heightChanged);
    // The lines a stretch meets, worked out from the lines' own tops.
    const auto meeting = [&](double from, double to) {
        QStringList keys;
        for (int row = 0; row < lines.lineCount(); ++row) {
            const double lineTop = lines.topOf(row);
            if (lineTop < to && lineTop + lines.heightOf(row) > from)
                keys.append(lines.at(row).key + u'@' + QString::number(lineTop));
        }
        return keys;
    };
    // A screen's height above and below the screen, as a view asks.
    const auto place = [&](double from, double span) { band.setRange(from, span, from + span / 3); };

    EXPECT_EQ(band.count(), 0) << "no stretch, no lines";
    struct Move {
        const char* name;
        double from;
        double span;
        // At most how many lines come and go.
        int most;
    };
    const Move moves[] = {
        {"a screenful at the top", -820, 3 * 820, 40},
        {"a little further down", -700, 3 * 820, 4},
        {"down into the crowded hour", 5000, 3 * 820, 2 * 42},
        {"a step back up", 4970, 3 * 820, 2},
        {"past the day's end", lines.height() + 10, 3 * 820, 45},
        {"the day's last lines", lines.height() - 100, 3 * 820, 3},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        told = 0;
        place(move.from, move.span);
        EXPECT_EQ(keysOf(), meeting(move.from, move.from + move.span));
        EXPECT_EQ(held, keysOf());
        EXPECT_LE(told, move.most);
        EXPECT_LE(band.count(), int(move.span / 60) + 16 + 2) << "the lines of the stretch, not the day's";
        EXPECT_DOUBLE_EQ(band.lineOfRow(0) < 0 ? 0 : band.topOf(band.lineOfRow(0)),
                         band.count() ? band.rows().first().lineTop : 0);
    }
    EXPECT_EQ(reset.count(), 0);
    EXPECT_DOUBLE_EQ(band.height(), lines.height());

    // The items reached from a line, past headings and into the untimed ones; none past either end.
    const int early = int(*lines.day().lineOf(u"early one"_s));
    EXPECT_EQ(band.nextItemLine(early, 1), early + 1);
    EXPECT_EQ(band.nextItemLine(early + 1, 1), early + 3) << "past the next hour's heading";
    EXPECT_EQ(band.nextItemLine(early, -1), -1);
    const int afternoon = int(*lines.day().lineOf(u"afternoon"_s));
    EXPECT_EQ(lines.at(band.nextItemLine(afternoon, 1)).key, u"anytimeItem:loose one"_s);
    EXPECT_EQ(band.nextItemLine(lines.lineCount() - 1, 1), -1);

    // In the middle of the crowded hour, a reload where an item above moves later: the lines stay with their
    // rows and move up by the room it took, which the view is told to scroll by.
    place(5000, 3 * 820);
    const QStringList before = keysOf();
    told = 0;
    QSignalSpy shifted(&band, &AgendaTimelineBand::shifted);
    items[0].dueAt = u"2025-03-15T14:00:00Z"_s;
    show(marchWindow(items));
    ASSERT_EQ(shifted.count(), 1);
    EXPECT_DOUBLE_EQ(shifted.at(0).at(0).toDouble(), -60);
    EXPECT_EQ(keysOf(), meeting(5000, 5000 + 3 * 820));
    EXPECT_EQ(held, keysOf());
    EXPECT_LE(told, 2) << "a line comes in at the bottom";
    EXPECT_EQ(band.rows().first().key, u"item:item 081"_s) << "the line that moved up into the stretch";
    EXPECT_NE(keysOf(), before);
    EXPECT_DOUBLE_EQ(band.height(), lines.height());

    // A change below the screen moves nothing on it.
    items[250].dueAt = u"2025-03-15T14:30:00Z"_s;
    show(marchWindow(items));
    EXPECT_EQ(shifted.count(), 1);

    // Picking an item tells its row only.
    QSignalSpy changed(&band, &QAbstractItemModel::dataChanged);
    model->selectItem(u"item 100"_s);
    ASSERT_EQ(changed.count(), 1);
    const int row = changed.at(0).at(0).toModelIndex().row();
    EXPECT_EQ(band.rows().at(row).key, u"item:item 100"_s);
    EXPECT_TRUE(band.rows().at(row).entry.selected);

    // Another day while the stretch is deep in the crowded one: it is below the short day's end and holds
    // nothing; back near the top, it holds that day's lines; the crowded day again, and its lines are there.
    height.clear();
    model->selectDay(u"2025-03-16"_s);
    EXPECT_EQ(band.count(), 0);
    EXPECT_EQ(held, keysOf());
    EXPECT_EQ(height.count(), 1);
    EXPECT_DOUBLE_EQ(band.height(), 16 * 58 + agenda::hourRowHeight(1, 58) - 58 + AgendaModuleModel::kAnytimeHeadingHeight);
    place(-820, 3 * 820);
    EXPECT_EQ(keysOf(), meeting(-820, 2 * 820));
    EXPECT_EQ(held, keysOf());
    EXPECT_TRUE(keysOf().contains(u"item:next day@"_s + QString::number(lines.topOf(int(*lines.day().lineOf(u"next day"_s))))));
    model->selectDay(u"2025-03-15"_s);
    EXPECT_EQ(keysOf(), meeting(-820, 2 * 820));
    EXPECT_EQ(held, keysOf());
    EXPECT_EQ(reset.count(), 0);
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
}

// Three days of a hundred items each, in the list and as compact cards: rows are made as views read them;
// picking an item tells the rows read whose choice changed, and a reload where one item moved tells that
// move alone (a day card's count, a row moved, or one taken from a day and put in another), never a new list.
TEST_F(AgendaTest, TheListAndCompactRowsAreMadeAsReadAndAReloadTellsOnlyWhatMoved)
{
    const auto itemAt = [](int i, const QString& day, int minute) {
        return I(u"item %1"_s.arg(i, 3, 10, QChar(u'0')), day)
            .due(u"%1T%2:%3:00Z"_s.arg(day).arg(8 + minute / 60, 2, 10, QChar(u'0')).arg(minute % 60, 2, 10, QChar(u'0')));
    };
    const QString days[] = {u"2025-03-15"_s, u"2025-03-16"_s, u"2025-03-17"_s};
    QList<YOverviewItem> items;
    for (int i = 0; i < 300; ++i)
        items.append(itemAt(i, days[i / 100], i % 100));
    show(marchWindow(items));

    struct Spies {
        explicit Spies(const QAbstractItemModel* rows)
            : changed(rows, &QAbstractItemModel::dataChanged)
            , moved(rows, &QAbstractItemModel::rowsMoved)
            , inserted(rows, &QAbstractItemModel::rowsInserted)
            , removed(rows, &QAbstractItemModel::rowsRemoved)
            , reset(rows, &QAbstractItemModel::modelReset)
        {
        }
        // The rows told they changed since the last look, and the moves, inserts and removes as "from>to",
        // "+first" and "-first".
        QStringList told()
        {
            QStringList out;
            for (const QList<QVariant>& signal : std::as_const(changed)) {
                for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
                    out.append(QString::number(row));
            }
            for (const QList<QVariant>& signal : std::as_const(moved))
                out.append(u"%1>%2"_s.arg(signal.at(1).toInt()).arg(signal.at(4).toInt()));
            for (const QList<QVariant>& signal : std::as_const(inserted))
                out.append(u"+%1"_s.arg(signal.at(1).toInt()));
            for (const QList<QVariant>& signal : std::as_const(removed))
                out.append(u"-%1"_s.arg(signal.at(1).toInt()));
            for (int k = 0; k < reset.count(); ++k)
                out.append(u"reset"_s);
            for (QSignalSpy* spy : {&changed, &moved, &inserted, &removed, &reset})
                spy->clear();
            return out;
        }
        QSignalSpy changed, moved, inserted, removed, reset;
    };
    const auto readScreen = [](const AgendaItemRows& rows, int count) {
        QStringList ids;
        for (int row = 0; row < count; ++row)
            ids.append(rows.at(row).id);
        return ids;
    };

    // Compact: one card per item, made as read.
    model->setViewMode(u"compact"_s);
    const AgendaItemRows& compact = model->compactEntries();
    ASSERT_EQ(compact.count(), 300);
    EXPECT_EQ(compact.madeCount(), 0) << "no view has read a card";
    readScreen(compact, 12);
    EXPECT_EQ(compact.madeCount(), 12);
    EXPECT_TRUE(compact.at(0).selected);
    Spies cards(&compact);
    model->selectItem(u"item 005"_s);
    EXPECT_THAT(cards.told(), ElementsAre("0", "5"));
    model->selectItem(u"item 250"_s);
    EXPECT_THAT(cards.told(), ElementsAre("5")) << "a card no view has read is made with the choice when it is";
    EXPECT_TRUE(compact.at(250).selected);

    // Item 2 now shares item 49's minute and goes before it by its title: one card moved, and told again as
    // its time changed.
    items[2] = itemAt(2, days[0], 49).item;
    show(marchWindow(items));
    EXPECT_THAT(cards.told(), ElementsAre("48", "2>49"));
    EXPECT_EQ(compact.at(48).id, u"item 002"_s);
    EXPECT_EQ(readScreen(compact, 3), (QStringList{u"item 000"_s, u"item 001"_s, u"item 003"_s}));
    EXPECT_EQ(compact.at(250).selected, true);
    EXPECT_EQ(compact.madeCount(), 13) << "the cards read, where they now stand, and no more";

    // The list: a card per day, and the day's rows made as read.
    model->setViewMode(u"list"_s);
    ASSERT_EQ(model->groupEntries().count(), 3);
    const AgendaItemRows* second = model->groupItemEntries(days[1]);
    const AgendaItemRows* third = model->groupItemEntries(days[2]);
    ASSERT_TRUE(second && third);
    EXPECT_EQ(second->madeCount(), 0);
    readScreen(*second, 10);
    readScreen(*third, 10);
    Spies groups(&model->groupEntries());
    Spies secondRows(second);
    Spies thirdRows(third);
    // Item 103 moves to the next morning, at the minute of its first item and before it by its title.
    items[103] = itemAt(103, days[2], 0).item;
    show(marchWindow(items));
    EXPECT_THAT(groups.told(), ElementsAre("1", "2")) << "the two days' counts";
    EXPECT_EQ(model->groupEntries().at(1).count, 99);
    EXPECT_EQ(model->groupEntries().at(2).count, 101);
    EXPECT_THAT(secondRows.told(), ElementsAre("-3"));
    EXPECT_THAT(thirdRows.told(), ElementsAre("+0"));
    EXPECT_EQ(model->groupItemEntries(days[1]), second) << "each day keeps its rows";
    EXPECT_EQ(third->at(0).id, u"item 103"_s);
    EXPECT_EQ(readScreen(*second, 4), (QStringList{u"item 100"_s, u"item 101"_s, u"item 102"_s, u"item 104"_s}));
}

TEST_F(AgendaTest, OneOperationPublishesOnce)
{
    show(marchWindow({I(u"a"_s), I(u"b"_s, u"2025-03-18"_s)}));
    QSignalSpy changed(model.get(), &AgendaModuleModel::changed);
    model->selectDay(u"2025-03-18"_s);
    EXPECT_EQ(changed.count(), 1);
    model->selectDay(u"2025-03-18"_s);
    EXPECT_EQ(changed.count(), 1) << "nothing changed, nothing published";
}

// ---- The quick action ----

TEST_F(AgendaTest, AnActionCallsTheStoreReloadsAndKeepsTheSelection)
{
    show(marchWindow({I(u"write"_s).source(kTaskId)}));
    // Expected before the call starts: a worker may reach the store before this thread goes on.
    UpdateTaskBody body;
    body.status = YTaskStatus::done;
    EXPECT_CALL(*tasks, updateTask(QUuid::fromString(kTaskId), body)).WillOnce(Return(YTask{}));
    model->toggleCompletion(u"write"_s); // without inline calls: the busy mark shows while the call runs
    EXPECT_EQ(model->mutatingItemId(), u"write"_s);
    answerWith(marchWindow({I(u"write"_s).source(kTaskId).done()}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->mutatingItemId(); }, 5000));
    EXPECT_TRUE(model->selectedItem()->completed);
    EXPECT_EQ(model->selectedItemId(), u"write"_s);
    EXPECT_EQ(model->detail().actionTitle, u"Mark Open"_s);
    EXPECT_EQ(requests.size(), 3) << "the first day, its window, and the window again after the action";
}

TEST_F(AgendaTest, ARefusedOrFailedActionReportsAndDoesNotReload)
{
    show(marchWindow({I(u"bad id"_s).source(u"x"_s), I(u"write"_s).source(kTaskId), I(u"renewal"_s).kind(YOverviewItemKind::vaultRenewal)}));
    InlineAsyncScope inlineCalls;
    model->toggleCompletion(u"renewal"_s);
    EXPECT_FALSE(model->errorMessage()) << "no action, nothing happens";

    model->toggleCompletion(u"bad id"_s);
    EXPECT_EQ(model->errorMessage(), u"Task id could not be read from this Agenda item."_s);
    EXPECT_FALSE(model->mutatingItemId());

    EXPECT_CALL(*tasks, updateTask(_, _)).WillOnce([](auto&&...) -> YTask { throw Error(u"Task not found."_s); });
    model->toggleCompletion(u"write"_s);
    EXPECT_EQ(model->errorMessage(), u"Task not found."_s);
    EXPECT_EQ(requests.size(), 2) << "nothing reloads after the first day and its window";

    // A later success clears the message even when its reload fails.
    EXPECT_CALL(*tasks, updateTask(_, _)).WillOnce(Return(YTask{}));
    failLoads(u"Offline."_s);
    model->toggleCompletion(u"write"_s);
    EXPECT_FALSE(model->errorMessage());
    EXPECT_FALSE(model->mutatingItemId());
}

// Every accepted window goes to the reminder scheduler, the loads after a change of day and after an action
// too: a completed item stops reminding.
class AgendaReminders : public AgendaTest {
protected:
    void SetUp() override
    {
        AgendaTest::SetUp();
        scheduler.setClock([] { return Clock::current().now(); });
        scheduler.setZone([] { return kBerlin; });
        scheduler.setAccess(OverviewNotificationScheduler::Access::granted);
        scheduler.openAccount(folder.filePath(u"reminders.json"_s));
        model->setNotifications(OverviewNotificationsHandle(&scheduler));
    }

    QTemporaryDir folder;
    InMemoryDesktopNotifier notifier;
    OverviewNotificationScheduler scheduler{notifier};
};

TEST_F(AgendaReminders, EveryAcceptedWindowIsHandedOn)
{
    show(marchWindow({I(u"call"_s, u"2025-03-16"_s).source(kTaskId).due(u"2025-03-16T09:00:00Z"_s)}));
    ASSERT_EQ(scheduler.pending().size(), 1);

    EXPECT_CALL(*tasks, updateTask(_, _)).WillOnce(Return(YTask{}));
    answerWith(marchWindow({I(u"call"_s, u"2025-03-16"_s).source(kTaskId).due(u"2025-03-16T09:00:00Z"_s).done()}));
    InlineAsyncScope inlineCalls;
    model->toggleCompletion(u"call"_s);
    EXPECT_THAT(scheduler.pending(), IsEmpty()) << "the reload after the action";

    device.set(berlin(2025, 6, 20));
    answerWith(window(u"2025-05-01"_s, u"2025-09-28"_s,
                      {I(u"renew"_s, u"2025-07-01"_s).due(u"2025-07-01T09:00:00Z"_s).kind(YOverviewItemKind::vaultRenewal)}));
    model->selectDay(u"2025-07-01"_s);
    EXPECT_EQ(scheduler.pending().size(), 1) << "the load after a change of day";
}

} // namespace
} // namespace yorvane::test
