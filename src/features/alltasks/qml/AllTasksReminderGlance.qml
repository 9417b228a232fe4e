pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.AllTasks

// Four cards across the reminders tab: manual reminders, renewals, payments and roadmap targets.
Row {
    id: glance

    required property AllTasksGlanceModel glanceModel

    spacing: YTheme.spaceL

    // A Row, not a layout: the cards are made anew whenever the rows change; they share the width evenly.
    Repeater {
        id: metricCards
        model: glance.glanceModel.metrics
        delegate: AllTasksGlanceMetric {
            required property allTasksGlanceMetric modelData
            objectName: "glance-" + modelData.kind
            width: (glance.width - glance.spacing * (metricCards.count - 1)) / Math.max(1, metricCards.count)
            title: Loc.t(modelData.title)
            value: modelData.value
            detail: modelData.detail
            systemImage: modelData.systemImage
            tint: YTheme[modelData.tint]
        }
    }
}
