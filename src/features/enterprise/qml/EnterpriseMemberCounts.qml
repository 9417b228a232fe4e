import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Enterprise

// The active and invited member counts with the note on what sharing a project grants.
ColumnLayout {
    id: root

    required property EnterpriseSectionModel model

    spacing: 10

    RowLayout {
        spacing: 8
        EnterpriseMetricTile {
            objectName: "activeTile"
            label: "Active"
            value: root.model.activeCountText
        }
        EnterpriseMetricTile {
            objectName: "invitedTile"
            label: "Invited"
            value: root.model.invitedCountText
        }
    }

    STInfoRow {
        Layout.fillWidth: true
        icon: "person.2.badge.gearshape"
        tint: YTheme.info
        text: "Sharing a project gives only the chosen company members access to that one project."
    }
}
