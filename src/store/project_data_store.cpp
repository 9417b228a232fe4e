#include "store/project_data_store.h"

namespace yorvane {

ProjectDataStore::~ProjectDataStore() = default;

YNote ProjectDataStore::createNote(const QUuid& id, const NoteListContext& context, const QString& body)
{
    return createNote(id, context, body, std::nullopt, std::nullopt);
}

YNote ProjectDataStore::updateNote(const QUuid& id, const QString& body)
{
    // Absent, not null: a body edit must never clear a title set elsewhere.
    return updateNote(id, Patch<QString>::absent(), body, std::nullopt);
}

} // namespace yorvane
