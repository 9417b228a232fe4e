#pragma once

// The pure builders of the local overview: the items of one task (one per occurrence day for a repeating
// task), of a stored or a projected subscription payment, of a vault renewal reminder and of a roadmap
// target, the metadata of payment items, and the month-to-date finance totals. They read no store.
//
// Item ids carry lower-case UUID text: "task:<task>", "task:<task>:<day>", "vault_renewal:<record>:<day>",
// "subscription_payment:<occurrence>", "subscription_payment:<subscription>:<day>",
// "roadmap_target:<item>:<day>".

#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/local_recurrence_rule.h"
#include "model/roadmap/y_roadmap_item.h"
#include "model/vault/y_vault_record.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>
#include <QUuid>

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace yorvane {

class LocalOverviewBuilder {
public:
    // The most occurrences one repeating task contributes to one overview.
    static constexpr qint64 occurrenceLimit = 1000;

    // What the tasks of one overview share: the window, the person's zone (its offsets are looked up once per
    // span between two transitions, since a lookup reads the zone's rules), the parsed repeat rules by their
    // text (an unreadable rule is remembered as none), and the texts and metadata maps that many items carry
    // alike (rule texts, due times, days), made once and shared by all of them: an item then takes no memory
    // of its own for them, and making one touches the same few texts as the items before it.
    class TaskWindow {
    public:
        TaskWindow(const QString& from, const QString& to);

        const QString& from() const { return from_; }
        const QString& to() const { return to_; }
        // The due instants (ms since the epoch) that can fall on a day of the window in any zone, with a day to
        // spare on each side; none when from or to is no day.
        std::optional<std::pair<qint64, qint64>> dueAtBounds() const;

        // The number of a rule text, the same for every task that has the same rule; ruleText() gives the one
        // copy of the text kept for all of them, rule() the rule parsed once (an unreadable rule is none).
        qint32 ruleNumber(const QString& text);
        const QString& ruleText(qint32 number) const { return rules_[size_t(number)].text; }
        const std::optional<LocalRecurrenceRule>& rule(qint32 number) const { return rules_[size_t(number)].rule; }
        // The number of a due instant, whose backend date-time text (dueAtText()) dueAtTextOf() gives, one copy
        // for every task due then.
        qint32 dueAtNumber(qint64 msecsSinceEpoch);
        const QString& dueAtTextOf(qint32 number) const { return dueAtTexts_[size_t(number)]; }
        // What finding a repeating task's nearest occurrence to `today` needs of the day, worked out once for
        // all tasks: the days from the window's first day to it, and the day before it.
        struct NearestDay {
            QString today;
            std::optional<qint64> daysIn;
            std::optional<QString> yesterday;
        };
        const NearestDay& nearestDay(const QString& today);
        // The id and title texts of a task of several items, by a number that newSharedTexts() gives.
        struct TaskTexts {
            QString id;
            QString title;
        };
        qint32 newSharedTexts();
        TaskTexts& sharedTexts(qint32 number) { return taskTexts_[size_t(number)]; }
        // The civil day of an instant in the person's zone, as a day key.
        QString day(qint64 msecsSinceEpoch);
        // The text of a day number that TaskDay carries.
        const QString& dayText(qint32 day) const { return dayTexts_[size_t(day)]; }

    private:
        friend class LocalOverviewBuilder;
        struct Span {
            qint64 from;
            qint64 until;
            qint64 offsetMsecs;
        };
        qint64 offsetAt(qint64 msecsSinceEpoch);
        // One number (and one text) per day key, so the items of a day share it.
        qint32 dayNumber(const QString& dayKey);
        // The number of the civil day of an instant when that day lies in the window, else kOutside: one
        // look-up per task, with the day's text made once per distinct day.
        qint32 windowDayNumber(qint64 msecsSinceEpoch);
        static constexpr qint32 kOutside = std::numeric_limits<qint32>::min();
        // The metadata of a task item: its status and occurrence day (the day of a repeating task's item, by
        // number; -1 for a single task, whose occurrence day is empty).
        const QMap<QString, QString>& metadata(YTaskStatus status, qint32 occurrenceDay);

        QString from_;
        QString to_;
        QTimeZone zone_;
        std::vector<Span> spans_;
        QHash<qint64, QString> dayKeys_;
        QHash<QString, qint32> dayNumbers_;
        // By day since the epoch, the day's number or kOutside.
        QHash<qint64, qint32> epochDayNumbers_;
        std::vector<QString> dayTexts_;
        struct Rule {
            QString text;
            std::optional<LocalRecurrenceRule> rule;
        };
        QHash<QString, qint32> ruleNumbers_;
        std::vector<Rule> rules_;
        QHash<qint64, qint32> dueAtNumbers_;
        std::vector<QString> dueAtTexts_;
        std::vector<TaskTexts> taskTexts_;
        std::optional<NearestDay> nearestDay_;
        std::array<QString, 3> statusTexts_;
        // By status, then by day number + 1.
        std::array<std::vector<QMap<QString, QString>>, 3> metadata_;
    };

    // The columns of a task row that decide the days it shows on, read into one row that the next row reuses.
    struct TaskRow {
        // Views of texts the caller keeps until the task's items are made: a large account's rows are read
        // without a text of their own each.
        QStringView idText;
        QStringView titleText;
        YTaskStatus status = YTaskStatus::todo;
        YTaskScope scope = YTaskScope::project;
        std::optional<qint64> dueAtMsecs;
        std::optional<QString> recurrence;
        qint64 createdAtMsecs = 0;
        // The kept anchor day of a repeating task (LocalTaskRecord::anchorDay).
        std::optional<QString> anchorDay;
        // Set by appendTaskDays(): the window's number of the recurrence text (TaskWindow::ruleNumber), -1 when
        // the row has none (a single task's text may be empty).
        qint32 rule = -1;
    };
    // What the items of a task show, kept for every task that has one. Small, with no text of its own: a large
    // account keeps a hundred thousand of them while its items are ordered, and reads them at random after.
    struct TaskSource {
        QStringView idText;
        QStringView titleText;
        // The items still to be made, and for a task of several items the window's number of the id and title
        // texts they share (TaskWindow::sharedTexts), made with the first item and handed to the last, so that
        // they are made and released in the order the list holds its items; -1 for a task of one item.
        qint32 itemsLeft = 0;
        qint32 texts = -1;
        // The window's numbers of the due time (TaskWindow::dueAtNumber) and of the rule text, or -1 for none;
        // the task repeats when its rule text is not empty.
        qint32 dueAt = -1;
        qint32 rule = -1;
        YTaskStatus status = YTaskStatus::todo;
        YTaskScope scope = YTaskScope::project;

        TaskSource() = default;
        TaskSource(const TaskRow& row, qint32 items, TaskWindow& window);
    };
    // One day a task shows on: the number of its day key in the window (TaskWindow::dayText), or -1 for an
    // undated task. Small, since an overview keeps one for every item it will make.
    struct TaskDay {
        qint32 day = -1;
        bool completed = false;
    };

    // The days a task shows on in the window. A repeating task (non-empty recurrence): each occurrence day,
    // counted from its kept anchor (else the day of dueAt, else of createdAt), completed when `completedDays`
    // holds it; an unreadable rule gives none. A single task: the local day of dueAt when that lies in the
    // window, none outside it; an undated task always shows, undated. Done tasks are included. Sets the task's
    // rule number.
    // With `nearestTo`, a repeating task gives only the day YOverviewSnapshot::nearestOccurrences() would keep
    // of those for that day, found without listing the others.
    static void appendTaskDays(TaskRow& task, const QStringList& completedDays, TaskWindow& window,
                               std::vector<TaskDay>& out, const std::optional<QString>& nearestTo = std::nullopt);
    // Appends the item of a task on one of its days to `items`, made in place, since the overview makes a great
    // many of them straight into their list. A personal task has no `project`.
    static void appendTaskItem(QList<YOverviewItem>& items, TaskSource& task, const TaskDay& day,
                               const YProject* project, TaskWindow& window);
    // The backend's date-time text of an instant (UTC, milliseconds).
    static QString dueAtText(qint64 msecsSinceEpoch);

    // A stored payment occurrence.
    static YOverviewItem overviewItem(const YSubscriptionPaymentOccurrence& occurrence,
                                      const YSubscription& subscription, const YProject& project);
    // The next billing day of a subscription that no stored occurrence covers.
    static YOverviewItem overviewItemForNextBilling(const YSubscription& subscription, const YProject& project,
                                                    const QString& dueOn);
    static QMap<QString, QString> subscriptionPaymentMetadata(
        const YSubscription& subscription, YSubscriptionPaymentOccurrenceStatus status,
        const std::optional<QUuid>& financeRecordId, const std::optional<YSubscriptionLinkedVaultRecord>& linkedVault,
        bool materialized);

    // The renewal reminder ten days before renewsAt, when that day lies in [from, to].
    static std::optional<YOverviewItem> vaultRenewalItem(const YVaultRecord& record, const YProject& project,
                                                         const QString& from, const QString& to);
    // The target day of a roadmap item, when it lies in [from, to].
    static std::optional<YOverviewItem> roadmapTargetItem(const YRoadmapItem& item, const YProject& project,
                                                          const QString& from, const QString& to);

    // Income, expense and balance per upper-case currency of the records dated from the first of today's
    // month up to today; unordered.
    static QList<YFinanceCurrencyTotal> overviewFinanceTotals(const QList<YFinanceRecord>& records,
                                                              const QString& today);
};

} // namespace yorvane
