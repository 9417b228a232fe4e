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
    : QObject(parent), notifier_(notifier)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &OverviewNotificationScheduler::checkDue);
}

OverviewNotificationScheduler::~OverviewNotificationScheduler() = default;

QDateTime OverviewNotificationScheduler::now() const
{
    return clock_ ? clock_() : Clock::current().now();
}

QTimeZone OverviewNotificationScheduler::zone() const
{
    return zone_ ? zone_() : DeviceTimeZone::current();
}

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
    closeAccount();
    file_ = pendingFile;
    pending_ = pending_notifications_file::read(file_);
    std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
        return a.fire.ordinal() < b.fire.ordinal();
    });
    checkDue();
}

void OverviewNotificationScheduler::closeAccount()
{
    timer_.stop();
    waiting_.clear();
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
    const QString& from = snapshot.window.from;
    const QString& to = snapshot.window.to;
    // A handful of words, each looked up once per run rather than once per item.
    QHash<QString, QString> words;
    const std::function<QString(const QString&)> translate = [&](const QString& english) {
        if (!translate_)
            return english;
        auto found = words.constFind(english);
        if (found == words.cend())
            found = words.insert(english, translate_(english));
        return *found;
    };
    QList<OverviewNotificationCandidate> candidates;
    candidates.reserve(snapshot.items.size());
    for (const YOverviewItem& item : snapshot.items)
        candidates.append(OverviewNotificationCandidate::from(item, translate));
    const QList<OverviewNotificationRequest> planned
        = OverviewNotificationPlanner::notificationRequests(candidates, now(), zone());

    // Another screen's window keeps its reminders: only this window's days are replaced.
    QSet<QString> plannedIds;
    for (const OverviewNotificationRequest& request : planned)
        plannedIds.insert(request.identifier);
    QList<OverviewNotificationRequest> merged;
    merged.reserve(pending_.size() + planned.size());
    for (const OverviewNotificationRequest& request : std::as_const(pending_)) {
        const QString day = days::dayKey(request.fire.day);
        const bool inWindow = from <= day && day <= to;
        if (!inWindow && !plannedIds.contains(request.identifier))
            merged.append(request);
    }
    merged.append(planned);
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        return a.fire.ordinal() < b.fire.ordinal();
    });
    if (merged.size() > OverviewNotificationPlanner::limit)
        merged.resize(OverviewNotificationPlanner::limit);
    if (merged == pending_)
        return;
    pending_ = std::move(merged);
    save();
    armTimer();
}

void OverviewNotificationScheduler::checkDue()
{
    if (!hasAccount())
        return;
    const QDateTime current = now();
    const QTimeZone here = zone();
    const qint64 minute = FireMinute::of(current, here).ordinal();
    const QDateTime oldest = current.addSecs(-qint64(lateLimitHours) * 3600);
    QList<OverviewNotificationRequest> kept;
    bool changed = false;
    for (const OverviewNotificationRequest& request : std::as_const(pending_)) {
        if (request.fire.ordinal() > minute) {
            kept.append(request);
            continue;
        }
        changed = true;
        const QDateTime at = request.fire.instantIn(here);
        if (at.isValid() && at >= oldest)
            notifier_.show({u"Yorvane"_s, request.body, true});
    }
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

void OverviewNotificationScheduler::armTimer()
{
    if (!hasAccount())
        return;
    // Just past the next minute of the wall clock, where a reminder can become due.
    const qint64 intoMinute = QDateTime::currentMSecsSinceEpoch() % 60000;
    timer_.start(int(60000 - intoMinute + 200));
}

} // namespace yorvane
