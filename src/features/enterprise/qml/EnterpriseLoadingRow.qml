import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// Something of the company is on its way: a small spinner and what is loading, on the control surface.
Item {
    id: root

    property string text

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 20

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 9
        stroke: true
        shadow: false
    }

    RowLayout {
        id: row
        x: 10
        y: 10
        width: root.width - 20
        spacing: 8

        BusyIndicator {
            objectName: "loadingSpinner"
            running: root.visible
            implicitWidth: 16
            implicitHeight: 16
            padding: 0
        }
        YText {
            objectName: "loadingText"
            Layout.fillWidth: true
            text: Loc.t(root.text)
            size: 12
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
    }
}
