import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A history that is being read and has nothing to show yet.
Item {
    id: root

    property string title

    Layout.fillWidth: true
    implicitHeight: Math.max(180, column.implicitHeight)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 10
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 22
            implicitHeight: 22
            running: root.visible
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t(root.title)
            size: 12
            weight: Font.Medium
            color: YTheme.textSecondary
        }
    }
}
