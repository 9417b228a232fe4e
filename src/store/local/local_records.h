#pragma once

// The sixteen record types of the local store: plain rows of its SQLite tables, one struct per table, one
// member per column in the table's column order. They carry data only; links between records are the
// other record's id (the store checks the targets an operation needs, nothing enforces them). Records never
// leave the local store: its operations return domain values made by LocalRecordMapper.
//
// Stored forms (LocalValueCodec): ids as lower-case hyphenated UUID text; instants as integer milliseconds
// since 1970-01-01 UTC; days as "yyyy-MM-dd" text; enumerations as their raw wire text in the `...Raw`
// members (read back by LocalRecordMapper, unknown text becoming a fixed default); Bool as 0 or 1; bytes as
// BLOB; the vault record's details as one JSON object text. The text keys (`occurrenceKey`) hold the owner's
// id in upper-case UUID text.
//
// Ten types are soft-deleted through `deletedAt`; projects, task categories, tasks, checklist items,
// completions and notes are removed outright.

#include "core/ids.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

struct LocalProjectRecord {
    QUuid id;
    QString name;
    QString modeRaw;
    QString statusRaw;
    std::optional<QDateTime> archivedAt;
    bool hasCustomIcon = false;
    // The PNG bytes that were uploaded.
    std::optional<QByteArray> iconData;
    QDateTime createdAt;
    // Also moved by changes to the project's tasks, checklist items and notes.
    QDateTime updatedAt;

    bool operator==(const LocalProjectRecord&) const = default;
};

// A category of one task list. A category without scope (and without project) is a legacy one, shown by
// every list that has none of its own.
struct LocalTaskCategoryRecord {
    QUuid id;
    std::optional<QString> scopeRaw;
    std::optional<QUuid> projectId;
    QString label;

    bool operator==(const LocalTaskCategoryRecord&) const = default;
};

struct LocalTaskRecord {
    QUuid id;
    // "project" when projectId is set, "personal" when it is not.
    QString scopeRaw;
    std::optional<QUuid> projectId;
    std::optional<QUuid> categoryId;
    QString title;
    std::optional<QString> taskDescription;
    QString statusRaw;
    qint64 position = 0;
    std::optional<QDateTime> dueAt;
    // Repeat-rule text; a repeating task is completed per day in LocalTaskCompletionRecord.
    std::optional<QString> recurrence;
    QDateTime createdAt;
    QDateTime updatedAt;
    // The day key a repeating task's occurrences count from: the day of its due time (else of its making) in
    // the person's zone when that time or the rule was set. Kept, not read anew from the instant, so that a
    // change of zone moves no occurrence and strands no completed day. None for a task that does not repeat.
    std::optional<QString> anchorDay;
    // The day key of a due given as a day without a time (a date-only import): the task is due at 09:00 of
    // that day in the person's zone of the moment, read anew from it, so that a change of zone keeps it on its
    // day. `dueAt` then holds that moment as it was when the day was set. None for a due given as a time.
    std::optional<QString> dueDay = std::nullopt;

    bool operator==(const LocalTaskRecord&) const = default;
};

struct LocalChecklistItemRecord {
    QUuid id;
    QUuid taskId;
    QString title;
    bool done = false;
    qint64 position = 0;

    bool operator==(const LocalChecklistItemRecord&) const = default;
};

// One completed day of a repeating task. occurrenceKey is its unique key (one completion per task and day);
// id is not unique.
struct LocalTaskCompletionRecord {
    QString occurrenceKey;
    QUuid id;
    QUuid taskId;
    QString occurrenceDate;

    bool operator==(const LocalTaskCompletionRecord&) const = default;

    // The task's id in upper-case text, ":" and the day, whatever case the caller wrote the id in.
    static QString occurrenceKeyFor(const QUuid& taskId, const QString& occurrenceDate)
    {
        return ids::upper(taskId) + QLatin1Char(':') + occurrenceDate;
    }
};

struct LocalNoteRecord {
    QUuid id;
    // "task" (taskId set), "project" (projectId set) or "personal" (neither).
    QString scopeRaw;
    std::optional<QUuid> taskId;
    std::optional<QUuid> projectId;
    QString body;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const LocalNoteRecord&) const = default;
};

