#pragma once

// The decodes of files the person did not make that no check can bound before they start: a PDF page (a few
// kilobytes of nested forms draw for hours, a small compressed stream unpacks to gigabytes) and a picture whose
// decode would hold more than the checked reader allows in the program. Each runs in a child process of ours,
// `yorvane-render`, with a ceiling on its address space, on its processor time and on the time it may take;
// it is killed when it goes over, when the tile or the page that asked goes away, and when the program quits
// (and by the kernel when the program itself dies). At most kAtOnce children run at once in the whole
// program; of those waiting, one asked for by something in sight goes first. What a child draws comes back as
// PNG bytes on its standard output; nothing it does can take the program down.
//
// Calls are made on the GUI thread (start) or on any worker (run). In the tests' inline mode start() runs the
// child at once and answers before it returns.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace yorvane {

struct BoundedRenderLimits {
    // The child's whole address space: its program, Qt, the PDF library and what the decode allocates.
    qint64 addressSpaceBytes = qint64(640) * 1024 * 1024;
    // Processor time, all its threads together.
    int cpuSeconds = 8;
    // From its start to its answer, waiting for the disk included.
    int wallMilliseconds = 15000;
};

class BoundedRender {
public:
    using Limits = BoundedRenderLimits;

    enum class Task {
        // The size of each page, in points, one "width height" line a page.
        pdfPageSizes,
        // One page drawn on white to fit `box`.
        pdfPage,
        // A picture decoded to cover `box` (or fit it, without `cover`) through the checked reader, with the
        // limits of a child.
        picture,
    };

    struct Job {
        Task task = Task::pdfPage;
        QString path;
        int page = 0;
        QSize box;
        bool cover = false;
    };

    enum class Status {
        // The child answered: `output` holds what it drew.
        drawn,
        // The child read the file and found no PDF or picture it can draw (or no such page).
        unreadable,
        // The child went over a limit, or ended in any other way than by answering.
        overLimit,
        // No child could be started (the helper program is missing): nothing was learnt about the file.
        unavailable,
        // The asker went away, or the program quits.
        cancelled,
    };

    struct Outcome {
        Status status = Status::unavailable;
        QByteArray output;
    };

    using Done = std::function<void(Outcome)>;
    using InSight = std::function<bool()>;

    // How many children run at once in the whole program.
    static constexpr int kAtOnce = 2;

    // What the waiting asker holds: when it goes (or cancel() is called), a child not yet started never starts
    // and a running one is killed; `done` is then never called.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&& other) noexcept
            : id_(std::exchange(other.id_, 0))
        {
        }
        Ticket& operator=(Ticket&& other) noexcept;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket();

        void cancel();
        bool isActive() const;

    private:
        friend class BoundedRender;
        explicit Ticket(quint64 id)
            : id_(id)
        {
        }
        quint64 id_ = 0;
    };

    // Queues the job; `done` runs later on the GUI thread, unless `owner` is gone or the ticket was let go.
    // `inSight` is asked, whenever a child's turn comes, whether the asker is in sight now.
    [[nodiscard]] static Ticket start(QObject* owner, Job job, InSight inSight, Done done);
    // Runs the job in a child and waits for it, taking a turn like start(). Any thread.
    static Outcome run(const Job& job);

    // No child runs and none waits for its turn (for tests that wait until every drawing is in).
    static bool isIdle();

    // Kills every child and refuses any further job. Called once as the program quits.
    static void endAll();

    // The limits every child gets.
    static BoundedRenderLimits limits();
    // The helper program: beside an installed or updated program in ../libexec/yorvane/, else the one of the
    // build tree when this program runs from that tree; empty when there is none.
    static QString program();

    // The page sizes a pdfPageSizes job answered; empty when the answer holds none.
    static QList<QSizeF> pageSizesFrom(const QByteArray& output);
};

} // namespace yorvane
