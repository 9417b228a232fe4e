#pragma once

// Notes, project notes and note categories as a GoogleMock: a model test of this area states exactly which calls it
// expects and what they answer.

#include "store/note_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockNoteStore : public NoteStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockNoteStore();
    ~MockNoteStore() override;

    // The shorthands stay the interface's own and reach the mocked full forms.
    using NoteStore::createNote;
    using NoteStore::updateNote;

    MOCK_METHOD(QList<YNote>, listNotes, (const NoteListContext&), (override));
    MOCK_METHOD(YNote, createNote,
                (const QUuid&, const NoteListContext&, const QString&, const std::optional<QString>&,
                 const std::optional<bool>&),
                (override));
    MOCK_METHOD(YNote, updateNote,
                (const QUuid&, const Patch<QString>&, const std::optional<QString>&, const std::optional<bool>&),
                (override));
    MOCK_METHOD(void, deleteNote, (const QUuid&), (override));
    MOCK_METHOD(YProjectNotesAggregate, loadProjectNotes,
                (const QUuid&, YProjectNotesSourceFilter, const std::optional<QUuid>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YNoteCategory, createNoteCategory,
                (const QUuid&, const QUuid&, const QString&, const std::optional<qint64>&), (override));
    MOCK_METHOD(YNoteCategory, updateNoteCategory,
                (const QUuid&, const QUuid&, const std::optional<QString>&, const std::optional<qint64>&), (override));
    MOCK_METHOD(YNoteCategory, archiveNoteCategory, (const QUuid&, const QUuid&), (override));
    MOCK_METHOD(YNote, createProjectNote,
                (const QUuid&, const QUuid&, const std::optional<QString>&, const QString&, const std::optional<QUuid>&,
                 bool, const std::optional<qint64>&),
                (override));
    MOCK_METHOD(YNote, updateProjectNote,
                (const QUuid&, const Patch<QString>&, const std::optional<QString>&, const Patch<QUuid>&,
                 const std::optional<bool>&, const Patch<qint64>&),
                (override));
};

} // namespace yorvane::test
