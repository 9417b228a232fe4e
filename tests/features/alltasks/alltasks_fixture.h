#pragma once

// All Tasks model tests: overview items built in one line, a store that keeps one overview and the task lists
// and categories of each list and writes down every call, mocks for the project, team and payment areas, calls
// running inline, and "today" fixed at 2026-03-10 09:00 in Berlin.

#include "support/fake_store_calls.h"
#include "support/mock_project_store.h"
#include "support/mock_subscription_store.h"
#include "support/mock_team_store.h"
#include "support/printers.h"

#include "core/async.h"
#include "core/days.h"
#include "features/alltasks/alltasks_model.h"
#include "store/local_project_store_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHash>
#include <QTimeZone>

#include <memory>

namespace yorvane::test {

// Being inline, this is one zone object shared by the test files that include the header. In March
// 2026 Berlin is one hour ahead of UTC until the 29th, so 08:00Z on the 12th reads as 09:00.
inline const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));

// An overview item in one line: I(kind, "Walk").date("2026-03-10").project(p).meta("occurrenceDate", "…").
struct I {
    YOverviewItem item;

    // The row id and the source id are two separate random ids, so a test that mixes them up finds
    // no match instead of passing by luck.
    explicit I(const QString& title, YOverviewItemKind kind = YOverviewItemKind::task)
    {
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.sourceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.kind = kind;
        item.title = title;
    }
    // Each setter assigns, then yields *this through the comma operator, so calls chain. This
    // overload takes the text as it is, which lets a test store a source id that is no UUID.
    I& source(const QString& value) { return item.sourceId = value, *this; }
    // Written without braces because titleOf in the fake store compares with that form.
    I& source(const QUuid& value) { return item.sourceId = value.toString(QUuid::WithoutBraces), *this; }
    I& date(const QString& value) { return item.date = value, *this; }
    I& due(const QString& value) { return item.dueAt = value, *this; }
    I& done(bool value = true) { return item.completed = value, *this; }
    I& rule(const QString& value) { return item.recurrence = value, *this; }
    I& status(const QString& value) { return item.status = value, *this; }
    I& named(const QString& value) { return item.projectName = value, *this; }
    I& meta(const QString& key, const QString& value) { return item.metadata.insert(key, value), *this; }
    // The scope becomes project even when the value is nothing, which gives a project row without
    // a project id.
    I& project(const std::optional<QUuid>& value)
    {
        item.scope = YTaskScope::project;
        item.projectId = value;
        return *this;
    }
    // A source text that is no UUID comes back as the null QUuid.
    QUuid sourceUuid() const { return QUuid::fromString(item.sourceId); }
    operator YOverviewItem() const { return item; }
};

inline YTask task(const QUuid& id, const QString& title)
{
    YTask t;
    t.id = id;
    t.title = title;
    return t;
}

inline YTaskCategory category(const QString& label)
{
    YTaskCategory c;
    c.id = QUuid::createUuid();
    c.label = label;
    return c;
}

// Four characters keep the log short: a project id starting with aaaaaaaa is logged as "aaaa". Two
// projects whose ids share their first four characters cannot be told apart in the log.
inline QString contextText(const TaskListContext& context)
{
    return context.projectId() ? context.projectId()->toString(QUuid::WithoutBraces).left(4) : QStringLiteral("personal");
}

// The overview and the task lists, per list, writing down each call as "loadOverview 2026-02-08 2026-04-09",
// "listCategories personal", "updateTask Walk {\"status\":\"done\"}".
class FakeAllTasksStore : public OverviewStore, public TaskStore, public FakeStoreCalls {
public:
    YOverviewSnapshot overview;
    QHash<TaskListContext, QList<YTask>> tasks;
    QHash<TaskListContext, QList<YTaskCategory>> categories;
    QHash<QUuid, ManualReminder> reminders;
    ManualReminderDraft lastReminder;
    // Only createManualReminder sets this. After an update it still holds the context of the last
    // create, or personal if there was none.
    TaskListContext lastReminderContext = TaskListContext::personal();

