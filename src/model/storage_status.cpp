#include "model/storage_status.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString StorageStatus::byteLabel(qint64 bytes)
{
    constexpr qint64 kib = 1024, mib = kib * 1024, gib = mib * 1024;
    // asprintf formats in the C locale, so the decimal point is always ".".
    if (bytes >= gib)
        return QString::asprintf("%.1f GB", double(bytes) / double(gib));
    if (bytes >= mib) {
        const double megabytes = double(bytes) / double(mib);
        if (megabytes >= 100)
            return QString::number(qint64(megabytes)) + u" MB"_s;
        return QString::asprintf("%.1f MB", megabytes);
    }
    if (bytes >= kib)
        return QString::number(bytes / kib) + u" KB"_s;
    return QString::number(bytes) + u" B"_s;
}

} // namespace yorvane
