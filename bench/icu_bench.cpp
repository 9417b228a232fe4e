/*
 * Times locale-aware formatting and comparison through the yorvane::icu wrapper, with one
 * benchmark that builds the ICU objects by hand and one that uses QLocale as reference points. The
 * date benchmarks share one fixed instant and show it in Berlin time, so their figures describe
 * the same kind of work. Inputs that stay the same are prepared before each timed loop, and
 * DoNotOptimize keeps the unused results from being optimised away.
 */
#include "core/icu_locale.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

// Views format dates, numbers and names on every redraw; these compare the cached wrapper calls with building
// the ICU formatters on each call, which is what the cache saves.

namespace {

const QDateTime Instant(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc());

void formatSkeletonCached(benchmark::State& state)
{
    const QTimeZone zone("Europe/Berlin");
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::icu::formatSkeleton(Instant, "EEE d MMM", "de_DE", zone));
}
BENCHMARK(formatSkeletonCached);

// A month view's worth of different instants through one cached formatter.
void formatSkeletonCachedMonthOfDays(benchmark::State& state)
{
    const QTimeZone zone("Europe/Berlin");
    for (auto _ : state) {
        // The instants stay at 14:30 UTC while Berlin changes to summer time on 29 March, so days
        // 0 to 23 fall at 15:30 local time and days 24 to 41 at 16:30.
        for (int day = 0; day < 42; ++day)
            benchmark::DoNotOptimize(yorvane::icu::formatSkeleton(Instant.addDays(day), "jm", "en_US", zone));
    }
    // Counts single formats, so items per second compares with the one-format benchmarks although
    // an iteration here makes 42.
    state.SetItemsProcessed(state.iterations() * 42);
}
BENCHMARK(formatSkeletonCachedMonthOfDays);

void formatSkeletonWithoutCache(benchmark::State& state)
{
    const icu::Locale locale("de_DE");
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        const icu::UnicodeString pattern = generator->getBestPattern(u"EEE d MMM", status);
        icu::SimpleDateFormat format(pattern, locale, status);
        // The formatter takes ownership of the new zone and deletes it, so it must not be freed
        // here.
        format.adoptTimeZone(icu::TimeZone::createTimeZone(u"Europe/Berlin"));
        icu::UnicodeString out;
        format.format(static_cast<UDate>(Instant.toMSecsSinceEpoch()), out);
        // The length is passed because getBuffer does not promise a terminating null; QString
        // copies the UTF-16 units.
        benchmark::DoNotOptimize(QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length()));
    }
}
BENCHMARK(formatSkeletonWithoutCache);

void formatPatternCached(benchmark::State& state)
{
    const QTimeZone zone("Europe/Berlin");
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::icu::formatPattern(Instant, "HH:mm", "de_DE", zone));
}
BENCHMARK(formatPatternCached);

// Qt's own locale formatting, for scale.
void qtLocaleToString(benchmark::State& state)
{
    const QLocale locale(QLocale::German, QLocale::Germany);
    // Converted before the loop, so only toString is timed.
    const QDateTime local = Instant.toTimeZone(QTimeZone("Europe/Berlin"));
    for (auto _ : state)
        benchmark::DoNotOptimize(locale.toString(local, QStringLiteral("ddd d MMM")));
}
BENCHMARK(qtLocaleToString);

void formatNumberCached(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::icu::formatNumber("1234567.891", "de_DE", 2, 2));
}
BENCHMARK(formatNumberCached);

void formatCurrencyCached(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::icu::formatCurrency("1234567.89", "EUR", "de_DE", 2));
}
BENCHMARK(formatCurrencyCached);

void compareCached(benchmark::State& state)
{
    const QString a = QStringLiteral("Äpfel und Birnen");
    const QString b = QStringLiteral("äpfel und birnen!");
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::icu::compare(a, b, "de_DE"));
}
BENCHMARK(compareCached);

} // namespace

BENCHMARK_MAIN();