    void setItems(const QList<YOverviewItem>& items) { overview.items = items; }

    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override
    {
        auto lock = enter(QStringLiteral("loadOverview"), [&] { return from + u' ' + to; });
        // The range goes into the log only. Rows outside from and to are returned as well, so a
        // test of the range has to check the logged call.
        return overview;
    }
    YOverviewSnapshot loadAgenda(const QString&, const QString&) override { return unused<YOverviewSnapshot>(); }
    ManualReminder getManualReminder(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("getManualReminder"), [&] { return id.toString(QUuid::WithoutBraces).left(4); });
        // An id the test has not put into reminders gives a default ManualReminder, not an error.
        return reminders.value(id);
    }
    ManualReminder createManualReminder(const QUuid&, const TaskListContext& context,
                                        const ManualReminderDraft& draft) override
    {
        auto lock = enter(QStringLiteral("createManualReminder"), [&] { return draft.title; });
        // The log holds only the title, so the whole draft is kept here for tests that check its
        // other fields. The next create or update overwrites it.
        lastReminder = draft;
        lastReminderContext = context;
        return {};
    }
    ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) override
    {
        auto lock = enter(QStringLiteral("updateManualReminder"), [&] { return id.toString(QUuid::WithoutBraces).left(4); });
        lastReminder = draft;
        return {};
    }
    ManualReminder completeManualReminder(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("completeManualReminder"), [&] { return id.toString(QUuid::WithoutBraces).left(4); });
        return {};
    }
    ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) override
    {
        auto lock = enter(QStringLiteral("snoozeManualReminder"), [&] {
            return id.toString(QUuid::WithoutBraces).left(4) + u' ' + until.toString(Qt::ISODate);
        });
        return {};
    }
    void deleteManualReminder(const QUuid& id) override
    {
        auto lock = enter(QStringLiteral("deleteManualReminder"), [&] { return id.toString(QUuid::WithoutBraces).left(4); });
    }

    QList<YTask> listTasks(const TaskListContext& in) override
    {
        auto lock = enter(QStringLiteral("listTasks"), [&] { return contextText(in); });
        return tasks.value(in);
    }
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>&, const QString&) override
    {
        return unused<QHash<QUuid, YTaskProgress>>();
    }
    YTask createTask(const CreateTaskBody&) override { return unused<YTask>(); }
    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override
    {
        // The log names the task by its title because ids are random in each run. The body is
        // logged as compact JSON, so the fields being sent can be checked as text. The returned
        // task is a default one without the change.
        auto lock = enter(QStringLiteral("updateTask"), [&] { return titleOf(id) + u' ' + compact(body.toJson()); });
        return {};
    }
    void deleteTask(const QUuid&) override { unused<int>(); }
    YTask completeOccurrence(const QUuid& id, const QString& day) override
    {
        auto lock = enter(QStringLiteral("completeOccurrence"), [&] { return titleOf(id) + u' ' + day; });
        return {};
    }
    YTask uncompleteOccurrence(const QUuid& id, const QString& day) override
    {
        auto lock = enter(QStringLiteral("uncompleteOccurrence"), [&] { return titleOf(id) + u' ' + day; });
        return {};
    }
    YChecklistItem createChecklistItem(const CreateChecklistItemBody&) override { return unused<YChecklistItem>(); }
    YChecklistItem updateChecklistItem(const QUuid&, const UpdateChecklistItemBody&) override
    {
        return unused<YChecklistItem>();
    }
    void deleteChecklistItem(const QUuid&) override { unused<int>(); }
    QList<YTaskCategory> listCategories(const TaskListContext& in) override
    {
        auto lock = enter(QStringLiteral("listCategories"), [&] { return contextText(in); });
        return categories.value(in);
    }
    YTaskCategory createCategory(const QUuid&, const TaskListContext&, const QString&) override
    {
        return unused<YTaskCategory>();
    }
    YTaskCategory renameCategory(const QUuid&, const TaskListContext&, const QString&) override
    {
        return unused<YTaskCategory>();
    }
    void deleteCategory(const QUuid&, const TaskListContext&) override { unused<int>(); }
    YImportApplyResult importTasksCSV(const TaskListContext&, const QString&) override
    {
        return unused<YImportApplyResult>();
    }

private:
    // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be
    // returned. The void operations ask for an int and drop it.
    template <class T> T unused()
    {
        ADD_FAILURE() << "All Tasks called a store operation it has no use for";
        return T();
    }
    QString titleOf(const QUuid& id) const
    {
        // Looks through the overview rows, not through tasks: an id that is only in tasks is
        // logged as "(unknown)". The comparison is by text, and the first row with the source id
        // wins.
        for (const YOverviewItem& item : overview.items) {
            if (item.sourceId == id.toString(QUuid::WithoutBraces))
                return item.title;
        }
        return QStringLiteral("(unknown)");
    }
};

class AllTasksTest : public ::testing::Test {
protected:
    // A derived fixture with a SetUp of its own has to call this one first, or its model would run
    // without the fixed zone and day.
    void SetUp() override
    {
        DeviceTimeZone::setOverride(kBerlin);
        clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 0), kBerlin));
        Clock::setCurrent(&clock);
        // These are defaults for tests that do not care about projects or teams. A later ON_CALL
        // in a test takes precedence over them.
        ON_CALL(*projects, listProjects()).WillByDefault(::testing::Return(QList<YProject>()));
        ON_CALL(*team, loadProjectTeam(::testing::_)).WillByDefault(::testing::Return(YProjectTeam()));
    }
    void TearDown() override
    {
        // The current clock is a pointer to a member of this fixture, so it must be cleared before
        // the fixture is destroyed.
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    AllTasksModel& makeModel()
    {
        // The same fake fills the first two places, so overview and task calls land in one log in
        // the order they were made. A second call destroys the earlier model and leaves references
        // to it dangling.
        model = std::make_unique<AllTasksModel>(AllTasksModel::Stores{store, store, projects, team, subscriptions});
        model->setLocaleId(QStringLiteral("en_US"));
        return *model;
    }
    // A model that has loaded the store's overview once, with the store's log cleared.
    AllTasksModel& loaded(const QList<YOverviewItem>& items)
    {
        store->setItems(items);
        // Calls run inline, so those made by load are already in the log when it returns, and the
        // next line can remove them.
        makeModel().load();
        store->clearCalls();
        return *model;
    }

    InlineAsyncScope inlineCalls;
    FixedClock clock;
    std::shared_ptr<FakeAllTasksStore> store = std::make_shared<FakeAllTasksStore>();
    std::shared_ptr<::testing::NiceMock<MockProjectStore>> projects =
        std::make_shared<::testing::NiceMock<MockProjectStore>>();
    std::shared_ptr<::testing::NiceMock<MockTeamStore>> team = std::make_shared<::testing::NiceMock<MockTeamStore>>();
    std::shared_ptr<::testing::NiceMock<MockSubscriptionStore>> subscriptions =
        std::make_shared<::testing::NiceMock<MockSubscriptionStore>>();
    // Declared last and so destroyed first, while the stores, the clock and the inline scope still
    // exist.
    std::unique_ptr<AllTasksModel> model;
};

} // namespace yorvane::test
