import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// A tinted notice of one paragraph behind an info symbol; it wraps to as many lines as it needs.
Item {
    id: root

    property string message
    property color tint: YTheme.textTertiary

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * ProjectTeamMetrics.noticePadding

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectTeamMetrics.noticeRadius
        stroke: true
        lineWidth: ProjectTeamMetrics.thinStroke
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: ProjectTeamMetrics.noticePadding
        spacing: ProjectTeamMetrics.noticeSpacing
        YIcon {
            Layout.alignment: Qt.AlignTop
            name: "info.circle"
            size: ProjectTeamMetrics.noticeIcon
            color: root.tint
        }
        YText {
            objectName: "noticeText"
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: ProjectTeamMetrics.noticeText
            color: root.tint
            wrapMode: Text.WordWrap
        }
    }
}
