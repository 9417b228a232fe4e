// The Agenda on the stores people have: the store of this computer on a real SQLite file, and the cloud store
// talking to the loopback backend. What the Agenda shows after a quick action is what the store keeps.

#include "agenda_fixture.h"

#include "backend/backend_fixture.h"
#include "core/ids.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_project_data_store.h"
#include "support/temp_dir.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using ::testing::ElementsAre;

// One store object fills all four roles of the model, so a change written through one role is what
// the next read through another finds. The shared pointers also keep the store alive as long as
// the model holds them.
template <class Store> AgendaModuleModel::Stores storesOf(const std::shared_ptr<Store>& store)
{
    return {store, store, store, store};
}

// Reduces each item to its title and state, such as "Beta open". The order of filteredItems() is
// kept, so the ElementsAre checks below also pin the order of the items.
QStringList shownStates(const AgendaModuleModel& model)
{
    QStringList out;
    for (const YOverviewItem& item : model.filteredItems())
        out.append(item.title + (item.completed ? u" done"_s : u" open"_s));
    return out;
}

class AgendaOnThisComputer : public TempDirTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because path() below names a file in the directory that the
        // base class provides.
        TempDirTest::SetUp();
        store = std::make_shared<LocalProjectDataStore>(u"agenda-test"_s, path(u"store.sqlite"_s));
    }

    FixedDevice device;
    InlineAsyncScope inlineCalls;
    std::shared_ptr<LocalProjectDataStore> store;
};

TEST_F(AgendaOnThisComputer, AQuickActionChangesWhatTheStoreKeeps)
{
    const QUuid project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    CreateTaskBody task;
    task.id = QUuid::createUuid();
    task.context = TaskListContext::project(project);
    task.title = u"Send the invoice"_s;
    // The task falls on the day after the first selected day, 2025-03-15, and the milestone four
    // days after the task. Each therefore has a day of its own to select.
    task.dueAt = berlin(2025, 3, 16, 9, 30);
    store->createTask(task);
    CreateRoadmapItemBody target;
    target.id = QUuid::createUuid();
    target.projectId = project;
    target.kind = YRoadmapItemKind::milestone;
    target.title = u"Beta"_s;
    target.targetOn = u"2025-03-20"_s;
    store->createRoadmapItem(target);

    AgendaModuleModel agenda(storesOf(store));
    agenda.loadWindow();
    // The window around the first day is read from the event loop.
    QCoreApplication::processEvents();
    ASSERT_FALSE(agenda.errorMessage()) << agenda.errorMessage()->toStdString();
    EXPECT_THAT(shownStates(agenda), ElementsAre("Send the invoice open", "Beta open"));
    // The window starts 45 days before 2025-03-15: 15 days back to 28 February, 28 more to 31
    // January, and 2 more to the 29th.
    EXPECT_EQ(agenda.snapshot()->window.from, u"2025-01-29"_s);

    // toggleCompletion works on an id taken from selectedItem(), so the day has to be selected
    // first. Each of the two days holds exactly one item, which makes the selection unambiguous.
    agenda.selectDay(u"2025-03-16"_s);
    agenda.toggleCompletion(agenda.selectedItem()->id);
    agenda.selectDay(u"2025-03-20"_s);
    agenda.toggleCompletion(agenda.selectedItem()->id);
    EXPECT_FALSE(agenda.errorMessage());
    EXPECT_THAT(shownStates(agenda), ElementsAre("Send the invoice done", "Beta done"));
    EXPECT_EQ(agenda.selectedItem()->title, u"Beta"_s) << "the selection stays on the changed item";
    EXPECT_EQ(agenda.detail().actionTitle, QString()) << "a done roadmap target has no action left";

    // A second model shares nothing with the first but the store. The done states it shows must
    // have been read back from there, not left over in the first model.
    AgendaModuleModel reopened(storesOf(store));
    reopened.loadWindow();
    QCoreApplication::processEvents();
    EXPECT_THAT(shownStates(reopened), ElementsAre("Send the invoice done", "Beta done"));
}

const QUuid kReminder = QUuid::fromString(u"{6c000000-0000-4000-8000-00000000000a}"_s);

