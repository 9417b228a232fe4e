/*
 * Reads and writes notes and note categories on the backend through apiClient_. Two families of
 * calls share the same note endpoints: one works from a NoteListContext (task, project or
 * personal), the other serves a project's board and adds category and position. Both fill a create
 * or update body field by field and hand it to sendNote, which posts or patches it and maps the
 * reply. Categories live under their project's path, while a single note is addressed by its own
 * id.
 */
#include "store/cloud/cloud_project_data_store.h"

#include "core/ids.h"
#include "store/cloud/cloud_reply_mapping.h"
#include "store/cloud/cloud_sent_body.h"
#include "store/wire/note_wire.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Updates from both families and the delete use this path; a new note goes to plain "notes"
// instead, with its id in the body.
QString notePath(const QUuid& id) { return u"notes/"_s + ids::lower(id); }
QString noteCategoriesPath(const QUuid& projectId)
{
    // The bare path is for creating a category; update and archive append a slash and the category
    // id to it.
    return u"projects/"_s + ids::lower(projectId) + u"/note-categories"_s;
}

// Every write of a note, from any of the two families, answers with the note as stored.
YNote sendNote(const APIClient& client, const QString& path, const QString& method, const QJsonObject& body)
{
    return cloud::requireMapped(client.request<NoteResponseDTO>(path, method, {}, cloud::sentBody(body)), u"Note"_s);
}
// Create, update and archive of a category all pass through here, so a reply that cannot be mapped
// is reported under the same name.
YNoteCategory mappedNoteCategory(const NoteCategoryResponseDTO& reply)
{
    return cloud::requireMapped(reply, u"Note category"_s);
}

// Notes name their list by the one id that owns them: the task, the project, or the personal space.
QueryItems noteListQuery(const NoteListContext& context)
{
    // The task is tested before the project: a context that has both ids asks for the notes of the
    // task alone, not for those of the whole project.
    if (const std::optional<QUuid> taskId = context.taskId())
        return {{u"taskId"_s, ids::lower(*taskId)}};
    if (const std::optional<QUuid> projectId = context.projectId())
        return {{u"projectId"_s, ids::lower(*projectId)}};
    // With neither id there is nothing to name the owner, so the personal space is asked for by
    // scope.
    return {{u"scope"_s, u"personal"_s}};
}

YNoteScope noteScope(const NoteListContext& context)
{
    // There is no default label, which lets a compiler warn when a new kind is added and not
    // handled here.
    switch (context.kind()) {
    case NoteListContext::Kind::task:
        return YNoteScope::task;
    case NoteListContext::Kind::project:
        return YNoteScope::project;
    case NoteListContext::Kind::personal:
        break;
    }
    // Personal contexts arrive here through the break; the return also covers a value outside the
    // listed kinds, so the function cannot end without a result.
    return YNoteScope::personal;
}

} // namespace

QList<YNote> CloudProjectDataStore::listNotes(const NoteListContext& in)
{
    return apiClient_->request<NoteListResponseDTO>(u"notes"_s, u"GET"_s, noteListQuery(in)).toModel();
}

YNote CloudProjectDataStore::createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                                        const std::optional<QString>& title, const std::optional<bool>& pinned)
{
    CreateNoteBody note;
    // The caller picks the id, so it knows the note's identity before the reply arrives.
    note.id = id;
    note.scope = noteScope(context);
    // Both ids are copied as the context gives them, unlike in noteListQuery, where a task id
    // hides the project id. The scope set above says which kind of list the note belongs to.
    note.taskId = context.taskId();
    note.projectId = context.projectId();
    note.title = title;
    note.body = body;
    note.bodyFormat = YNoteBodyFormat::markdown;
    note.pinned = pinned;
    return sendNote(*apiClient_, u"notes"_s, u"POST"_s, note.toJson());
}

YNote CloudProjectDataStore::updateNote(const QUuid& id, const Patch<QString>& title,
                                        const std::optional<QString>& body, const std::optional<bool>& pinned)
{
    UpdateNoteBody change;
    // The title is a Patch while the text is a plain optional: a Patch can also say that the
    // stored value is to be cleared.
    change.title = title;
    change.body = body;
    // The format travels with the text it describes.
    if (body)
        change.bodyFormat = YNoteBodyFormat::markdown;
    change.pinned = pinned;
    return sendNote(*apiClient_, notePath(id), u"PATCH"_s, change.toJson());
}

