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

    padding: YTheme.spaceM

    background: YSurface {
        kind: YTheme.Control
        radius: YTheme.radiusControl
        shadow: false
    }

    contentItem: RowLayout {
            spacing: YTheme.spaceL

            Rectangle {
                Layout.preferredWidth: YTheme.stripButtonWidth
                Layout.preferredHeight: width
                radius: YTheme.radiusRow
                color: YTheme.accent
                YIcon {
                    anchors.centerIn: parent
                    name: "square.grid.2x2.fill"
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
                    size: YTheme.textSubtitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                YText {
                    Layout.fillWidth: true
                    text: footer.userDisplayName
                    size: YTheme.textCaption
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
