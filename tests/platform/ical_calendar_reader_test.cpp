// The calendar file reader against a golden corpus (tests/data/calendar): each .ics file or vdir folder is
// read in one window with the device zone pinned to Helsinki, and its occurrences written one a line are
// compared with the .ref file beside it. Set YORVANE_WRITE_GOLDEN=1 to write the .ref files afresh. The
// damaged files (broken/) and the runaway rules (bounded/) are checked by what each source's report says.

#include "core/days.h"
#include "platform/ical_calendar_reader.h"
#include "platform/in_memory_calendar_reader.h"
#include "model/scoped_device_zone.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

QString corpus() { return qEnvironmentVariable("YORVANE_SOURCE_DIR") + QStringLiteral("/tests/data/calendar/"); }
QString at(const char* name) { return corpus() + QString::fromUtf8(name); }

class HelsinkiZone : public ::testing::Test {
protected:
    HelsinkiZone() { DeviceTimeZone::setOverride(QTimeZone("Europe/Helsinki")); }
    ~HelsinkiZone() override { DeviceTimeZone::setOverride(std::nullopt); }

    const QDateTime from{QDate(2025, 3, 1), QTime(0, 0), QTimeZone::utc()};
    const QDateTime to{QDate(2025, 4, 15), QTime(0, 0), QTimeZone::utc()};
    IcalCalendarReader reader;
};

QString instantText(const std::optional<QDateTime>& instant)
{
    return instant ? instant->toUTC().toString(Qt::ISODate) : QStringLiteral("-");
}

// One occurrence a line: its event id, start and end in UTC, the all-day mark, the calendar, title and the
// other texts when present.
QString describe(const YCalendarImportEvent& e)
{
    QStringList parts{e.providerEventId, instantText(e.startsAt), instantText(e.endsAt),
                      e.allDay ? QStringLiteral("all-day") : QStringLiteral("timed"),
                      e.calendarName.value_or(QStringLiteral("-")), e.timezone.value_or(QStringLiteral("-")),
                      QLatin1Char('"') + e.title + QLatin1Char('"')};
    if (e.location)
        parts.append(QStringLiteral("at=") + *e.location);
    if (e.description)
        parts.append(QStringLiteral("notes=") + *e.description);
    if (e.htmlLink)
        parts.append(QStringLiteral("url=") + *e.htmlLink);
    return parts.join(QLatin1Char(' '));
}

TEST_F(HelsinkiZone, GoldenCorpus)
{
    const QDir dir(corpus());
    QStringList sources = dir.entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
    sources.append(QStringLiteral("work_vdir"));
    ASSERT_GE(sources.size(), 6);
    for (const QString& name : sources) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        QStringList lines;
        QSet<QString> ids;
        testing::internal::CaptureStderr();
        const QList<YCalendarImportEvent> events = reader.loadEvents({path}, from, to);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        for (const YCalendarImportEvent& e : events) {
            lines.append(describe(e));
            EXPECT_FALSE(ids.contains(e.id)) << "two events are " << e.id.toStdString();
            ids.insert(e.id);
            // Every local event can be named again: by the source, and in the list by its calendar and id.
            EXPECT_EQ(e.source.localId(), e.providerCalendarId.value_or(QString()) + QLatin1Char('/') + e.providerEventId);
            EXPECT_EQ(e.id, QStringLiteral("apple-") + *e.source.localId());
            EXPECT_EQ(e.provider, YCalendarProvider::apple);
        }
        const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        QFile ref(dir.filePath(name.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".ref")));
        if (qEnvironmentVariableIsSet("YORVANE_WRITE_GOLDEN")) {
            ASSERT_TRUE(ref.open(QIODevice::WriteOnly));
            ref.write(text.toUtf8());
            continue;
        }
        ASSERT_TRUE(ref.open(QIODevice::ReadOnly)) << ref.fileName().toStdString();
        EXPECT_EQ(text.toStdString(), QString::fromUtf8(ref.readAll()).toStdString());
    }
}

