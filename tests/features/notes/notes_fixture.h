/*
 * Gives the notes tests their shared ground. A test first fills the fake store, through add() or
 * by appending to its list, and then asks for the model, which loads at once; the calls of that
 * load are cleared, so store->calls() afterwards shows what the test itself caused. The time zone
 * and the clock are set globally before a test and put back after it, so a fixture that overrides
 * SetUp has to call this one first.
 */
#pragma once

// Notes tests: notes and categories built in one line, and models on the fake store with calls running
// inline, the clock fixed at 2026-03-10 09:00 in Berlin.

#include "support/fake_note_store.h"

#include "core/async.h"
#include "core/days.h"
#include "features/kit/view_ids.h"
#include "features/notes/notes_panel_model.h"
#include "features/notes/project_notes_board_model.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <memory>

namespace yorvane::test {

inline const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));
// 08:00 UTC is 09:00 in Berlin in January, the hour the panel's date texts are checked against.
inline const QDateTime kCreated(QDate(2026, 1, 5), QTime(8, 0), QTimeZone::utc());

inline YNoteUserSummary user(const QString& id, const QString& name, const QString& email)
{
    return {id, name, email, std::nullopt};
}

// A note in one line: N("Body").project(p).title("Plan").task("Fix").author(user(...)).
struct N {
    YNote note;

    // Starts as an unpinned, untitled project note without an author, created and updated at the
    // same moment. The setters return the object itself, so they chain.
    explicit N(const QString& body)
    {
        note.id = QUuid::createUuid();
        note.body = body;
        note.scope = YNoteScope::project;
        note.source = YNoteSource::project;
        note.createdAt = kCreated;
        note.updatedAt = kCreated;
    }
    N& project(const QUuid& id) { return note.projectId = id, *this; }
    N& title(const QString& value) { return note.title = value, *this; }
    N& pinned() { return note.pinned = true, *this; }
    // Sets the id and the embedded category together, so that the two agree.
    N& category(const YNoteCategory& c) { return note.categoryId = c.id, note.category = c, *this; }
    N& author(const YNoteUserSummary& u) { return note.author = u, *this; }
    N& editor(const YNoteUserSummary& u) { return note.updatedBy = u, *this; }
    N& updated(const QDateTime& at) { return note.updatedAt = at, *this; }
    // Ties the note to a task whose id the test knows and adds no task summary; task() below makes
    // up an id and fills the summary in.
    N& onTask(const QUuid& taskId) { return note.scope = YNoteScope::task, note.source = YNoteSource::task, note.taskId = taskId, *this; }
    // A task note of the project board: source task, with the task's summary.
    N& task(const QString& taskTitle)
    {
        note.scope = YNoteScope::task;
        note.source = YNoteSource::task;
        note.taskId = QUuid::createUuid();
        note.task = YNoteTaskSummary{*note.taskId, taskTitle, QStringLiteral("todo"), std::nullopt};
        return *this;
    }
    N& personal() { return note.scope = YNoteScope::personal, note.source = YNoteSource::personal, *this; }
    // Lets a chain stand where a YNote is wanted, as in store->notes.append(N("x")).
    operator YNote() const { return note; }
};

inline YNoteCategory noteCategory(const QUuid& projectId, const QString& name, qint64 position)
{
    YNoteCategory c;
    c.id = QUuid::createUuid();
    c.projectId = projectId;
    c.name = name;
    c.slug = name.toLower();
    c.position = position;
    c.createdAt = c.updatedAt = kCreated;
    return c;
}

inline YProject noteProject(const QString& name, ProjectMode mode)
{
    YProject p;
    p.id = QUuid::createUuid();
    p.name = name;
    p.mode = mode;
    return p;
}

inline QStringList bodies(const QList<YNote>& notes)
{
    QStringList out;
    for (const YNote& note : notes)
        out.append(note.body);
    return out;
}

class NotesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeviceTimeZone::setOverride(kBerlin);
        clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 0), kBerlin));
        Clock::setCurrent(&clock);
    }
    void TearDown() override
    {
        // The clock is a member of the fixture, so the global pointer to it has to go before the
        // fixture does.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    // The board of a project over the fake store, loaded once as the tab does when shown.
    ProjectNotesBoardModel& board(ProjectMode mode = ProjectMode::cloud)
    {
        project.mode = mode;
        // The store acts as a local one for a local project, and also when a test has switched its
        // cloud flag off.
        store->local = mode == ProjectMode::local || !store->cloud;
        model = std::make_unique<ProjectNotesBoardModel>(store, project, true);
        model->loadOnAppear();
        store->clearCalls();
        return *model;
    }

    // A project note of the board's project.
    YNote add(N n)
    {
        n.project(project.id);
        store->notes.append(n);
        return n;
    }

    // Declared before the store and the model, so it is made first and destroyed last, and calls
    // stay inline for as long as the model lives.
    InlineAsyncScope inlineCalls;
    FixedClock clock;
    std::shared_ptr<FakeNoteStore> store = std::make_shared<FakeNoteStore>();
    YProject project = noteProject(QStringLiteral("Website"), ProjectMode::cloud);
    std::unique_ptr<ProjectNotesBoardModel> model;
};

} // namespace yorvane::test
