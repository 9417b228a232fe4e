import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// Four cards across the reminders tab: manual reminders, renewals, payments and roadmap targets.
RowLayout {
    id: glance

    required property AllTasksGlanceModel glanceModel

    spacing: 10

    Repeater {
        model: glance.glanceModel.metrics
        delegate: AllTasksGlanceMetric {
            required property allTasksGlanceMetric modelData
            objectName: "glance-" + modelData.kind
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: Loc.t(modelData.title)
            value: modelData.value
            detail: modelData.detail
            systemImage: modelData.systemImage
            tint: YTheme[modelData.tint]
        }
    }
}
