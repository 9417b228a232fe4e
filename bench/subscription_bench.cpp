// The subscriptions of a book on the store of this computer (a real SQLite file), each with 15 months of
// payments, beside the same store calls made one after another in the same run:
//
//   SequentialCalls  the list, then every subscription's payments one by one, then the provider catalog:
//                    the baseline of a load.
//   BoardLoad        a fresh board loading until it is done, its payment reads four at a time on the worker
//                    pool (goal: ≤ 0.5× SequentialCalls).
//
// On 50, 150 and 500 subscriptions. The subscriptions section on the software renderer:
//
//   SectionScrollFrame  one frame while scrolling the section's table (goal: ≤ 16 ms).
//   PlainScrollFrame    the same for a bare list view of one line of text per subscription: the baseline.
//
// On 50, 500 and 5,000 subscriptions.

#include "quick_bench_main.h"

#include "core/async.h"
#include "core/days.h"
#include "features/finance/subscription_board_model.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_FinancePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

// One store per size and shape for the whole run: filling it costs more than the measurements.
struct Book {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;
    FinanceContext context = FinanceContext::personal();
};

Book& bookOf(int count, int monthsOfPayments)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Book>> made;
    std::unique_ptr<Book>& book = made[{count, monthsOfPayments}];
    if (book)
        return *book;
    book = std::make_unique<Book>();
    book->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"), book->dir.filePath(QStringLiteral("store.sqlite")));
    const QDate today = yorvane::personToday();
    for (int i = 0; i < count; ++i) {
        CreateSubscriptionBody body;
        body.id = QUuid::createUuid();
        body.context = book->context;
        body.name = QStringLiteral("Service number %1").arg(i);
        body.providerName = QStringLiteral("Provider %1").arg(i % 40);
        body.amountMinor = 499 + (i * 13) % 5000;
        body.currency = i % 3 == 0 ? QStringLiteral("EUR") : QStringLiteral("USD");
        body.nextBillingOn = days::dayKey(today.addDays(i % 28));
        body.startedOn = days::dayKey(today.addMonths(-12));
        const YSubscription made = book->store->createSubscription(body);
        // Payments from three months back to twelve ahead: the board's window.
        for (int m = -3; m < monthsOfPayments - 3; ++m) {
            CreateSubscriptionPaymentOccurrenceBody due;
            due.id = QUuid::createUuid();
            due.dueOn = days::dayKey(today.addMonths(m).addDays(i % 28 - today.day() + 1));
            due.amountMinor = body.amountMinor;
            due.currency = body.currency;
            due.status = m < 0 ? YSubscriptionPaymentOccurrenceStatus::paid : YSubscriptionPaymentOccurrenceStatus::pending;
            book->store->createSubscriptionPaymentOccurrence(made.id, due);
        }
    }
    return *book;
}

void BM_SequentialCalls(benchmark::State& state)
{
    Book& book = bookOf(int(state.range(0)), 15);
    SubscriptionBoardModel window(book.context, book.store, book.store);
    const QString from = days::dayKey(days::dayIn(window.occurrenceWindowStart(), DeviceTimeZone::current()));
    const QString to = days::dayKey(days::dayIn(window.occurrenceWindowEnd(), DeviceTimeZone::current()));
    for (auto _ : state) {
        const YSubscriptionList list = book.store->listSubscriptions(book.context);
        qsizetype payments = 0;
        for (const YSubscription& s : list.subscriptions)
            payments += book.store->listSubscriptionPaymentOccurrences(s.id, from, to).size();
        const auto catalog = book.store->listFinanceCatalogItems(YFinanceCatalogKind::subscriptionProvider);
        benchmark::DoNotOptimize(payments + catalog.size());
    }
}

void BM_BoardLoad(benchmark::State& state)
{
    Book& book = bookOf(int(state.range(0)), 15);
    for (auto _ : state) {
        SubscriptionBoardModel board(book.context, book.store, book.store);
        QEventLoop done;
        QObject::connect(&board, &SubscriptionBoardModel::isLoadingChanged, &done, [&] {
            if (!board.isLoading())
                done.quit();
        });
        board.load();
        if (board.isLoading())
            done.exec();
        benchmark::DoNotOptimize(board.allOccurrences().size());
    }
}

using Screen = bench::QuickScreen;

const QByteArray kSection = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Finance
Item {
    id: root
    width: 1280; height: 820
    property SubscriptionBoardModel board
    YPageBackground { anchors.fill: parent }
    Flickable {
        objectName: "page"
        anchors.fill: parent
        contentHeight: section.implicitHeight + 48
        SubscriptionsSection { id: section; x: 24; y: 24; width: parent.width - 48; board: root.board }
    }
}
)";

const QByteArray kPlain = R"(
import QtQuick
Item {
    width: 1280; height: 820
    property int rows
    ListView {
        objectName: "page"
        anchors.fill: parent
        model: rows
        delegate: Text { required property int index; width: 1280; height: 52; text: "Service number " + index }
    }
}
)";

void BM_SectionScrollFrame(benchmark::State& state)
{
    Book& book = bookOf(int(state.range(0)), 1);
    InlineAsyncScope inlineCalls;
    SubscriptionBoardModel board(book.context, book.store, book.store);
    board.load();
    Screen screen(kSection, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(&board)}});
    bench::scrollFrames(state, screen, QStringLiteral("page"));
}

void BM_PlainScrollFrame(benchmark::State& state)
{
    Screen screen(kPlain, {{QStringLiteral("rows"), int(state.range(0))}});
    bench::scrollFrames(state, screen, QStringLiteral("page"));
}

} // namespace

BENCHMARK(BM_SequentialCalls)->Arg(50)->Arg(150)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardLoad)->Arg(50)->Arg(150)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScrollFrame)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionScrollFrame)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
