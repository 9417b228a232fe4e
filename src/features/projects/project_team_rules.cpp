/*
 * Decides, from plain values and without state of its own, how the share pane reads and what it
 * allows. One group of functions maps section keys, roles and statuses to flags, labels and tints;
 * another works out row rights and the capacity box. The rest serves the company search: the typed
 * text is first classed by searchDecision, matches come from filteredMembers, and a picked member
 * is judged by isGrantable and explained by selectionMessage. Those last two test the same
 * condition and must change together.
 */
#include "features/projects/project_team_rules.h"

#include "localization/lookup_key.h"
#include "model/enterprise/enterprise_keys.h"
#include "model/enterprise/enterprise_member.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace yorvane::team {

namespace {

// Takes a whole visible character, not one UTF-16 unit. An "e" followed by a combining accent is
// two units, and an emoji is at least two; cutting after the first would drop the accent or leave
// half a character. An empty word has no next boundary and gives an empty string.
QString firstGrapheme(const QString& word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? word.left(end) : word.left(1);
}

} // namespace

const QList<SectionLook>& sections()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The keys must match those compared in sectionFlag and setSectionFlag: a new section
    // needs an entry here and a branch in both.
    static const QList<SectionLook> table{
        {u"tasks"_s, u"Tasks"_s, u"checklist"_s},    {u"notes"_s, u"Notes"_s, u"note.text"_s},
        {u"roadmap"_s, u"Roadmap"_s, u"map"_s},      {u"finance"_s, u"Finance"_s, u"creditcard"_s},
        {u"vault"_s, u"Vault"_s, u"lock.shield"_s}, {u"docs"_s, u"Docs"_s, u"doc.on.doc"_s},
    };
    return table;
}

bool sectionFlag(const YProjectSectionPermissions& s, const QString& key)
{
    if (key == u"tasks")
        return s.tasks;
    if (key == u"notes")
        return s.notes;
    if (key == u"roadmap")
        return s.roadmap;
    if (key == u"finance")
        return s.finance;
    if (key == u"vault")
        return s.vault;
    if (key == u"docs")
        return s.docs;
    // An unknown key reads as "off", so a misspelt key looks like a right not given instead of
    // failing.
    return false;
}

void setSectionFlag(YProjectSectionPermissions& s, const QString& key, bool on)
{
    if (key == u"tasks")
        s.tasks = on;
    else if (key == u"notes")
        s.notes = on;
    else if (key == u"roadmap")
        s.roadmap = on;
    else if (key == u"finance")
        s.finance = on;
    else if (key == u"vault")
        s.vault = on;
    else if (key == u"docs")
        s.docs = on;
}

YProjectSectionPermissions inviteStartPermissions()
{
    YProjectSectionPermissions s;
    s.tasks = true;
    return s;
}

bool isProtectedOwner(const YProjectMember& member)
{
    // Either sign is enough: an entry with the id "owner:7" is protected even when its role says
    // member. The prefix test is case-sensitive.
    return member.role == YProjectMemberRole::owner || member.id.startsWith(u"owner:"_s);
}

QString displayName(const YProjectMember& member)
{
    // Trimming serves the test only. A name of blanks falls back to the e-mail, while " Ada " is
    // returned with its blanks.
    return member.name.trimmed().isEmpty() ? member.email : member.name;
}

QString initials(const QString& displayName)
{
    const QStringList words = displayName.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"?"_s;
    QString out;
    // "Ada  Byron King" gives "AB": the double space leaves no empty word, and the third word is
    // not reached. Upper-casing can lengthen the text, as "ß" becomes "SS".
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        out += firstGrapheme(words.at(i));
    return out.toUpper();
}

QString roleTitle(YProjectMemberRole role)
{
    switch (role) {
    case YProjectMemberRole::owner:
        return u"Owner"_s;
    case YProjectMemberRole::manager:
        return u"Manager"_s;
    case YProjectMemberRole::member:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum. With no default branch, the compiler can warn when a new role is not handled.
        break;
    }
    return u"Member"_s;
}

QString roleBadgeTint(YProjectMemberRole role)
{
    switch (role) {
    case YProjectMemberRole::owner:
        return u"warning"_s;
    case YProjectMemberRole::manager:
        return u"info"_s;
    case YProjectMemberRole::member:
        break;
    }
    return u"textTertiary"_s;
}

QString roleInitialsTint(YProjectMemberRole role)
{
    return role == YProjectMemberRole::owner ? u"warning"_s : u"accent"_s;
}

const QStringList& jobFunctionKeys() { return EnterpriseMember::jobFunctions(); }

QString jobFunctionLabel(const QString& key) { return EnterpriseMember::jobFunctionLabel(key); }

RowRights rowRights(const YProjectMember& member, bool isCurrent, bool canManage, bool canAssignManagers)
{
    // Has to come first: the rules below would otherwise let the owner remove their own entry,
    // because isCurrent alone makes a row removable.
    if (isProtectedOwner(member))
        return {};
    const bool plainMember = member.role == YProjectMemberRole::member;
    RowRights rights;
    // A viewer who can manage but not assign managers may edit and remove plain members, yet not
    // another manager. Their own row stays removable through isCurrent, so anyone but the owner
    // can leave.
    rights.editable = canManage && (canAssignManagers || plainMember);
    rights.canEditRole = canAssignManagers;
    rights.removable = isCurrent || canAssignManagers || (canManage && plainMember);
    return rights;
}

