// The payment history list of the Finance screen, beside a bare filter over the same rows:
//
//   ChosenMonth   the rows of one month of the reply, their item count, handed to the list model, and the rows
//                 a list view asks for when it shows them (12 in view and 8 more it keeps ready) formatted
//                 (date, amounts, chips, status): what the section does when a month is picked
//                 (goal: ≤ 3× BareFilter). The ICU layer keeps the texts of days it has formatted, so past the
//                 first pass the dates are lookups, as they are for a person going back and forth between months;
//                 the amounts go through ICU every time.
//   MonthChange   one pick on the month rail of a held reply, through the model: the rows narrowed, the rail
//                 entries and the list published once, then a screenful read.
//   RowChanged    a reply that differs from the held one in one row's status, through the model: all months
//                 published again and a screenful read.
//   BareFilter    one pass over the rows keeping those of the month and counting distinct items: the baseline.
//
//   ListScrollFrame   one frame of the payment list scrolling by 37 points, all months shown, drawn on the
//                     software renderer (goal: ≤ 16 ms at 10,000 rows).
//   PlainScrollFrame  the same scroll of a bare list of one-line text rows of the list's size in the same
//                     window: the baseline of frames.
//
// Rows spread over 24 months, three reference amounts each. Sizes: 1,000, 10,000 and 50,000 rows.

#include "quick_bench_main.h"
#include "core/async.h"
#include "features/finance/finance_payment_history_lists.h"
#include "features/finance/finance_payment_history_model.h"
#include "features/finance/finance_payment_history_row_model.h"
#include "support/mock_finance_store.h"

#include <benchmark/benchmark.h>

#include <QSet>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_FinancePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

QString monthKey(int i) { return QStringLiteral("%1-%2").arg(2023 + i / 12).arg(i % 12 + 1, 2, 10, QChar(u'0')); }

const YFinancePaymentHistoryResponse& replyOf(int count)
{
    static std::map<int, std::unique_ptr<YFinancePaymentHistoryResponse>> made;
    std::unique_ptr<YFinancePaymentHistoryResponse>& reply = made[count];
    if (reply)
        return *reply;
    reply = std::make_unique<YFinancePaymentHistoryResponse>();
    reply->referenceCurrencies = {QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP")};
    for (int m = 0; m < 24; ++m) {
        YFinancePaymentHistoryMonthSummary s;
        s.month = monthKey(m);
        s.count = count / 24;
        reply->monthSummaries.append(s);
    }
    for (int i = 0; i < count; ++i) {
        YFinancePaymentHistoryEntry r;
        r.id = QStringLiteral("row-%1").arg(i);
        r.source = YFinancePaymentHistorySource(i % 3);
        r.entryType = YFinancePaymentHistoryEntryKind(i % 3);
        r.itemKey = QStringLiteral("item-%1").arg(i % 211);
        r.itemLabel = QStringLiteral("Item %1").arg(i % 211);
        r.title = r.itemLabel;
        r.status = QStringLiteral("paid");
        r.month = monthKey(i % 24);
        r.date = r.month + QStringLiteral("-1%1").arg(i % 10);
        r.amountMinor = 100 + (i * 37) % 90000;
        r.currency = QStringLiteral("EUR");
        for (const QString& code : reply->referenceCurrencies) {
            YFinancePaymentHistoryReferenceAmount a;
            a.currency = code;
            a.amountMinor = r.amountMinor;
            r.referenceAmounts.append(a);
        }
        reply->rows.append(r);
    }
    return *reply;
}

const QString kMonth = monthKey(17);
// The rows a list view of the section asks for: those in view and those it keeps ready below.
constexpr int kScreenRows = 20;

void readScreen(const FinancePaymentHistoryRowModel& list)
{
    for (int row = 0; row < std::min(kScreenRows, list.rowCount()); ++row)
        benchmark::DoNotOptimize(list.data(list.index(row), FinancePaymentHistoryRowModel::ModelDataRole));
}

void BM_BareFilter(benchmark::State& state)
{
    const YFinancePaymentHistoryResponse& reply = replyOf(int(state.range(0)));
    for (auto _ : state) {
        QList<YFinancePaymentHistoryEntry> rows;
        QSet<QString> items;
        for (const YFinancePaymentHistoryEntry& r : reply.rows)
            if (r.month == kMonth) {
                rows.append(r);
                items.insert(r.itemKey);
            }
        benchmark::DoNotOptimize(rows.size() + items.size());
    }
}

void BM_ChosenMonth(benchmark::State& state)
{
    const std::optional<YFinancePaymentHistoryResponse> reply = replyOf(int(state.range(0)));
    const std::optional<QString> month = kMonth;
    for (auto _ : state) {
        const auto rows = FinancePaymentHistoryLists::selectedRows(reply, month);
        const int items = FinancePaymentHistoryLists::itemCount(rows);
        // A list that has formatted nothing yet: the first pick of a month.
        FinancePaymentHistoryRowModel list;
        list.setRows(rows, QStringLiteral("en_GB"), QStringLiteral("en"));
        readScreen(list);
        benchmark::DoNotOptimize(list.rowCount() + items);
    }
}

void BM_MonthChange(benchmark::State& state)
{
    InlineAsyncScope inlineCalls;
    auto finance = std::make_shared<NiceMock<test::MockFinanceStore>>();
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(replyOf(int(state.range(0)))));
    FinancePaymentHistoryModel model(FinanceContext::personal(), finance);
    model.load();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        model.selectMonth(flip ? kMonth : monthKey(18));
        readScreen(*model.rowModel());
        benchmark::DoNotOptimize(model.paymentCount());
    }
}

