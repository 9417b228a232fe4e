#pragma once

// The overview: one list of dated things from every module (tasks and single occurrences of repeating tasks,
// manual reminders, vault renewals, subscription payments, roadmap targets) for a window of days, with its
// counters, per-currency finance totals and recently changed projects. Home, Agenda, All Tasks, the toolbar
// search and the notification planner read it. Everything that builds a snapshot from its parts goes through
// YOverviewSnapshot::make, so order and counters always agree with the items.

#include "model/finance/finance_record.h"
#include "model/wire_enum.h"
#include "model/y_project.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace yorvane {

// What an overview item stands for. The text value is used on the wire, in JSON, in notification
// identifiers and as a sort key; reading one matches exactly and has no fallback.
enum class YOverviewItemKind { task, reminder, vaultRenewal, subscriptionPayment, roadmapTarget };

template <> struct WireStrings<YOverviewItemKind> {
    static constexpr std::array table{std::pair{YOverviewItemKind::task, u"task"},
        std::pair{YOverviewItemKind::reminder, u"reminder"},
        std::pair{YOverviewItemKind::vaultRenewal, u"vault_renewal"},
        std::pair{YOverviewItemKind::subscriptionPayment, u"subscription_payment"},
        std::pair{YOverviewItemKind::roadmapTarget, u"roadmap_target"}};
    static constexpr const char* name = "an overview item kind";
};

struct YOverviewItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind READ kindText)
    Q_PROPERTY(QString sourceId MEMBER sourceId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant date READ dateValue)
    Q_PROPERTY(QVariant dueAt READ dueAtValue)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant projectName READ projectNameValue)
    Q_PROPERTY(QVariant status READ statusValue)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(QVariant recurrence READ recurrenceValue)
    Q_PROPERTY(QVariant amountMinor READ amountMinorValue)
    Q_PROPERTY(QVariant currency READ currencyValue)
    Q_PROPERTY(QVariantMap metadata READ metadataValue)
    Q_PROPERTY(QString sourceLabel READ sourceLabel)

public:
    // Identity within one snapshot; chosen by whoever builds the item.
    QString id;
    YOverviewItemKind kind = YOverviewItemKind::task;
    // The record the item comes from, as text.
    QString sourceId;
    QString title;
    // "yyyy-MM-dd"; absent for undated items.
    std::optional<QString> date;
    // The due instant as the backend writes it (ISO 8601 text).
    std::optional<QString> dueAt;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    std::optional<QString> projectName;
    // The source record's own status text, carried unchanged.
    std::optional<QString> status;
    bool completed = false;
    std::optional<QString> recurrence;
    std::optional<qint64> amountMinor;
    std::optional<QString> currency;
    // Details agreed between producers and readers, e.g. "occurrenceDate", "subscriptionId".
    QMap<QString, QString> metadata;

    bool operator==(const YOverviewItem&) const = default;

    // Where the item comes from: the project's name when there is one, else "Personal" or "Project" by scope
    // (English keys; views translate them).
    QString sourceLabel() const;

    // "id", "kind", "sourceId", "title", "scope", "completed" and "metadata" are required; the others are
    // left out when absent. An unknown kind or scope fails the read.
    static YOverviewItem fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString kindText() const { return wireString(kind); }
    QString scopeText() const { return wireString(scope); }
    QVariant dateValue() const;
    QVariant dueAtValue() const;
    QVariant projectIdValue() const;
    QVariant projectNameValue() const;
    QVariant statusValue() const;
    QVariant recurrenceValue() const;
    QVariant amountMinorValue() const;
    QVariant currencyValue() const;
    QVariantMap metadataValue() const;
};

size_t qHash(const YOverviewItem& item, size_t seed = 0);

} // namespace yorvane

// Every member is a Qt value or an optional of one: lists of items grow and move by plain memory moves.
Q_DECLARE_TYPEINFO(yorvane::YOverviewItem, Q_RELOCATABLE_TYPE);

namespace yorvane {

// The days a snapshot covers; `today` is the day its counters were computed for. All "yyyy-MM-dd".
struct YOverviewWindow {
    Q_GADGET
    Q_PROPERTY(QString from MEMBER from)
    Q_PROPERTY(QString to MEMBER to)
    Q_PROPERTY(QString today MEMBER today)

public:
    QString from;
    QString to;
    QString today;

    bool operator==(const YOverviewWindow&) const = default;

    static YOverviewWindow fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YOverviewWindow& window, size_t seed = 0)
{
    return qHashMulti(seed, window.from, window.to, window.today);
}

struct YOverviewCounts {
    Q_GADGET
    Q_PROPERTY(qint64 totalOpenTasks MEMBER totalOpenTasks)
    Q_PROPERTY(qint64 dueToday MEMBER dueToday)
    Q_PROPERTY(qint64 overdue MEMBER overdue)
    Q_PROPERTY(qint64 upcoming MEMBER upcoming)
    Q_PROPERTY(qint64 remindersDueSoon MEMBER remindersDueSoon)

public:
    qint64 totalOpenTasks = 0;
    qint64 dueToday = 0;
    qint64 overdue = 0;
    qint64 upcoming = 0;
    qint64 remindersDueSoon = 0;

    bool operator==(const YOverviewCounts&) const = default;