QString inviteStatusWord(const QString& status)
{
    if (status.isEmpty())
        return status;
    return status.left(1).toUpper() + status.mid(1);
}

QString capacityFullMessage()
{
    return u"Project team access is full for this project. This is a project access limit, not an Enterprise "
           u"company seat pool."_s;
}

Capacity capacityOf(const YProjectTeamLimits& limits, bool companyMember, qint64 seatLimit)
{
    Capacity c;
    c.active = limits.activeMemberCount;
    c.pending = limits.pendingInviteCount;
    // A missing slot count means unlimited and gives no warning; only a known count of 0 does.
    c.valueIsWarning = limits.remainingInviteSlots && *limits.remainingInviteSlots == 0;
    // The texts are keys: the view looks them up in the person's language.
    if (companyMember) {
        c.title = lookupKey(u"Project access"_s);
        // The company wording shows entries used, not entries left: 4 active and 2 pending give
        // "6".
        c.value = QString::number(limits.activeMemberCount + limits.pendingInviteCount);
        c.valueSuffix = lookupKey(u"access entries"_s);
        c.thirdLabel = lookupKey(u"Company seats"_s);
        c.thirdValue = seatLimit > 0 ? QString::number(seatLimit) : lookupKey(u"Managed"_s);
        c.companyNotice = true;
    } else {
        c.title = lookupKey(u"Team capacity"_s);
        // The number stays out of the looked-up text. With 3 slots left the key is that of "%1
        // remaining" and valueArgument is "3"; putting the 3 in here would need a translation for
        // each count.
        c.value = lookupKey(limits.remainingInviteSlots ? u"%1 remaining"_s : u"Unlimited"_s);
        if (limits.remainingInviteSlots)
            c.valueArgument = QString::number(*limits.remainingInviteSlots);
        c.thirdLabel = lookupKey(u"Limit"_s);
        c.thirdValue = limits.memberLimitPerProject ? QString::number(*limits.memberLimitPerProject)
                                                    : lookupKey(u"Unlimited"_s);
    }
    return c;
}

// ---- Company members ----

QString normalizedStatus(const QString& status) { return enterprise::key(status); }

QString companyStatusLabel(const QString& status) { return EnterpriseMember::statusLabel(status); }

QString companyStatusTint(const QString& status) { return EnterpriseMember::statusToken(status); }

QString companyMemberTitle(const CompanyMember& member)
{
    const QString name = member.name.value_or(QString()).trimmed();
    return name.isEmpty() ? member.email : name;
}

SearchDecision searchDecision(const QString& query)
{
    const QString text = query.trimmed();
    if (text.isEmpty())
        return {SearchDecision::Kind::clearSelection, {}};
    // One character says too little for a search, so "a" returns the default decision, nothing.
    // "@" is let through. The size is counted after trimming, so " a " is one character too.
    if (text.size() == 1 && text != u"@")
        return {};
    return {SearchDecision::Kind::search, text};
}

QList<CompanyMember> filteredMembers(const QList<CompanyMember>& members, const QString& query)
{
    const QString q = query.trimmed().toLower();
    QList<CompanyMember> out;
    // Needed because every string contains the empty one: without this return a blank query would
    // list the whole company.
    if (q.isEmpty())
        return out;
    for (const CompanyMember& member : members) {
        if (member.email.toLower().contains(q) || (member.name && member.name->toLower().contains(q)))
            out.append(member);
    }
    return out;
}

std::optional<QString> queryEmail(const QString& query)
{
    const QString text = query.trimmed().toLower();
    if (text.contains(u'@') && text.contains(u'.'))
        return text;
    return std::nullopt;
}

bool hasExactMember(const QList<CompanyMember>& members, const QString& email)
{
    for (const CompanyMember& member : members) {
        if (member.email.compare(email, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isGrantable(const CompanyMember& member)
{
    return normalizedStatus(member.status) == u"active" && member.linked;
}

QString selectionMessage(const CompanyMember& member)
{
    // The order of the tests picks the reason shown. Someone invited and not yet linked reads
    // about the pending invite, not the missing account; an active but unlinked member gets the
    // account text. The last text is left for linked members with any other status.
    const QString status = normalizedStatus(member.status);
    if (status == u"active" && member.linked)
        return u"This accepted, linked company member can receive project access with the selected section "
               u"permissions."_s;
    if (status == u"invited")
        return u"Workspace acceptance pending. Project access activates only after the invite is accepted."_s;
    if (status == u"suspended" || status == u"removed")
        return u"Active company membership is required before project access can be granted."_s;
    if (!member.linked)
        return u"Waiting for this person to create or sign in to a Yorvane account before project access can be "
               u"granted."_s;
    return u"This company member cannot receive project access until their Enterprise membership is active."_s;
}

} // namespace yorvane::team
