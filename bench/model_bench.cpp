// Repeat-rule expansion, side by side with libical's recurrence iterator on the same rules, anchors and
// windows. Both sides start from rules already read from text; ours also writes every day as a key.

#include "model/local_recurrence_engine.h"

#include <benchmark/benchmark.h>

#include <libical/ical.h>

#include <QDate>

#include <cstdio>
#include <vector>

namespace {

using yorvane::LocalRecurrenceEngine;
using yorvane::LocalRecurrenceRule;

// One rule in the form each engine reads, so that a benchmark loop parses nothing. The text is
// kept for the messages of sameResults().
struct Case {
    QString text;
    QDate anchor;
    LocalRecurrenceRule rule;
    icalrecurrencetype ical;
};

// Both ends count: the loops below take a day equal to either one. Every anchor of
// expansionRules() lies before the start, the latest being 23 September 2025.
const QDate kWindowStart(2026, 1, 1);
const QDate kWindowEnd(2026, 12, 31);

QString key(QDate d) { return d.toString(Qt::ISODate); }

icaltimetype icalDay(QDate d)
{
    // A DATE value as the parser makes one (icaltime_null_date() marks the time fields -1, which the
    // iterator then misreads).
    icaltimetype t{};
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.is_date = 1;
    return t;
}

// Reads the date fields alone. The null time that ends an iteration becomes an invalid QDate,
// which sorts before all valid ones, so callers test for null before they compare.
QDate toDate(const icaltimetype& t) { return QDate(t.year, t.month, t.day); }

// Parses the same text once for each engine, so the two rules can't drift apart.
Case makeCase(const QString& text, QDate anchor)
{
    const QByteArray ascii = text.toLatin1();
    return {text, anchor, LocalRecurrenceEngine::parse(text), icalrecurrencetype_from_string(ascii.constData())};
}

// 1,000 rules: a quarter each of daily, weekly with weekdays, monthly on the 31st and yearly on 29 February,
// with varied intervals and anchors in the years before the window. Each anchor is itself an occurrence,
// so both engines agree on what the first day is.
std::vector<Case> expansionRules()
{
    static const char* weekdays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    std::vector<Case> cases;
    for (int i = 0; i < 1000; ++i) {
        switch (i % 4) {
        case 0: {
            // An interval of 1 leaves INTERVAL out, so the short form is parsed too: i = 0 gives
            // FREQ=DAILY, i = 4 gives INTERVAL=2 from 5 January 2023.
            const int interval = 1 + i % 3;
            cases.push_back(makeCase(interval == 1 ? QStringLiteral("FREQ=DAILY")
                                                   : QStringLiteral("FREQ=DAILY;INTERVAL=%1").arg(interval),
                                     QDate(2023, 1, 1).addDays(i)));
            break;
        }
        case 1: {
            // Anchored on a Monday so that the anchor is an occurrence; one to three weekdays.
            const QDate anchor = QDate(2023, 1, 2).addDays(7 * (i % 80));
            QString days = QString::fromLatin1(weekdays[0]);
            // The index runs from 1 to 6, so Monday is not added twice, and the two possible extra
            // days differ because their offsets, 2 and 4, differ modulo 6. For i = 5 the indexes
            // are 7 % 6 + 1 = 2 and 9 % 6 + 1 = 4, which gives MO,WE,FR.
            for (int d = 1; d <= i % 3; ++d)
                days += u',' + QString::fromLatin1(weekdays[(2 * d + i) % 6 + 1]);
            const int interval = 1 + i % 2;
            cases.push_back(makeCase(QStringLiteral("FREQ=WEEKLY;INTERVAL=%1;BYDAY=%2").arg(interval).arg(days), anchor));
            break;
        }
        case 2: {
            const int interval = 1 + i % 2;
            // Months without a 31st give no day; the rule doesn't fall back to their last day.
            cases.push_back(makeCase(QStringLiteral("FREQ=MONTHLY;INTERVAL=%1;BYMONTHDAY=31").arg(interval),
                                     QDate(2022 + i % 3, 1, 31)));
            break;
        }
        default:
            // Steps of four years from 2000 keep the anchor in a leap year, without which 29
            // February would be an invalid date. 2026 is not a leap year, so these 250 rules have
            // no day in the window and measure the cost of an empty answer.
            cases.push_back(makeCase(QStringLiteral("FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2"), QDate(2000 + 4 * (i % 6), 2, 29)));
            break;
        }
    }
    return cases;
}

// 1,000 rules that occur rarely: every 2-11 months on the 31st, 29 February every 1-3 leap cycles, every
// few years, and every 20-59 weeks, asked for their next day from a point years after the anchor.
std::vector<std::pair<Case, QDate>> sparseRules()
{
    std::vector<std::pair<Case, QDate>> cases;
    for (int i = 0; i < 1000; ++i) {
        // The starting points run from 1 January 2030 to 17 March 2038, three days apart, so all
        // are later than the anchors below.
        const QDate from = QDate(2030, 1, 1).addDays(i * 3);
        switch (i % 4) {
        case 0:
            cases.push_back({makeCase(QStringLiteral("FREQ=MONTHLY;INTERVAL=%1;BYMONTHDAY=31").arg(2 + i % 10),
                                      QDate(2020, 1, 31)),
                             from});
            break;
        case 1:
            // INTERVAL counts years, not leap years: 1 and 2 both give every fourth year, while 3
            // meets a leap year every twelve years (2012, 2024, 2036).
            cases.push_back({makeCase(QStringLiteral("FREQ=YEARLY;INTERVAL=%1;BYMONTHDAY=29;BYMONTH=2").arg(1 + i % 3),
                                      QDate(2000, 2, 29)),
                             from});
            break;
        case 2:
            // The rule names no month or day, so both come from the anchor. The remainder keeps
            // the day within 1 to 28, which June has.
            cases.push_back({makeCase(QStringLiteral("FREQ=YEARLY;INTERVAL=%1").arg(2 + i % 6), QDate(2001, 6, 1 + i % 28)),
                             from});
            break;
        default:
            // 7 January 2010 is a Thursday, so the anchor matches BYDAY=TH.
            cases.push_back({makeCase(QStringLiteral("FREQ=WEEKLY;INTERVAL=%1;BYDAY=TH").arg(20 + i % 40),
                                      QDate(2010, 1, 7)),
                             from});
            break;
        }
    }
    return cases;
}

// Inputs of the expansion benchmarks, with the dates already written as keys so that this isn't
// timed. anchors runs parallel to rules: entry i belongs to rule i, so a change in the order of
// one must be made in the other.
struct Prepared {
    std::vector<Case> rules = expansionRules();
    std::vector<QString> anchors;
    QString start = key(kWindowStart);
    QString end = key(kWindowEnd);
    Prepared()
    {
        for (const Case& c : rules)
            anchors.push_back(key(c.anchor));
    }
};

// Built on the first call, which comes from sameResults() before any benchmark runs, and then
// shared unchanged.
const Prepared& prepared()
{
    static const Prepared p;
    return p;
}

void BM_Expand365_Yorvane(benchmark::State& state)
{
    const Prepared& p = prepared();
    qint64 total = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the days of one pass however many passes are
        // run. It should match the counter of the libical benchmark.
        total = 0;
        for (size_t i = 0; i < p.rules.size(); ++i) {
            const QStringList days = LocalRecurrenceEngine::occurrences(p.rules[i].rule, p.anchors[i], p.start, p.end, 100000);
            total += days.size();
            benchmark::DoNotOptimize(days.constData());
        }
    }
    state.counters["occurrences"] = double(total);
}
// One iteration covers 1,000 rules, so the microseconds shown per iteration read as nanoseconds
// per rule.
BENCHMARK(BM_Expand365_Yorvane)->Unit(benchmark::kMicrosecond);

