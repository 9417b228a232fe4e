#include "ui/surface_disk_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The file's layout: this tag, the identity, the image's shape, its pixels and a digest of them. A change of
// the layout changes the tag, so that files of an older one are not read.
constexpr char kTag[8] = {'Y', 'S', 'P', 'I', 'C', 'T', '0', '2'};
constexpr int kLargestSide = 16384;
// A picture of a whole window on a large screen at twice its density is about 60 MiB.
constexpr qint64 kLargestFile = 96LL * 1024 * 1024;

struct Shape {
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
    double dpr = 1;
};

bool keptFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32
        || format == QImage::Format_Alpha8;
}

// The same bytes give the same digest in every process: Qt's own hashing is seeded anew by each, so a file
// written by one run would look damaged to the next. Four lanes of 64-bit words, multiplied and folded, run
// at about the speed memory is read.
quint64 digestOf(const uchar* data, qsizetype size)
{
    constexpr quint64 prime = 0x9e3779b97f4a7c15ULL;
    quint64 lanes[4] = {0x243f6a8885a308d3ULL, 0x13198a2e03707344ULL, 0xa4093822299f31d0ULL, 0x082efa98ec4e6c89ULL};
    const auto mix = [](quint64 h, quint64 word) {
        h ^= word * 0xc2b2ae3d27d4eb4fULL;
        h = (h << 31) | (h >> 33);
        return h * prime;
    };
    qsizetype at = 0;
    for (; at + 32 <= size; at += 32) {
        for (int i = 0; i < 4; ++i) {
            quint64 word;
            std::memcpy(&word, data + at + 8 * i, sizeof word);
            lanes[i] = mix(lanes[i], word);
        }
    }
    quint64 h = quint64(size) * prime;
    for (const quint64 lane : lanes)
        h = mix(h, lane);
    for (; at < size; ++at)
        h = mix(h, data[at]);
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 32);
}

template <typename T>
void append(QByteArray& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads a T at `at` and moves past it; false when the bytes end before it.
template <typename T>
bool take(const QByteArray& bytes, qsizetype& at, T& value)
{
    if (bytes.size() - at < qsizetype(sizeof value))
        return false;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    at += qsizetype(sizeof value);
    return true;
}

QImage decode(const QByteArray& bytes, const QByteArray& identity)
{
    qsizetype at = 0;
    if (bytes.size() < qsizetype(sizeof kTag) || std::memcmp(bytes.constData(), kTag, sizeof kTag) != 0)
        return {};
    at += qsizetype(sizeof kTag);
    quint32 identitySize = 0;
    if (!take(bytes, at, identitySize) || qsizetype(identitySize) != identity.size()
        || bytes.size() - at < qsizetype(identitySize)
        || std::memcmp(bytes.constData() + at, identity.constData(), identitySize) != 0)
        return {};
    at += qsizetype(identitySize);
    Shape shape;
    quint64 pixelBytes = 0;
    if (!take(bytes, at, shape.width) || !take(bytes, at, shape.height) || !take(bytes, at, shape.format)
        || !take(bytes, at, shape.bytesPerLine) || !take(bytes, at, shape.dpr) || !take(bytes, at, pixelBytes))
        return {};
    const auto format = QImage::Format(shape.format);
    if (shape.width <= 0 || shape.height <= 0 || shape.width > kLargestSide || shape.height > kLargestSide
        || !keptFormat(format) || !(shape.dpr > 0 && shape.dpr <= 16))
        return {};
    QImage image(shape.width, shape.height, format);
    if (image.isNull() || image.bytesPerLine() != shape.bytesPerLine
        || pixelBytes != quint64(image.sizeInBytes())
        || quint64(bytes.size() - at) != pixelBytes + sizeof(quint64))
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData() + at);
    quint64 digest = 0;
    std::memcpy(&digest, pixels + pixelBytes, sizeof digest);
    if (digest != digestOf(pixels, qsizetype(pixelBytes)))
        return {};
    std::memcpy(image.bits(), pixels, pixelBytes);
    image.setDevicePixelRatio(shape.dpr);
    return image;
}

} // namespace

SurfaceDiskCache::SurfaceDiskCache(QString folder, int quietMs, qint64 budget)
    : folder_(std::move(folder))
    , quietMs_(quietMs)
    , budget_(budget)
{
    if (!folder_.isEmpty())
        writer_ = std::thread([this] { writeLoop(); });
}

