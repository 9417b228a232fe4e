#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// The account's document storage policy: where documents go, how large an upload may be, the quota.
struct StorageStatus {
    Q_GADGET

public:
    std::optional<QString> provider;
    std::optional<QString> bucket;
    std::optional<QString> publicBaseURL;
    std::optional<qint64> maxUploadBytes;
    std::optional<qint64> workspaceQuotaBytes;
    QStringList supportedStrategies;
    QStringList allowedMimeTypes;
    std::optional<QDateTime> generatedAt;
    QStringList assumptions;

    bool operator==(const StorageStatus&) const = default;

    static StorageStatus empty() { return {}; }

    // A size in units of 1,024 with "." as decimal point: "1.5 GB", "100 MB", "2.5 MB", "1 KB", "512 B".
    static QString byteLabel(qint64 bytes);
};

} // namespace yorvane
