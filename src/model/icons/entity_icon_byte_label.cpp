#include "model/icons/entity_icon_byte_label.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane::EntityIconByteLabel {

QString string(qint64 bytes)
{
    const double kib = double(bytes) / 1024.0;
    // The test is on the unrounded value.
    if (kib < 1024.0)
        return QString::number(qint64(std::round(kib))) + u" KB"_s;
    // asprintf formats in the C locale: always a point.
    return QString::asprintf("%.1f MB", kib / 1024.0);
}

} // namespace yorvane::EntityIconByteLabel
