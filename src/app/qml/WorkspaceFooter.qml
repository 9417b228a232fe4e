import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.App
import Yorvane.Workspace

// The workspace at the foot of the sidebar: its icon, its name and who is signed in. A name longer than the
// sidebar is cut at its end, with the whole name in a tip; the footer acts as one row, named by both its lines.
AbstractButton {
    id: footer
    objectName: "workspaceFooter"

    property string workspaceName
    property string userDisplayName
    // The current workspace (WorkspaceState), whose icon leads the footer.
    property WorkspaceState workspaceState: null
    property bool signedIn: false
    // Whether the name is cut short on the footer; then hovering the footer shows it whole.
    property bool nameCut: false

    padding: YTheme.spaceM
    text: userDisplayName.length > 0 ? workspaceName + ", " + userDisplayName : workspaceName
    hoverEnabled: true
    Keys.onReturnPressed: footer.clicked()
    Keys.onEnterPressed: footer.clicked()

    background: YSurface {
        kind: YTheme.Control
        radius: 10
        shadow: false
        YFocusRing {
            shown: footer.visualFocus
            radius: 10 + YTheme.strokeFocusRing
        }
    }

    YTextTip {
        shown: footer.hovered && footer.nameCut
        text: footer.workspaceName
    }

    contentItem: RowLayout {
            spacing: YTheme.spaceL

            EntityIconView {
                objectName: "workspaceIcon"
                Layout.preferredWidth: YTheme.stripButtonWidth
                Layout.preferredHeight: YTheme.stripButtonWidth
                actions: WorkspaceIconActions {
                    workspace: footer.workspaceState
                    signedIn: footer.signedIn
                }
                // The id is a QUuid, which the linter does not know; QML hands it on as text.
                // qmllint disable type
                entityId: footer.workspaceState ? footer.workspaceState.workspace.id : ""
                // qmllint enable type
                name: footer.workspaceName
                icon: footer.workspaceState ? footer.workspaceState.workspace.icon : EntityIconPresentation.defaultIcon("", "")
                size: YTheme.stripButtonWidth
                cornerRadius: YTheme.radiusRow
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                YText {
                    objectName: "workspaceFooterName"
                    Layout.fillWidth: true
                    text: footer.workspaceName
                    size: 12.5
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                    onTruncatedChanged: footer.nameCut = truncated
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
