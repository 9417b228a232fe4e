/*
 * Runs decodes in child processes and turns the end of each child into an Outcome. start() puts a
 * job in the Queue of the GUI thread, whose pump() launches it and whose finish lambda answers
 * through `done`; run() blocks its caller until the child ends. Both build the process with
 * childFor(), read it with outcomeOf() and draw on one count of turns, g_running, so a turn taken
 * must go back exactly once through giveTurnBack(). The queue's own lists have no lock and belong
 * to the GUI thread.
 */
#include "platform/bounded_render.h"

#include "core/async.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcBoundedRender, "yorvane.platform.render")

// A drawing larger than this is no drawing of a tile or a screen's page.
constexpr qint64 kMostOutputBytes = qint64(96) * 1024 * 1024;
constexpr int kMostPages = 20000;

std::atomic_bool g_ended{false};
std::atomic<quint64> g_nextTicket{0};

// The turns: how many children run now, shared by the queue of the GUI thread and the workers' waits.
std::mutex g_turnsMutex;
std::condition_variable g_turnFreed;
// Read and changed only under g_turnsMutex; it stays between 0 and BoundedRender::kAtOnce, which
// is 2.
int g_running = 0;

// Tests and counts under one lock, so two threads cannot both take the last turn: at 1 the count
// becomes 2, at 2 the answer is false. It never waits for a turn, since the queue calls it on the
// GUI thread.
bool takeTurnNow()
{
    const std::lock_guard lock(g_turnsMutex);
    if (g_running >= BoundedRender::kAtOnce)
        return false;
    ++g_running;
    return true;
}

void giveTurnBack();

// Lowers a limit of this process to `value`, never above what it may have already.
void lowerLimit(int resource, rlim_t soft, rlim_t hard)
{
    rlimit current{};
    if (getrlimit(resource, &current) != 0)
        return;
    // An ordinary process may not raise its hard limit, and setrlimit() would then change nothing
    // at all. Capping both values avoids that: a soft 8 and a hard 9 asked where the ceiling is 5
    // become 5 and 5.
    rlimit wanted{std::min(soft, current.rlim_max), std::min(hard, current.rlim_max)};
    setrlimit(resource, &wanted);
}

// Builds the child without starting it, so that callers can connect signals and test for an empty
// program first. The modifier keeps its own copy of `limits`, because it runs later, at start().
std::unique_ptr<QProcess> childFor(const BoundedRender::Job& job, const BoundedRenderLimits& limits)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(BoundedRender::program());
    QStringList arguments;
    const QString width = QString::number(std::max(1, job.box.width()));
    const QString height = QString::number(std::max(1, job.box.height()));
    switch (job.task) {
    case BoundedRender::Task::pdfPageSizes: arguments = {u"pdf-sizes"_s, job.path}; break;
    case BoundedRender::Task::pdfPage: arguments = {u"pdf-page"_s, job.path, QString::number(job.page), width, height}; break;
    case BoundedRender::Task::picture:
        arguments = {u"picture"_s, job.path, width, height, job.cover ? u"cover"_s : u"fit"_s};
        break;
    }
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    // What the libraries say about a hostile file is no concern of the person's console.
    process->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: only calls that are safe there.
    process->setChildProcessModifier([limits] {
        const auto space = rlim_t(limits.addressSpaceBytes);
        lowerLimit(RLIMIT_AS, space, space);
        // Over the first, the kernel asks the child to stop; over the second, it kills it.
        lowerLimit(RLIMIT_CPU, rlim_t(limits.cpuSeconds), rlim_t(limits.cpuSeconds + 1));
        lowerLimit(RLIMIT_CORE, 0, 0);
        // Each thread's stack is reserved in the address space: with the default of 8 MiB, the image
        // library's scaling threads alone would take a good part of it.
        lowerLimit(RLIMIT_STACK, rlim_t(2) * 1024 * 1024, RLIM_INFINITY);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setpriority(PRIO_PROCESS, 0, 10);
    });
    return process;
}

