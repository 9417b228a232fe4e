/*
 * Loads the overview, the agenda and the nearest occurrences from both stores, and sends manual
 * reminders to the backend. In demo mode the three reads ask the local store alone. Otherwise both
 * stores are read and merged if both answered; failing that the backend's answer is taken, then a
 * local one with something in it, and last the backend's error is thrown. Reminders are never
 * merged: creating one is refused in demo mode and for a local project.
 */
#include "store/hybrid/hybrid_project_data_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

const QString kReminderRefusal =
    u"Manual reminders are cloud-backed in this build. Move this local project to Cloud first."_s;

// Picks the store call to make and, when only the local store answered, what counts as content.
enum class Window { overview, agenda };

// Whether a local snapshot is worth showing when the backend failed: the agenda shows only items, the
// overview also its recent projects.
bool hasContent(const YOverviewSnapshot& snapshot, Window window)
{
    // A snapshot with no items but two recent projects has content for the overview and none for
    // the agenda.
    return !snapshot.items.isEmpty() || (window == Window::overview && !snapshot.recentProjects.isEmpty());
}

} // namespace

YOverviewSnapshot HybridProjectDataStore::loadOverview(const QString& from, const QString& to)
{
    return loadWindow(from, to, true);
}

YOverviewSnapshot HybridProjectDataStore::loadAgenda(const QString& from, const QString& to)
{
    return loadWindow(from, to, false);
}

YOverviewSnapshot HybridProjectDataStore::loadWindow(const QString& from, const QString& to, bool overview) const
{
    // From here on the enum stands for the flag, so the read and the content test below cannot
    // disagree about the window.
    const Window window = overview ? Window::overview : Window::agenda;
    auto read = [&](ProjectDataStore& store) {
        return window == Window::overview ? store.loadOverview(from, to) : store.loadAgenda(from, to);
    };
    if (demoMode())
        return onLocal(read);

    BothOutcomes<YOverviewSnapshot> both = readBoth<YOverviewSnapshot>(read);
    if (both.local && both.cloud)
        return YOverviewSnapshot::merged({*both.cloud, *both.local}, locale_.get());
    if (both.cloud)
        return std::move(*both.cloud);
    // An empty local answer is not returned, since it would look like a free day although the
    // backend was never heard.
    if (both.local && hasContent(*both.local, window))
        return std::move(*both.local);
    // The backend's error says what the person can do about it; a local failure is secondary here.
    std::rethrow_exception(both.cloudError);
}

QList<YOverviewItem> HybridProjectDataStore::loadNearestOccurrences(const QString& from, const QString& to,
                                                                    const QString& today, Days days)
{
    // Each store keeps its own nearest occurrences; what both keep is merged as their overviews are, and the
    // nearest of a record both hold is chosen again.
    const auto read = [&](ProjectDataStore& store) {
        // The store returns a bare list, while merged() works on snapshots, so the items are
        // wrapped in one. Its recent projects stay unset.
        YOverviewSnapshot snapshot;
        snapshot.window = {from, to, today};
        snapshot.items = store.loadNearestOccurrences(from, to, today, days);
        return snapshot;
    };
    if (demoMode())
        return onLocal(read).items;

    BothOutcomes<YOverviewSnapshot> both = readBoth<YOverviewSnapshot>(read);
    if (both.local && both.cloud)
        return YOverviewSnapshot::nearestOccurrences(
            YOverviewSnapshot::merged({*both.cloud, *both.local}, locale_.get()).items, today);
    if (both.cloud)
        return std::move(both.cloud->items);
    // Tested as an agenda because the wrapped snapshot carries items only.
    if (both.local && hasContent(*both.local, Window::agenda))
        return std::move(both.local->items);
    // Rethrowing needs a real exception, so readBoth has to fill cloudError whenever it leaves the
    // cloud answer empty.
    std::rethrow_exception(both.cloudError);
}

ManualReminder HybridProjectDataStore::getManualReminder(const QUuid& id)
{
    return onCloud([&](ProjectDataStore& store) { return store.getManualReminder(id); });
}

ManualReminder HybridProjectDataStore::createManualReminder(const QUuid& id, const TaskListContext& context,
                                                            const ManualReminderDraft& draft)
{
    // Comes before the context is looked at, so in demo mode no store is reached, with or without
    // a project.
    if (demoMode())
        throw LocalProjectStoreError::unsupported(kReminderRefusal);
    const auto create = [&](ProjectDataStore& store) { return store.createManualReminder(id, context, draft); };
    // A project may be a local one and needs the check; a context without a project goes straight
    // to the backend.
    if (const std::optional<QUuid> project = context.projectId())
        return cloudUnlessLocal(RoutedRecord::project, *project, kReminderRefusal, create);
    return create(cloudStore());
}

ManualReminder HybridProjectDataStore::updateManualReminder(const QUuid& id, const ManualReminderDraft& draft)
{
    return onCloud([&](ProjectDataStore& store) { return store.updateManualReminder(id, draft); });
}

ManualReminder HybridProjectDataStore::completeManualReminder(const QUuid& id)
{
    return onCloud([&](ProjectDataStore& store) { return store.completeManualReminder(id); });
}

ManualReminder HybridProjectDataStore::snoozeManualReminder(const QUuid& id, const QDateTime& until)
{
    return onCloud([&](ProjectDataStore& store) { return store.snoozeManualReminder(id, until); });
}

void HybridProjectDataStore::deleteManualReminder(const QUuid& id)
{
    onCloud([&](ProjectDataStore& store) { store.deleteManualReminder(id); });
}

} // namespace yorvane
