#pragma once

#include "model/y_project.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace yorvane {

// The sections of an open project, in the order of the tab strip. `ai` exists in the data but is never shown.
enum class ProjectTab { tasks, notes, roadmap, finance, vault, docs, ai };

inline constexpr std::array kAllProjectTabs{ProjectTab::tasks,   ProjectTab::notes, ProjectTab::roadmap,
                                            ProjectTab::finance, ProjectTab::vault, ProjectTab::docs,
                                            ProjectTab::ai};

QString rawValue(ProjectTab tab);
// Exactly the seven raw values, case-sensitively.
std::optional<ProjectTab> projectTabFromRawValue(const QString& raw);

// Whether the signed-in user may open the section. Without access information every section but `ai` shows,
// whatever the project's storage; an owner sees all; anyone else sees what the section flags allow.
bool isProjectTabVisible(ProjectTab tab, const YProject& project);
QList<ProjectTab> visibleProjectTabs(const YProject& project);

// The selected tab when it is still visible, else the first visible one, else tasks (whose section then shows
// that access is off).
ProjectTab correctedProjectTab(ProjectTab selected, const YProject& project);

} // namespace yorvane