// Expects a child that has ended. Exit code 0 means an answer on standard output and 1 a file it
// cannot draw; another code, such as 3, counts as overLimit. So does a child ended by a signal,
// for instance the one for processor time.
BoundedRender::Outcome outcomeOf(QProcess& process, bool tooLong)
{
    BoundedRender::Outcome outcome;
    if (tooLong) {
        outcome.status = BoundedRender::Status::overLimit;
    } else if (process.exitStatus() != QProcess::NormalExit) {
        outcome.status = BoundedRender::Status::overLimit;
    } else if (process.exitCode() == 0) {
        outcome.output = process.readAllStandardOutput();
        outcome.status = outcome.output.size() > kMostOutputBytes ? BoundedRender::Status::overLimit
                                                                   : BoundedRender::Status::drawn;
        if (outcome.status != BoundedRender::Status::drawn)
            outcome.output.clear();
    } else if (process.exitCode() == 1) {
        outcome.status = BoundedRender::Status::unreadable;
    } else {
        // A decode that ran out of its address space ends in an abort or an exit of its own.
        outcome.status = BoundedRender::Status::overLimit;
    }
    return outcome;
}

// The queue of the GUI thread: the children it started and the jobs waiting for a turn.
class Queue : public QObject {
public:
    static Queue& shared()
    {
        // Never destroyed: a worker may still hand a turn back while the program's statics go.
        static auto* queue = [] {
            // The first use may come from a worker, through giveTurnBack(), yet the timers and
            // queued calls belong to the GUI thread, hence the move.
            auto* made = new Queue;
            if (QCoreApplication* app = QCoreApplication::instance())
                made->moveToThread(app->thread());
            return made;
        }();
        return *queue;
    }

    void add(quint64 id, QObject* owner, BoundedRender::Job job, BoundedRender::InSight inSight, BoundedRender::Done done)
    {
        waiting_.push_back(Waiting{id, QPointer<QObject>(owner), std::move(job), std::move(inSight), std::move(done)});
        pump();
    }

    // Looks in both lists; a job that has already finished is in neither, so a late cancel does
    // nothing. `done` goes with the entry and is never called.
    void cancel(quint64 id)
    {
        if (const auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.id == id; });
            it != waiting_.end()) {
            waiting_.erase(it);
            return;
        }
        if (const auto it = running_.find(id); it != running_.end()) {
            Running running = std::move(it.value());
            running_.erase(it);
            stop(running);
            // The turn it freed goes to the next job, once the asker that let this one go is done.
            QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
        }
    }

    bool isEmpty() const { return running_.isEmpty() && waiting_.empty(); }

    bool holds(quint64 id) const
    {
        return running_.contains(id)
               || std::any_of(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.id == id; });
    }

    void endAll()
    {
        waiting_.clear();
        const auto running = std::exchange(running_, {});
        for (Running child : running)
            stop(child);
    }

    // Starts waiting jobs while turns are free: first one whose asker is in sight, else the oldest.
    void pump()
    {
        while (!waiting_.empty() && !g_ended.load()) {
            // A job without an inSight function counts as in sight. With A out of sight and B and
            // C in sight, waiting in that order, one free turn goes to B, and A stays at the
            // front.
            auto next = std::find_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) {
                return w.owner && (!w.inSight || w.inSight());
            });
            if (next == waiting_.end()) {
                // Only askers that are gone: they get nothing.
                waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return !w.owner; }),
                               waiting_.end());
                next = waiting_.begin();
                if (next == waiting_.end())
                    return;
            }
            // The turn is taken only once a job is known to want it, so none has to be handed back
            // here.
            if (!takeTurnNow())
                return;
            Waiting job = std::move(*next);
            waiting_.erase(next);
            launch(std::move(job));
        }
    }

