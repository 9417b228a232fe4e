/*
 * Turns overview snapshots into pending reminders and shows them when their minute comes. A
 * snapshot waits until access is known, is planned through runAsync(), and returns through
 * arrive(), which passes plans to merge() in the order they were asked for. merge() replaces the
 * reminders of the snapshot's window and saves the list; checkDue() shows what is due, drops it
 * and arms the alarm that calls it again. The pending list is kept sorted by fire minute, and
 * closing an account discards the list, its file and the plans under way.
 */
#include "notifications/overview_notification_scheduler.h"

#include "core/days.h"
#include "core/error.h"
#include "notifications/overview_notification_candidate.h"
#include "notifications/overview_notification_planner.h"
#include "notifications/pending_notifications_file.h"
#include "platform/desktop_notifier.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcScheduler, "yorvane.notifications.scheduler")

} // namespace

OverviewNotificationScheduler::OverviewNotificationScheduler(DesktopNotifier& notifier, QObject* parent)
    : QObject(parent), notifier_(notifier), alarm_(this)
{
    connect(&alarm_, &ClockAlarm::rang, this, &OverviewNotificationScheduler::checkDue);
}

OverviewNotificationScheduler::~OverviewNotificationScheduler() = default;

QDateTime OverviewNotificationScheduler::now() const
{
    return clock_ ? clock_() : Clock::current().now();
}

QTimeZone OverviewNotificationScheduler::zone() const
{
    return zone_ ? zone_() : PersonTimeZone::current();
}

// Unknown access leaves the waiting snapshots in place. Granted plans them in the order they came,
// and refused drops them, so a later grant doesn't bring them back.
void OverviewNotificationScheduler::setAccess(Access access)
{
    access_ = access;
    if (access_ == Access::unknown)
        return;
    const QList<YOverviewSnapshot> waiting = std::exchange(waiting_, {});
    if (access_ == Access::granted) {
        for (const YOverviewSnapshot& snapshot : waiting)
            run(snapshot);
    }
}

void OverviewNotificationScheduler::openAccount(const QString& pendingFile)
{
    if (pendingFile == file_)
        return;
    // Must run before file_ takes the new path: closeAccount() removes the file that file_ names,
    // which would then be the one about to be read.
    closeAccount();
    file_ = pendingFile;
    pending_ = pending_notifications_file::read(file_);
    std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
        return a.fire.ordinal() < b.fire.ordinal();
    });
    // Reminders that came due while the app was not running are shown now, unless they are older
    // than lateLimitHours.
    checkDue();
}

void OverviewNotificationScheduler::closeAccount()
{
    alarm_.stop();
    waiting_.clear();
    // Plans under way belong to the account that goes.
    planning_.cancel();
    // Plans asked for from here on need a token that is not cancelled.
    planning_ = CancellationToken();
    early_.clear();
    // Skips the tickets of the cancelled plans. With 5 asked and 3 merged, tickets 4 and 5 may
    // never arrive; the next plan gets ticket 6, and arrive() would hold it back for good if it
    // still waited for 4.
    merged_ = asked_;
    pending_.clear();
    if (file_.isEmpty())
        return;
    // The next person to sign in here gets no reminders of this account.
    QFile::remove(file_);
    file_.clear();
}

void OverviewNotificationScheduler::schedule(const YOverviewSnapshot& snapshot)
{
    if (!hasAccount())
        return;
    switch (access_) {
    case Access::unknown: waiting_.append(snapshot); return;
    case Access::refused: return;
    case Access::granted: run(snapshot); return;
    }
}

void OverviewNotificationScheduler::run(const YOverviewSnapshot& snapshot)
{
    if (!hasAccount())
        return;
    // The handful of words a body may need, looked up here: the lookup belongs to the GUI thread.
    QHash<QString, QString> words;
    for (const QString& english : OverviewNotificationCandidate::translatedWords())
        words.insert(english, translate_ ? translate_(english) : english);
    const quint64 ticket = ++asked_;
    // The work holds copies of all it needs, the time and zone included, and does not touch the
    // scheduler's own state. Only the two callbacks below use it.
    runAsync(
        this, planning_,
        [snapshot, words = std::move(words), at = now(), here = zone(), hook = planningHook_] {
            if (hook)
                hook(snapshot.window);
            const std::function<QString(const QString&)> translate = [&words](const QString& english) {
                return words.value(english, english);
            };
            QList<OverviewNotificationCandidate> candidates;
            candidates.reserve(snapshot.items.size());
            for (const YOverviewItem& item : snapshot.items)
                candidates.append(OverviewNotificationCandidate::from(item, translate));
            return Plan{snapshot.window, OverviewNotificationPlanner::notificationRequests(candidates, at, here)};
        },
        [this, ticket](Plan plan) { arrive(ticket, std::move(plan)); },
        [this, ticket](const QString& message) {
            qCWarning(lcScheduler) << "reminders not planned:" << message;
            // A failed plan still hands in its ticket, or the plans after it would never be
            // merged.
            arrive(ticket, std::nullopt);
        });
}

