// The finance screens' client-side sums, side by side with a bare loop over the same fields.
//
//   Resolver      the display currency of the records, occurrences, totals and subscriptions.
//   Calculator    one month's expense total of the records and subscription expense of the occurrences.
//   OverviewFigures  everything the overview section shows when it works from the records (no store overview):
//                 the currency, header, tiles, top expenses, upcoming and recent rows and the trend, on records
//                 of the twelve months up to this one, worked out together (goal at 10,000 records: ≤ 3× BareLoop).
//   OverviewFiguresSeparately  the same figures, each from its own walk over the lists.
//   BareLoop      one pass over the same fields (amount, currency, day, type or status), adding the amounts
//                 and the first code unit of each text, so that it touches the memory the sums touch: the
//                 baseline.
//
// Records spread over three currencies (one spelt in lower case) and twelve months; occurrences are a fifth
// as many. Sizes: 1,000, 10,000 and 100,000 records.

#include "features/finance/finance_currency_resolver.h"
#include "features/finance/finance_overview_calculator.h"
#include "features/finance/finance_overview_figures.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QUuid>

namespace {

using namespace yorvane;

struct Book {
    QList<YFinanceRecord> records;
    QList<YSubscriptionPaymentOccurrence> occurrences;
    QList<YFinanceCurrencyTotal> totals;
    QList<YSubscriptionMonthlyTotal> runRates;
    QList<YSubscription> subscriptions;
};

Book makeBook(int count)
{
    static const QString currencies[] = {QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("gbp")};
    Book book;
    book.records.reserve(count);
    for (int i = 0; i < count; ++i) {
        YFinanceRecord r;
        r.id = QUuid::createUuid();
        r.type = i % 4 == 0 ? YFinanceRecordType::income : YFinanceRecordType::expense;
        r.amountMinor = 100 + (i * 37) % 90000;
        // A text of its own, as a decoded answer gives every record.
        r.currency = QString(currencies[i % 3].constData(), 3);
        r.occurredOn = QStringLiteral("2025-%1-%2").arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1 + i % 28, 2, 10, QChar(u'0'));
        book.records.append(r);
    }
    for (int i = 0; i < count / 5; ++i) {
        YSubscriptionPaymentOccurrence o;
        o.id = QUuid::createUuid();
        o.amountMinor = 500 + i % 4000;
        o.currency = QString(currencies[i % 3].constData(), 3);
        o.dueOn = QStringLiteral("2025-%1-15").arg(1 + i % 12, 2, 10, QChar(u'0'));
        o.status = YSubscriptionPaymentOccurrenceStatus(i % 3);
        if (i % 6 == 1)
            o.financeRecordId = QUuid::createUuid();
        book.occurrences.append(o);
    }
    for (const QString& code : currencies) {
        book.totals.append({code, 1000, 2000, -1000});
        book.runRates.append({code, 4200});
    }
    return book;
}

const Book& bookOf(int count)
{
    static QHash<int, Book> books;
    auto it = books.find(count);
    if (it == books.end())
        it = books.insert(count, makeBook(count));
    return *it;
}

void Resolver(benchmark::State& state)
{
    const Book& book = bookOf(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FinanceCurrencyResolver::primaryCurrency(
            QStringLiteral("JPY"), book.totals, book.records, book.runRates, book.subscriptions, book.occurrences));
    }
    state.SetItemsProcessed(state.iterations() * (book.records.size() + book.occurrences.size()));
}

void Calculator(benchmark::State& state)
{
    const Book& book = bookOf(int(state.range(0)));
    const QString currency = QStringLiteral("GBP");
    const QString month = QStringLiteral("2025-03");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FinanceOverviewCalculator::total(book.records, YFinanceRecordType::expense, currency, month));
        benchmark::DoNotOptimize(
            FinanceOverviewCalculator::subscriptionExpense(book.occurrences, book.subscriptions, book.records, currency,
                                                           month, month));
    }
    state.SetItemsProcessed(state.iterations() * (book.records.size() + book.occurrences.size()));
}

// The book's records and occurrences moved into the twelve months up to this one, with a title each, so that the
// current and last month's figures and the trend have records to sum.
FinanceOverviewInputs overviewInputsOf(int count)
{
    static QHash<int, FinanceOverviewInputs> made;
    auto it = made.find(count);
    if (it != made.end())
        return *it;
    const Book& book = bookOf(count);
    const QDate thisMonth = QDate::currentDate();
    FinanceOverviewInputs in;
    in.records = book.records;
    for (qsizetype i = 0; i < in.records.size(); ++i) {
        const QDate month = thisMonth.addMonths(-int(i % 12));
        in.records[i].occurredOn = QDate(month.year(), month.month(), 1 + int(i % 28)).toString(Qt::ISODate);
        in.records[i].title = QStringLiteral("Item %1").arg(i % 50);
    }
    in.occurrences = book.occurrences;
    for (qsizetype i = 0; i < in.occurrences.size(); ++i) {
        const QDate month = thisMonth.addMonths(1 - int(i % 12));
        in.occurrences[i].dueOn = QDate(month.year(), month.month(), 15).toString(Qt::ISODate);
    }
    in.totals = book.totals;
    in.subscriptionMonthlyTotals = book.runRates;
    in.preferredCurrency = QStringLiteral("GBP");
    return *made.insert(count, in);
}

void OverviewFigures(benchmark::State& state)
{
    const FinanceOverviewInputs in = overviewInputsOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FinanceOverviewFigures::compute(in));
    state.SetItemsProcessed(state.iterations() * (in.records.size() + in.occurrences.size()));
}

void OverviewFiguresSeparately(benchmark::State& state)
{
    const FinanceOverviewInputs in = overviewInputsOf(int(state.range(0)));
    for (auto _ : state) {
        const QString currency = FinanceOverviewFigures::primaryCurrency(in);
        benchmark::DoNotOptimize(FinanceOverviewFigures::headerSubtitle(in, currency));
        benchmark::DoNotOptimize(FinanceOverviewFigures::tiles(in));
        benchmark::DoNotOptimize(FinanceOverviewFigures::topExpenses(in, currency));
        benchmark::DoNotOptimize(FinanceOverviewFigures::upcoming(in));
        benchmark::DoNotOptimize(FinanceOverviewFigures::recentExpenses(in));
        benchmark::DoNotOptimize(FinanceOverviewFigures::trend(in, currency));
    }
    state.SetItemsProcessed(state.iterations() * (in.records.size() + in.occurrences.size()));
}

void BareLoop(benchmark::State& state)
{
    const Book& book = bookOf(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        for (const YFinanceRecord& r : book.records)
            sum += r.amountMinor + r.currency.front().unicode() + r.occurredOn.front().unicode() + int(r.type);
        for (const YSubscriptionPaymentOccurrence& o : book.occurrences)
            sum += o.amountMinor + o.currency.front().unicode() + o.dueOn.front().unicode() + int(o.status);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (book.records.size() + book.occurrences.size()));
}

} // namespace

BENCHMARK(Resolver)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Calculator)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverviewFigures)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverviewFiguresSeparately)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
