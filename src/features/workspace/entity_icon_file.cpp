#include "features/workspace/entity_icon_file.h"

#include "core/error.h"
#include "model/icons/entity_icon_png_processor.h"

#include <QFile>

namespace yorvane {

QByteArray preparedIconFromFile(const QString& path, const EntityIconUploadPolicy& policy)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    // One byte past the limit is enough to know the file is too large.
    const QByteArray bytes = file.read(std::max<qint64>(policy.maxInputBytes, 0) + 1);
    if (file.error() != QFileDevice::NoError)
        throw Error(file.errorString());
    return EntityIconPNGProcessor::preparedPNG(bytes, policy.maxInputBytes, policy.outputSize, policy.maxOutputBytes);
}

} // namespace yorvane
