#pragma once

// The dated things of a day window (overview and agenda) and the manual reminders shown among them. One
// area of ProjectDataStore (project_data_store.h holds the conventions every area follows).

#include "model/finance/scope_context.h"
#include "model/reminders/manual_reminder.h"
#include "model/reminders/manual_reminder_draft.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

namespace yorvane {

class OverviewStore {
public:
    virtual ~OverviewStore() = default;

    OverviewStore(const OverviewStore&) = delete;
    OverviewStore& operator=(const OverviewStore&) = delete;

    // ---- Overview and agenda ----

    // The dated things of the day window from `from` to `to`. Route: both (merged, cloud first); demo: local.
    virtual YOverviewSnapshot loadOverview(const QString& from, const QString& to) = 0;
    // The same for the agenda. Route: both; demo: local.
    virtual YOverviewSnapshot loadAgenda(const QString& from, const QString& to) = 0;
    // Which items of the window a reader takes: all of them, only those on a day (no undated task), or those
    // on a day with the tasks of `today` alone: a first screen that lists the day's tasks and the window's
    // other records reads no task of another day.
    enum class Days { all, datedOnly, tasksOfToday };
    // The items of loadOverview(from, to) with one occurrence per dated record, the one nearest to `today`
    // (YOverviewSnapshot::nearestOccurrences), for readers that look records up rather than days: the
    // repeating tasks of a large account over a long window then cost one item each, not one per occurrence.
    // Route as loadOverview; a store that makes its items itself makes only these.
    virtual QList<YOverviewItem> loadNearestOccurrences(const QString& from, const QString& to,
                                                        const QString& today, Days days)
    {
        QList<YOverviewItem> items = YOverviewSnapshot::nearestOccurrences(loadOverview(from, to).items, today);
        if (days != Days::all)
            items.removeIf([&](const YOverviewItem& item) {
                return !item.date
                    || (days == Days::tasksOfToday && item.kind == YOverviewItemKind::task && *item.date != today);
            });
        return items;
    }

    // ---- Manual reminders ----

    // Route: cloud (never the local store, also not in demo mode).
    virtual ManualReminder getManualReminder(const QUuid& id) = 0;
    // Route: project; demo: local.
    virtual ManualReminder createManualReminder(const QUuid& id, const TaskListContext& context,
                                                const ManualReminderDraft& draft) = 0;
    // Replaces the reminder's fields from the draft. Route: cloud.
    virtual ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) = 0;
    // Route: cloud.
    virtual ManualReminder completeManualReminder(const QUuid& id) = 0;
    // Route: cloud.
    virtual ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) = 0;
    // Route: cloud.
    virtual void deleteManualReminder(const QUuid& id) = 0;

protected:
    OverviewStore() = default;
};

} // namespace yorvane