// Plans may finish out of order, but a later snapshot has to win over an earlier one of the same
// days. With ticket 1 merged, ticket 3 waits in early_ when it comes first; once 2 arrives, 2 and
// then 3 are merged.
void OverviewNotificationScheduler::arrive(quint64 ticket, std::optional<Plan> plan)
{
    early_.insert(ticket, std::move(plan));
    for (auto next = early_.find(merged_ + 1); next != early_.end(); next = early_.find(merged_ + 1)) {
        const std::optional<Plan> due = std::move(*next);
        early_.erase(next);
        ++merged_;
        if (due)
            merge(*due);
    }
}

void OverviewNotificationScheduler::merge(const Plan& plan)
{
    if (!hasAccount())
        return;
    const QString& from = plan.window.from;
    const QString& to = plan.window.to;
    const QList<OverviewNotificationRequest>& planned = plan.requests;

    // Another screen's window keeps its reminders: only this window's days are replaced.
    QSet<QString> plannedIds;
    for (const OverviewNotificationRequest& request : planned)
        plannedIds.insert(request.identifier);
    QList<OverviewNotificationRequest> merged;
    merged.reserve(pending_.size() + planned.size());
    for (const OverviewNotificationRequest& request : std::as_const(pending_)) {
        const QString day = days::dayKey(request.fire.day);
        // Day keys have a fixed width with the year first, so comparing them as text compares the
        // days. Both ends belong to the window.
        const bool inWindow = from <= day && day <= to;
        // An identifier carries the item's own day, which can differ from the day it fires. The
        // same reminder may thus be pending outside the window, and without the second test it
        // would be listed twice.
        if (!inWindow && !plannedIds.contains(request.identifier))
            merged.append(request);
    }
    merged.append(planned);
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        return a.fire.ordinal() < b.fire.ordinal();
    });
    // The planner limits one plan, but several windows add up: 40 kept and 20 planned make 60, and
    // the 12 latest are cut.
    if (merged.size() > OverviewNotificationPlanner::limit)
        merged.resize(OverviewNotificationPlanner::limit);
    // Nothing to write, and the alarm armed earlier still stands.
    if (merged == pending_)
        return;
    pending_ = std::move(merged);
    save();
    // A plan comes back a moment after it was asked, and the minute of its first reminder may have come since.
    if (!planned.isEmpty() && planned.first().fire.ordinal() <= FireMinute::of(now(), zone()).ordinal())
        checkDue();
    else
        armTimer();
}

void OverviewNotificationScheduler::checkDue()
{
    if (!hasAccount())
        return;
    const QDateTime current = now();
    const QTimeZone here = zone();
    // Due is judged by the clock of the current zone, so after a change of zone the same list is
    // simply read against the new clock.
    const qint64 minute = FireMinute::of(current, here).ordinal();
    const QDateTime oldest = current.addSecs(-qint64(lateLimitHours) * 3600);
    QList<OverviewNotificationRequest> kept;
    bool changed = false;
    for (const OverviewNotificationRequest& request : std::as_const(pending_)) {
        if (request.fire.ordinal() > minute) {
            kept.append(request);
            continue;
        }
        // A due reminder leaves the list whether it is shown or too old to show.
        changed = true;
        const QDateTime at = request.fire.instantIn(here);
        if (at.isValid() && at >= oldest)
            notifier_.show({u"Yorvane"_s, request.body, true});
    }
    // This runs about once a minute, so the file is written only when a reminder has left the
    // list.
    if (changed) {
        pending_ = std::move(kept);
        save();
    }
    armTimer();
}

void OverviewNotificationScheduler::save() const
{
    try {
        pending_notifications_file::write(file_, pending_);
    } catch (const Error& error) {
        // The reminders still fire in this run; only a restart would lose them.
        qCWarning(lcScheduler) << "pending reminders not saved:" << error.message();
    }
}

// Rings every minute, not at the next reminder's time, so a changed clock or zone is noticed at
// the next ring.
void OverviewNotificationScheduler::armTimer()
{
    if (!hasAccount())
        return;
    // Just past the next minute of the clock, where a reminder can become due.
    const QDateTime now = Clock::current().now();
    // At 42,500 ms into a minute the wait is 60,000 - 42,500 + 200 = 17,700 ms, which ends 200 ms
    // into the next minute. Ringing a little early would find the old minute and show nothing.
    const qint64 intoMinute = now.toMSecsSinceEpoch() % 60000;
    alarm_.ringAt(now.addMSecs(60000 - intoMinute + 200));
}

} // namespace yorvane
