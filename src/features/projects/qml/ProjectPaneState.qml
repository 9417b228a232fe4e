import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// What the right-hand pane shows while no project is open: the error of a failed first load, or the
// invitation to create the first project.
Item {
    id: root

    property string systemImage
    property color iconColor: YTheme.textTertiary
    property real iconSize: YTheme.iconEmptyState
    property string title
    property string message
    property string actionLabel

    signal actionTriggered()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(ProjectsMetrics.paneStateWidth, parent.width - 2 * YTheme.spaceXl)
        spacing: YTheme.spaceM
        YIcon {
            Layout.alignment: Qt.AlignHCenter
            name: root.systemImage
            size: root.iconSize
            color: root.iconColor
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t(root.title)
            size: YTheme.textPopoverTitle
            weight: Font.DemiBold
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: YTheme.textSubtitle
            color: YTheme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        YButton {
            objectName: "action"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: YTheme.spaceXs
            text: Loc.t(root.actionLabel)
            controlSize: YButtonStyle.Small
            onClicked: root.actionTriggered()
        }
    }
}
