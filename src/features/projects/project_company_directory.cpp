/*
 * Supplies the base directory's search and management calls, which do nothing when there is no
 * company.
 */
#include "features/projects/project_company_directory.h"

namespace yorvane {

ProjectCompanyDirectory::ProjectCompanyDirectory(QObject* parent)
    : QObject(parent)
{
}

void ProjectCompanyDirectory::search(const QString&, int) {}

void ProjectCompanyDirectory::openManagement(const QString&, const QString&) {}

} // namespace yorvane
