#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace yorvane {

class SqliteDatabase;

// The layout of a local store file and how older files reach it. The file's version is PRAGMA user_version;
// version 1.0.0, the first, is 10000 (major × 10000 + minor × 100 + patch). Every change of layout is one
// numbered migration (local_store_migrations.cpp), run once per file in a write transaction of its own that
// also steps user_version to the migration's number, so a file is always exactly at one version and a
// failure leaves it at the last version it reached. A new file runs every migration from the first.
//
// A file of a version above `version` was written by a newer Yorvane: it is never written. A version that
// no migration names is not a file of ours.
class LocalStoreSchema {
public:
    struct Migration {
        // The version the file is at after this step.
        int version;
        // What the step changes, for the log.
        const char16_t* summary;
        // Runs inside the step's transaction. `openedAtVersion` is the version the file had when it was
        // opened (0 for a file being made), for steps whose data changes depend on where the file came from.
        void (*apply)(SqliteDatabase& database, int openedAtVersion);
    };

    static constexpr int firstVersion = 10000;
    // The version this build writes: the last migration's.
    static constexpr int version = 10500;

    // In ascending order of version.
    static std::span<const Migration> migrations();

    // The sixteen record tables in schema order.
    static QStringList tableNames();

    enum class Verdict { current, migrate, newer, unknown };
    // What a file of this version (and with or without any table) needs. Version 0 without tables is a new,
    // empty file.
    static Verdict verdict(int fileVersion, bool hasTables);

    // Whether the file holds any table (read in the caller's transaction).
    static bool hasTables(SqliteDatabase& database);
    // The tables a file of `fileVersion` (a version some migration names) must hold and this one does not, in
    // the order the migrations made them (read in the caller's transaction). A missing table is damage: the
    // file cannot answer the reads of its version.
    static QStringList missingTables(SqliteDatabase& database, int fileVersion);

    // Runs the migrations above the file's version up to `upTo`, each in its own immediate transaction; a
    // migration that another connection ran meanwhile is skipped. Throws SqliteError.
    static void migrate(SqliteDatabase& database, int openedAtVersion, int upTo = version);

    // One-time steps done on this file (the import of the older JSON data), by name; read and written in the
    // caller's transaction. Known from version 10100 on.
    static bool isStepDone(SqliteDatabase& database, QStringView step);
    static void markStepDone(SqliteDatabase& database, QStringView step);
    static constexpr QStringView legacyJsonImportStep = u"legacyJsonImport";
};

} // namespace yorvane
