#pragma once

#include "store/local/local_project_data_store.h"
#include "store/local/local_records.h"
#include "store/local/sqlite_database.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>

namespace yorvane::test {

// A file of the tests' data folder (tests/data/<relative>).
inline QString testDataPath(const QString& relative)
{
    QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../..";
    return root + "/tests/data/" + relative;
}

inline QByteArray testData(const QString& relative)
{
    QFile file(testDataPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a store file holds, as text: its schema, its version and every row of every table in row order.
// Reading it writes nothing to the file.
inline QString storeContent(const QString& storeFile)
{
    SqliteDatabase db(storeFile, SQLITE_OPEN_READWRITE);
    db.setCheckpointOnClose(false);
    QString out = "version " + QString::number(db.userVersion()) + "\n";
    QStringList tables;
    SqliteStatement schema = db.prepare(u"SELECT name, sql FROM sqlite_schema WHERE sql IS NOT NULL ORDER BY name");
    while (schema.step()) {
        out += schema.text(1) + "\n";
        if (schema.text(1).startsWith("CREATE TABLE"))
            tables.append(schema.text(0));
    }
    for (const QString& table : tables) {
        SqliteStatement rows = db.prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (rows.step()) {
            out += table + ":";
            for (int column = 0; column < rows.columnCount(); ++column)
                out += " " + (rows.isNull(column) ? QString("NULL") : QString::fromUtf8(rows.blob(column).toHex()));
            out += "\n";
        }
    }
    return out;
}

// The files below a folder with their sizes, leaving out SQLite's own companions of a store file.
inline QStringList folderContent(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.endsWith("-wal") && !file.endsWith("-shm"))
            out.append(QDir(folder).relativeFilePath(file) + " " + QString::number(QFileInfo(file).size()));
    }
    out.sort();
    return out;
}

// The store with its operation helper in reach, so tests can run work inside one operation.
class OpenLocalStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    using LocalProjectDataStore::perform;
    using LocalProjectDataStore::setReadBegunHook;
    using LocalProjectDataStore::setFileCheckBegunHook;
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
