/*
 * Plain value rows that carry the share pane's data to QML, holding text, tint names and flags
 * with no links to a store or model. ProjectTeamPanelModel fills the member, invite and company
 * entries anew on each publish and hands them to its list models. The ids tie the rows to the
 * data: the panel compares rows by id, and its member actions take the id back to find the member.
 * Each struct compares field by field through its defaulted equality. The tints are names, such as
 * "info", not colours.
 */
#pragma once

// The rows of the share pane as views read them: members, invites and company members found by a search.

#include "model/y_project_access.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The share pane's seats: team::Capacity with its counts as the pills write them.
struct ProjectTeamCapacityEntry {
    // Q_GADGET ends in a private section, so the "public:" after the properties is needed even in
    // a struct.
    Q_GADGET
    QML_VALUE_TYPE(projectTeamCapacity)
    Q_PROPERTY(QString title MEMBER title)
    // A text looked up by the view; "%1 remaining" takes `valueArgument` in place of its "%1".
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString valueArgument MEMBER valueArgument)
    Q_PROPERTY(QString valueSuffix MEMBER valueSuffix)
    Q_PROPERTY(bool valueIsWarning MEMBER valueIsWarning)
    Q_PROPERTY(QString thirdLabel MEMBER thirdLabel)
    Q_PROPERTY(QString thirdValue MEMBER thirdValue)
    Q_PROPERTY(QString active MEMBER active)
    Q_PROPERTY(QString pending MEMBER pending)
    Q_PROPERTY(bool companyNotice MEMBER companyNotice)

public:
    QString title;
    QString value;
    QString valueArgument;
    // Kept apart from `value`, because `value` is a key for a text lookup and extra words in it
    // would miss the entry.
    QString valueSuffix;
    bool valueIsWarning = false;
    QString thirdLabel;
    QString thirdValue;
    // The counts are texts, so they start at "0" and a default entry shows a number instead of a
    // blank.
    QString active = QStringLiteral("0");
    QString pending = QStringLiteral("0");
    bool companyNotice = false;
    // A field added to the struct joins this comparison by itself.
    bool operator==(const ProjectTeamCapacityEntry&) const = default;
};

// One row of the team list. The rights in it are worked out when the row is built, so a change of
// access needs a new set of rows.
struct ProjectTeamMemberEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString initialsTint MEMBER initialsTint)
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(QString roleTitle MEMBER roleTitle)
    Q_PROPERTY(QString roleTint MEMBER roleTint)
    Q_PROPERTY(QString jobFunction MEMBER jobFunction)
    Q_PROPERTY(QString jobFunctionLabel MEMBER jobFunctionLabel)
    Q_PROPERTY(bool viaCompanyPolicy MEMBER viaCompanyPolicy)
    Q_PROPERTY(bool overridden MEMBER overridden)
    Q_PROPERTY(bool workspaceOwner MEMBER workspaceOwner)
    Q_PROPERTY(bool ownerRole MEMBER ownerRole)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections MEMBER sections)
    Q_PROPERTY(bool editable MEMBER editable)
    Q_PROPERTY(bool canEditRole MEMBER canEditRole)
    Q_PROPERTY(bool removable MEMBER removable)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent)
    Q_PROPERTY(bool removing MEMBER removing)

public:
    QString id;
    // The panel takes the initials from this text, so the two agree in a row.
    QString displayName;
    QString email;
    QString initials;
    QString initialsTint;
    // The wire text of the role, while `roleTitle` is the one to read. A role change sent back to
    // the panel has to use the wire form.
    QString role;
    QString roleTitle;
    QString roleTint;
    // Empty when the member has none.
    QString jobFunction;
    QString jobFunctionLabel;
    bool viaCompanyPolicy = false;
    bool overridden = false;
    // The "Workspace owner" pill: the owner role or an "owner:" id.
    bool workspaceOwner = false;
    // Owner rows show a notice and badges instead of switches.
    bool ownerRole = false;
    YProjectSectionPermissions sections;
    // These three come from team::rowRights, which weighs the member, whether it is the current
    // user, and what that user may manage.
    bool editable = false;
    bool canEditRole = false;
    bool removable = false;
    bool isCurrent = false;
    // True while the removal of this member is waiting for its answer.
    bool removing = false;

    bool operator==(const ProjectTeamMemberEntry&) const = default;
};

// An invite that is still listed with the team. It carries no rights or action flags, only what
// its card shows.
struct ProjectInviteEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString statusWord MEMBER statusWord)
    Q_PROPERTY(QString roleTitle MEMBER roleTitle)
    Q_PROPERTY(QString roleTint MEMBER roleTint)
    Q_PROPERTY(QString jobFunctionLabel MEMBER jobFunctionLabel)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections MEMBER sections)

public:
    // The invite's UUID as text without braces.
    QString id;
    QString email;
    QString statusWord;
    QString roleTitle;
    QString roleTint;
    // Empty without a job function.
    QString jobFunctionLabel;
    YProjectSectionPermissions sections;

    bool operator==(const ProjectInviteEntry&) const = default;
};

// One hit of the company search. `linked` comes from the directory, while `selected` is the
// panel's own choice.
struct ProjectCompanyMemberEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString statusTint MEMBER statusTint)
    Q_PROPERTY(bool linked MEMBER linked)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id;
    QString title;
    QString email;
    QString statusLabel;
    QString statusTint;
    bool linked = false;
    bool selected = false;

    bool operator==(const ProjectCompanyMemberEntry&) const = default;
};

} // namespace yorvane

// These let a QVariant hold the entries by value. The macro has to stand outside the namespace and
// name the types in full.
Q_DECLARE_METATYPE(yorvane::ProjectTeamMemberEntry)
Q_DECLARE_METATYPE(yorvane::ProjectInviteEntry)
Q_DECLARE_METATYPE(yorvane::ProjectCompanyMemberEntry)
