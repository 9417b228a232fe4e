#pragma once

#include "model/cloud_usage_status.h"
#include "model/storage_status.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the account reports about its storage: the document storage policy and the use of the cloud
// quota, from the last account load; empty while nobody is signed in.
class AccountStatusState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the account status.")
    Q_PROPERTY(yorvane::StorageStatus storage READ storage NOTIFY changed)
    Q_PROPERTY(yorvane::CloudUsageStatus cloudUsage READ cloudUsage NOTIFY changed)

public:
    explicit AccountStatusState(QObject* parent = nullptr) : QObject(parent) {}

    const StorageStatus& storage() const { return storage_; }
    const CloudUsageStatus& cloudUsage() const { return cloudUsage_; }
    void setStatus(const StorageStatus& storage, const CloudUsageStatus& cloudUsage)
    {
        if (storage_ == storage && cloudUsage_ == cloudUsage)
            return;
        storage_ = storage;
        cloudUsage_ = cloudUsage;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    StorageStatus storage_;
    CloudUsageStatus cloudUsage_;
};

} // namespace yorvane
