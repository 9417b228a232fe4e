import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.App

// The workspace at the foot of the sidebar: its icon, its name and who is signed in.
AbstractButton {
    id: footer
    objectName: "workspaceFooter"

    property string workspaceName
    property string userDisplayName
    // The current workspace (WorkspaceState): its symbol and colour, or the image uploaded for it.
    property var workspaceState: null
    readonly property var workspaceIcon: workspaceState ? workspaceState.workspace.icon : null
    readonly property string iconSymbol: TopBarTexts.workspaceSymbol(workspaceIcon && workspaceIcon.key ? workspaceIcon.key : "")
    readonly property color iconColor: workspaceIcon && workspaceIcon.colorHex ? YTheme.color(workspaceIcon.colorHex) : YTheme.accent
    readonly property bool showsImage: iconImage.loaded

    padding: YTheme.spaceM

    background: YSurface {
        kind: YTheme.Control
        radius: 10
        shadow: false
    }

    contentItem: RowLayout {
            spacing: YTheme.spaceL

            Item {
                Layout.preferredWidth: YTheme.stripButtonWidth
                Layout.preferredHeight: width

                Rectangle {
                    anchors.fill: parent
                    visible: !footer.showsImage
                    radius: YTheme.radiusRow
                    color: footer.iconColor
                    YIcon {
                        anchors.centerIn: parent
                        name: footer.iconSymbol
                        size: YTheme.iconM
                        color: "white"
                    }
                }
                WorkspaceIconImage {
                    id: iconImage
                    objectName: "workspaceImage"
                    anchors.fill: parent
                    radius: YTheme.radiusRow
                    workspace: footer.workspaceState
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