// A series whose UNTIL is exactly its last start keeps that start in every zone it is written in, whether the
// project's own engine or libical walks its rule (weeks from Sunday, a daily rule kept to weekdays, a monthly
// weekday), and the person's zone moves none of its instants.
TEST_F(HelsinkiZone, UntilOnTheLastStartKeepsIt)
{
    QList<QDate> weekdays;
    for (QDate d(2026, 12, 28); d <= QDate(2027, 1, 8); d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5)
            weekdays.append(d);
    }
    const QList<QDate> firstWednesdays{QDate(2027, 1, 6), QDate(2027, 2, 3), QDate(2027, 3, 3), QDate(2027, 4, 7)};
    const struct {
        const char* file;
        const char* title;
        QList<QDate> days;
    } forms[] = {
        {"until_last/weekdays_monday_weeks.ics", "Standup", weekdays},
        {"until_last/weekdays_sunday_weeks.ics", "Standup", weekdays},
        {"until_last/weekdays_daily_by_day.ics", "Standup", weekdays},
        {"until_last/monthly_first_wednesday.ics", "Planning", firstWednesdays},
    };
    const char* zones[] = {"Europe/Berlin", "Asia/Tokyo", "Asia/Kathmandu", "Pacific/Kiritimati", "UTC",
                           "Pacific/Honolulu"};
    const QDateTime windowFrom(QDate(2026, 12, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime windowTo(QDate(2027, 5, 1), QTime(0, 0), QTimeZone::utc());
    for (const char* person : {"Pacific/Honolulu", "Pacific/Kiritimati"}) {
        const ScopedPersonZone personZone(person);
        for (const auto& form : forms) {
            const QList<YCalendarImportEvent> events = reader.loadEvents({at(form.file)}, windowFrom, windowTo);
            for (const char* zone : zones) {
                SCOPED_TRACE(std::string(form.file) + " in " + zone + ", the person in " + person);
                const QString title = QString::fromUtf8(form.title) + QStringLiteral(" (") + QString::fromUtf8(zone)
                    + QLatin1Char(')');
                QStringList starts, expected;
                for (const YCalendarImportEvent& e : events) {
                    if (e.title == title)
                        starts.append(instantText(e.startsAt));
                }
                for (const QDate& day : form.days)
                    expected.append(instantText(QDateTime(day, QTime(10, 0), QTimeZone(QByteArray(zone)))));
                EXPECT_EQ(starts.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
            }
        }
    }
}

TEST_F(HelsinkiZone, CalendarIdsNameNoPath)
{
    const QString file = corpus() + QStringLiteral("all_day.ics");
    const QList<YCalendarImportEvent> events = reader.loadEvents({file}, from, to);
    ASSERT_FALSE(events.isEmpty());
    const QString id = events.first().providerCalendarId.value_or(QString());
    EXPECT_EQ(id, IcalCalendarReader::fileCalendarId(file));
    EXPECT_FALSE(id.contains(QLatin1Char('/')));
    EXPECT_FALSE(id.contains(QStringLiteral("all_day")));
    // The same file reached by another spelling of its path is the same calendar.
    EXPECT_EQ(IcalCalendarReader::fileCalendarId(corpus() + QStringLiteral("work_vdir/../all_day.ics")), id);
    // Without X-WR-CALNAME the calendar is named after the file.
    EXPECT_EQ(events.first().calendarName, QStringLiteral("all_day"));

    const QList<YCalendarImportEvent> work = reader.loadEvents({corpus() + QStringLiteral("work_vdir")}, from, to);
    ASSERT_EQ(work.size(), 1);
    EXPECT_EQ(work.first().providerCalendarId, QStringLiteral("work_vdir"));
}

TEST_F(HelsinkiZone, AccessFollowsTheChosenSources)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString missing = temp.path() + QStringLiteral("/gone.ics");
    const QString locked = temp.path() + QStringLiteral("/locked.ics");
    QFile lockedFile(locked);
    ASSERT_TRUE(lockedFile.open(QIODevice::WriteOnly));
    lockedFile.close();
    lockedFile.setPermissions(QFileDevice::Permissions());
    const QString readable = corpus() + QStringLiteral("all_day.ics");

    EXPECT_EQ(reader.accessState({}), CalendarAccessState::notDetermined);
    EXPECT_EQ(reader.accessState({missing}), CalendarAccessState::denied);
    EXPECT_EQ(reader.accessState({missing, readable}), CalendarAccessState::authorized);
    // Root reads it all the same.
    if (!QFileInfo(locked).isReadable()) {
        EXPECT_EQ(reader.accessState({locked}), CalendarAccessState::denied);
    }

    for (const QStringList& sources : {QStringList(), QStringList{missing}}) {
        try {
            reader.loadEvents(sources, from, to);
            ADD_FAILURE() << "no error";
        } catch (const CalendarReadError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("No calendar files are chosen for Yorvane."));
        }
    }
    // A chosen source that went away is passed over while another still reads.
    EXPECT_EQ(reader.loadEvents({missing, readable}, from, to).size(), reader.loadEvents({readable}, from, to).size());
}

