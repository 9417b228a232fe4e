#pragma once

#include "core/async.h"
#include "core/clock_alarm.h"
#include "notifications/overview_notification_request.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace yorvane {

class DesktopNotifier;

// The reminders of dated work while the application runs. Each overview a screen loads replaces the
// reminders whose day lies in that overview's window (the others stay), and the set is kept in a file of the
// signed-in account, so that it survives a restart. Once a minute, on the GUI thread, what is due by the
// clock of the device's current zone pops up on the desktop; a reminder missed while the application was
// closed (or the computer asleep) still pops up when it is at most 12 hours late, later ones are dropped.
//
// The items of an overview are planned on the worker pool; what they give is merged into the set, saved and
// armed on the GUI thread, in the order the overviews came: two loads never interleave their runs, and a plan
// that comes back early waits for those asked before it. A sign-out or another account drops every plan still
// under way. Until the desktop's notification service has been looked for, overviews wait; without one they
// are dropped and the set stays as it is.
class OverviewNotificationScheduler : public QObject {
    Q_OBJECT

public:
    enum class Access { unknown, granted, refused };

    static constexpr int lateLimitHours = 12;

    OverviewNotificationScheduler(DesktopNotifier& notifier, QObject* parent = nullptr);
    ~OverviewNotificationScheduler() override;

    // Tests fix the clock and the zone; the device's are used otherwise.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    void setZone(std::function<QTimeZone()> zone) { zone_ = std::move(zone); }
    // Takes the English words of a reminder's body to the person's language.
    void setTranslate(std::function<QString(const QString&)> translate) { translate_ = std::move(translate); }
    // Tests hold a plan back: called on the worker with the overview's window before its items are planned.
    void setPlanningHook(std::function<void(const YOverviewWindow&)> hook) { planningHook_ = std::move(hook); }

    // Whether the desktop shows notifications; the first answer releases the overviews that waited for it.
    void setAccess(Access access);
    Access access() const { return access_; }

    // The signed-in account's set, kept in `pendingFile`: read, what is due shown, the minute timer armed.
    void openAccount(const QString& pendingFile);
    // Sign-out or another account: the set goes, here and in its file.
    void closeAccount();
    bool hasAccount() const { return !file_.isEmpty(); }

    // One overview a screen loaded, with its window; its reminders are in pending() once its plan came back.
    void schedule(const YOverviewSnapshot& snapshot);

    // Shows and drops what is due; the timer calls it every minute.
    void checkDue();

    // The kept reminders, earliest first.
    const QList<OverviewNotificationRequest>& pending() const { return pending_; }

private:
    struct Plan {
        YOverviewWindow window;
        QList<OverviewNotificationRequest> requests;
    };

    void run(const YOverviewSnapshot& snapshot);
    // A plan came back (none when it failed): it and those after it that came early are merged, in order.
    void arrive(quint64 ticket, std::optional<Plan> plan);
    void merge(const Plan& plan);
    void save() const;
    void armTimer();
    QDateTime now() const;
    QTimeZone zone() const;

    DesktopNotifier& notifier_;
    std::function<QDateTime()> clock_;
    std::function<QTimeZone()> zone_;
    std::function<QString(const QString&)> translate_;
    std::function<void(const YOverviewWindow&)> planningHook_;
    Access access_ = Access::unknown;
    QList<YOverviewSnapshot> waiting_;
    QString file_;
    QList<OverviewNotificationRequest> pending_;
    // Plans of this account under way: the last ticket handed out, the last merged, and those that came back
    // before an earlier one.
    CancellationToken planning_;
    quint64 asked_ = 0;
    quint64 merged_ = 0;
    QHash<quint64, std::optional<Plan>> early_;
    ClockAlarm alarm_;
};

} // namespace yorvane
