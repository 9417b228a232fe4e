#pragma once

#include <QString>
#include <QVariant>

namespace yorvane {

// The task views' values in the user defaults: the inspector's width, its selected tab and tab order, and
// whether the board shows its completed tasks. Shared by every board and inspector of the application.
class TaskBoardDefaults {
public:
    static inline const QString panelWidthKey = QStringLiteral("yorvane.taskPanel.width");
    static inline const QString showCompletedKey = QStringLiteral("yorvane.tasks.showCompleted");
    static inline const QString selectedTabKey = QStringLiteral("yorvane.taskPanel.selectedTab");
    static inline const QString tabOrderKey = QStringLiteral("yorvane.taskPanel.tabOrder");

    static QVariant value(const QString& key, const QVariant& fallback);
    static void setValue(const QString& key, const QVariant& value);
};

} // namespace yorvane
