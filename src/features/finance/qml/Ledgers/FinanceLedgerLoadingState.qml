import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A history that is being read and has nothing to show yet.
Item {
    id: root

    property string title

    Layout.fillWidth: true
    implicitHeight: Math.max(FinanceMetrics.stateMinHeight, column.implicitHeight)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: YTheme.spaceL
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: YTheme.iconFrameSize
            implicitHeight: YTheme.iconFrameSize
            running: root.visible
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t(root.title)
            size: YTheme.textSubtitle
            weight: Font.Medium
            color: YTheme.textSecondary
        }
    }
}
