// Lists whose rows move when a row's action changes them (subscriptions in billing order, a task board that hides
// a completed task): every such action the walk meets is double-clicked as a person's habit does it, and the
// store must hold one change, of the record whose row was under the pointer at the first press.
#include "walk_fixture.h"

#include "model/finance/scope_context.h"
#include "store/project_store.h"
#include "store/subscription_store.h"
#include "store/task_store.h"
#include "ui/row_action.h"

#include <QQmlEngine>

namespace yorvane::test {
namespace {

class RowActionsWalk : public WalkTest {
protected:
    void SetUp() override
    {
        WalkTest::SetUp();
        if (HasFatalFailure())
            return;
        // The rule: on every screen, each row action of a guarded list not tried yet is double-clicked once.
        person->onEveryScreen([this](PersonWindow&, const QString& step) {
            if (trying)
                return;
            trying = true;
            doubleClickEachRowAction(step);
            trying = false;
        });
    }

    // What the store holds of a record a row shows: its name, what else of it an action may move along, and
    // the facts one action changes once (a subscription's payments, a task's state).
    struct Held {
        QString name;
        QStringList rest;
        QStringList facts;
        bool operator==(const Held&) const = default;
    };

    // Every subscription and task of every context, by the id text their rows name them with.
    QHash<QString, Held> recordsInStore() const
    {
        QHash<QString, Held> out;
        const DataStoreHandle handle = state->store();
        auto subscriptions = handle.area<SubscriptionStore>();
        auto tasks = handle.area<TaskStore>();
        QList<std::optional<QUuid>> projects{std::nullopt};
        for (const YProject& project : handle.area<ProjectStore>()->listProjects())
            projects.append(project.id);
        for (const std::optional<QUuid>& project : projects) {
            const FinanceContext finance = project ? FinanceContext::project(*project) : FinanceContext::personal();
            for (const YSubscription& s : subscriptions->listSubscriptions(finance).subscriptions) {
                Held held{s.name, {s.statusText(), s.nextBillingOn.value_or(QString())}, {}};
                for (const YSubscriptionPaymentOccurrence& o :
                     subscriptions->listSubscriptionPaymentOccurrences(s.id, std::nullopt, std::nullopt))
                    held.facts.append(o.dueOn + u' ' + wireString(o.status));
                out.insert(s.id.toString(QUuid::WithoutBraces), held);
            }
            const TaskListContext list = project ? TaskListContext::project(*project) : TaskListContext::personal();
            for (const YTask& t : tasks->listTasks(list))
                out.insert(t.id.toString(QUuid::WithoutBraces), Held{t.title, {}, {t.statusText()}});
        }
        return out;
    }

    static RowActionAttached* rowAction(QQuickItem* item)
    {
        return qobject_cast<RowActionAttached*>(qmlAttachedPropertiesObject<RowAction>(item, false));
    }

    // A row's action: a control of a guarded list, or one of the actions known to move their rows (a list that
    // forgot its guard is met too).
    static bool isRowAction(QQuickItem* item)
    {
        if (RowActionAttached* action = rowAction(item); action && action->guard())
            return true;
        return item->objectName() == u"markPaidButton"_s
               || QByteArray(item->metaObject()->className()).startsWith("TaskCheckButton");
    }
    // What a kind of action is: the same control in each row of one list.
    static QString kindOf(QQuickItem* item)
    {
        RowActionAttached* action = rowAction(item);
        return QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0) + u'/' + item->objectName()
               + u'/' + (action && action->guard() ? QString::number(quintptr(action->guard())) : QString());
    }

    void collectRowActions(QQuickItem* item, QList<QQuickItem*>& out) const
    {
        if (!item->isVisible())
            return;
        if (item->isEnabled() && isRowAction(item))
            out.append(item);
        for (QQuickItem* child : item->childItems())
            collectRowActions(child, out);
    }

    // The record a row shows: its guard says so, else the record of the store whose name the row shows.
    QString recordOf(QQuickItem* control, const QHash<QString, Held>& held) const
    {
        if (RowActionAttached* action = rowAction(control); action && action->guard())
            return action->record();
        QQuickItem* row = control;
        while (row && !row->objectName().contains(u"Row"_s) && !QByteArray(row->metaObject()->className()).contains("Row"))
            row = row->parentItem();
        // The longest name the row shows: "Maildrift Workspace" rather than a "Maildrift" beside it.
        QString found;
        for (auto it = held.cbegin(); row && it != held.cend(); ++it) {
            const QString& name = it.value().name;
            if (!name.isEmpty() && name.size() > held.value(found).name.size() && !findVisibleText(row, name).isEmpty())
                found = it.key();
        }
        return found;
    }

