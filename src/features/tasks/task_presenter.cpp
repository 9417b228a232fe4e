/*
 * Offers a label's tint and initials as methods of a QObject, each a plain call into the taskrow
 * namespace.
 */
#include "features/tasks/task_presenter.h"

#include "features/tasks/task_row_presenter.h"

namespace yorvane {

TaskPresenter::TaskPresenter(QObject* parent)
    : QObject(parent)
{
}

QColor TaskPresenter::categoryTint(const QString& label) const { return taskrow::categoryTint(label); }

QString TaskPresenter::initials(const QString& label) const { return taskrow::initials(label); }

} // namespace yorvane
