import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// A tinted notice of one paragraph behind a symbol.
Item {
    id: root

    property string message
    property string systemImage
    property color tint: YTheme.textTertiary

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * YTheme.spaceL

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectSettingsMetrics.metricRadius
        stroke: true
        lineWidth: ProjectSettingsMetrics.rowStroke
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceM
        YIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            name: root.systemImage
            size: ProjectSettingsMetrics.noticeIcon
            color: root.tint
        }
        YText {
            objectName: "noticeText"
            Layout.fillWidth: true
            text: root.message
            size: ProjectSettingsMetrics.noticeText
            color: root.tint
            wrapMode: Text.WordWrap
        }
    }
}
