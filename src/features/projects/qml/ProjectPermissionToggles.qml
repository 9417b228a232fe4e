pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.Projects

// The six section switches of one set of rights, in the sections' order.
ColumnLayout {
    id: root

    property var sections

    signal toggled(string key, bool on)

    Layout.fillWidth: true
    spacing: ProjectTeamMetrics.toggleSpacing

    Repeater {
        model: ProjectsPresentation.teamSections()
        delegate: PermissionToggle {
            required property var modelData
            objectName: "toggle-" + modelData.key
            label: modelData.label
            systemImage: modelData.symbol
            checked: root.sections ? root.sections[modelData.key] === true : false
            onToggled: on => root.toggled(modelData.key, on)
        }
    }
}
