/*
 * Maps backend refusal codes to the sentences people read, through one ordered table. One lookup
 * searches for a code inside a longer message, the other takes a bare code, and both return an
 * empty string when nothing matches, so callers must be ready for that.
 */
#include "model/enterprise/enterprise_refusals.h"

#include <utility>

namespace yorvane::enterprise {

namespace {

// Looked for in this order: a message that names two codes reads as the first.
const std::pair<QStringView, QStringView> kRefusals[] = {
    {u"enterprise_member_required", u"Add this person to company members first, then grant project access."},
    {u"enterprise_member_not_active",
     u"Workspace acceptance pending. Project access activates only after the invite is accepted."},
    {u"enterprise_member_user_required", u"This company member is not linked to a Yorvane account yet."},
    {u"enterprise_seat_limit_reached",
     u"Company seats are full. Remove a member or increase the Enterprise seat limit before adding another person."},
    {u"enterprise_member_exists", u"This person is already in the company member list."},
    {u"enterprise_members_manage_forbidden",
     u"Only active Enterprise owners, admins, or HR members can manage company members."},
    {u"enterprise_profile_update_forbidden",
     u"Only active Enterprise owners, admins, or HR members can update the company profile."},
};

} // namespace

QString refusalSentence(const QString& text)
{
    // Only the message is lower-cased, so codes in the table have to be written in lower case or
    // they would never be found. "Error: ENTERPRISE_MEMBER_EXISTS" finds the fifth row.
    const QString lowered = text.toLower();
    for (const auto& [code, sentence] : kRefusals) {
        if (lowered.contains(code))
            return sentence.toString();
    }
    return {};
}

QString refusalSentenceFor(QStringView code)
{
    for (const auto& [known, sentence] : kRefusals) {
        // Whole-code comparison, case included: surrounding text or capital letters give no match.
        if (known == code)
            return sentence.toString();
    }
    return {};
}

} // namespace yorvane::enterprise
