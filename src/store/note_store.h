#pragma once

// Notes: the notes panel of a task, a project or personal space, and the project notes board with its
// categories. One area of ProjectDataStore (project_data_store.h holds the conventions every area follows).

#include "core/patch.h"
#include "model/notes/y_project_notes_aggregate.h"
#include "model/y_note.h"
#include "model/y_note_category.h"
#include "store/note_list_context.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

class NoteStore {
public:
    virtual ~NoteStore();

    NoteStore(const NoteStore&) = delete;
    NoteStore& operator=(const NoteStore&) = delete;

    // Route: record (task) for a task context, project for a project context; demo: local.
    virtual QList<YNote> listNotes(const NoteListContext& in) = 0;
    // `body` is Markdown. Route: as listNotes.
    virtual YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                             const std::optional<QString>& title, const std::optional<bool>& pinned) = 0;
    // Changes the given fields only; the title can be left, cleared or set. Route: record (note).
    virtual YNote updateNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                             const std::optional<bool>& pinned) = 0;
    // Route: record (note).
    virtual void deleteNote(const QUuid& id) = 0;
    // The project notes board: categories and the notes of the project and its tasks, filtered by source,
    // category and search text. Route: project.
    virtual YProjectNotesAggregate loadProjectNotes(const QUuid& projectId, YProjectNotesSourceFilter source,
                                                    const std::optional<QUuid>& categoryId,
                                                    const std::optional<QString>& query) = 0;
    // Cloud projects only. Route: project.
    virtual YNoteCategory createNoteCategory(const QUuid& id, const QUuid& projectId, const QString& name,
                                             const std::optional<qint64>& position) = 0;
    // Cloud projects only. Route: project.
    virtual YNoteCategory updateNoteCategory(const QUuid& projectId, const QUuid& categoryId,
                                             const std::optional<QString>& name,
                                             const std::optional<qint64>& position) = 0;
    // Returns the category with its archive time. Cloud projects only. Route: project.
    virtual YNoteCategory archiveNoteCategory(const QUuid& projectId, const QUuid& categoryId) = 0;
    // Route: project.
    virtual YNote createProjectNote(const QUuid& id, const QUuid& projectId, const std::optional<QString>& title,
                                    const QString& body, const std::optional<QUuid>& categoryId, bool pinned,
                                    const std::optional<qint64>& position) = 0;
    // Route: record (note).
    virtual YNote updateProjectNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                                    const Patch<QUuid>& categoryId, const std::optional<bool>& pinned,
                                    const Patch<qint64>& position) = 0;

    // Shorthands for notes without title and pin, the same for every store. A store that overrides the full
    // forms brings these back into view with `using NoteStore::createNote;` (and updateNote).
    //
    // createNote with no title and no pin.
    YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body);
    // updateNote that leaves the title as it is (never clears it) and the pin unchanged.
    YNote updateNote(const QUuid& id, const QString& body);

protected:
    NoteStore() = default;
};

} // namespace yorvane
