#pragma once

#include <QString>
#include <QStringList>

namespace yorvane {

class SqliteDatabase;

// The schema of a local store file: the sixteen record tables (LocalRecordTraits) with their indexes, and
// the schema version in PRAGMA user_version. Version 1.0.0 is kept as 10000 (major × 10000 + minor × 100 +
// patch). A file without tables gets the schema; a file of this version opens as it is; any other version
// refuses to open, since there is no migration between versions yet.
class LocalStoreSchema {
public:
    static constexpr int version = 10000;

    // The record tables in schema order.
    static QStringList tableNames();

    // Creates the schema in an empty file, or checks the version of an existing one. Runs inside the
    // caller's transaction; throws SqliteError, or LocalProjectStoreError (unavailable) for a file of
    // another version.
    static void ensure(SqliteDatabase& database);
};

} // namespace yorvane
