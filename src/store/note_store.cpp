#include "store/note_store.h"

namespace yorvane {

NoteStore::~NoteStore() = default;

YNote NoteStore::createNote(const QUuid& id, const NoteListContext& context, const QString& body)
{
    return createNote(id, context, body, std::nullopt, std::nullopt);
}

YNote NoteStore::updateNote(const QUuid& id, const QString& body)
{
    // Absent, not null: a body edit must never clear a title set elsewhere.
    return updateNote(id, Patch<QString>::absent(), body, std::nullopt);
}

} // namespace yorvane