private:
    struct Waiting {
        quint64 id;
        QPointer<QObject> owner;
        BoundedRender::Job job;
        BoundedRender::InSight inSight;
        BoundedRender::Done done;
    };
    struct Running {
        QProcess* process = nullptr;
        QTimer* clock = nullptr;
    };

    // Ends a child without an answer; the caller has already taken it out of running_. The signals
    // are cut before the kill, because waitForFinished() would otherwise run the finish lambda. It
    // may hold the GUI thread for up to a second.
    void stop(Running running)
    {
        running.clock->stop();
        running.clock->deleteLater();
        QObject::disconnect(running.process, nullptr, this, nullptr);
        running.process->kill();
        running.process->waitForFinished(1000);
        running.process->deleteLater();
        giveTurnBack();
    }

    void launch(Waiting job)
    {
        const BoundedRender::Limits limits = BoundedRender::limits();
        QProcess* process = childFor(job.job, limits).release();
        auto* clock = new QTimer(this);
        clock->setSingleShot(true);
        // Entered before the start, since finish takes an id missing from running_ as already
        // settled.
        running_.insert(job.id, Running{process, clock});
        const quint64 id = job.id;
        // The timeout, the end of the process and a failed start can all lead here. The first to
        // come removes the entry and later ones return, so the turn goes back once and `done` runs
        // at most once. Owner and `done` are copied, as `job` ends with launch().
        auto finish = [this, id, owner = job.owner, done = job.done](bool tooLong) {
            const auto it = running_.find(id);
            if (it == running_.end())
                return;
            const Running running = it.value();
            running_.erase(it);
            running.clock->stop();
            running.clock->deleteLater();
            QObject::disconnect(running.process, nullptr, this, nullptr);
            if (tooLong) {
                running.process->kill();
                running.process->waitForFinished(1000);
            }
            BoundedRender::Outcome outcome;
            if (running.process->program().isEmpty() || running.process->error() == QProcess::FailedToStart)
                outcome.status = BoundedRender::Status::unavailable;
            else
                outcome = outcomeOf(*running.process, tooLong);
            running.process->deleteLater();
            // The turn goes back before the answer goes out, so a `done` that starts another job
            // can use it at once.
            giveTurnBack();
            if (owner && done)
                done(std::move(outcome));
            pump();
        };
        QObject::connect(clock, &QTimer::timeout, this, [finish] { finish(true); });
        QObject::connect(process, &QProcess::finished, this, [finish] { finish(false); });
        // A program that fails to start never emits finished(), so this error has to end the job
        // here. A crash emits both signals and is left to finished().
        QObject::connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finish(false);
        });
        clock->start(limits.wallMilliseconds);
        if (process->program().isEmpty()) {
            qCWarning(lcBoundedRender) << "No yorvane-render program was found beside the program.";
            // Posted instead of called, so that start() has returned its Ticket before `done`
            // runs.
            QMetaObject::invokeMethod(this, [finish] { finish(false); }, Qt::QueuedConnection);
            return;
        }
        process->start();
    }

    std::deque<Waiting> waiting_;
    QHash<quint64, Running> running_;
};

void giveTurnBack()
{
    {
        const std::lock_guard lock(g_turnsMutex);
        --g_running;
    }
    g_turnFreed.notify_one();
    // A worker's child gave its turn back: the queue of the GUI thread may start one.
    Queue& queue = Queue::shared();
    if (QThread::currentThread() != queue.thread())
        QMetaObject::invokeMethod(&queue, [&queue] { queue.pump(); }, Qt::QueuedConnection);
}

} // namespace

