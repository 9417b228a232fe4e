// The CSV parsers over files of 12,500, 25,000 and 50,000 rows, beside a plain split of the same text into
// lines and fields as the baseline: the ratio is what the quoting rules, the header matching and the row
// checks cost on top of touching every byte once.

#include "store/csv/finance_record_csv_import_parser.h"
#include "store/csv/task_csv_import_parser.h"

#include "task_csv_text.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

using namespace yorvane;
using bench::taskCsv;

QString financeCsv(int rows)
{
    QString text = QStringLiteral("title,type,amount,currency,date,notes\n");
    for (int i = 0; i < rows; ++i) {
        text += QStringLiteral("Record %1,%2,%3.%4,%5,2026-%6-%7,note %1\n")
                    .arg(i)
                    .arg(i % 2 == 0 ? QStringLiteral("income") : QStringLiteral("expense"))
                    .arg(1 + i % 5000)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(i % 3 == 0 ? QStringLiteral("EUR") : QStringLiteral("usd"))
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    }
    return text;
}

// Lines, then fields at every comma: no quoting, no trimming, no checks.
qsizetype plainSplit(const QString& text)
{
    qsizetype fields = 0;
    for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.toString().split(u',');
        fields += parts.size();
    }
    return fields;
}

void rowsCounter(benchmark::State& state)
{
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations() * state.range(0)),
                                                  benchmark::Counter::kIsRate);
}

void BM_PlainSplit_TaskText(benchmark::State& state)
{
    const QString text = taskCsv(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainSplit(text));
    rowsCounter(state);
}

void BM_TaskCsvParse(benchmark::State& state)
{
    const QString text = taskCsv(int(state.range(0)));
    for (auto _ : state) {
        const auto result = TaskCSVImportParser::parse(text);
        if (result.drafts.size() != state.range(0))
            state.SkipWithError("rows were refused");
        benchmark::DoNotOptimize(result);
    }
    rowsCounter(state);
}

void BM_PlainSplit_FinanceText(benchmark::State& state)
{
    const QString text = financeCsv(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainSplit(text));
    rowsCounter(state);
}

void BM_FinanceCsvParse(benchmark::State& state)
{
    const QString text = financeCsv(int(state.range(0)));
    for (auto _ : state) {
        const auto result = FinanceRecordCSVImportParser::parse(text);
        if (result.drafts.size() != state.range(0))
            state.SkipWithError("rows were refused");
        benchmark::DoNotOptimize(result);
    }
    rowsCounter(state);
}

#define CSV_SIZES ->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_PlainSplit_TaskText) CSV_SIZES;
BENCHMARK(BM_TaskCsvParse) CSV_SIZES;
BENCHMARK(BM_PlainSplit_FinanceText) CSV_SIZES;
BENCHMARK(BM_FinanceCsvParse) CSV_SIZES;

} // namespace

BENCHMARK_MAIN();