SurfaceDiskCache::~SurfaceDiskCache()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

QString SurfaceDiskCache::defaultFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + u"/surfaces"_s;
}

QByteArray SurfaceDiskCache::programIdentity()
{
    // Read once per process.
    static const QByteArray identity = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        return (QCoreApplication::applicationVersion() + u'|' + program.absoluteFilePath() + u'|'
                + QString::number(program.size()) + u'|'
                + QString::number(program.lastModified().toMSecsSinceEpoch()))
            .toUtf8();
    }();
    return identity;
}

QString SurfaceDiskCache::fileNameOf(const QByteArray& identity)
{
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(40))
        + u".picture"_s;
}

QImage SurfaceDiskCache::load(const QByteArray& identity) const
{
    if (folder_.isEmpty())
        return {};
    QFile file(folder_ + u'/' + fileNameOf(identity));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kLargestFile) {
        file.remove();
        return {};
    }
    QImage image = decode(file.readAll(), identity);
    if (image.isNull())
        file.remove();
    return image;
}

void SurfaceDiskCache::store(const QByteArray& identity, const QImage& image)
{
    if (folder_.isEmpty() || image.isNull() || !keptFormat(image.format()) || image.sizeInBytes() > kLargestFile)
        return;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(pending_, [&](const auto& entry) { return entry.first == identity; });
        pending_.emplace_back(identity, image);
        while (pending_.size() > std::size_t(kPendingLimit))
            pending_.pop_front();
    }
    wake_.notify_all();
}

void SurfaceDiskCache::flush()
{
    std::unique_lock lock(mutex_);
    if (!writer_.joinable())
        return;
    flushing_ = true;
    wake_.notify_all();
    written_.wait(lock, [this] { return !flushing_; });
}

void SurfaceDiskCache::writeLoop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || flushing_ || !pending_.empty(); });
        // Until the drawing has gone quiet: every new picture starts the wait anew.
        while (!stopping_ && !flushing_ && !pending_.empty()) {
            const std::size_t seen = pending_.size();
            const QByteArray newest = pending_.back().first;
            const bool interrupted = wake_.wait_for(lock, std::chrono::milliseconds(quietMs_), [&] {
                return stopping_ || flushing_ || pending_.size() != seen || pending_.back().first != newest;
            });
            if (!interrupted)
                break;
        }
        if (!pending_.empty()) {
            auto batch = std::exchange(pending_, {});
            lock.unlock();
            for (const auto& [identity, image] : batch)
                write(identity, image);
            prune();
            lock.lock();
        }
        // Pictures kept while these were written are written on the next turn, before a flush returns.
        if (pending_.empty()) {
            flushing_ = false;
            written_.notify_all();
            if (stopping_)
                return;
        }
    }
}

void SurfaceDiskCache::write(const QByteArray& identity, const QImage& image) const
{
    if (!QDir().mkpath(folder_))
        return;
    QByteArray bytes;
    bytes.reserve(qsizetype(sizeof kTag) + identity.size() + 64 + image.sizeInBytes());
    bytes.append(kTag, sizeof kTag);
    append(bytes, quint32(identity.size()));
    bytes.append(identity);
    append(bytes, qint32(image.width()));
    append(bytes, qint32(image.height()));
    append(bytes, qint32(image.format()));
    append(bytes, qint32(image.bytesPerLine()));
    append(bytes, double(image.devicePixelRatio()));
    append(bytes, quint64(image.sizeInBytes()));
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    append(bytes, digestOf(image.constBits(), image.sizeInBytes()));
    // Written aside and moved into place: a reader never sees half a file, and a run that ends mid-write
    // leaves none.
    QSaveFile file(folder_ + u'/' + fileNameOf(identity));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
    else
        file.cancelWriting();
}

void SurfaceDiskCache::prune() const
{
    QDir folder(folder_);
    QFileInfoList files = folder.entryInfoList({u"*.picture"_s}, QDir::Files, QDir::Time);
    qint64 total = 0;
    // Newest first: what goes over the budget is the oldest.
    for (const QFileInfo& file : std::as_const(files)) {
        total += file.size();
        if (total > budget_)
            QFile::remove(file.absoluteFilePath());
    }
}

} // namespace yorvane
