import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Enterprise

// The active and invited member counts with the note on what sharing a project grants. The tiles share the
// width in columns of 150 to 220 points, side by side while two fit.
ColumnLayout {
    id: root

    required property EnterpriseSectionModel model

    spacing: 10

    Flow {
        id: tiles
        objectName: "memberCountTiles"
        Layout.fillWidth: true
        spacing: 8
        readonly property real tileWidth: EnterprisePresentation.adaptiveColumnWidth(root.width, 150, 220, 8)

        EnterpriseMetricTile {
            objectName: "activeTile"
            width: tiles.tileWidth
            label: "Active"
            value: root.model.activeCountText
        }
        EnterpriseMetricTile {
            objectName: "invitedTile"
            width: tiles.tileWidth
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
