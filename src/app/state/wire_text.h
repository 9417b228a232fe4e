#pragma once

#include "model/y_project_access.h"

#include <QJsonObject>
#include <QString>

namespace yorvane::wire_text {

// A backend key in words: "_" as a space, each word capitalized ("team_lead" -> "Team Lead").
QString capitalizedWords(const QString& key);

// The sections an invite grants, from the backend's flags: tasks come with every project unless the backend
// says otherwise, every other section only when it says so.
YProjectSectionPermissions grantedSections(const QJsonObject& flags);

} // namespace yorvane::wire_text