    static YOverviewCounts fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YOverviewCounts& counts, size_t seed = 0)
{
    return qHashMulti(
        seed, counts.totalOpenTasks, counts.dueToday, counts.overdue, counts.upcoming, counts.remindersDueSoon);
}

struct YOverviewRecentProject {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)

public:
    QUuid id;
    QString name;
    YProjectStatus status = YProjectStatus::planning;
    QDateTime updatedAt;

    bool operator==(const YOverviewRecentProject&) const = default;

    // "updatedAt" is UTC ISO 8601 with milliseconds.
    static YOverviewRecentProject fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString statusText() const { return wireString(status); }
};

size_t qHash(const YOverviewRecentProject& project, size_t seed = 0);

struct YOverviewSnapshot {
    Q_GADGET
    Q_PROPERTY(yorvane::YOverviewWindow window MEMBER window)
    Q_PROPERTY(QList<yorvane::YOverviewItem> items MEMBER items)
    Q_PROPERTY(yorvane::YOverviewCounts counts MEMBER counts)
    Q_PROPERTY(QList<yorvane::YFinanceCurrencyTotal> financeTotals MEMBER financeTotals)
    Q_PROPERTY(QList<yorvane::YOverviewRecentProject> recentProjects MEMBER recentProjects)

public:
    // The most recent projects a merge keeps.
    static constexpr qsizetype maxRecentProjects = 8;

    YOverviewWindow window;
    QList<YOverviewItem> items;
    YOverviewCounts counts;
    QList<YFinanceCurrencyTotal> financeTotals;
    QList<YOverviewRecentProject> recentProjects;

    bool operator==(const YOverviewSnapshot&) const = default;

    // Item order, stable: day (undated as "9999-12-31", plain text), open before completed, kind text, then
    // title by the collation of `localeId` (the person's locale) ignoring case. The due time plays no part.
    // Stores build snapshots on worker threads, so the locale comes from the caller, never from the
    // process's default locale.
    static QList<YOverviewItem> sortedItems(QList<YOverviewItem> items, const QString& localeId);
    // What the item order looks at, for a producer that orders what will become items before it makes them
    // (moving finished items around costs more than making them in place).
    struct SortFields {
        QStringView day;
        bool dated = false;
        bool completed = false;
        YOverviewItemKind kind = YOverviewItemKind::task;
        QStringView title;
        // Things that tie on every field above go by group, then by index: for a producer that gathers its
        // things in another order than the one its ties keep (the local store reads tasks in row order,
        // and its ties go project by project). Numbered from 0; sortedItems() puts every item in group 0.
        quint32 group = 0;
        // The producer's number for where the title comes from (say, the index of the record whose
        // occurrences these are), from 0; things of the same number have the same title, whose collation key
        // is then made once for the number. -1 when the producer has none: the title is then looked up by
        // its text, and each distinct text keyed once.
        qint64 titleSource = -1;
    };
    // The item order of `count` things: element i is the index of the thing that goes i-th. The views that
    // `fieldsOf` hands out must stay valid until the call returns. Only the distinct days and titles are
    // compared; the things themselves are put in order by counting, in time linear in `count`.
    static std::vector<quint32> itemOrder(qsizetype count, const std::function<SortFields(qsizetype)>& fieldsOf,
        const QString& localeId);
    // Stable by currency code as plain text.
    static QList<YFinanceCurrencyTotal> sortedFinanceTotals(QList<YFinanceCurrencyTotal> totals);
    // The counters of open items against `today` (plain text comparison of day keys).
    static YOverviewCounts countsFor(const QList<YOverviewItem>& items, const QString& today);
    // Of the dated items of each record (same kind and source), the one nearest to `today`: the first on or
    // after it, else the last before it; the first in item order among items of the same day. Undated items
    // all stay. The order of what stays is kept.
    static QList<YOverviewItem> nearestOccurrences(const QList<YOverviewItem>& items, const QString& today);
    // Whether an item of day `day` is nearer to `today` than one of day `held`, as nearestOccurrences() sees it.
    static bool isNearerOccurrence(QStringView day, QStringView held, QStringView today);

    // Sorted items (titles by `localeId`), counters for window.today, totals by currency, recent projects newest
    // first.
    static YOverviewSnapshot make(const YOverviewWindow& window, QList<YOverviewItem> items,
        QList<YFinanceCurrencyTotal> financeTotals, QList<YOverviewRecentProject> recentProjects,
        const QString& localeId);
    // make() for items already in item order (as itemOrder gives it); the order is not checked again.
    static YOverviewSnapshot makeSorted(const YOverviewWindow& window, QList<YOverviewItem> sortedItems,
        QList<YFinanceCurrencyTotal> financeTotals, QList<YOverviewRecentProject> recentProjects);
    static YOverviewSnapshot empty(const QString& from, const QString& to, const QString& today);
    // The first snapshot's window; totals summed per exact currency code; one recent entry per project id
    // (the strictly later one wins), the eight newest; every item of every snapshot, re-sorted and recounted.
    // No snapshots give an empty snapshot of today. Titles are ordered by `localeId`.
    static YOverviewSnapshot merged(const QList<YOverviewSnapshot>& snapshots, const QString& localeId);

    static YOverviewSnapshot fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
