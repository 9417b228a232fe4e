#pragma once

#include "notifications/overview_notification_request.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QTimer>

#include <functional>

namespace yorvane {

class DesktopNotifier;

// The reminders of dated work while the application runs. Each overview a screen loads replaces the
// reminders whose day lies in that overview's window (the others stay), and the set is kept in a file of the
// signed-in account, so that it survives a restart. Once a minute, on the GUI thread, what is due by the
// clock of the device's current zone pops up on the desktop; a reminder missed while the application was
// closed (or the computer asleep) still pops up when it is at most 12 hours late, later ones are dropped.
//
// Everything runs on the GUI thread and each call is one step: two loads never interleave their runs. Until
// the desktop's notification service has been looked for, overviews wait; without one they are dropped and
// the set stays as it is.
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

    // Whether the desktop shows notifications; the first answer releases the overviews that waited for it.
    void setAccess(Access access);
    Access access() const { return access_; }

    // The signed-in account's set, kept in `pendingFile`: read, what is due shown, the minute timer armed.
    void openAccount(const QString& pendingFile);
    // Sign-out or another account: the set goes, here and in its file.
    void closeAccount();
    bool hasAccount() const { return !file_.isEmpty(); }

    // One overview a screen loaded, with its window.
    void schedule(const YOverviewSnapshot& snapshot);

    // Shows and drops what is due; the timer calls it every minute.
    void checkDue();

    // The kept reminders, earliest first.
    const QList<OverviewNotificationRequest>& pending() const { return pending_; }

private:
    void run(const YOverviewSnapshot& snapshot);
    void save() const;
    void armTimer();
    QDateTime now() const;
    QTimeZone zone() const;

    DesktopNotifier& notifier_;
    std::function<QDateTime()> clock_;
    std::function<QTimeZone()> zone_;
    std::function<QString(const QString&)> translate_;
    Access access_ = Access::unknown;
    QList<YOverviewSnapshot> waiting_;
    QString file_;
    QList<OverviewNotificationRequest> pending_;
    QTimer timer_;
};

} // namespace yorvane
