#pragma once

#include "store/local/local_project_data_store.h"
#include "store/local/local_records.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

namespace yorvane::test {

// The store with its operation helper in reach, so tests can run work inside one operation.
class OpenLocalStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    using LocalProjectDataStore::perform;
};

// A fresh store file in a temporary folder per test (the XDG folders point there too).
class LocalStoreTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        store_ = std::make_unique<OpenLocalStore>(QString("test@example.com"), storePath());
        ASSERT_TRUE(store_->isAvailable()) << store_->initializationError().value_or(QString()).toStdString();
    }

    QString storePath() const { return path(QString("store/local-projects-v2.store")); }
    OpenLocalStore& store() { return *store_; }
    // Closes the store and opens the same file again.
    void reopen()
    {
        store_.reset();
        store_ = std::make_unique<OpenLocalStore>(QString("test@example.com"), storePath());
        ASSERT_TRUE(store_->isAvailable());
    }

    static QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }
    static QDateTime at(const char* isoUtc) { return QDateTime::fromString(QLatin1String(isoUtc), Qt::ISODateWithMs); }

private:
    std::unique_ptr<OpenLocalStore> store_;
};

} // namespace yorvane::test
