import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// One linked company or client in the list pane's footer; it has no actions.
Item {
    id: root

    property string name
    property string type: "company"

    readonly property bool client: type === "client"

    implicitWidth: row.implicitWidth + 2 * YTheme.spaceM
    implicitHeight: row.implicitHeight + 2 * ProjectsMetrics.companyRowPaddingY

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        stroke: true
        lineWidth: YTheme.strokeControl
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceM
        anchors.rightMargin: YTheme.spaceM
        spacing: YTheme.spaceM
        Item {
            implicitWidth: YTheme.iconFrameSize
            implicitHeight: YTheme.iconFrameSize
            YCircleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: true
                lineWidth: YTheme.strokeControl
            }
            YIcon {
                anchors.centerIn: parent
                name: root.client ? "person.crop.square" : "building"
                size: YTheme.textSectionTitle
                color: YTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            YText {
                Layout.fillWidth: true
                text: root.name
                size: YTheme.textCaption
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                text: Loc.t(root.client ? "Client" : "Company")
                size: YTheme.textBadge
                color: YTheme.textTertiary
            }
        }
    }
}
