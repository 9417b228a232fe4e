/*
 * Answers note and category calls out of two public lists, `notes` and `categories`. Each of those
 * methods starts with enter(), inherited from FakeStoreCalls, and keeps what it returns in a local
 * until the method ends. After that come the refusals that `local` asks for, then the lookup by
 * id, and the change last, so a call that throws leaves both lists as they were.
 */
#pragma once

// In-memory notes and note categories for model tests: it answers like a cloud store (titles, categories and
// pins are kept; `local` makes it refuse them as the store of this computer does), writes down every call
// with what it carries, and can be told to refuse a call. A test reads
//   "createProjectNote Plan title=Q3 category=- pinned=0"   "loadProjectNotes all - \"\""   "deleteNote Plan"
// Safe to use from the worker pool: tests that keep a call in flight set `gate`, which runs first in every call.

#include "core/days.h"
#include "core/error.h"
#include "store/local_project_store_error.h"
#include "store/note_store.h"


#include <functional>
#include <memory>

#include "store/store_reach.h"
#include "support/fake_store_calls.h"

namespace yorvane::test {

// The two switches are independent: `local` decides what is refused, `cloud` only what
// reachesCloud() answers. `local` is read by loadProjectNotes, the three category writers and the
// two project-note writers; listNotes, createNote, updateNote and deleteNote do not look at it.
class FakeNoteStore : public NoteStore, public StoreReach, public FakeStoreCalls {
public:
    using NoteStore::createNote;
    using NoteStore::updateNote;

    // Direct access from a test takes no lock of its own, so it belongs before or after calls in
    // flight. Notes are answered in the order of this list; pins do not sort them.
    QList<YNote> notes;
    QList<YNoteCategory> categories;
    // The project lives on this computer: no categories, and no title, category or pin on a note.
    bool local = false;
    // False: the store of the demo workspace, which keeps even its cloud projects on this computer.
    bool cloud = true;

    bool reachesCloud() const override { return cloud; }

    // A task list matches by task id alone, while a project list also asks for project scope. A
    // task's note that carries its project's id is therefore left out here for the project, though
    // loadProjectNotes, which goes by project id, can return it.
    QList<YNote> listNotes(const NoteListContext& in) override
    {
        auto lock = enter(QStringLiteral("listNotes"));
        QList<YNote> out;
        for (const YNote& note : std::as_const(notes)) {
            if ((in.isTask() && note.taskId == in.taskId()) || (in.isProject() && note.projectId == in.projectId()
                                                                && note.scope == YNoteScope::project)
                || (in.isPersonal() && note.scope == YNoteScope::personal))
                out.append(note);
        }
        return out;
    }

    // The id comes from the caller and is not compared with those already there; the task or
    // project of the context is not looked up either, since this store holds neither.
    YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                     const std::optional<QString>& title, const std::optional<bool>& pinned) override
    {
        auto lock = enter(QStringLiteral("createNote"), [&] { return body; });
        YNote note;
        note.id = id;
        note.scope = context.isTask() ? YNoteScope::task : (context.isProject() ? YNoteScope::project : YNoteScope::personal);
        note.source = defaultNoteSource(note.scope);
        note.taskId = context.taskId();
        note.projectId = context.projectId();
        note.title = title;
        note.body = body;
        note.pinned = pinned.value_or(false);
        note.createdAt = note.updatedAt = Clock::current().now();
        notes.append(note);
        return note;
    }

