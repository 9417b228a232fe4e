#include "ui/surface_images.h"

#include "ui/surface_disk_cache.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace yorvane {

// One picture being asked for or drawn. Guarded by the mutex of SurfaceImages.
struct SurfaceImages::Ticket::Job {
    SurfaceImageRequest request;
    // Tickets still asking; a job nobody asks for any more is dropped before it starts.
    int wanted = 0;
    bool started = false;
    bool done = false;
    QImage image;
};

QImage SurfaceImageRequest::render() const
{
    if (panel)
        return renderPanel(theme, layers, kind, size, dpr, radius, corners);
    const QSizeF shapeSize(size.width() - 2 * margin, size.height() - 2 * margin);
    return renderSurface(theme, layers, shape, shapeSize, radius, margin, dpr, firstRow, rowCount);
}

QByteArray SurfaceImageRequest::identity() const
{
    // The key names the preset; its colours are written out too, so that a picture never outlives a change
    // of what a preset looks like.
    const ThemePalette& p = theme.palette;
    QByteArray colours = QByteArray::number(int(p.colorScheme)) + (p.usesGlassSurfaces ? ",glass," : ",plain,");
    for (const QColor& c : {p.background, p.sidebar, p.sidebarSecondary, p.surface, p.surfaceRaised,
                            p.surfaceElevated, p.surfaceMuted, p.hover, p.border, p.borderStrong, p.divider,
                            p.accent, p.accentSoft, p.accentMuted, p.textPrimary, p.textSecondary,
                            p.textTertiary, p.success, p.warning, p.danger, p.info})
        colours += QByteArray::number(c.rgba64().toArgb32(), 16) + ',';
    return SurfaceDiskCache::programIdentity() + '|' + key.toUtf8() + '|' + (panel ? "panel" : "surface") + '|'
        + colours;
}

SurfaceImages::Ticket::Ticket(Ticket&& other) noexcept
    : job_(std::exchange(other.job_, {}))
{
}

SurfaceImages::Ticket& SurfaceImages::Ticket::operator=(Ticket&& other) noexcept
{
    if (this != &other) {
        reset();
        job_ = std::exchange(other.job_, {});
    }
    return *this;
}

void SurfaceImages::Ticket::reset()
{
    if (!job_)
        return;
    {
        const QMutexLocker lock(&SurfaceImages::instance().mutex_);
        --job_->wanted;
    }
    job_.reset();
}

SurfaceImages& SurfaceImages::instance()
{
    static SurfaceImages images;
    return images;
}

SurfaceImages::SurfaceImages()
    : kept_(96 * 1024 * 1024)
{
    // The GUI and render threads keep a core; the pictures of a screen are a handful of large ones at most.
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 2, 1, 4));
    pool_.setObjectName(QStringLiteral("surface pictures"));
    // No picture is drawn once the application is gone: its end waits for the workers, before Qt's own
    // globals, which a drawing uses, are torn down.
    qAddPostRoutine([] {
        SurfaceImages& images = SurfaceImages::instance();
        images.waitForWorkers();
        std::shared_ptr<SurfaceDiskCache> disk;
        {
            const QMutexLocker lock(&images.mutex_);
            disk = images.disk_;
        }
        if (disk)
            disk->flush();
    });
}

SurfaceImages::~SurfaceImages()
{
    pool_.waitForDone();
}

