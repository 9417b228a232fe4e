/*
 * Supplies the fixed choices for a member's role, job function and status, and turns stored values
 * into labels and palette tokens. Values are compared through enterprise::key, so spelling
 * variants of a known value give the same result, and unknown values still get a readable label or
 * a neutral token.
 */
#include "model/enterprise/enterprise_member.h"

#include "model/enterprise/enterprise_keys.h"

using namespace Qt::StringLiterals;

namespace yorvane {

const QStringList& EnterpriseMember::roles()
{
    static const QStringList list{u"member"_s, u"hr"_s, u"admin"_s, u"owner"_s};
    return list;
}

const QStringList& EnterpriseMember::assignableRoles()
{
    static const QStringList list{u"member"_s, u"hr"_s, u"admin"_s};
    return list;
}

const QStringList& EnterpriseMember::jobFunctions()
{
    static const QStringList list{u"accountant"_s, u"developer"_s, u"designer"_s, u"consultant"_s,
                                  u"client"_s,     u"contractor"_s, u"other"_s};
    return list;
}

const QStringList& EnterpriseMember::statuses()
{
    static const QStringList list{u"active"_s, u"invited"_s, u"suspended"_s, u"removed"_s};
    return list;
}

QString EnterpriseMember::roleLabel(const QString& role)
{
    return enterprise::roleLabel(enterprise::key(role));
}

QString EnterpriseMember::jobFunctionLabel(const QString& jobFunction)
{
    const QString normalized = enterprise::key(jobFunction);
    if (jobFunctions().contains(normalized)) {
        QString label = normalized;
        // Indexing the first letter is valid because the label equals one of the listed functions,
        // none of which is empty.
        label[0] = label[0].toUpper();
        return label;
    }
    // Words as the backend spelled them, each capitalised.
    return enterprise::wordsCapitalised(jobFunction);
}

QString EnterpriseMember::statusLabel(const QString& status)
{
    const QString normalized = enterprise::key(status);
    // A known status is labelled from its key, so " in_vited" still shows as "Invited" rather than
    // as two words.
    if (statuses().contains(normalized))
        return enterprise::wordsCapitalised(normalized);
    return enterprise::wordsCapitalised(status);
}

QString EnterpriseMember::statusToken(const QString& status)
{
    const QString normalized = enterprise::key(status);
    if (normalized == u"active")
        return u"success"_s;
    if (normalized == u"invited")
        return u"info"_s;
    if (normalized == u"suspended")
        return u"warning"_s;
    if (normalized == u"removed")
        return u"textTertiary"_s;
    return u"textSecondary"_s;
}

} // namespace yorvane
