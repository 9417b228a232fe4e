/*
 * Passes note and note category calls on to one store, on this computer or in the backend, and
 * returns its answer as it came, without merging. Listing and creating notes by context pick the
 * store with routeNotes and call it directly. The other methods hand byRecord a record kind, an id
 * and a lambda that makes the same call on the store it is given. The lambdas capture the
 * arguments by reference, so they must run before the method returns.
 */
#include "store/hybrid/hybrid_project_data_store.h"

namespace yorvane {

QList<YNote> HybridProjectDataStore::listNotes(const NoteListContext& in)
{
    const Route route = routeNotes(in);
    return storeOf(route).listNotes(in);
}

// The context decides, as in listNotes, so a new note is written where its list is read from. The
// new id plays no part in the choice.
YNote HybridProjectDataStore::createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                                         const std::optional<QString>& title, const std::optional<bool>& pinned)
{
    const Route route = routeNotes(context);
    return storeOf(route).createNote(id, context, body, title, pinned);
}

YNote HybridProjectDataStore::updateNote(const QUuid& id, const Patch<QString>& title,
                                         const std::optional<QString>& body, const std::optional<bool>& pinned)
{
    // There is no context to go by here, so the store is found by the note's own id.
    return byRecord(RoutedRecord::note, id,
                    [&](ProjectDataStore& store) { return store.updateNote(id, title, body, pinned); });
}

void HybridProjectDataStore::deleteNote(const QUuid& id)
{
    byRecord(RoutedRecord::note, id, [&](ProjectDataStore& store) { store.deleteNote(id); });
}

YProjectNotesAggregate HybridProjectDataStore::loadProjectNotes(const QUuid& projectId,
                                                                YProjectNotesSourceFilter source,
                                                                const std::optional<QUuid>& categoryId,
                                                                const std::optional<QString>& query)
{
    // Only the project decides the store; source, category and query are passed on untouched.
    return byRecord(RoutedRecord::project, projectId, [&](ProjectDataStore& store) {
        return store.loadProjectNotes(projectId, source, categoryId, query);
    });
}

// Note categories of a local project reach the local store, which refuses them with its own sentence; they
// are never sent to the backend instead.
YNoteCategory HybridProjectDataStore::createNoteCategory(const QUuid& id, const QUuid& projectId, const QString& name,
                                                         const std::optional<qint64>& position)
{
    return byRecord(RoutedRecord::project, projectId,
                    [&](ProjectDataStore& store) { return store.createNoteCategory(id, projectId, name, position); });
}

YNoteCategory HybridProjectDataStore::updateNoteCategory(const QUuid& projectId, const QUuid& categoryId,
                                                         const std::optional<QString>& name,
                                                         const std::optional<qint64>& position)
{
    // The project's id picks the store and the category's id is not asked about, so both have to
    // be given.
    return byRecord(RoutedRecord::project, projectId, [&](ProjectDataStore& store) {
        return store.updateNoteCategory(projectId, categoryId, name, position);
    });
}

YNoteCategory HybridProjectDataStore::archiveNoteCategory(const QUuid& projectId, const QUuid& categoryId)
{
    return byRecord(RoutedRecord::project, projectId,
                    [&](ProjectDataStore& store) { return store.archiveNoteCategory(projectId, categoryId); });
}

YNote HybridProjectDataStore::createProjectNote(const QUuid& id, const QUuid& projectId,
                                                const std::optional<QString>& title, const QString& body,
                                                const std::optional<QUuid>& categoryId, bool pinned,
                                                const std::optional<qint64>& position)
{
    // The note goes where its project is; neither its new id nor the category has a say.
    return byRecord(RoutedRecord::project, projectId, [&](ProjectDataStore& store) {
        return store.createProjectNote(id, projectId, title, body, categoryId, pinned, position);
    });
}

YNote HybridProjectDataStore::updateProjectNote(const QUuid& id, const Patch<QString>& title,
                                                const std::optional<QString>& body, const Patch<QUuid>& categoryId,
                                                const std::optional<bool>& pinned, const Patch<qint64>& position)
{
    // No project is named, so the note's id decides. A category in the patch does not: naming one
    // from a project in the other store would not send the call there.
    return byRecord(RoutedRecord::note, id, [&](ProjectDataStore& store) {
        return store.updateProjectNote(id, title, body, categoryId, pinned, position);
    });
}

} // namespace yorvane
