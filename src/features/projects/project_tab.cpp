/*
 * Converts project tabs to and from their text names and decides which of them a project shows.
 * The visible list and the corrected selection both rest on isProjectTabVisible, so a visibility
 * rule changes in one place, and the order of kAllProjectTabs sets the order of the result.
 */
#include "features/projects/project_tab.h"

namespace yorvane {

QString rawValue(ProjectTab tab)
{
    switch (tab) {
    case ProjectTab::tasks:
        return QStringLiteral("tasks");
    case ProjectTab::notes:
        return QStringLiteral("notes");
    case ProjectTab::roadmap:
        return QStringLiteral("roadmap");
    case ProjectTab::finance:
        return QStringLiteral("finance");
    case ProjectTab::vault:
        return QStringLiteral("vault");
    case ProjectTab::docs:
        return QStringLiteral("docs");
    case ProjectTab::ai:
        return QStringLiteral("ai");
    }
    return {};
}

std::optional<ProjectTab> projectTabFromRawValue(const QString& raw)
{
    // Searches through rawValue, so the names are written once. The match is exact: "Tasks" finds
    // nothing.
    for (ProjectTab tab : kAllProjectTabs) {
        if (rawValue(tab) == raw)
            return tab;
    }
    return std::nullopt;
}

bool isProjectTabVisible(ProjectTab tab, const YProject& project)
{
    // Stands before the access tests, so the tab stays hidden from owners too.
    if (tab == ProjectTab::ai)
        return false;
    // A missing record shows the remaining tabs, unlike projectCanAccessTasks, which refuses a
    // cloud project without one.
    if (!project.access)
        return true;
    if (project.access->role == YProjectMemberRole::owner)
        return true;
    const YProjectSectionPermissions& sections = project.access->sections;
    switch (tab) {
    case ProjectTab::tasks:
        return sections.tasks;
    case ProjectTab::notes:
        return sections.notes;
    case ProjectTab::roadmap:
        return sections.roadmap;
    case ProjectTab::finance:
        return sections.finance;
    case ProjectTab::vault:
        return sections.vault;
    case ProjectTab::docs:
        return sections.docs;
    case ProjectTab::ai:
        break;
    }
    return false;
}

QList<ProjectTab> visibleProjectTabs(const YProject& project)
{
    QList<ProjectTab> tabs;
    for (ProjectTab tab : kAllProjectTabs) {
        if (isProjectTabVisible(tab, project))
            tabs.append(tab);
    }
    return tabs;
}

ProjectTab correctedProjectTab(ProjectTab selected, const YProject& project)
{
    const QList<ProjectTab> tabs = visibleProjectTabs(project);
    if (tabs.contains(selected))
        return selected;
    // With notes selected but not visible, the first visible tab is taken. If none is visible the
    // answer is still tasks, so callers get a valid tab, not necessarily a visible one.
    return tabs.isEmpty() ? ProjectTab::tasks : tabs.first();
}

} // namespace yorvane