void BM_Expand365_Libical(benchmark::State& state)
{
    const Prepared& p = prepared();
    const icaltimetype start = icalDay(kWindowStart);
    const icaltimetype end = icalDay(kWindowEnd);
    std::vector<icaltimetype> days;
    qint64 total = 0;
    for (auto _ : state) {
        total = 0;
        for (const Case& c : p.rules) {
            // clear() keeps the capacity, so the vector soon stops allocating.
            days.clear();
            icalrecur_iterator* it = icalrecur_iterator_new(c.ical, icalDay(c.anchor));
            // Jumps over the years between anchor and window instead of walking through them.
            // sameResults() walks from the anchor without this jump.
            if (icaltime_compare_date_only(start, icalDay(c.anchor)) > 0)
                icalrecur_iterator_set_start(it, start);
            for (icaltimetype t = icalrecur_iterator_next(it);
                 !icaltime_is_null_time(t) && icaltime_compare_date_only(t, end) <= 0; t = icalrecur_iterator_next(it)) {
                if (icaltime_compare_date_only(t, start) >= 0)
                    days.push_back(t);
            }
            icalrecur_iterator_free(it);
            total += qint64(days.size());
            benchmark::DoNotOptimize(days.data());
        }
    }
    state.counters["occurrences"] = double(total);
}
BENCHMARK(BM_Expand365_Libical)->Unit(benchmark::kMicrosecond);

// As Prepared, with two lists parallel to rules: the anchor and the starting point of each search.
struct PreparedSparse {
    std::vector<std::pair<Case, QDate>> rules = sparseRules();
    std::vector<QString> anchors;
    std::vector<QString> froms;
    PreparedSparse()
    {
        for (const auto& [c, from] : rules) {
            anchors.push_back(key(c.anchor));
            froms.push_back(key(from));
        }
    }
};

