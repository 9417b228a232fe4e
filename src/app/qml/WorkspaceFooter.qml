import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI

// The workspace at the foot of the sidebar: its icon, its name and who is signed in.
AbstractButton {
    id: footer
    objectName: "workspaceFooter"

    property string workspaceName
    property string userDisplayName
    // The workspace's icon (mode, key, colorHex): its own symbol and colour when it has them.
    property var workspaceIcon: null
    readonly property string iconSymbol: workspaceIcon && workspaceIcon.key ? workspaceIcon.key : "square.grid.2x2.fill"
    readonly property color iconColor: workspaceIcon && workspaceIcon.colorHex ? YTheme.color(workspaceIcon.colorHex) : YTheme.accent

    padding: YTheme.spaceM

    background: YSurface {
        kind: YTheme.Control
        radius: 10
        shadow: false
    }

    contentItem: RowLayout {
            spacing: YTheme.spaceL

            Rectangle {
                Layout.preferredWidth: YTheme.stripButtonWidth
                Layout.preferredHeight: width
                radius: YTheme.radiusRow
                color: footer.iconColor
                YIcon {
                    anchors.centerIn: parent
                    name: footer.iconSymbol
                    size: YTheme.iconM
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                YText {
                    Layout.fillWidth: true
                    text: footer.workspaceName
                    size: 12.5
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                YText {
                    Layout.fillWidth: true
                    text: footer.userDisplayName
                    size: 11
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
            }
            YIcon {
                name: "chevron.up.chevron.down"
                size: YTheme.iconS
                color: YTheme.textTertiary
            }
    }
}
