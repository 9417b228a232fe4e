#pragma once

#include "model/wire_enum.h"
#include "model/y_checklist_item.h"
#include "model/y_task_completion.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

enum class YTaskStatus { todo, inProgress, done };

template <> struct WireStrings<YTaskStatus> {
    static constexpr std::array table{std::pair{YTaskStatus::todo, u"todo"},
                                      std::pair{YTaskStatus::inProgress, u"in_progress"},
                                      std::pair{YTaskStatus::done, u"done"}};
    static constexpr const char* name = "a task status";
};

// One task of the personal list or of a project's list.
struct YTask {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant assigneeUserId READ assigneeUserIdValue)
    Q_PROPERTY(QVariant categoryId READ categoryIdValue)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant description READ descriptionValue)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(qint64 position MEMBER position)
    Q_PROPERTY(QVariant dueAt READ dueAtValue)
    Q_PROPERTY(QVariant recurrence READ recurrenceValue)
    Q_PROPERTY(QList<YChecklistItem> checklistItems MEMBER checklistItems)
    Q_PROPERTY(QList<YTaskCompletion> completions MEMBER completions)
    Q_PROPERTY(QVariant nextOccurrenceAt READ nextOccurrenceAtValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(bool isRecurring READ isRecurring)

public:
    QUuid id;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    std::optional<QUuid> assigneeUserId;
    std::optional<QUuid> categoryId;
    QString title;
    std::optional<QString> description;
    YTaskStatus status = YTaskStatus::todo;
    qint64 position = 0;
    std::optional<QDateTime> dueAt;
    // Rule text; carried unchanged and never interpreted here beyond isRecurring().
    std::optional<QString> recurrence;
    QList<YChecklistItem> checklistItems;
    QList<YTaskCompletion> completions;
    // Day key of the next occurrence, filled in by the store that returns the task.
    std::optional<QString> nextOccurrenceAt;
    // Day key a repeating task's occurrences count from, where the store keeps one (this computer's store
    // does, so that a change of zone never moves a series); none means the due day. Not part of the wire.
    std::optional<QString> anchorDay;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const YTask&) const = default;

    // Any non-empty rule text counts, even one no reader accepts.
    bool isRecurring() const { return recurrence && !recurrence->isEmpty(); }

    static YTask fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString statusText() const { return wireString(status); }
    QVariant projectIdValue() const;
    QVariant assigneeUserIdValue() const;
    QVariant categoryIdValue() const;
    QVariant descriptionValue() const;
    QVariant dueAtValue() const;
    QVariant recurrenceValue() const;
    QVariant nextOccurrenceAtValue() const;
};

// Equal tasks hash alike: by the id and the time of the last change, which tell records and their versions
// apart; the other fields are left to operator==.
inline size_t qHash(const YTask& task, size_t seed = 0) noexcept
{
    return qHashMulti(seed, task.id, task.updatedAt);
}

} // namespace yorvane