void BM_RowChanged(benchmark::State& state)
{
    InlineAsyncScope inlineCalls;
    const YFinancePaymentHistoryResponse& held = replyOf(int(state.range(0)));
    YFinancePaymentHistoryResponse changed = held;
    changed.rows[1].status = QStringLiteral("skipped");
    auto finance = std::make_shared<NiceMock<test::MockFinanceStore>>();
    bool flip = false;
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(::testing::Invoke([&](auto&&...) {
        return flip ? changed : held;
    }));
    FinancePaymentHistoryModel model(FinanceContext::personal(), finance);
    model.load();
    for (auto _ : state) {
        flip = !flip;
        model.refresh();
        readScreen(*model.rowModel());
        benchmark::DoNotOptimize(model.paymentCount());
    }
}

const QByteArray kListCard = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Finance
Item {
    id: root
    width: 1280; height: 820
    property FinancePaymentHistoryModel history
    YPageBackground { anchors.fill: parent }
    FinancePaymentHistoryListCard { x: 24; y: 24; width: 1000; model: root.history }
}
)";

// As many rows as the payment list, in a list of its height (twelve rows of 52 points).
const QByteArray kPlainList = R"(
import QtQuick
Item {
    width: 1280; height: 820
    property int rows
    ListView {
        objectName: "paymentList"
        x: 24; y: 24; width: 1000; height: 624
        model: rows
        delegate: Text { required property int index; width: 1000; height: 52; text: "Payment number " + index }
    }
}
)";

void BM_ListScrollFrame(benchmark::State& state)
{
    InlineAsyncScope inlineCalls;
    auto finance = std::make_shared<NiceMock<test::MockFinanceStore>>();
    ON_CALL(*finance, loadFinancePaymentHistory(_, _, _, _, _)).WillByDefault(Return(replyOf(int(state.range(0)))));
    FinancePaymentHistoryModel model(FinanceContext::personal(), finance);
    model.load();
    bench::QuickScreen screen(kListCard, {{QStringLiteral("history"), QVariant::fromValue<QObject*>(&model)}});
    bench::scrollFrames(state, screen, QStringLiteral("paymentList"));
}

void BM_PlainScrollFrame(benchmark::State& state)
{
    bench::QuickScreen screen(kPlainList, {{QStringLiteral("rows"), int(state.range(0))}});
    bench::scrollFrames(state, screen, QStringLiteral("paymentList"));
}

} // namespace

BENCHMARK(BM_PlainScrollFrame)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScrollFrame)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFilter)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChosenMonth)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthChange)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowChanged)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