    void doubleClickEachRowAction(const QString& step)
    {
        for (int round = 0; round < 20; ++round) {
            QList<QQuickItem*> actions;
            collectRowActions(window->contentItem(), actions);
            QQuickItem* next = nullptr;
            for (QQuickItem* item : actions) {
                const QString kind = kindOf(item);
                if (!tried.contains(kind) && openOverlays(*window).isEmpty()) {
                    tried.insert(kind);
                    next = item;
                    break;
                }
            }
            if (!next)
                return;
            doubleClickOnce(next, step);
        }
    }

    void doubleClickOnce(QQuickItem* control, const QString& step)
    {
        const QHash<QString, Held> before = recordsInStore();
        RowActionAttached* action = rowAction(control);
        const QString record = recordOf(control, before);
        const QPointer<RowActionGuard> guard = action ? action->guard() : nullptr;
        const QString what = u"after "_s + step + u": a double click on "_s + kindOf(control) + u" of "_s
                             + before.value(record).name;
        ASSERT_TRUE(before.contains(record)) << what.toStdString() << " names no record of the store";
        person->doubleClick(control, interval, what);
        waitUntil([&] { return !guard || !guard->holding(); });
        // A control that opens a menu or a sheet acts only through it: the rule leaves it.
        if (!openOverlays(*window).isEmpty()) {
            person->escape();
            comeToRest(*window);
            return;
        }
        const QHash<QString, Held> after = recordsInStore();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!(before.value(it.key()) == it.value()))
                changed.append(before.contains(it.key()) ? before.value(it.key()).name : it.value().name);
        }
        const QString name = before.value(record).name;
        EXPECT_EQ(changed, QStringList{name}) << what.toStdString() << ": only the record clicked changes";
        const QStringList& was = before.value(record).facts;
        const QStringList& now = after.value(record).facts;
        qsizetype changedFacts = std::abs(now.size() - was.size());
        for (qsizetype k = 0; k < std::min(now.size(), was.size()); ++k)
            changedFacts += now[k] != was[k] ? 1 : 0;
        EXPECT_EQ(changedFacts, 1) << what.toStdString() << ": " << name.toStdString() << " changes once\n  was: "
                                   << was.join(u", "_s).toStdString() << "\n  now: " << now.join(u", "_s).toStdString();
        ++doubleClicked;
    }

    int interval = PersonWindow::quickDoubleClickMs;
    bool trying = false;
    QSet<QString> tried;
    int doubleClicked = 0;
};

TEST_P(RowActionsWalk, ADoubleClickOnARowsActionChangesOnlyThatRecordOnce)
{
    interval = PersonWindow::quickDoubleClickMs;
    walk(u"personal"_s, {{"personal subscriptions",
                          {clickNamed("tab-finance"), clickNamed("tab-subscriptions", "sectionTabs"),
                           sees("Subscriptions")}}});
    EXPECT_GT(doubleClicked, 0) << "the personal subscriptions' Mark paid was met";
    const int subscriptions = doubleClicked;
    // Completing a task hides its row: the next one moves under the pointer.
    walk(u"personal"_s, {{"personal tasks", {clickNamed("tab-tasks"), sees("Add Task")}}});
    EXPECT_GT(doubleClicked, subscriptions) << "the personal board's tick was met";
    const int personal = doubleClicked;
    // A slower habit, in a project.
    interval = PersonWindow::slowDoubleClickMs;
    walk(u"projects"_s, {{"a project's subscriptions",
                          {click("Lumen Mobile Beta", "listPane"), clickNamed("tab-finance"),
                           clickNamed("tab-subscriptions", "sectionTabs"), sees("Subscriptions")}}});
    EXPECT_GT(doubleClicked, personal) << "the project's subscriptions' Mark paid was met";
}

INSTANTIATE_TEST_SUITE_P(Looks, RowActionsWalk, ::testing::Values(kLooks[0]), lookName);

} // namespace
} // namespace yorvane::test
