/*
 * Reads an invite preview in two steps. The fromJson() functions copy keys into optional fields,
 * and a value of the wrong type ends the read there. toModel() then works only on those fields:
 * InvitePreviewResponseDTO hands the first wrapper it finds to InvitePreviewDTO, which settles the
 * kind and picks one value per fact, flat names before context objects. The order of each
 * candidate list is the precedence rule, so reordering one changes the resulting preview.
 */
#include "store/wire/invite_wire.h"

#include "core/json.h"
#include "store/wire/backend_values.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<QString> inviteText(const QJsonObject& object, const QString& key)
{
    return json::optional<QString>(object, key);
}

// For the invite DTOs here, an empty JSON object still gives a DTO with nothing in it, while a
// missing key gives none. The difference counts later: inferredKind() and the wrapper search test
// only whether the object is there.
template <class DTO> std::optional<DTO> inviteObject(const QJsonObject& object, const QString& key)
{
    const std::optional<QJsonObject> inner = json::optional<QJsonObject>(object, key);
    return inner ? std::optional<DTO>(DTO::fromJson(*inner)) : std::nullopt;
}

// The first candidate that is not blank once trimmed, trimmed; nothing when none is.
std::optional<QString> firstInviteValue(std::initializer_list<std::optional<QString>> candidates)
{
    for (const std::optional<QString>& candidate : candidates) {
        if (!candidate)
            continue;
        QString trimmed = candidate->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

template <class DTO, class Field>
std::optional<QString> contextField(const std::optional<DTO>& context, Field DTO::*member)
{
    return context ? context.value().*member : std::nullopt;
}

bool nonBlankText(const std::optional<QString>& value) { return value && !value->trimmed().isEmpty(); }

} // namespace

InviteWorkspaceContextDTO InviteWorkspaceContextDTO::fromJson(const QJsonObject& object)
{
    // The values fill the fields by position, in declaration order. All four are optional texts,
    // so two swapped entries would still compile and put a name under the wrong field.
    return {inviteText(object, u"id"_s), inviteText(object, u"name"_s), inviteText(object, u"displayName"_s),
            inviteText(object, u"companyName"_s)};
}

InviteProjectContextDTO InviteProjectContextDTO::fromJson(const QJsonObject& object)
{
    return {inviteText(object, u"id"_s), inviteText(object, u"name"_s), inviteText(object, u"title"_s),
            inviteText(object, u"displayName"_s), inviteText(object, u"workspaceName"_s)};
}

InviteActorContextDTO InviteActorContextDTO::fromJson(const QJsonObject& object)
{
    return {inviteText(object, u"id"_s), inviteText(object, u"name"_s), inviteText(object, u"displayName"_s),
            inviteText(object, u"email"_s)};
}

InvitePreviewDTO InvitePreviewDTO::fromJson(const QJsonObject& object)
{
    InvitePreviewDTO dto;
    dto.id = inviteText(object, u"id"_s);
    dto.token = inviteText(object, u"token"_s);
    dto.kind = inviteText(object, u"kind"_s);
    dto.type = inviteText(object, u"type"_s);
    dto.inviteeEmail = inviteText(object, u"inviteeEmail"_s);
    dto.invitedEmail = inviteText(object, u"invitedEmail"_s);
    dto.recipientEmail = inviteText(object, u"recipientEmail"_s);
    dto.email = inviteText(object, u"email"_s);
    dto.status = inviteText(object, u"status"_s);
    dto.role = inviteText(object, u"role"_s);
    dto.jobFunction = inviteText(object, u"jobFunction"_s);
    dto.workspaceName = inviteText(object, u"workspaceName"_s);
    dto.companyName = inviteText(object, u"companyName"_s);
    dto.projectName = inviteText(object, u"projectName"_s);
    dto.inviterName = inviteText(object, u"inviterName"_s);
    dto.inviterEmail = inviteText(object, u"inviterEmail"_s);
    dto.sections = inviteObject<ProjectSectionPermissionsDTO>(object, u"sections"_s);
    dto.permissions = inviteObject<ProjectSectionPermissionsDTO>(object, u"permissions"_s);
    dto.expiresAt = optionalBackendDate(object, u"expiresAt"_s);
    dto.acceptedAt = optionalBackendDate(object, u"acceptedAt"_s);
    dto.declinedAt = optionalBackendDate(object, u"declinedAt"_s);
    dto.createdAt = optionalBackendDate(object, u"createdAt"_s);
    dto.workspace = inviteObject<InviteWorkspaceContextDTO>(object, u"workspace"_s);
    dto.company = inviteObject<InviteWorkspaceContextDTO>(object, u"company"_s);
    dto.enterprise = inviteObject<InviteWorkspaceContextDTO>(object, u"enterprise"_s);
    dto.project = inviteObject<InviteProjectContextDTO>(object, u"project"_s);
    dto.inviter = inviteObject<InviteActorContextDTO>(object, u"inviter"_s);
    return dto;
}

// Goes from the strongest hint to the weakest and stops at the first that answers. Stated words
// that name no known target do not settle it: with kind "other" and type "project", type is not
// looked at, and the names and context objects below decide.
YInviteTargetKind InvitePreviewDTO::inferredKind() const
{
    // A present "kind" hides "type", even when it says nothing.
    if (const std::optional<QString>& stated = kind ? kind : type) {
        const QString words = stated->trimmed().toLower();
        // "project" first: a text naming both a workspace and a project is a project invite.
        if (words.contains(u"project"_s))
            return YInviteTargetKind::project;
        if (words.contains(u"workspace"_s) || words.contains(u"company"_s) || words.contains(u"enterprise"_s))
            return YInviteTargetKind::enterprise;
    }
    // A blank projectName counts for nothing, but a project object counts even when empty. Project
    // is tested before company and workspace, so without a telling kind a record with both a
    // companyName and a projectName is a project invite.
    if (nonBlankText(projectName) || project)
        return YInviteTargetKind::project;
    if (nonBlankText(companyName) || nonBlankText(workspaceName))
        return YInviteTargetKind::enterprise;
    if (workspace || company || enterprise)
        return YInviteTargetKind::enterprise;
    return YInviteTargetKind::unknown;
}

YInvitePreview InvitePreviewDTO::toModel(YInviteTargetKind asked, const QString& callerToken) const
{
    using W = InviteWorkspaceContextDTO;
    using P = InviteProjectContextDTO;
    using A = InviteActorContextDTO;
    YInvitePreview preview;
    preview.kind = asked == YInviteTargetKind::unknown ? inferredKind() : asked;
    // The record's token comes out trimmed, and a blank one counts as missing; the caller's token
    // is used exactly as passed.
    preview.token = firstInviteValue({token}).value_or(callerToken);
    preview.inviteeEmail = firstInviteValue({inviteeEmail, invitedEmail, recipientEmail, email}).value_or(QString());
    const auto of = [](const auto& context, auto member) { return contextField(context, member); };
    preview.workspaceName = firstInviteValue({workspaceName, of(workspace, &W::displayName), of(workspace, &W::name),
                                              of(project, &P::workspaceName)});
    // The names inside company all come before those of enterprise. With a blank companyName,
    // company {name: "North"} and enterprise {companyName: "South"}, the result is "North".
    preview.companyName = firstInviteValue({companyName, of(company, &W::companyName), of(company, &W::displayName),
                                            of(company, &W::name), of(enterprise, &W::companyName),
                                            of(enterprise, &W::displayName), of(enterprise, &W::name)});
    preview.projectName = firstInviteValue(
        {projectName, of(project, &P::displayName), of(project, &P::name), of(project, &P::title)});
    preview.inviterName = firstInviteValue({inviterName, of(inviter, &A::displayName), of(inviter, &A::name)});
    preview.inviterEmail = firstInviteValue({inviterEmail, of(inviter, &A::email)});
    // Sections hide permissions as soon as they are present, whatever they grant; the two are not
    // merged. With neither, preview.sections keeps its initial value.
    if (const auto& granted = sections ? sections : permissions)
        preview.sections = granted->toModel();
    if (status) {
        // Case, outer spaces and dashes are evened out before the lookup, so " Some-Status " is
        // looked up as "some_status". Text that matches no status gives unknown; without a status
        // the field keeps its initial value.
        const QString key = status->trimmed().toLower().replace(u'-', u'_');
        preview.status = fromWireString<YInviteStatus>(key).value_or(YInviteStatus::unknown);
    }
    preview.role = firstInviteValue({role});
    preview.jobFunction = firstInviteValue({jobFunction});
    preview.expiresAt = expiresAt;
    preview.acceptedAt = acceptedAt;
    preview.declinedAt = declinedAt;
    preview.createdAt = createdAt;
    return preview;
}

InvitePreviewResponseDTO InvitePreviewResponseDTO::fromJson(const QJsonObject& object)
{
    // All five wrappers are read before one is chosen, so a malformed projectInvite fails the
    // reply even when invite is there and would be used.
    return {inviteObject<InvitePreviewDTO>(object, u"invite"_s),
            inviteObject<InvitePreviewDTO>(object, u"enterpriseInvite"_s),
            inviteObject<InvitePreviewDTO>(object, u"workspaceInvite"_s),
            inviteObject<InvitePreviewDTO>(object, u"companyInvite"_s),
            inviteObject<InvitePreviewDTO>(object, u"projectInvite"_s)};
}

std::optional<YInvitePreview> InvitePreviewResponseDTO::toModel(YInviteTargetKind kind, const QString& token) const
{
    // Pointers avoid copying the five optionals just to test them. The list order is the
    // precedence, and an empty object under invite ends the search even if projectInvite is
    // filled.
    for (const auto* wrapped : {&invite, &enterpriseInvite, &workspaceInvite, &companyInvite, &projectInvite}) {
        if (*wrapped)
            return (*wrapped)->toModel(kind, token);
    }
    return std::nullopt;
}

} // namespace yorvane