    YNote updateNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                     const std::optional<bool>& pinned) override
    {
        // Worded from the note as it is before the change: "Plan" changed to "Q3" reads "Plan ->
        // Q3". Without a new body nothing follows the arrow.
        auto lock = enter(QStringLiteral("updateNote"), [&] { return bodyOf(id) + QStringLiteral(" -> ") + body.value_or(QString()); });
        YNote& note = noteRef(id);
        apply(title, note.title);
        if (body)
            note.body = *body;
        if (pinned)
            note.pinned = *pinned;
        note.updatedAt = Clock::current().now();
        return note;
    }

    void deleteNote(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteNote"), [&] { return bodyOf(id); });
        // Called for its exception alone: removeIf would pass over an unknown id in silence.
        noteRef(id);
        notes.removeIf([&](const YNote& n) { return n.id == id; });
    }

    YProjectNotesAggregate loadProjectNotes(const QUuid& projectId, YProjectNotesSourceFilter source,
                                            const std::optional<QUuid>& categoryId,
                                            const std::optional<QString>& query) override
    {
        auto lock = enter(QStringLiteral("loadProjectNotes"), [&] {
            return wireString(source) + u' ' + (categoryId ? nameOf(*categoryId) : QStringLiteral("-")) + QStringLiteral(" \"")
                   + query.value_or(QString()) + u'"';
        });
        YProjectNotesAggregate out;
        // The categories do not depend on source or query, so a search without hits still answers
        // them.
        if (!local) {
            for (const YNoteCategory& category : std::as_const(categories)) {
                if (category.projectId == projectId && !category.archivedAt)
                    out.categories.append(category);
            }
        } else if (categoryId) {
            // A local project has no categories, so no note can match one and the answer is empty
            // at once. Without a category filter it goes on to its notes.
            return out;
        }
        // Trimming makes a query of spaces the same as none: " q3 " looks for "q3", "  " filters
        // nothing. The recorded call keeps the query as given.
        const QString text = query.value_or(QString()).trimmed();
        for (const YNote& note : std::as_const(notes)) {
            if (note.projectId != projectId)
                continue;
            if ((source == YProjectNotesSourceFilter::project && note.source != YNoteSource::project)
                || (source == YProjectNotesSourceFilter::task && note.source != YNoteSource::task))
                continue;
            // Two optionals are compared, so a note without a category differs from any requested
            // one.
            if (categoryId && note.categoryId != categoryId)
                continue;
            if (!text.isEmpty() && !note.body.contains(text, Qt::CaseInsensitive)
                && !note.title.value_or(QString()).contains(text, Qt::CaseInsensitive))
                continue;
            out.notes.append(note);
        }
        return out;
    }

    YNoteCategory createNoteCategory(const QUuid& id, const QUuid& projectId, const QString& name,
                                     const std::optional<qint64>& position) override
    {
        auto lock = enter(QStringLiteral("createNoteCategory"), [&] {
            return name + QStringLiteral(" at ") + (position ? QString::number(*position) : QStringLiteral("-"));
        });
        refuseCategoriesWhenLocal();
        YNoteCategory category;
        category.id = id;
        category.projectId = projectId;
        category.name = name;
        category.slug = name.toLower();
        // A missing position is stored as 0; only the recorded call tells the two apart, as "Ideas
        // at -" and "Ideas at 0".
        category.position = position.value_or(0);
        category.createdAt = category.updatedAt = Clock::current().now();
        categories.append(category);
        return category;
    }

    // The project id is ignored; the category's own id is enough. Slug and updatedAt stay as they
    // were. Renaming "Ideas" to "Plans" at position 2 is written "Ideas -> Plans at 2".
    YNoteCategory updateNoteCategory(const QUuid&, const QUuid& categoryId, const std::optional<QString>& name,
                                     const std::optional<qint64>& position) override
    {
        auto lock = enter(QStringLiteral("updateNoteCategory"), [&] {
            return nameOf(categoryId) + QStringLiteral(" -> ") + name.value_or(QStringLiteral("-"))
                   + (position ? QStringLiteral(" at ") + QString::number(*position) : QString());
        });
        refuseCategoriesWhenLocal();
        YNoteCategory& category = categoryRef(categoryId);
        if (name)
            category.name = *name;
        if (position)
            category.position = *position;
        return category;
    }

    YNoteCategory archiveNoteCategory(const QUuid&, const QUuid& categoryId) override
    {
        auto lock = enter(QStringLiteral("archiveNoteCategory"), [&] { return nameOf(categoryId); });
        refuseCategoriesWhenLocal();
        YNoteCategory& category = categoryRef(categoryId);
        // The entry is marked and stays in the list, so nameOf still finds it, while
        // loadProjectNotes leaves it out.
        category.archivedAt = Clock::current().now();
        return category;
    }

    YNote createProjectNote(const QUuid& id, const QUuid& projectId, const std::optional<QString>& title,
                            const QString& body, const std::optional<QUuid>& categoryId, bool pinned,
                            const std::optional<qint64>& position) override
    {
        auto lock = enter(QStringLiteral("createProjectNote"), [&] {
            return body + QStringLiteral(" title=") + title.value_or(QStringLiteral("-")) + QStringLiteral(" category=")
                   + (categoryId ? nameOf(*categoryId) : QStringLiteral("-")) + QStringLiteral(" pinned=")
                   + QString::number(pinned) + (position ? QStringLiteral(" position") : QString());
        });
        // A title that is present but empty counts as a title, while pinned=false passes. A
        // position leads to no refusal; it is written down but not kept on the note.
        if (local && (title || categoryId || pinned))
            throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::noteBoardMetadata,
                                                      kMetadataRefusal);
        YNote note;
        note.id = id;
        note.scope = YNoteScope::project;
        note.source = YNoteSource::project;
        note.projectId = projectId;
        note.title = title;
        note.body = body;
        note.categoryId = categoryId;
        note.pinned = pinned;
        note.createdAt = note.updatedAt = Clock::current().now();
        notes.append(note);
        return note;
    }

    YNote updateProjectNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                            const Patch<QUuid>& categoryId, const std::optional<bool>& pinned,
                            const Patch<qint64>& position) override
    {
        // Changing only the pin of "Plan" to true gives "Plan title=(unchanged) body=(unchanged)
        // category=(unchanged) pinned=1 position=(unchanged)".
        auto lock = enter(QStringLiteral("updateProjectNote"), [&] {
            return bodyOf(id) + QStringLiteral(" title=") + describe(title) + QStringLiteral(" body=")
                   + body.value_or(QStringLiteral("(unchanged)")) + QStringLiteral(" category=")
                   + (categoryId.hasValue() ? nameOf(categoryId.get())
                                            : QString::fromLatin1(categoryId.isNull() ? "(cleared)" : "(unchanged)"))
                   + QStringLiteral(" pinned=") + (pinned ? QString::number(*pinned) : QStringLiteral("(unchanged)"))
                   + QStringLiteral(" position=") + (position.isAbsent() ? QStringLiteral("(unchanged)") : QStringLiteral("set"));
        });
        // Stricter than on creation: what counts is that a field is touched, so pinned=false is
        // refused too, and so is a null patch that merely clears a title or category.
        if (local && (!title.isAbsent() || !categoryId.isAbsent() || pinned))
            throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::noteBoardMetadata,
                                                      kMetadataRefusal);
        YNote& note = noteRef(id);
        apply(title, note.title);
        if (body)
            note.body = *body;
        apply(categoryId, note.categoryId);
        if (pinned)
            note.pinned = *pinned;
        note.updatedAt = Clock::current().now();
        return note;
    }

    static inline const QString kMetadataRefusal =
        QStringLiteral("Project Notes v2 metadata is cloud-backed. Move this local project to Cloud first.");
    static inline const QString kCategoryRefusal =
        QStringLiteral("Project note categories are cloud-backed. Move this local project to Cloud first.");

