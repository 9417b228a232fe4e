#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace yorvane {

// Pictures of surfaces kept in files between runs, so that a start draws none of the pictures an earlier run
// of the same program drew at the same sizes in the same preset. A file is found by a digest of everything
// the picture is drawn from (the request's key, the preset's colours) and of the program itself (its version,
// size and modification time), so a rebuilt or updated program, another preset or another size never finds
// an old picture. A file that is cut short, damaged or written for another picture is ignored (and removed).
//
// Pictures are written by a thread of the cache's own once the drawing has gone quiet for a moment, or when
// the application ends, at most `kPendingLimit` of the newest: resizing a window draws a picture per size, and
// only the last few are worth keeping. The folder is kept within its budget of bytes, the oldest files going
// first.
class SurfaceDiskCache {
public:
    static constexpr qint64 kFolderBudget = 64LL * 1024 * 1024;
    static constexpr int kPendingLimit = 24;

    // Files in `folder`; an empty folder keeps nothing. Writing starts once no picture came for `quietMs`.
    explicit SurfaceDiskCache(QString folder, int quietMs = 1500, qint64 budget = kFolderBudget);
    ~SurfaceDiskCache();
    SurfaceDiskCache(const SurfaceDiskCache&) = delete;
    SurfaceDiskCache& operator=(const SurfaceDiskCache&) = delete;

    // The folder the application keeps its pictures in: "surfaces" in its cache folder.
    static QString defaultFolder();
    // What tells this program apart from another build or version of it.
    static QByteArray programIdentity();

    // The picture kept for `identity` (SurfaceImageRequest::identity), or a null image.
    QImage load(const QByteArray& identity) const;
    // Keeps the picture, written later on the cache's thread.
    void store(const QByteArray& identity, const QImage& image);
    // Writes what waits to be written, now, and returns once it is written.
    void flush();

    // The file name of a picture: hexadecimal digits only, whatever the identity holds.
    static QString fileNameOf(const QByteArray& identity);

private:
    void writeLoop();
    void write(const QByteArray& identity, const QImage& image) const;
    void prune() const;

    const QString folder_;
    const int quietMs_;
    const qint64 budget_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<std::pair<QByteArray, QImage>> pending_;
    bool flushing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace yorvane
