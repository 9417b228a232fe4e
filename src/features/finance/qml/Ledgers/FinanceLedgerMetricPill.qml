import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A small figure tile of the ledgers: a caption over one value in the value's tint. The value shrinks a little
// before it is cut.
Item {
    id: root

    property string title
    property string value
    property color tint: YTheme.textSecondary
    // The goal card's facts are a little smaller and have no outline.
    property bool compact: false

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 18
    implicitHeight: column.implicitHeight + 14

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 9
        stroke: !root.compact
        lineWidth: 0.6
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 9
        anchors.rightMargin: 9
        anchors.topMargin: 7
        anchors.bottomMargin: 7
        spacing: 2
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.title)
            size: 10.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        YText {
            objectName: "pillValue"
            Layout.fillWidth: true
            text: root.value
            size: root.compact ? 12 : 12.2
            weight: root.compact ? Font.DemiBold : Font.Bold
            color: root.tint
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.round((root.compact ? 12 : 12.2) * (root.compact ? 0.82 : 0.72))
            elide: Text.ElideRight
        }
    }
}