const PreparedSparse& preparedSparse()
{
    static const PreparedSparse p;
    return p;
}

void BM_NextSparse_Yorvane(benchmark::State& state)
{
    const PreparedSparse& p = preparedSparse();
    qint64 found = 0;
    for (auto _ : state) {
        found = 0;
        for (size_t i = 0; i < p.rules.size(); ++i) {
            const std::optional<QString> next = LocalRecurrenceEngine::nextOccurrence(p.rules[i].first.rule, p.anchors[i], p.froms[i]);
            // Adds 1 or 0. An empty result is a valid answer: no occurrence up to the horizon.
            found += next.has_value();
            benchmark::DoNotOptimize(next);
        }
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_NextSparse_Yorvane)->Unit(benchmark::kMicrosecond);

void BM_NextSparse_Libical(benchmark::State& state)
{
    const PreparedSparse& p = preparedSparse();
    qint64 found = 0;
    for (auto _ : state) {
        found = 0;
        for (const auto& [c, from] : p.rules) {
            icalrecur_iterator* it = icalrecur_iterator_new(c.ical, icalDay(c.anchor));
            // Needs no test against the anchor, as above, because each starting point is later
            // than its anchor.
            icalrecur_iterator_set_start(it, icalDay(from));
            const icaltimetype horizon = icalDay(from.addDays(LocalRecurrenceEngine::horizonDays));
            icaltimetype t = icalrecur_iterator_next(it);
            while (!icaltime_is_null_time(t) && icaltime_compare_date_only(t, icalDay(from)) < 0)
                t = icalrecur_iterator_next(it);
            // The horizon itself still counts; a first day beyond it is not found, which matches
            // the rule sameResults() holds nextOccurrence() to.
            if (!icaltime_is_null_time(t) && icaltime_compare_date_only(t, horizon) <= 0)
                ++found;
            icalrecur_iterator_free(it);
            benchmark::DoNotOptimize(t);
        }
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_NextSparse_Libical)->Unit(benchmark::kMicrosecond);

// Before timing anything: both engines must give the same days for every rule, or the comparison is void.
bool sameResults()
{
    // A difference doesn't end the check, so one run reports all the rules that differ.
    bool same = true;
    const Prepared& p = prepared();
    for (size_t i = 0; i < p.rules.size(); ++i) {
        const Case& c = p.rules[i];
        const QStringList ours = LocalRecurrenceEngine::occurrences(c.rule, p.anchors[i], p.start, p.end, 100000);
        QStringList theirs;
        icalrecur_iterator* it = icalrecur_iterator_new(c.ical, icalDay(c.anchor));
        // The null test must come first: an invalid date would pass as earlier than the window's
        // end, and an exhausted rule would not end the loop.
        for (icaltimetype t = icalrecur_iterator_next(it);
             !icaltime_is_null_time(t) && toDate(t) <= kWindowEnd; t = icalrecur_iterator_next(it)) {
            if (toDate(t) >= kWindowStart)
                theirs.append(key(toDate(t)));
        }
        icalrecur_iterator_free(it);
        // Compares length, order and text, so a repeated or misplaced day counts as a difference
        // too.
        if (ours != theirs) {
            std::fprintf(stderr, "expansion differs for %s from %s\n", qPrintable(c.text), qPrintable(p.anchors[i]));
            same = false;
        }
    }
    const PreparedSparse& s = preparedSparse();
    for (size_t i = 0; i < s.rules.size(); ++i) {
        const auto& [c, from] = s.rules[i];
        const std::optional<QString> ours = LocalRecurrenceEngine::nextOccurrence(c.rule, s.anchors[i], s.froms[i]);
        std::optional<QString> theirs;
        icalrecur_iterator* it = icalrecur_iterator_new(c.ical, icalDay(c.anchor));
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
            // Tested before the match below, since a day past the horizon is also later than the
            // starting point and would be taken as found. Leaving here keeps theirs empty, which
            // equals an empty result of ours.
            if (toDate(t) > from.addDays(LocalRecurrenceEngine::horizonDays))
                break;
            if (toDate(t) >= from) {
                theirs = key(toDate(t));
                break;
            }
        }
        icalrecur_iterator_free(it);
        if (ours != theirs) {
            std::fprintf(stderr, "next occurrence differs for %s from %s: %s vs %s\n", qPrintable(c.text),
                         qPrintable(s.froms[i]), qPrintable(ours.value_or(QStringLiteral("none"))),
                         qPrintable(theirs.value_or(QStringLiteral("none"))));
            same = false;
        }
    }
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    // Runs before the command line is read, so a difference ends the program with 1 whatever the
    // flags. It also builds the shared inputs outside the timed loops.
    if (!sameResults())
        return 1;
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the flags it knows from argv, so what is left here is a mistyped or
    // unknown one.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
