// The task board's derived lists (filtered, open and completed tasks in board order, progress, and the
// target occurrence of every repeating task), side by side with a plain filter over the same tasks.
//
//   DerivedAfterOneChange  one task changes (its status flips), then the lists are read: the work the board
//                          does after each tick of a check box.
//   DerivedSecondRead      the lists read again with nothing changed: what every redraw costs.
//   PlainFilter            one pass copying the tasks that are not done into a new list: the baseline.
//
// 30 % of the tasks repeat (daily, weekly on weekdays, monthly, yearly rules, some with completions); the
// rest are plain, a quarter of them done. Sizes: 1,250, 5,000 and 20,000 tasks.

#include "core/days.h"
#include "features/tasks/task_board_lists.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTimeZone>

namespace {

using yorvane::TaskBoardLists;
using yorvane::YTask;
using yorvane::YTaskCategory;
using yorvane::YTaskStatus;

const QString kToday = QStringLiteral("2026-03-10");

struct Board {
    QList<YTask> tasks;
    QList<YTaskCategory> categories;
};

Board makeBoard(int count)
{
    static const QString rules[] = {
        QStringLiteral("FREQ=DAILY"),
        QStringLiteral("FREQ=WEEKLY;BYDAY=MO,WE,FR"),
        QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=15"),
        QStringLiteral("FREQ=YEARLY;BYMONTH=6;BYMONTHDAY=1"),
        QStringLiteral("FREQ=DAILY;INTERVAL=3"),
    };
    Board board;
    for (int c = 0; c < 8; ++c) {
        YTaskCategory category;
        category.id = QUuid::createUuid();
        category.label = QStringLiteral("Category %1").arg(c);
        board.categories.append(category);
    }
    const QDateTime base(QDate(2025, 1, 1), QTime(9, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        YTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Task %1").arg(i);
        task.position = (i * 7919) % count; // shuffled, with no two alike
        task.createdAt = base.addSecs(qint64(i) * 3600);
        task.updatedAt = task.createdAt;
        task.categoryId = board.categories.at(i % board.categories.size()).id;
        if (i % 10 < 3) {
            task.recurrence = rules[i % 5];
            if (i % 2 == 0)
                task.dueAt = base.addDays(i % 400);
            if (i % 3 == 0)
                task.completions.append({task.id, kToday});
        } else if (i % 4 == 0) {
            task.status = YTaskStatus::done;
        }
        board.tasks.append(task);
    }
    return board;
}

void setUpZone()
{
    static const bool done = [] {
        yorvane::DeviceTimeZone::setOverride(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        return true;
    }();
    Q_UNUSED(done);
}

void DerivedAfterOneChange(benchmark::State& state)
{
    setUpZone();
    Board board = makeBoard(int(state.range(0)));
    const std::optional<QUuid> noFilter;
    TaskBoardLists lists;
    benchmark::DoNotOptimize(&lists.lists({board.tasks, board.categories, noFilter, kToday}));
    qsizetype next = 0;
    for (auto _ : state) {
        YTask& changed = board.tasks[next];
        changed.status = changed.status == YTaskStatus::done ? YTaskStatus::todo : YTaskStatus::done;
        next = (next + 1) % board.tasks.size();
        lists.invalidate();
        const TaskBoardLists::Lists& out = lists.lists({board.tasks, board.categories, noFilter, kToday});
        benchmark::DoNotOptimize(out.open.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void DerivedSecondRead(benchmark::State& state)
{
    setUpZone();
    const Board board = makeBoard(int(state.range(0)));
    const std::optional<QUuid> noFilter;
    TaskBoardLists lists;
    benchmark::DoNotOptimize(&lists.lists({board.tasks, board.categories, noFilter, kToday}));
    for (auto _ : state) {
        const TaskBoardLists::Lists& out = lists.lists({board.tasks, board.categories, noFilter, kToday});
        benchmark::DoNotOptimize(out.open.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlainFilter(benchmark::State& state)
{
    const Board board = makeBoard(int(state.range(0)));
    for (auto _ : state) {
        QList<YTask> open;
        for (const YTask& task : board.tasks) {
            if (task.status != YTaskStatus::done)
                open.append(task);
        }
        benchmark::DoNotOptimize(open.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(DerivedAfterOneChange)->Arg(1250)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFilter)->Arg(1250)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DerivedSecondRead)->Arg(1250)->Arg(5000)->Arg(20000)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
