// Calendar import: reading and expanding a calendar file beside libical parsing the same bytes alone, and the
// page's merged event list beside a bare stable sort of the same events by start. Three sizes each. And the
// bounded load: a small file of events repeating every second beside a file of plain events of the same size.

#include "model/calendar/calendar_event_merge.h"
#include "platform/ical_calendar_reader.h"

#include "bench_ratios.h"

#include <benchmark/benchmark.h>

#include <libical/ical.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <map>

namespace {

using namespace yorvane;

const QDateTime kFrom(QDate(2025, 3, 1), QTime(0, 0), QTimeZone::utc());
const QDateTime kTo(QDate(2025, 4, 15), QTime(0, 0), QTimeZone::utc());

// `count` events over March and April 2025; every fifth repeats weekly on two weekdays for a year.
QByteArray calendarText(int count)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Yorvane bench//EN\r\n";
    for (int i = 0; i < count; ++i) {
        const QDateTime start = kFrom.addSecs(qint64(i % 1440) * 3600 + (i % 60) * 60);
        out += "BEGIN:VEVENT\r\nUID:event-" + QByteArray::number(i) + "\r\nDTSTAMP:20250101T000000Z\r\n";
        out += "DTSTART;TZID=Europe/Berlin:" + start.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1() + "\r\n";
        out += "DURATION:PT45M\r\nSUMMARY:Event " + QByteArray::number(i) + "\r\nLOCATION:Room " +
               QByteArray::number(i % 7) + "\r\n";
        if (i % 5 == 0)
            out += "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;COUNT=104\r\n";
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

struct CalendarFile {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
};

const CalendarFile& calendarFile(int count)
{
    static std::map<int, CalendarFile> files;
    CalendarFile& file = files[count];
    if (file.path.isEmpty()) {
        file.bytes = calendarText(count);
        file.path = file.dir.filePath(QStringLiteral("bench.ics"));
        QFile out(file.path);
        if (out.open(QIODevice::WriteOnly))
            out.write(file.bytes);
    }
    return file;
}

void BM_ReadAndExpand_Yorvane(benchmark::State& state)
{
    const CalendarFile& file = calendarFile(int(state.range(0)));
    const IcalCalendarReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.loadEvents({file.path}, kFrom, kTo));
}
BENCHMARK(BM_ReadAndExpand_Yorvane)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The baseline: the file read and parsed by libical, each event's start read, nothing expanded or converted.
void BM_ReadAndParse_Libical(benchmark::State& state)
{
    const CalendarFile& file = calendarFile(int(state.range(0)));
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly))
            state.SkipWithError("unreadable");
        const QByteArray bytes = in.readAll();
        icalcomponent* root = icalparser_parse_string(bytes.constData());
        int seen = 0;
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
            seen += icalcomponent_get_dtstart(c).day;
        benchmark::DoNotOptimize(seen);
        icalcomponent_free(root);
    }
}
BENCHMARK(BM_ReadAndParse_Libical)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// `count` events in the window, each repeating every second when `everySecond`, else once with a note that
// makes the file as long; `size` pads the plain one to the length of the other.
QByteArray runawayText(int count, bool everySecond, qsizetype size = 0)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Yorvane bench//EN\r\n";
    for (int i = 0; i < count; ++i) {
        out += "BEGIN:VEVENT\r\nUID:second-" + QByteArray::number(i) + "\r\nDTSTAMP:20250101T000000Z\r\n";
        out += "DTSTART:202503" + QByteArray::number(10 + i % 18) + "T090000Z\r\nSUMMARY:Event " +
               QByteArray::number(i) + "\r\n";
        out += everySecond ? QByteArray("RRULE:FREQ=SECONDLY\r\n") : QByteArray("DESCRIPTION:x\r\n");
        out += "END:VEVENT\r\n";
    }
    if (size > out.size() + 16)
        out += "X-PADDING:" + QByteArray(size - out.size() - 16, 'x') + "\r\n";
    out += "END:VCALENDAR\r\n";
    return out;
}

const CalendarFile& runawayFile(int count, bool everySecond)
{
    static std::map<std::pair<int, bool>, CalendarFile> files;
    CalendarFile& file = files[{count, everySecond}];
    if (file.path.isEmpty()) {
        file.bytes = runawayText(count, everySecond, everySecond ? 0 : runawayText(count, true).size());
        file.path = file.dir.filePath(QStringLiteral("runaway.ics"));
        QFile out(file.path);
        if (out.open(QIODevice::WriteOnly))
            out.write(file.bytes);
    }
    return file;
}

// The whole load of a file whose every event repeats each second: what the bounds leave of it.
void BM_BoundedLoad_EverySecond(benchmark::State& state)
{
    const CalendarFile& file = runawayFile(int(state.range(0)), true);
    const IcalCalendarReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.load({file.path}, kFrom, kTo));
}
BENCHMARK(BM_BoundedLoad_EverySecond)->Arg(20)->Unit(benchmark::kMillisecond);

// The baseline: a file of the same size whose events happen once.
void BM_BoundedLoad_PlainBaseline(benchmark::State& state)
{
    const CalendarFile& file = runawayFile(int(state.range(0)), false);
    const IcalCalendarReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.load({file.path}, kFrom, kTo));
}
BENCHMARK(BM_BoundedLoad_PlainBaseline)->Arg(20)->Unit(benchmark::kMillisecond);

// Half backend events, half local ones of which a tenth the backend already holds; starts repeat so that
// ties by provider and title occur.
std::pair<QList<YCalendarImportEvent>, QList<YCalendarImportEvent>> mergeInput(int count)
{
    QList<YCalendarImportEvent> backend, local;
    for (int i = 0; i < count; ++i) {
        YCalendarImportEvent e;
        e.providerEventId = QStringLiteral("uid-%1").arg(i % 2 == 0 || i % 20 == 1 ? i - (i % 2) : i);
        e.providerCalendarId = QStringLiteral("cal");
        e.title = QStringLiteral("Event %1").arg((i * 7919) % count);
        e.startsAt = kFrom.addSecs(qint64((i * 104729) % (count / 4 + 1)) * 900);
        if (i % 2 == 0) {
            e.id = QStringLiteral("backend-%1").arg(i);
            e.provider = i % 4 == 0 ? YCalendarProvider::apple : YCalendarProvider::google;
            e.source = YCalendarImportSource::backendEvent(QUuid::createUuid());
            backend.append(e);
        } else {
            e.id = QStringLiteral("apple-%1").arg(i);
            e.source = YCalendarImportSource::localEvent(e.providerEventId);
            local.append(e);
        }
    }
    return {backend, local};
}

void BM_MergeEvents(benchmark::State& state)
{
    const auto [backend, local] = mergeInput(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mergeCalendarEvents(backend, local));
}
BENCHMARK(BM_MergeEvents)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_MergeBaseline_StableSortByStart(benchmark::State& state)
{
    const auto [backend, local] = mergeInput(int(state.range(0)));
    for (auto _ : state) {
        QList<YCalendarImportEvent> all = backend + local;
        std::stable_sort(all.begin(), all.end(),
                         [](const YCalendarImportEvent& a, const YCalendarImportEvent& b) { return *a.startsAt < *b.startsAt; });
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_MergeBaseline_StableSortByStart)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    yorvane::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("BM_ReadAndExpand_Yorvane", "BM_ReadAndParse_Libical", 0, false);
    reporter.printRatio("BM_BoundedLoad_EverySecond", "BM_BoundedLoad_PlainBaseline", 0, false);
    reporter.printRatio("BM_MergeEvents", "BM_MergeBaseline_StableSortByStart", 0, false);
    return 0;
}