BoundedRender::Ticket& BoundedRender::Ticket::operator=(Ticket&& other) noexcept
{
    if (this != &other) {
        cancel();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

BoundedRender::Ticket::~Ticket() { cancel(); }

void BoundedRender::Ticket::cancel()
{
    if (id_ == 0)
        return;
    // The id is zeroed before the call, so a second cancel() or the destructor does nothing.
    Queue::shared().cancel(std::exchange(id_, 0));
}

bool BoundedRender::Ticket::isActive() const { return id_ != 0 && Queue::shared().holds(id_); }

BoundedRenderLimits BoundedRender::limits() { return {}; }

QString BoundedRender::program()
{
    const QString here = QCoreApplication::applicationDirPath();
    const QString installed = QDir(here).filePath(u"../libexec/yorvane/yorvane-render"_s);
    if (QFileInfo(installed).isExecutable())
        return QFileInfo(installed).canonicalFilePath();
#ifdef YORVANE_RENDER_BUILD_PROGRAM
    // Only a program that runs from the build tree takes the helper from there: an installed one never runs
    // whatever happens to lie at the build's path on another computer.
    const QString buildRoot = QFileInfo(QStringLiteral(YORVANE_BUILD_ROOT)).canonicalFilePath();
    // Both paths are canonical, so links make no difference. The added slash keeps /work/build2
    // from passing as part of /work/build.
    const QString running = QFileInfo(here).canonicalFilePath();
    if (!buildRoot.isEmpty() && (running == buildRoot || running.startsWith(buildRoot + u'/'))
        && QFileInfo(QStringLiteral(YORVANE_RENDER_BUILD_PROGRAM)).isExecutable())
        return QStringLiteral(YORVANE_RENDER_BUILD_PROGRAM);
#endif
    return {};
}

BoundedRender::Ticket BoundedRender::start(QObject* owner, Job job, InSight inSight, Done done)
{
    Q_ASSERT(owner);
    if (g_ended.load())
        return {};
    if (InlineAsyncScope::isActive()) {
        Outcome outcome = run(job);
        if (done)
            done(std::move(outcome));
        return {};
    }
    const quint64 id = ++g_nextTicket;
    Queue::shared().add(id, owner, std::move(job), std::move(inSight), std::move(done));
    return Ticket(id);
}

BoundedRender::Outcome BoundedRender::run(const Job& job)
{
    {
        std::unique_lock lock(g_turnsMutex);
        // The wait also ends when the program quits. That return takes no turn and gives none
        // back; the paths after the count is raised all reach giveTurnBack() below.
        g_turnFreed.wait(lock, [] { return g_running < kAtOnce || g_ended.load(); });
        if (g_ended.load())
            return {Status::cancelled, {}};
        ++g_running;
    }
    const Limits limits = BoundedRender::limits();
    std::unique_ptr<QProcess> process = childFor(job, limits);
    Outcome outcome;
    if (process->program().isEmpty()) {
        qCWarning(lcBoundedRender) << "No yorvane-render program was found beside the program.";
    } else {
        process->start();
        if (!process->waitForStarted(limits.wallMilliseconds)) {
            outcome.status = Status::unavailable;
        } else {
            const QDeadlineTimer deadline(limits.wallMilliseconds);
            bool tooLong = false;
            bool ended = false;
            // Waits in steps of 100 ms, so that a quit or the 15-second deadline is noticed within
            // about that time. The answer is false also for a process no longer running, which the
            // state test tells apart from a step that ran out.
            while (!process->waitForFinished(100)) {
                if (process->state() == QProcess::NotRunning)
                    break;
                if (g_ended.load()) {
                    ended = true;
                    break;
                }
                if (deadline.hasExpired()) {
                    tooLong = true;
                    break;
                }
            }
            if (tooLong || ended) {
                process->kill();
                process->waitForFinished(1000);
            }
            outcome = ended ? Outcome{Status::cancelled, {}} : outcomeOf(*process, tooLong);
        }
    }
    // The process object goes before its turn does, so that this child is gone before another
    // takes its place.
    process.reset();
    giveTurnBack();
    return outcome;
}

// g_running also counts the children of run(), which the queue does not list, while waiting jobs
// hold no turn; so both are asked.
bool BoundedRender::isIdle()
{
    {
        const std::lock_guard lock(g_turnsMutex);
        if (g_running > 0)
            return false;
    }
    return Queue::shared().isEmpty();
}

void BoundedRender::endAll()
{
    // Set before the queue is cleared: a pump() posted by a worker then starts nothing, and run()
    // ends its own child at its next step.
    g_ended.store(true);
    g_turnFreed.notify_all();
    Queue& queue = Queue::shared();
    if (QThread::currentThread() == queue.thread())
        queue.endAll();
    else
        QMetaObject::invokeMethod(&queue, [&queue] { queue.endAll(); }, Qt::BlockingQueuedConnection);
}

// One bad line rejects the whole answer, as skipping it would shift the pages after it. "595 842"
// gives one size of 595 by 842; "595" or "595 842 1" gives an empty list.
QList<QSizeF> BoundedRender::pageSizesFrom(const QByteArray& output)
{
    QList<QSizeF> sizes;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        bool wide = false;
        bool high = false;
        const double width = parts.value(0).toDouble(&wide);
        const double height = parts.size() == 2 ? parts.value(1).toDouble(&high) : 0;
        // Written as !(width > 0) so that NaN, which is not greater than anything, is refused
        // along with zero and negative sizes.
        if (!wide || !high || !(width > 0) || !(height > 0) || width > 1e6 || height > 1e6)
            return {};
        sizes.append(QSizeF(width, height));
        if (sizes.size() > kMostPages)
            return {};
    }
    return sizes;
}

} // namespace yorvane
