// The rebuild of the Finance screen's expenses section after a change, beside a bare pass over the same lists:
//
//   ExpensesRebuild  what the screen derives for the section from the loaded records and payments: the
//                    displayable payments, the period menu, the section currency, the month rail, the
//                    statistics, the records and payments of the period and the timeline (goal: ≤ 3×
//                    BarePass).
//   BarePass         one pass over the records and one over the payments, reading the fields the rebuild
//                    reads (type, amount, currency, day, status): the baseline.
//
// Records spread over three currencies and 24 months around now; 2,000 payments, one in six booked by a
// record. Sizes: 1,000, 10,000 and 100,000 records.

#include "core/days.h"
#include "features/finance/finance_board_lists.h"

#include <benchmark/benchmark.h>

#include <QUuid>

#include <map>
#include <memory>

namespace {

using namespace yorvane;

struct Book {
    QList<YFinanceRecord> records;
    QList<YSubscriptionPaymentOccurrence> occurrences;
};

const QString kNow = QStringLiteral("2025-05");

const Book& bookOf(int count)
{
    static std::map<int, std::unique_ptr<Book>> made;
    std::unique_ptr<Book>& book = made[count];
    if (book)
        return *book;
    book = std::make_unique<Book>();
    static const QString currencies[] = {QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    const QDate first(2024, 1, 1);
    for (int i = 0; i < count; ++i) {
        YFinanceRecord r;
        r.id = QUuid::createUuid();
        r.type = i % 4 == 0 ? YFinanceRecordType::income : YFinanceRecordType::expense;
        r.title = QStringLiteral("Record %1").arg(i % 997);
        r.amountMinor = 100 + (i * 37) % 90000;
        r.currency = QString(currencies[i % 3].constData(), 3);
        r.occurredOn = days::dayKey(first.addMonths(i % 24).addDays(i % 28));
        book->records.append(r);
    }
    for (int i = 0; i < 2000; ++i) {
        YSubscriptionPaymentOccurrence o;
        o.id = QUuid::createUuid();
        o.subscriptionId = QUuid::createUuid();
        o.amountMinor = 500 + i % 4000;
        o.currency = QString(currencies[i % 3].constData(), 3);
        o.dueOn = days::dayKey(first.addMonths(i % 20).addDays(i % 27));
        o.status = YSubscriptionPaymentOccurrenceStatus(i % 3);
        if (i % 6 == 1)
            o.financeRecordId = book->records.value(i % std::max(1, count)).id;
        book->occurrences.append(o);
    }
    return *book;
}

void BM_ExpensesRebuild(benchmark::State& state)
{
    const Book& book = bookOf(int(state.range(0)));
    const FinanceRecordListFilter filter = FinanceRecordListFilter::month(QStringLiteral("2025-04"));
    const FinanceBoardLists::NameOf nameOf = [](const QUuid&) { return QStringLiteral("Subscription"); };
    const YFinanceRecordType type = YFinanceRecordType::expense;
    for (auto _ : state) {
        const auto displayable = FinanceBoardLists::displayableOccurrences(book.occurrences, kNow);
        const auto options = FinanceBoardLists::filterOptions(book.records, type, displayable, kNow);
        const QString currency = FinanceBoardLists::sectionCurrency(book.records, type, QStringLiteral("EUR"));
        const auto summaries = FinanceBoardLists::monthSummaries(book.records, displayable, type, currency, kNow);
        const auto stats = FinanceBoardLists::stats(book.records, displayable, type, currency, filter, kNow,
                                                    QStringLiteral("en"));
        const auto expenses = FinanceBoardLists::filteredRecords(book.records, type, filter, kNow);
        const auto payments = FinanceBoardLists::filteredOccurrences(displayable, filter, kNow, nameOf);
        const auto timeline = FinanceBoardLists::timeline(expenses, payments, nameOf);
        benchmark::DoNotOptimize(options.size() + summaries.size() + stats.count + timeline.size());
    }
}

void BM_BarePass(benchmark::State& state)
{
    const Book& book = bookOf(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        for (const YFinanceRecord& r : book.records)
            if (r.type == YFinanceRecordType::expense)
                sum += r.amountMinor + r.currency.at(0).unicode() + r.occurredOn.at(6).unicode();
        for (const YSubscriptionPaymentOccurrence& o : book.occurrences)
            sum += o.amountMinor + o.currency.at(0).unicode() + o.dueOn.at(6).unicode() + int(o.status);
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_BarePass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpensesRebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
