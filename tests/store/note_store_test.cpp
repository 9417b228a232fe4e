#include "store/note_store.h"
#include "support/mock_note_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace yorvane {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::Return;

const QUuid kTask = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kNote = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));

YNote noteWithBody(const QString& body)
{
    YNote note;
    note.id = kNote;
    note.body = body;
    return note;
}

// The shorthands are the interface's own code: the mock only records what they pass on to the full forms.

TEST(NoteStore, CreateNoteShorthandSendsNeitherTitleNorPin)
{
    test::MockNoteStore mock;
    const NoteListContext context = NoteListContext::task(kTask);
    EXPECT_CALL(mock, createNote(kNote, context, QString("First line"), Eq(std::nullopt), Eq(std::nullopt)))
        .WillOnce(Return(noteWithBody("First line")));

    NoteStore& store = mock;
    EXPECT_EQ(store.createNote(kNote, context, "First line").body, "First line");
}

TEST(NoteStore, UpdateNoteShorthandLeavesTheTitleRatherThanClearingIt)
{
    test::MockNoteStore mock;
    EXPECT_CALL(mock, updateNote(kNote, _, std::optional<QString>("Edited"), Eq(std::nullopt)))
        .WillOnce([](const QUuid&, const Patch<QString>& title, const std::optional<QString>&,
                     const std::optional<bool>&) {
            EXPECT_TRUE(title.isAbsent()) << "a body edit must not touch the title";
            return noteWithBody("Edited");
        });

    NoteStore& store = mock;
    EXPECT_EQ(store.updateNote(kNote, "Edited").body, "Edited");
}

} // namespace
} // namespace yorvane