struct LocalFinanceRecordRecord {
    QUuid id;
    QString scopeRaw;
    std::optional<QUuid> projectId;
    QString typeRaw;
    QString title;
    qint64 amountMinor = 0;
    QString currency;
    QString occurredOn;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalFinanceRecordRecord&) const = default;
};

struct LocalSubscriptionRecord {
    QUuid id;
    QString scopeRaw;
    std::optional<QUuid> projectId;
    QString name;
    std::optional<QString> providerName;
    QString statusRaw;
    QString billingIntervalRaw;
    // Counted as 1 where it is below 1 (the mapper makes every count below 2 a 1).
    qint64 billingIntervalCount = 1;
    qint64 currentAmountMinor = 0;
    QString currency;
    std::optional<QString> nextBillingOn;
    std::optional<QString> startedOn;
    std::optional<QString> canceledOn;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalSubscriptionRecord&) const = default;
};

struct LocalSubscriptionPriceRecord {
    QUuid id;
    QUuid subscriptionId;
    qint64 amountMinor = 0;
    QString currency;
    QString effectiveFrom;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalSubscriptionPriceRecord&) const = default;
};

// occurrenceKey is not unique: a soft-deleted occurrence keeps its key, and the creating operation refuses a
// second one only while a live one has the key.
struct LocalSubscriptionPaymentOccurrenceRecord {
    QUuid id;
    QString occurrenceKey;
    QUuid subscriptionId;
    std::optional<QUuid> financeRecordId;
    QString dueOn;
    QString statusRaw;
    qint64 amountMinor = 0;
    QString currency;
    std::optional<QString> paidOn;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalSubscriptionPaymentOccurrenceRecord&) const = default;

    // The subscription's id in upper-case text, ":" and the due day.
    static QString occurrenceKeyFor(const QUuid& subscriptionId, const QString& dueOn)
    {
        return ids::upper(subscriptionId) + QLatin1Char(':') + dueOn;
    }
};

struct LocalCompanyRecord {
    QUuid id;
    QString typeRaw;
    QString name;
    std::optional<QString> websiteUrl;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalCompanyRecord&) const = default;
};

// Linking a company again reuses the link record (clearing deletedAt) rather than adding a second one.
struct LocalProjectCompanyRecord {
    QUuid id;
    QUuid projectId;
    QUuid companyId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalProjectCompanyRecord&) const = default;
};

struct LocalVaultRecordRecord {
    QUuid id;
    QString scopeRaw;
    std::optional<QUuid> projectId;
    std::optional<QUuid> companyId;
    std::optional<QUuid> financeRecordId;
    std::optional<QUuid> subscriptionId;
    QString typeRaw;
    QString name;
    std::optional<QString> provider;
    std::optional<QString> url;
    // A day text, despite the name.
    std::optional<QString> renewsAt;
    std::optional<QString> notes;
    // Stored whole; empty, never absent, when there are none.
    QMap<QString, QString> details;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalVaultRecordRecord&) const = default;
};

struct LocalRoadmapItemRecord {
    QUuid id;
    QUuid projectId;
    QString kindRaw;
    QString title;
    std::optional<QString> itemDescription;
    QString statusRaw;
    qint64 position = 0;
    std::optional<QString> startOn;
    std::optional<QString> targetOn;
    qint64 progressPercent = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalRoadmapItemRecord&) const = default;
};

struct LocalDocumentRecord {
    QUuid id;
    QString scopeRaw;
    std::optional<QUuid> projectId;
    QString name;
    QString mimeType;
    qint64 sizeBytes = 0;
    // Absolute path of the stored copy under the scope's "LocalDocuments" folder.
    QString localFilePath;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalDocumentRecord&) const = default;
};

struct LocalFolderRecord {
    QUuid id;
    QString scopeRaw;
    std::optional<QUuid> projectId;
    QString name;
    // The opaque record through which the linked folder is found again.
    QByteArray bookmarkData;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool operator==(const LocalFolderRecord&) const = default;
};

} // namespace yorvane
