#pragma once

#include <QColor>
#include <QString>

namespace yorvane {

// The stable colour of a category name, the same in every theme and in every view that shows a category pill.
QColor categoryTint(const QString& label);

} // namespace yorvane
