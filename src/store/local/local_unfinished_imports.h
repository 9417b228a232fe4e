#pragma once

// The projects of the backend whose move to this computer has begun but not ended. The import of the
// project's records marks it in the same transaction; the mover clears the mark once the project's roadmap
// and documents have arrived too. A marked project is a partial copy: the store lists it nowhere, the next
// attempt replaces it, and the next opening of the file removes it (the backend still holds the whole
// project). Read and written in the caller's transaction.

#include <QList>
#include <QUuid>

namespace yorvane {

class SqliteDatabase;

namespace LocalUnfinishedImports {

void mark(SqliteDatabase& database, const QUuid& projectId);
void clear(SqliteDatabase& database, const QUuid& projectId);
bool isMarked(SqliteDatabase& database, const QUuid& projectId);
QList<QUuid> all(SqliteDatabase& database);

} // namespace LocalUnfinishedImports

} // namespace yorvane
