#pragma once

// The backend's JSON for the overview and the agenda of a day window (GET "overview" and GET "agenda" with
// "from" and "to"). Replies are read after the backend client has turned snake_case keys into camelCase
// (json::camelCaseKeys). A required key that is missing, null or of another JSON type, and an optional key of
// another JSON type, fail the whole reply; unknown keys are ignored. Conversion never fails: items of an
// unknown kind or scope and recent projects without a UUID are dropped.
//
// These live beside the overview values rather than in store/wire because they convert into them.

#include "store/overview_snapshot.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace yorvane {

struct OverviewWindowDTO {
    QString from;
    QString to;
    QString today;

    bool operator==(const OverviewWindowDTO&) const = default;

    static OverviewWindowDTO fromJson(const QJsonObject& object);
    YOverviewWindow toModel() const { return {from, to, today}; }
};

struct OverviewCountsDTO {
    qint64 totalOpenTasks = 0;
    qint64 dueToday = 0;
    qint64 overdue = 0;
    qint64 upcoming = 0;
    qint64 remindersDueSoon = 0;

    bool operator==(const OverviewCountsDTO&) const = default;

    static OverviewCountsDTO fromJson(const QJsonObject& object);
    YOverviewCounts toModel() const { return {totalOpenTasks, dueToday, overdue, upcoming, remindersDueSoon}; }
};

struct OverviewFinanceTotalDTO {
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 balanceMinor = 0;

    bool operator==(const OverviewFinanceTotalDTO&) const = default;

    static OverviewFinanceTotalDTO fromJson(const QJsonObject& object);
    YFinanceCurrencyTotal toModel() const { return {currency, incomeMinor, expenseMinor, balanceMinor}; }
};

// Requires id, name and status; updatedAt may be missing.
struct OverviewRecentProjectDTO {
    QString id;
    QString name;
    QString status;
    std::optional<QString> updatedAt;

    bool operator==(const OverviewRecentProjectDTO&) const = default;

    static OverviewRecentProjectDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID. An unknown status is planning; a missing, empty or unreadable
    // update time is the current time.
    std::optional<YOverviewRecentProject> toModel() const;
};

// Requires id, kind, sourceId, title, scope (text) and completed (boolean).
struct OverviewItemDTO {
    QString id;
    QString kind;
    QString sourceId;
    QString title;
    std::optional<QString> date;
    std::optional<QString> dueAt;
    QString scope;
    std::optional<QString> projectId;
    std::optional<QString> projectName;
    std::optional<QString> status;
    bool completed = false;
    std::optional<QString> recurrence;
    std::optional<qint64> amountMinor;
    std::optional<QString> currency;
    // Members read from any JSON value: text as it is, whole numbers as their digits, other numbers as the
    // shortest text that reads back the same, booleans as "true"/"false", null, arrays and objects as "".
    std::optional<QMap<QString, QString>> metadata;

    bool operator==(const OverviewItemDTO&) const = default;

    static OverviewItemDTO fromJson(const QJsonObject& object);
    // Nothing when the kind or the scope is not exactly a known text. A project id that is not a UUID is
    // left out; every other field is copied untrimmed and unchecked.
    std::optional<YOverviewItem> toModel() const;
};

// Reply of GET "overview": taken as the backend sent it, order and counters included.
struct OverviewSnapshotResponseDTO {
    OverviewWindowDTO window;
    QList<OverviewItemDTO> items;
    OverviewCountsDTO counts;
    QList<OverviewFinanceTotalDTO> financeTotals;
    QList<OverviewRecentProjectDTO> recentProjects;

    static OverviewSnapshotResponseDTO fromJson(const QJsonObject& object);
    YOverviewSnapshot toModel() const;
};

// Reply of GET "agenda": rebuilt through YOverviewSnapshot::make, so sorted (titles by `localeId`) and counted
// here.
struct AgendaSnapshotResponseDTO {
    OverviewWindowDTO window;
    QList<OverviewItemDTO> items;

    static AgendaSnapshotResponseDTO fromJson(const QJsonObject& object);
    YOverviewSnapshot toModel(const QString& localeId) const;
};

} // namespace yorvane
