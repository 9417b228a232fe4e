/*
 * Answers questions about a project from the values passed in and keeps no state between calls.
 * The two access checks test in the same order: a local project passes, a cloud project without an
 * access record fails, an owner passes, and otherwise the section flag decides. Failure messages
 * go through lookup tables before any text is cut from them.
 */
#include "features/projects/project_rules.h"

#include "model/enterprise/enterprise_refusals.h"

#include <QStringView>

#include <cmath>
#include <utility>

namespace yorvane {

int ProjectStats::percent() const
{
    if (total == 0)
        return 0;
    // 1 of 8 gives 12.5 and so 13. 199 of 200 gives 99.5 and so 100, so a result of 100 does not
    // prove that all tasks are done.
    return int(std::lround(double(done) / double(total) * 100.0));
}

bool projectCanAccessTasks(const YProject& project)
{
    if (project.mode == ProjectMode::local)
        return true;
    // Must come before the role test, which dereferences the record.
    if (!project.access)
        return false;
    if (project.access->role == YProjectMemberRole::owner)
        return true;
    return project.access->sections.tasks;
}

bool projectCanAccessNotes(const YProject& project)
{
    if (project.mode == ProjectMode::local)
        return true;
    if (!project.access)
        return false;
    // An owner holds every right, as the section strip shows it.
    return project.access->role == YProjectMemberRole::owner || project.access->sections.notes;
}

namespace {

// The project's own refusals of the backend, by code; the company's are in the company refusal table.
const std::pair<QStringView, QStringView> kProjectMessages[] = {
    {u"project team member limit reached",
     u"Project team access is full for this project. This is a project access limit, not an Enterprise company "
     u"seat pool."},
    {u"project_owner_role_immutable",
     u"The project owner is managed by workspace ownership and cannot be changed from Project Share."},
    {u"project_manager_assign_owner_required", u"Only the project owner can assign or invite project managers."},
    {u"project_role_update_forbidden", u"You can manage regular project members here, but not owners or managers."},
    {u"project_member_manage_forbidden",
     u"You can manage regular project members here, but not owners or managers."},
};

} // namespace

QString projectActionMessage(const QString& description)
{
    if (QString company = enterprise::refusalSentence(description); !company.isEmpty())
        return company;
    const QString lowered = description.toLower();
    // The codes are searched for inside the lowered message, so a new entry must be written in
    // lower case or it never matches. The first hit wins.
    for (const auto& [code, message] : kProjectMessages) {
        if (lowered.contains(code))
            return message.toString();
    }
    static const QString forbidden = QStringLiteral("HTTP 403: ");
    // Searched in the original text, so the remainder keeps its case. Anything before the prefix
    // is dropped with it.
    const qsizetype at = description.indexOf(forbidden);
    if (at >= 0)
        return description.mid(at + forbidden.size());
    return description;
}

QString exportFilenameComponent(const QString& projectName)
{
    QString out;
    out.reserve(projectName.size());
    // Walks whole code points: a letter outside the 16-bit range would otherwise be seen as two
    // surrogates and become two dashes.
    for (const char32_t scalar : projectName.toUcs4()) {
        const bool keep = QChar::isLetterOrNumber(scalar) || scalar == U'-' || scalar == U'_' || scalar == U' ';
        if (keep)
            out.append(QString::fromUcs4(&scalar, 1));
        else
            out.append(QLatin1Char('-'));
    }
    // "Q1/Q2" becomes "Q1-Q2". A name of spaces trims to nothing and takes the fallback, while
    // "//" stays as "--".
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("project") : out;
}

QString exportFileName(const QString& projectName)
{
    return exportFilenameComponent(projectName) + QStringLiteral("-export.json");
}

} // namespace yorvane
