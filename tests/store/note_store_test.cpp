/*
 * Checks the code that NoteStore itself holds, namely the short forms of createNote() and
 * updateNote(), and the equality of NoteListContext. The mock takes what a short form passes on
 * and returns a prepared note, whose body then shows that the result is handed back. A call with
 * other arguments, or no call, fails the test.
 */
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

    // Called through the interface because a function declared in a derived class hides the base's
    // overloads of the same name; the short form might not be found on the mock itself.
    NoteStore& store = mock;
    EXPECT_EQ(store.createNote(kNote, context, "First line").body, "First line");
}

TEST(NoteStore, UpdateNoteShorthandLeavesTheTitleRatherThanClearingIt)
{
    test::MockNoteStore mock;
    EXPECT_CALL(mock, updateNote(kNote, _, std::optional<QString>("Edited"), Eq(std::nullopt)))
        .WillOnce([](const QUuid&, const Patch<QString>& title, const std::optional<QString>&,
                     const std::optional<bool>&) {
            // The expectation accepts any title through _, and it is judged here. Absent means
            // untouched, which differs from a patch that clears the title.
            EXPECT_TRUE(title.isAbsent()) << "a body edit must not touch the title";
            return noteWithBody("Edited");
        });

    NoteStore& store = mock;
    EXPECT_EQ(store.updateNote(kNote, "Edited").body, "Edited");
}

// Contexts built apart: the same case with the same id is one list; the same id under another case, or
// another id, is another list.
TEST(NoteListContext, EqualityFollowsCaseAndId)
{
    const QUuid other = QUuid::fromString(QStringLiteral("a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d"));
    struct Case {
        const char* name;
        NoteListContext left;
        NoteListContext right;
        bool equal;
    };
    // The last row holds a null id on the left and no id on the right: a null id does not make a
    // project context personal.
    const Case cases[] = {
        {"personal and personal", NoteListContext::personal(), NoteListContext::personal(), true},
        {"one task twice", NoteListContext::task(kTask), NoteListContext::task(QUuid(kTask)), true},
        {"two tasks", NoteListContext::task(kTask), NoteListContext::task(other), false},
        {"task and project of one id", NoteListContext::task(kTask), NoteListContext::project(kTask), false},
        {"null project and personal", NoteListContext::project(QUuid()), NoteListContext::personal(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
    }

    // An accessor gives its id only for its own kind, so reading the wrong one yields no value,
    // not a null UUID.
    EXPECT_EQ(NoteListContext::task(kTask).taskId(), kTask);
    EXPECT_EQ(NoteListContext::task(kTask).projectId(), std::nullopt);
    EXPECT_EQ(NoteListContext::project(other).projectId(), other);
    EXPECT_EQ(NoteListContext::project(other).taskId(), std::nullopt);
    EXPECT_EQ(NoteListContext::personal().kind(), NoteListContext::Kind::personal);
}

} // namespace
} // namespace yorvane