void CloudProjectDataStore::deleteNote(const QUuid& id)
{
    apiClient_->request<EmptyAPIResponse>(notePath(id), u"DELETE"_s);
}

YProjectNotesAggregate CloudProjectDataStore::loadProjectNotes(const QUuid& projectId,
                                                               YProjectNotesSourceFilter source,
                                                               const std::optional<QUuid>& categoryId,
                                                               const std::optional<QString>& query)
{
    // The source filter is sent with each load, while the category and the search text are added
    // when given. A project search for " tax " in one category thus sends source, categoryId and
    // q=tax.
    QueryItems items{{u"source"_s, wireString(source)}};
    if (categoryId)
        items.append({u"categoryId"_s, ids::lower(*categoryId)});
    // A search of blanks is no search: the board shows everything rather than nothing.
    if (query) {
        // The trimmed text is both tested and sent, so spaces around a word do not become part of
        // the search.
        if (const QString text = query->trimmed(); !text.isEmpty())
            items.append({u"q"_s, text});
    }
    return apiClient_
        ->request<ProjectNotesResponseDTO>(u"projects/"_s + ids::lower(projectId) + u"/notes"_s, u"GET"_s, items)
        .toModel();
}

YNoteCategory CloudProjectDataStore::createNoteCategory(const QUuid& id, const QUuid& projectId, const QString& name,
                                                        const std::optional<qint64>& position)
{
    CreateNoteCategoryBody category;
    category.id = id;
    // The name goes out as given; blanks are not trimmed or refused here.
    category.name = name;
    category.position = position;
    return mappedNoteCategory(apiClient_->request<NoteCategoryResponseDTO>(
        noteCategoriesPath(projectId), u"POST"_s, {}, cloud::sentBody(category.toJson())));
}

YNoteCategory CloudProjectDataStore::updateNoteCategory(const QUuid& projectId, const QUuid& categoryId,
                                                        const std::optional<QString>& name,
                                                        const std::optional<qint64>& position)
{
    UpdateNoteCategoryBody change;
    change.name = name;
    change.position = position;
    // The project id is needed even though the category has its own id, because the path runs
    // projects/ID/note-categories/ID.
    return mappedNoteCategory(apiClient_->request<NoteCategoryResponseDTO>(
        noteCategoriesPath(projectId) + u'/' + ids::lower(categoryId), u"PATCH"_s, {},
        cloud::sentBody(change.toJson())));
}

YNoteCategory CloudProjectDataStore::archiveNoteCategory(const QUuid& projectId, const QUuid& categoryId)
{
    // Unlike deleteNote, this DELETE expects the category back in the reply, so the caller
    // receives it in its archived state.
    return mappedNoteCategory(apiClient_->request<NoteCategoryResponseDTO>(
        noteCategoriesPath(projectId) + u'/' + ids::lower(categoryId), u"DELETE"_s));
}

YNote CloudProjectDataStore::createProjectNote(const QUuid& id, const QUuid& projectId,
                                               const std::optional<QString>& title, const QString& body,
                                               const std::optional<QUuid>& categoryId, bool pinned,
                                               const std::optional<qint64>& position)
{
    CreateNoteBody note;
    note.id = id;
    // The scope is fixed because a board note belongs to its project; taskId is left unset for the
    // same reason.
    note.scope = YNoteScope::project;
    note.projectId = projectId;
    note.title = title;
    note.categoryId = categoryId;
    note.body = body;
    note.bodyFormat = YNoteBodyFormat::markdown;
    // Here the pin is a plain bool, so a board note states it either way, while createNote may
    // leave it open.
    note.pinned = pinned;
    note.position = position;
    return sendNote(*apiClient_, u"notes"_s, u"POST"_s, note.toJson());
}

YNote CloudProjectDataStore::updateProjectNote(const QUuid& id, const Patch<QString>& title,
                                               const std::optional<QString>& body, const Patch<QUuid>& categoryId,
                                               const std::optional<bool>& pinned, const Patch<qint64>& position)
{
    UpdateNoteBody change;
    change.title = title;
    // As a Patch, the category can be taken off the note as well as changed or left alone; the
    // same holds for position below.
    change.categoryId = categoryId;
    change.body = body;
    // The board always states the format, so a change of pin alone still says how the body is written.
    change.bodyFormat = YNoteBodyFormat::markdown;
    change.pinned = pinned;
    change.position = position;
    return sendNote(*apiClient_, notePath(id), u"PATCH"_s, change.toJson());
}

} // namespace yorvane
