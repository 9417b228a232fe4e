// The holdings of the investments section, from a decoded summary to the rows the card shows, beside decoding
// the same summary bare:
//
//   DecodeSummary    the backend's summary JSON read into its wire form and mapped to the domain value: the
//                    baseline.
//   PublishSummary   a load of that summary by the investments model on a fresh model: the price drafts, the
//                    formatted rows and their publication (goal: ≤ 3× DecodeSummary).
//   OneChange        a reload of a long list in which one holding's price changed: the rows are built again and
//                    one row is replaced (goal: ≤ 3× DecodeSummary).
//
// Holdings in two currencies with symbols, prices and results. Sizes: 1,000, 5,000 and 20,000 holdings.

#include "core/async.h"
#include "features/finance/finance_investments_model.h"
#include "store/wire/investment_wire.h"
#include "support/mock_finance_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <map>
#include <memory>

namespace {

using namespace yorvane;
using ::testing::_;
using ::testing::NiceMock;

QJsonObject holdingJson(int i)
{
    const QString n = QString::number(i);
    return {{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {QStringLiteral("assetName"), QStringLiteral("Holding ") + n},
            {QStringLiteral("assetSymbol"), QStringLiteral("H") + n},
            {QStringLiteral("assetClass"), i % 3 == 0 ? QStringLiteral("crypto") : QStringLiteral("stock")},
            {QStringLiteral("currency"), i % 2 == 0 ? QStringLiteral("EUR") : QStringLiteral("USD")},
            {QStringLiteral("quantity"), QStringLiteral("1") + n + QStringLiteral(".125")},
            {QStringLiteral("buyPrice"), QStringLiteral("100.50")},
            {QStringLiteral("currentPrice"), QStringLiteral("120.25")},
            {QStringLiteral("fees"), QStringLiteral("1.5")},
            {QStringLiteral("includeInSavings"), i % 4 == 0},
            {QStringLiteral("totalCost"), QStringLiteral("1005.00")},
            {QStringLiteral("currentValue"), QStringLiteral("1202.50")},
            {QStringLiteral("unrealizedGainLoss"), i % 5 == 0 ? QStringLiteral("-12.5") : QStringLiteral("197.5")},
            {QStringLiteral("unrealizedGainLossPercent"), 19.65}};
}

struct Portfolio {
    QJsonObject json;
    YFinanceInvestmentSummary summary;
    YFinanceInvestmentSummary changed;
};

const Portfolio& portfolioOf(int count)
{
    static std::map<int, std::unique_ptr<Portfolio>> made;
    std::unique_ptr<Portfolio>& p = made[count];
    if (p)
        return *p;
    p = std::make_unique<Portfolio>();
    QJsonArray holdings;
    for (int i = 0; i < count; ++i)
        holdings.append(holdingJson(i));
    p->json = {{QStringLiteral("totalCost"), QStringLiteral("1000")},
               {QStringLiteral("totalCurrentValue"), QStringLiteral("1200")},
               {QStringLiteral("unrealizedGainLoss"), QStringLiteral("200")},
               {QStringLiteral("holdings"), holdings}};
    p->summary = FinanceInvestmentSummaryDTO::fromJson(p->json).toModel();
    p->changed = p->summary;
    p->changed.holdings[count / 2].currentPrice = QStringLiteral("121");
    return *p;
}

void BM_DecodeSummary(benchmark::State& state)
{
    const Portfolio& p = portfolioOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FinanceInvestmentSummaryDTO::fromJson(p.json).toModel());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PublishSummary(benchmark::State& state)
{
    const Portfolio& p = portfolioOf(int(state.range(0)));
    const InlineAsyncScope inlineCalls;
    auto store = std::make_shared<NiceMock<test::MockFinanceStore>>();
    ON_CALL(*store, loadFinanceInvestmentSummary(_)).WillByDefault([&p](const FinanceContext&) { return p.summary; });
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<FinanceInvestmentsModel>(FinanceContext::personal(), store);
        state.ResumeTiming();
        model->load();
        benchmark::DoNotOptimize(model->rowModel()->count());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OneChange(benchmark::State& state)
{
    const Portfolio& p = portfolioOf(int(state.range(0)));
    const InlineAsyncScope inlineCalls;
    auto store = std::make_shared<NiceMock<test::MockFinanceStore>>();
    bool flip = false;
    ON_CALL(*store, loadFinanceInvestmentSummary(_)).WillByDefault([&p, &flip](const FinanceContext&) {
        flip = !flip;
        return flip ? p.changed : p.summary;
    });
    FinanceInvestmentsModel model(FinanceContext::personal(), store);
    model.load();
    for (auto _ : state) {
        model.load();
        benchmark::DoNotOptimize(model.rowModel()->count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DecodeSummary)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishSummary)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneChange)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