class AgendaInTheCloud : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // The token is stored before api() runs, and the client is handed to the store only after
        // both. The result of api() is dropped, since the call matters here for its effect.
        storeToken(kToken);
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
    }

    static QJsonObject agendaReply(bool completed)
    {
        // 15:00 UTC is 16:00 in Berlin on that date, so the reminder falls on 2025-03-15 in both
        // zones. That is the first selected day, which is why the test needs no selectDay.
        YOverviewItem item = I(u"Call the bank"_s).kind(YOverviewItemKind::reminder).source(ids::lower(kReminder))
                                 .due(u"2025-03-15T15:00:00.000Z"_s);
        // The item id carries a prefix while the source holds the bare id. The completion request
        // must use the bare one, as the path scripted in the test shows.
        item.id = u"reminder-"_s + ids::lower(kReminder);
        item.completed = completed;
        return {{u"window"_s, QJsonObject{{u"from"_s, u"2025-01-29"_s}, {u"to"_s, u"2025-06-13"_s}, {u"today"_s, u"2025-03-15"_s}}},
                {u"items"_s, QJsonArray{item.toJson()}}};
    }

    FixedDevice device;
    InlineAsyncScope inlineCalls;
    std::shared_ptr<CloudProjectDataStore> store;
};

TEST_F(AgendaInTheCloud, TheWindowComesFromTheBackendAndAReminderIsCompletedThere)
{
    // This one scripted reply answers both the request for the day and the one for the window.
    backend.on(u"GET"_s, u"agenda"_s, ScriptedReply::envelope(agendaReply(false)));
    AgendaModuleModel agenda(storesOf(store));
    agenda.loadWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(agenda.errorMessage()) << agenda.errorMessage()->toStdString();
    const auto loads = backend.requests(u"GET"_s, u"/api/v1/agenda"_s);
    ASSERT_EQ(loads.size(), 2) << "the selected day first, then the window around it";
    EXPECT_EQ(loads.first().rawQuery, u"from=2025-03-15&to=2025-03-15"_s);
    // The end of the window lies 90 days after the selected day: 16 days to the end of March, 30
    // for April, 31 for May and 13 in June.
    EXPECT_EQ(loads.last().rawQuery, u"from=2025-01-29&to=2025-06-13"_s);
    EXPECT_EQ(agenda.detail().actionTitle, u"Complete Reminder"_s);

    backend.on(u"POST"_s, u"reminders/"_s + ids::lower(kReminder) + u"/complete"_s,
               ScriptedReply::envelope(QJsonObject{{u"reminder"_s, QJsonObject{{u"id"_s, ids::lower(kReminder)},
                                                                                 {u"scope"_s, u"personal"_s},
                                                                                 {u"title"_s, u"Call the bank"_s},
                                                                                 {u"status"_s, u"completed"_s}}}}));
    // Scripted before the toggle, because the agenda is read again as part of it. The reply must
    // now say completed, or that read would show the reminder as open.
    backend.on(u"GET"_s, u"agenda"_s, ScriptedReply::envelope(agendaReply(true)));
    agenda.toggleCompletion(agenda.selectedItem()->id);
    EXPECT_FALSE(agenda.errorMessage()) << agenda.errorMessageText().toStdString();
    EXPECT_EQ(backend.requests(u"POST"_s, u"/api/v1/reminders/"_s + ids::lower(kReminder) + u"/complete"_s).size(), 1);
    // Two reads from opening the window plus one after the completion.
    EXPECT_EQ(backend.requests(u"GET"_s, u"/api/v1/agenda"_s).size(), 3);
    EXPECT_THAT(shownStates(agenda), ElementsAre("Call the bank done"));

    // From here on reads fail, so the reload meets an error while the model still holds the items
    // of the last good read.
    backend.on(u"GET"_s, u"agenda"_s, ScriptedReply::failure(503, u"unavailable"_s, u"The service is resting."_s));
    agenda.loadWindow();
    EXPECT_TRUE(agenda.errorMessageText().contains(u"The cloud ran into a problem. Try again later."_s))
        << agenda.errorMessageText().toStdString();
    EXPECT_FALSE(agenda.errorMessageText().contains(u"resting"_s)) << "the backend's words go to the log";
    EXPECT_TRUE(agenda.showsBanner());
    EXPECT_THAT(shownStates(agenda), ElementsAre("Call the bank done")) << "the window stays";
}

} // namespace
} // namespace yorvane::test