// How each damaged, runaway or missing source reads: what its report says, and how many events it gives.
TEST_F(HelsinkiZone, EachSourceSaysHowItRead)
{
    using P = CalendarSourceProblem;
    using C = CalendarCut;
    CalendarReadLimits tiny;
    tiny.fileBytes = 64;
    CalendarReadLimits noTime;
    noTime.time = std::chrono::milliseconds(0);
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString emptyFolder = temp.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    const struct {
        QString source;
        CalendarReadLimits limits;
        P problem;
        int events;
        int skipped;
        const char* firstSkipped;
        C cut;
    } rows[] = {
        {at("all_day.ics"), {}, P::none, 2, 0, "", C::none},
        {at("broken/shopping_list.ics"), {}, P::notCalendar, 0, 0, "", C::none},
        {at("broken/download_cut_short.ics"), {}, P::none, 2, 2, "The file ends before END:VEVENT", C::none},
        {at("broken/stray_end.ics"), {}, P::none, 1, 1, "END:VEVENT without BEGIN:VEVENT", C::none},
        {at("broken/bad_start.ics"), {}, P::none, 2, 1, "Can't parse as DATE-TIME value in DTSTART", C::none},
        {temp.filePath(QStringLiteral("gone.ics")), {}, P::missing, 0, 0, "", C::none},
        {emptyFolder, {}, P::noCalendars, 0, 0, "", C::none},
        {at("all_day.ics"), tiny, P::tooLarge, 0, 0, "", C::none},
        {at("all_day.ics"), noTime, P::none, 0, 0, "", C::time},
        // 45 days of the window and the one before it that ends in it.
        {at("bounded/daily_since_year_one.ics"), {}, P::none, 45, 0, "", C::none},
        {at("bounded/half_hourly_since_2000.ics"), {}, P::none, 45 * 48 + 1, 0, "", C::none},
        {at("bounded/every_second.ics"), {}, P::none, CalendarReadLimits().occurrencesPerSource, 0, "",
         C::occurrences},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source.toStdString());
        const IcalCalendarReader limited(row.limits);
        testing::internal::CaptureStderr();
        const CalendarLoad load = limited.load({row.source}, from, to);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(load.sources.size(), 1);
        const CalendarSourceReport& report = load.sources.first();
        EXPECT_EQ(report.path, row.source);
        EXPECT_EQ(report.problem, row.problem);
        EXPECT_EQ(report.events, row.events);
        EXPECT_EQ(load.events.size(), row.events);
        EXPECT_EQ(report.skipped, row.skipped);
        if (*row.firstSkipped)
            EXPECT_TRUE(report.firstSkipped.startsWith(QLatin1String(row.firstSkipped))) << report.firstSkipped.toStdString();
        else
            EXPECT_TRUE(report.firstSkipped.isEmpty()) << report.firstSkipped.toStdString();
        EXPECT_EQ(report.cut, row.cut);
    }
}

// A start that names no real day or time is left out and counted among its file's skipped entries, beside an
// event that reads well: the parser keeps such a value without a note of its own.
TEST_F(HelsinkiZone, AnImpossibleStartIsCountedAsSkipped)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    for (const char* start : {"DTSTART:20251345T100000Z", "DTSTART:20250332T100000Z", "DTSTART:20250310T250000Z",
                              "DTSTART;VALUE=DATE:20251301", "DTSTART;TZID=Europe/Helsinki:20250332T090000"}) {
        SCOPED_TRACE(start);
        const QString path = temp.filePath(QStringLiteral("impossible.ics"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Yorvane tests//EN\r\n"
                              "BEGIN:VEVENT\r\nUID:good\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20250305T100000Z\r\n"
                              "SUMMARY:Good\r\nEND:VEVENT\r\n"
                              "BEGIN:VEVENT\r\nUID:impossible\r\nDTSTAMP:20250101T000000Z\r\n")
                   + start + "\r\nSUMMARY:Impossible\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        file.close();
        testing::internal::CaptureStderr();
        const CalendarLoad load = reader.load({path}, from, to);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(load.sources.size(), 1);
        const CalendarSourceReport& report = load.sources.first();
        EXPECT_EQ(report.problem, CalendarSourceProblem::none);
        ASSERT_EQ(load.events.size(), 1);
        EXPECT_EQ(load.events.first().title, QStringLiteral("Good"));
        EXPECT_EQ(report.skipped, 1) << "the impossible start is told";
    }
}

// A load of many runaway files stops at the events one load may give, and every later source says so.
TEST_F(HelsinkiZone, OneLoadStopsAtItsEventBound)
{
    CalendarReadLimits limits;
    limits.eventsPerLoad = 100;
    limits.occurrencesPerSource = 60;
    const IcalCalendarReader limited(limits);
    const QString second = at("bounded/every_second.ics");
    const QString hourly = at("bounded/half_hourly_since_2000.ics");
    const CalendarLoad load = limited.load({second, hourly, at("all_day.ics")}, from, to);
    ASSERT_EQ(load.sources.size(), 3);
    EXPECT_EQ(load.events.size(), 100);
    EXPECT_EQ(load.sources[0].events, 60);
    EXPECT_EQ(load.sources[0].cut, CalendarCut::occurrences);
    EXPECT_EQ(load.sources[1].events, 40);
    EXPECT_EQ(load.sources[1].cut, CalendarCut::events);
    EXPECT_EQ(load.sources[2].events, 0);
    EXPECT_EQ(load.sources[2].cut, CalendarCut::events);
}

