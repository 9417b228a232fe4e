#pragma once

// What the share pane of a project decides without asking anybody: who counts as the owner entry, what a viewer
// may change in a member's row, how a member and an invite read, how full the project is, and how the company
// member search and grant behave. Texts are English; the views translate those they show as labels.

#include "model/y_project_access.h"
#include "model/y_project_member.h"
#include "model/y_project_team.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane::team {

// The six sections in the order every view of them uses: key, label, symbol.
struct SectionLook {
    QString key;
    QString label;
    QString symbol;
};
const QList<SectionLook>& sections();
bool sectionFlag(const YProjectSectionPermissions& sections, const QString& key);
// Sets the flag the key names; any other key changes nothing.
void setSectionFlag(YProjectSectionPermissions& sections, const QString& key, bool on);
YProjectSectionPermissions inviteStartPermissions();

// The owner's entry is derived from workspace ownership: its role says owner, or its id starts "owner:".
bool isProtectedOwner(const YProjectMember& member);

QString displayName(const YProjectMember& member);
// First letters of the first two words of the display name, split at spaces only; "?" without a word.
QString initials(const QString& displayName);

QString roleTitle(YProjectMemberRole role);
QString roleBadgeTint(YProjectMemberRole role);
QString roleInitialsTint(YProjectMemberRole role);

// The company's job functions in their order, and the label of a key ("Developer"; an unknown key with "_" as
// spaces and every word capitalised).
const QStringList& jobFunctionKeys();
QString jobFunctionLabel(const QString& key);

// What a viewer may do in one member's row (all false for the owner entry).
struct RowRights {
    bool editable = false;
    bool canEditRole = false;
    bool removable = false;
};
RowRights rowRights(const YProjectMember& member, bool isCurrent, bool canManage, bool canAssignManagers);

// The invite's status word, first letter capitalised ("Pending").
QString inviteStatusWord(const QString& status);

// The capacity box of the invite and grant boxes.
struct Capacity {
    QString title;
    // A text looked up by the view; "%1 remaining" takes `valueArgument` in place of its "%1".
    QString value;
    QString valueArgument;
    // "access entries" after the company's count, looked up by the view; empty otherwise.
    QString valueSuffix;
    bool valueIsWarning = false;
    QString thirdLabel;
    QString thirdValue;
    qint64 active = 0;
    qint64 pending = 0;
    bool companyNotice = false;
};
// `seatLimit` above 0 is shown as a number, else "Managed"; `companyMember` chooses the company wording.
Capacity capacityOf(const YProjectTeamLimits& limits, bool companyMember, qint64 seatLimit);
QString capacityFullMessage();

// ---- Company members ----

// One member of the company as the grant box needs it.
struct CompanyMember {
    QString id;
    QString email;
    std::optional<QString> name;
    QString status;
    // Linked to an account of the application.
    bool linked = false;

    bool operator==(const CompanyMember&) const = default;
};

// Trimmed, lower-cased, with "_", "-" and blanks removed.
QString normalizedStatus(const QString& status);
QString companyStatusLabel(const QString& status);
QString companyStatusTint(const QString& status);
QString companyMemberTitle(const CompanyMember& member);

// What a changed search text asks for: nothing, clearing the selection, or a search for the trimmed text.
struct SearchDecision {
    enum class Kind { nothing, clearSelection, search } kind = Kind::nothing;
    QString text;
};
SearchDecision searchDecision(const QString& query);
// Members whose e-mail or name contains the trimmed, lower-cased query, in the list's order; none for a blank
// query.
QList<CompanyMember> filteredMembers(const QList<CompanyMember>& members, const QString& query);
// The trimmed, lower-cased query when it holds both "@" and ".".
std::optional<QString> queryEmail(const QString& query);
bool hasExactMember(const QList<CompanyMember>& members, const QString& email);
bool isGrantable(const CompanyMember& member);
// Why the picked member can or cannot receive access (info tint exactly when grantable).
QString selectionMessage(const CompanyMember& member);

} // namespace yorvane::team
