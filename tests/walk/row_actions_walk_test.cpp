// Lists whose rows move when a row's action changes them (subscriptions in billing order): every such action the
// walk meets is double-clicked as a person's habit does it, and the store must hold one change, of the record
// whose row was under the pointer at the first press.
#include "walk_fixture.h"

#include "model/finance/scope_context.h"
#include "store/project_store.h"
#include "store/subscription_store.h"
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

    // What the store holds of each subscription of every finance context, by the id text its rows name it with:
    // the subscription and each of its payments.
    QHash<QString, QStringList> subscriptionsInStore() const
    {
        QHash<QString, QStringList> out;
        const DataStoreHandle handle = state->store();
        auto subscriptions = handle.area<SubscriptionStore>();
        QList<FinanceContext> contexts{FinanceContext::personal()};
        for (const YProject& project : handle.area<ProjectStore>()->listProjects())
            contexts.append(FinanceContext::project(project.id));
        for (const FinanceContext& context : contexts) {
            for (const YSubscription& s : subscriptions->listSubscriptions(context).subscriptions) {
                QStringList parts{s.name, s.statusText(), s.nextBillingOn.value_or(QString())};
                for (const YSubscriptionPaymentOccurrence& o :
                     subscriptions->listSubscriptionPaymentOccurrences(s.id, std::nullopt, std::nullopt))
                    parts.append(o.dueOn + u' ' + wireString(o.status));
                out.insert(s.id.toString(QUuid::WithoutBraces), parts);
            }
        }
        return out;
    }

    static RowActionAttached* rowAction(QQuickItem* item)
    {
        return qobject_cast<RowActionAttached*>(qmlAttachedPropertiesObject<RowAction>(item, false));
    }

    void collectRowActions(QQuickItem* item, QList<QQuickItem*>& out) const
    {
        if (!item->isVisible())
            return;
        if (RowActionAttached* action = rowAction(item); action && action->guard() && item->isEnabled())
            out.append(item);
        for (QQuickItem* child : item->childItems())
            collectRowActions(child, out);
    }

    void doubleClickEachRowAction(const QString& step)
    {
        for (int round = 0; round < 20; ++round) {
            QList<QQuickItem*> actions;
            collectRowActions(window->contentItem(), actions);
            QQuickItem* next = nullptr;
            for (QQuickItem* item : actions) {
                const QString kind = QString::number(quintptr(rowAction(item)->guard())) + u'/' + item->objectName();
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
        RowActionAttached* action = rowAction(control);
        const QString record = action->record();
        const QPointer<RowActionGuard> guard = action->guard();
        const QString what = u"after "_s + step + u": a double click on "_s + control->objectName() + u" of "_s + record;
        const QHash<QString, QStringList> before = subscriptionsInStore();
        ASSERT_TRUE(before.contains(record)) << what.toStdString() << " names no record of the store";
        person->doubleClick(control, interval, what);
        waitUntil([&] { return !guard || !guard->holding(); });
        // A control that opens a menu or a sheet acts only through it: the rule leaves it.
        if (!openOverlays(*window).isEmpty()) {
            person->escape();
            comeToRest(*window);
            return;
        }
        const QHash<QString, QStringList> after = subscriptionsInStore();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) != it.value())
                changed.append(before.value(it.key()).value(0, it.key()));
        }
        const QString name = before.value(record).constFirst();
        EXPECT_EQ(changed, QStringList{name}) << what.toStdString() << ": only the record clicked changes";
        const QStringList& was = before.value(record);
        const QStringList& now = after.value(record);
        qsizetype changedPayments = std::abs(now.size() - was.size());
        for (qsizetype k = 3; k < std::min(now.size(), was.size()); ++k)
            changedPayments += now[k] != was[k] ? 1 : 0;
        EXPECT_EQ(changedPayments, 1) << what.toStdString() << ": " << name.toStdString() << " changes once\n  was: "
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
