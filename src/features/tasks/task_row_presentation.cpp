/*
 * Gives QML a label's tint from the shared yorvane function and its initials from the taskrow one,
 * which also splits addresses.
 */
#include "features/tasks/task_row_presentation.h"

#include "features/tasks/task_row_presenter.h"
#include "ui/category_tint.h"

namespace yorvane {

TaskRowPresentation::TaskRowPresentation(QObject* parent)
    : QObject(parent)
{
}

QColor TaskRowPresentation::categoryTint(const QString& label) const { return yorvane::categoryTint(label); }

QString TaskRowPresentation::initials(const QString& label) const { return taskrow::initials(label); }

} // namespace yorvane