SurfaceImages::Ticket SurfaceImages::prefetch(const SurfaceImageRequest& request)
{
    Ticket ticket;
    std::function<void(std::function<void()>)> runner;
    {
        const QMutexLocker lock(&mutex_);
        if (kept_.contains(request.key))
            return ticket;
        if (const auto it = inFlight_.constFind(request.key); it != inFlight_.constEnd()) {
            ++(*it)->wanted;
            ticket.job_ = *it;
            return ticket;
        }
        ticket.job_ = std::make_shared<Ticket::Job>();
        ticket.job_->request = request;
        ticket.job_->wanted = 1;
        inFlight_.insert(request.key, ticket.job_);
        runner = runner_;
    }
    auto job = [this, j = ticket.job_] { work(j); };
    if (runner) {
        runner(std::move(job));
    } else {
        // The largest first: a frame waits for its slowest picture, and the small ones fit in around it.
        const double rows = request.rowCount > 0 ? request.rowCount : request.size.height() * request.dpr;
        const double area = request.size.width() * request.dpr * rows;
        pool_.start(std::move(job), int(std::min(area / 1024, 1e6)));
    }
    return ticket;
}

void SurfaceImages::work(const std::shared_ptr<Ticket::Job>& job)
{
    {
        const QMutexLocker lock(&mutex_);
        if (job->started)
            return;
        if (job->wanted <= 0) {
            if (inFlight_.value(job->request.key) == job)
                inFlight_.remove(job->request.key);
            return;
        }
        job->started = true;
    }
    draw(job->request);
}

QImage SurfaceImages::draw(const SurfaceImageRequest& request)
{
    std::shared_ptr<SurfaceDiskCache> disk;
    {
        const QMutexLocker lock(&mutex_);
        disk = disk_;
    }
    QImage image;
    QByteArray identity;
    if (disk) {
        identity = request.identity();
        image = disk->load(identity);
    }
    const bool drawnHere = image.isNull();
    if (drawnHere) {
        image = request.render();
        if (disk)
            disk->store(identity, image);
    }
    const QMutexLocker lock(&mutex_);
    if (drawnHere)
        ++drawn_;
    kept_.insert(request.key, new QImage(image), image.sizeInBytes());
    if (const auto job = inFlight_.value(request.key)) {
        job->done = true;
        // Only for those waiting now: a later asker finds it kept.
        job->image = image;
        inFlight_.remove(request.key);
    }
    finished_.wakeAll();
    return image;
}

QImage SurfaceImages::image(const QString& key, const std::function<SurfaceImageRequest()>& request)
{
    std::optional<SurfaceImageRequest> made;
    QMutexLocker lock(&mutex_);
    for (;;) {
        if (const QImage* kept = kept_.object(key))
            return *kept;
        if (const auto job = inFlight_.value(key)) {
            if (job->started) {
                while (!job->done)
                    finished_.wait(&mutex_);
                return job->image;
            }
            // Asked for ahead but not begun: the worker will find it started and leave it.
            job->started = true;
            lock.unlock();
            return draw(job->request);
        }
        if (made) {
            // Announced, so that another thread asking meanwhile waits for this drawing.
            auto job = std::make_shared<Ticket::Job>();
            job->request = std::move(*made);
            job->started = true;
            inFlight_.insert(key, job);
            lock.unlock();
            return draw(job->request);
        }
        lock.unlock();
        made = request();
        made->key = key;
        lock.relock();
    }
}

void SurfaceImages::run(std::function<void()> job) { pool_.start(std::move(job), std::numeric_limits<int>::max()); }

int SurfaceImages::drawn() const
{
    const QMutexLocker lock(&mutex_);
    return drawn_;
}

void SurfaceImages::clear()
{
    const QMutexLocker lock(&mutex_);
    kept_.clear();
}

void SurfaceImages::useDiskCache(const QString& folder)
{
    auto disk = folder.isEmpty() ? nullptr : std::make_shared<SurfaceDiskCache>(folder);
    {
        const QMutexLocker lock(&mutex_);
        disk_.swap(disk);
    }
    // The cache given up writes what it still holds as it goes, outside the lock.
    disk.reset();
}

void SurfaceImages::waitForWorkers() { pool_.waitForDone(); }

void SurfaceImages::setRunner(std::function<void(std::function<void()>)> run)
{
    const QMutexLocker lock(&mutex_);
    runner_ = std::move(run);
}

} // namespace yorvane
