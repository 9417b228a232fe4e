#pragma once

#include "ui/surface_renderer.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <memory>

class QByteArray;

namespace yorvane {

class SurfaceDiskCache;

// Everything the picture of one surface is drawn from, as a value any thread may draw with.
struct SurfaceImageRequest {
    QString key; // equal for equal pictures
    bool panel = false;
    SurfaceTheme theme;
    SurfaceLayers layers;
    SurfaceShape shape = SurfaceShape::roundedRectangle;
    YSurfaceKind kind = YSurfaceKind::card;
    QSizeF size; // the whole picture, margin included
    double dpr = 1;
    double radius = 0;
    double margin = 0;
    int corners = 0xf;
    // A band of a tall picture: its device rows from firstRow on; all of them when rowCount is negative.
    int firstRow = 0;
    int rowCount = -1;

    QImage render() const;
    // Everything the picture depends on, this program included, as the disk cache finds it by.
    QByteArray identity() const;
};

// The pictures of surfaces, shared by equal ones across windows. A surface that settles asks for its picture
// ahead of its first frame, and a worker draws it; the frame then takes it, waits for it while a worker draws
// it, or draws it itself when no worker has started on it. Each picture is drawn once however many ask at
// once, and a picture nobody waits for any more is not drawn at all.
class SurfaceImages {
public:
    // Held by whoever asked for a picture ahead: letting go of it withdraws the asking.
    class Ticket {
    public:
        Ticket() = default;
        ~Ticket() { reset(); }
        Ticket(Ticket&& other) noexcept;
        Ticket& operator=(Ticket&& other) noexcept;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        void reset();

    private:
        friend class SurfaceImages;
        struct Job;
        std::shared_ptr<Job> job_;
    };

    static SurfaceImages& instance();
    ~SurfaceImages();
    SurfaceImages(const SurfaceImages&) = delete;
    SurfaceImages& operator=(const SurfaceImages&) = delete;

    // Starts drawing the picture on a worker unless it is kept or on its way already. The ticket is empty
    // when nothing was started or joined.
    Ticket prefetch(const SurfaceImageRequest& request);
    // The picture of `key`; `request` is called only when it has to be drawn here.
    QImage image(const QString& key, const std::function<SurfaceImageRequest()>& request);

    // Runs `job` on a worker ahead of the pictures asked for: work that is no picture of the store's but
    // should end before the application does (the runner tests set does not hold it).
    void run(std::function<void()> job);

    // Keeps the pictures drawn in files of `folder` too, and looks there before drawing one; an empty folder
    // keeps them in memory only (as tests and the start without a cache folder do).
    void useDiskCache(const QString& folder);

    // How many pictures have been drawn, wherever.
    int drawn() const;
    // Forgets the kept pictures; textures made from them stay.
    void clear();
    // Returns once the workers have drawn or dropped every job given to them.
    void waitForWorkers();
    // Hands the drawing jobs to `run` instead of the workers (tests hold them back and run them when they
    // choose); an empty one gives them back to the workers.
    void setRunner(std::function<void(std::function<void()>)> run);

private:
    SurfaceImages();
    void work(const std::shared_ptr<Ticket::Job>& job);
    QImage draw(const SurfaceImageRequest& request);

    mutable QMutex mutex_;
    QWaitCondition finished_;
    QCache<QString, QImage> kept_;
    QHash<QString, std::shared_ptr<Ticket::Job>> inFlight_;
    int drawn_ = 0;
    std::function<void(std::function<void()>)> runner_;
    std::shared_ptr<SurfaceDiskCache> disk_;
    // Last, so that it is gone, its jobs run out, before what they use.
    QThreadPool pool_;
};

} // namespace yorvane
