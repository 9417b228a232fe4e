#pragma once

#include "model/y_checklist_item.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace yorvane {

// A category the detail panel's category menu offers.
struct TaskCategoryChoice {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString id;
    QString label;

    bool operator==(const TaskCategoryChoice&) const = default;
};

// A person of the project's team in the assignee picker.
struct TaskAssigneeChoice {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString label MEMBER label)
    // The address, under the name.
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString initials MEMBER initials)
    // Whether the task is assigned to them.
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool owner MEMBER owner)

public:
    QString userId;
    QString label;
    QString detail;
    QString initials;
    bool selected = false;
    bool owner = false;

    bool operator==(const TaskAssigneeChoice&) const = default;
};

// One entry of the task's checklist as the panel shows it.
struct TaskChecklistRow {
    Q_GADGET
    Q_PROPERTY(yorvane::YChecklistItem item MEMBER item)
    Q_PROPERTY(bool canMoveUp MEMBER canMoveUp)
    Q_PROPERTY(bool canMoveDown MEMBER canMoveDown)
    // Whether a change of it is on its way to the store.
    Q_PROPERTY(bool isMutating MEMBER isMutating)

public:
    YChecklistItem item;
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool isMutating = false;

    bool operator==(const TaskChecklistRow&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::TaskCategoryChoice)
Q_DECLARE_METATYPE(yorvane::TaskAssigneeChoice)
Q_DECLARE_METATYPE(yorvane::TaskChecklistRow)
