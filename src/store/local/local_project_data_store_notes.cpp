#include "store/local/local_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Notes and project notes: not built yet. Each operation refuses with a sentence that says so.

QList<YNote> LocalProjectDataStore::listNotes(const NoteListContext& /*in*/)
{
    throw notAvailableYet(u"listNotes"_s);
}

YNote LocalProjectDataStore::createNote(const QUuid& /*id*/, const NoteListContext& /*context*/,
                                        const QString& /*body*/, const std::optional<QString>& /*title*/,
                                        const std::optional<bool>& /*pinned*/)
{
    throw notAvailableYet(u"createNote"_s);
}

YNote LocalProjectDataStore::updateNote(const QUuid& /*id*/, const Patch<QString>& /*title*/,
                                        const std::optional<QString>& /*body*/, const std::optional<bool>& /*pinned*/)
{
    throw notAvailableYet(u"updateNote"_s);
}

void LocalProjectDataStore::deleteNote(const QUuid& /*id*/)
{
    throw notAvailableYet(u"deleteNote"_s);
}

YProjectNotesAggregate LocalProjectDataStore::loadProjectNotes(const QUuid& /*projectId*/,
                                                               YProjectNotesSourceFilter /*source*/,
                                                               const std::optional<QUuid>& /*categoryId*/,
                                                               const std::optional<QString>& /*query*/)
{
    throw notAvailableYet(u"loadProjectNotes"_s);
}

YNoteCategory LocalProjectDataStore::createNoteCategory(const QUuid& /*id*/, const QUuid& /*projectId*/,
                                                        const QString& /*name*/,
                                                        const std::optional<qint64>& /*position*/)
{
    throw notAvailableYet(u"createNoteCategory"_s);
}

YNoteCategory LocalProjectDataStore::updateNoteCategory(const QUuid& /*projectId*/, const QUuid& /*categoryId*/,
                                                        const std::optional<QString>& /*name*/,
                                                        const std::optional<qint64>& /*position*/)
{
    throw notAvailableYet(u"updateNoteCategory"_s);
}

YNoteCategory LocalProjectDataStore::archiveNoteCategory(const QUuid& /*projectId*/, const QUuid& /*categoryId*/)
{
    throw notAvailableYet(u"archiveNoteCategory"_s);
}

YNote LocalProjectDataStore::createProjectNote(const QUuid& /*id*/, const QUuid& /*projectId*/,
                                               const std::optional<QString>& /*title*/, const QString& /*body*/,
                                               const std::optional<QUuid>& /*categoryId*/, bool /*pinned*/,
                                               const std::optional<qint64>& /*position*/)
{
    throw notAvailableYet(u"createProjectNote"_s);
}

YNote LocalProjectDataStore::updateProjectNote(const QUuid& /*id*/, const Patch<QString>& /*title*/,
                                               const std::optional<QString>& /*body*/,
                                               const Patch<QUuid>& /*categoryId*/,
                                               const std::optional<bool>& /*pinned*/, const Patch<qint64>& /*position*/)
{
    throw notAvailableYet(u"updateProjectNote"_s);
}

} // namespace yorvane