private:
    static QString describe(const Patch<QString>& patch)
    {
        if (patch.isAbsent())
            return QStringLiteral("(unchanged)");
        if (patch.isNull())
            return QStringLiteral("(cleared)");
        return patch.get();
    }

    void refuseCategoriesWhenLocal() const
    {
        if (local)
            throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::noteCategories,
                                                      kCategoryRefusal);
    }

    // The reference points into `notes` and must not outlive the next insertion or removal.
    // Looping over the non-const list detaches it first, so lists answered earlier keep their
    // contents.
    YNote& noteRef(const QUuid& id)
    {
        for (YNote& note : notes) {
            if (note.id == id)
                return note;
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Note"));
    }
    YNoteCategory& categoryRef(const QUuid& id)
    {
        for (YNoteCategory& category : categories) {
            if (category.id == id)
                return category;
        }
        throw LocalProjectStoreError::notFound(QStringLiteral("Note category"));
    }
    // Gives a placeholder where noteRef throws, because it words the record of a call: deleting an
    // unknown id is written as "deleteNote (unknown note)", and noteRef throws afterwards.
    QString bodyOf(const QUuid& id) const
    {
        for (const YNote& note : notes) {
            if (note.id == id)
                return note.body;
        }
        return QStringLiteral("(unknown note)");
    }
    QString nameOf(const QUuid& id) const
    {
        for (const YNoteCategory& category : categories) {
            if (category.id == id)
                return category.name;
        }
        return QStringLiteral("(unknown category)");
    }

};

} // namespace yorvane::test
