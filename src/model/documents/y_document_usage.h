#pragma once

#include <QObject>
#include <QtGlobal>

namespace yorvane {

// Cloud document storage of a listed context, in bytes.
struct YDocumentUsage {
    Q_GADGET
    Q_PROPERTY(qint64 usedBytes MEMBER usedBytes)
    Q_PROPERTY(qint64 quotaBytes MEMBER quotaBytes)
    Q_PROPERTY(qint64 remainingBytes MEMBER remainingBytes)

public:
    qint64 usedBytes = 0;
    qint64 quotaBytes = 0;
    qint64 remainingBytes = 0;

    bool operator==(const YDocumentUsage&) const = default;
};

} // namespace yorvane