// A folder counts its items that gave nothing apart from the entries passed over in the items it read: files
// that are no calendars and files that read well but for a line or two are different troubles.
TEST_F(HelsinkiZone, FolderCountsItsUnreadableItemsApartFromTheEntriesItSkipped)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const auto copy = [&](const char* from, const char* name) {
        return QFile::copy(at(from), temp.filePath(QString::fromLatin1(name)));
    };
    ASSERT_TRUE(copy("work_vdir/review.ics", "a-review.ics"));
    ASSERT_TRUE(copy("broken/shopping_list.ics", "b-list.ics"));
    ASSERT_TRUE(copy("broken/shopping_list.ics", "c-list.ics"));
    ASSERT_TRUE(copy("broken/download_cut_short.ics", "d-cut.ics"));
    ASSERT_TRUE(copy("broken/bad_start.ics", "e-start.ics"));
    const CalendarLoad load = reader.load({temp.path()}, from, to);
    ASSERT_EQ(load.sources.size(), 1);
    const CalendarSourceReport& report = load.sources.first();
    EXPECT_TRUE(report.folder);
    EXPECT_EQ(report.problem, CalendarSourceProblem::none);
    EXPECT_EQ(report.events, 5);
    EXPECT_EQ(report.unreadFiles, 2);
    EXPECT_EQ(report.firstUnreadFile, QStringLiteral("b-list.ics"));
    // Two entries of the file cut short and one of the file with a bad start.
    EXPECT_EQ(report.skipped, 3);
    EXPECT_EQ(report.filesWithSkipped, 2);

    for (const char* name : {"a-review.ics", "d-cut.ics", "e-start.ics"})
        QFile::remove(temp.filePath(QString::fromLatin1(name)));
    const CalendarSourceReport nothing = reader.load({temp.path()}, from, to).sources.first();
    EXPECT_EQ(nothing.problem, CalendarSourceProblem::damaged);
    EXPECT_EQ(nothing.skipped, 0);
}

YCalendarImportEvent dated(const char* title, std::optional<QDateTime> start)
{
    YCalendarImportEvent e;
    e.title = QString::fromUtf8(title);
    e.id = e.title;
    e.startsAt = std::move(start);
    return e;
}

TEST(CalendarOrder, StartThenTitleIgnoringCaseThenAsRead)
{
    const QDateTime nine(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());
    const struct {
        const char* name;
        QList<YCalendarImportEvent> in;
        QStringList out;
    } rows[] = {
        {"lowerABeforeCapitalB", {dated("Beta", nine), dated("alpha", nine)}, {"alpha", "Beta"}},
        {"caseOnlyKeepsOrder", {dated("Gamma", nine), dated("gamma", nine)}, {"Gamma", "gamma"}},
        {"caseOnlyKeepsOrderReversed", {dated("gamma", nine), dated("Gamma", nine)}, {"gamma", "Gamma"}},
        {"undatedLast", {dated("a", std::nullopt), dated("z", nine.addDays(3)), dated("m", nine)}, {"m", "z", "a"}},
        {"undatedByTitle", {dated("b", std::nullopt), dated("A", std::nullopt)}, {"A", "b"}},
    };
    for (const auto& row : rows) {
        QList<YCalendarImportEvent> events = row.in;
        sortCalendarEvents(events);
        QStringList titles;
        for (const auto& e : events)
            titles.append(e.title);
        EXPECT_EQ(titles, row.out) << row.name;
    }
}

TEST(InMemoryCalendarReader, ReadsOnlyKnownSourcesInTheWindow)
{
    InMemoryCalendarReader fake;
    const QDateTime nine(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());
    fake.calendars.insert(QStringLiteral("/cal.ics"), {dated("late", nine.addDays(60)), dated("in", nine)});
    EXPECT_EQ(fake.accessState({QStringLiteral("/other.ics")}), CalendarAccessState::denied);
    const auto events = fake.loadEvents({QStringLiteral("/cal.ics")}, nine.addDays(-1), nine.addDays(1));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().title, QStringLiteral("in"));
    EXPECT_THROW(fake.loadEvents({}, nine, nine), CalendarReadError);
}

} // namespace
} // namespace yorvane::test
