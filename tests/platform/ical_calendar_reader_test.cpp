// The calendar file reader against a golden corpus (tests/data/calendar): each .ics file or vdir folder is
// read in one window with the device zone pinned to Helsinki, and its occurrences written one a line are
// compared with the .ref file beside it. Set YORVANE_WRITE_GOLDEN=1 to write the .ref files afresh.

#include "core/days.h"
#include "platform/ical_calendar_reader.h"
#include "platform/in_memory_calendar_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace yorvane::test {
namespace {

QString corpus() { return qEnvironmentVariable("YORVANE_SOURCE_DIR") + QStringLiteral("/tests/data/calendar/"); }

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
        for (const YCalendarImportEvent& e : reader.loadEvents({path}, from, to)) {
            lines.append(describe(e));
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
