/*
 * Checks the ProjectDataStore interface against a mock: results and exceptions must pass through a
 * base reference, and the short forms of createNote and updateNote must reach the full ones with
 * the omitted arguments marked as absent. The expectations are set on the full form while the
 * tests call the short one.
 */
#include "store/local_project_store_error.h"
#include "store/project_data_store.h"
#include "support/mock_project_data_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace yorvane {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::Return;
using ::testing::Throw;

const QUuid kTask = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kNote = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));

YNote noteWithBody(const QString& body)
{
    YNote note;
    note.id = kNote;
    note.body = body;
    return note;
}

TEST(ProjectDataStore, MockAnswersThroughTheInterface)
{
    test::MockProjectDataStore mock;
    YProject project;
    project.id = kTask;
    project.name = "Launch";
    EXPECT_CALL(mock, listProjects()).WillOnce(Return(QList<YProject>{project}));
    EXPECT_CALL(mock, deleteProject(kTask)).WillOnce(Throw(LocalProjectStoreError::notFound("Project")));

    ProjectDataStore& store = mock;
    EXPECT_EQ(store.listProjects(), QList<YProject>{project});
    try {
        store.deleteProject(kTask);
        // Without this a call that returned normally would pass. The catch takes the base class
        // Error, so the store's own error type must derive from it.
        ADD_FAILURE() << "deleteProject did not throw";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Project not found.");
    }
}

TEST(ProjectDataStore, CreateNoteShorthandSendsNeitherTitleNorPin)
{
    test::MockProjectDataStore mock;
    const NoteListContext context = NoteListContext::task(kTask);
    EXPECT_CALL(mock, createNote(kNote, context, QString("First line"), Eq(std::nullopt), Eq(std::nullopt)))
        .WillOnce(Return(noteWithBody("First line")));

    ProjectDataStore& store = mock;
    EXPECT_EQ(store.createNote(kNote, context, "First line").body, "First line");
}

TEST(ProjectDataStore, UpdateNoteShorthandLeavesTheTitleRatherThanClearingIt)
{
    test::MockProjectDataStore mock;
    // The title is matched by the wildcard here and examined in the action, where isAbsent can
    // tell "leave alone" from "clear".
    EXPECT_CALL(mock, updateNote(kNote, _, std::optional<QString>("Edited"), Eq(std::nullopt)))
        .WillOnce([](const QUuid&, const Patch<QString>& title, const std::optional<QString>&,
                     const std::optional<bool>&) {
            EXPECT_TRUE(title.isAbsent()) << "a body edit must not touch the title";
            return noteWithBody("Edited");
        });

    // The short form is called through the base, since overriding a function in a derived class
    // hides its other overloads unless they are brought back in.
    ProjectDataStore& store = mock;
    EXPECT_EQ(store.updateNote(kNote, "Edited").body, "Edited");
}

} // namespace
} // namespace yorvane
