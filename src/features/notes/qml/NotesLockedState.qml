import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Notes

// What the Notes tab shows without the notes right: no notes are read.
Item {
    id: root

    implicitHeight: column.implicitHeight + 80

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: NotesMetrics.cardRadius
        stroke: true
        lineWidth: NotesMetrics.cardStroke
        shadow: true
    }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(NotesMetrics.lockedTextWidth, root.width - 80)
        spacing: YTheme.spaceL
        YIcon { Layout.alignment: Qt.AlignHCenter; name: "lock"; size: 24; color: YTheme.textTertiary }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Notes access required")
            size: 14
            weight: Font.DemiBold
        }
        YText {
            objectName: "explanation"
            Layout.fillWidth: true
            text: Loc.t("This project does not grant Notes permission. No project or task note aggregate is loaded here.")
            size: 12
            color: YTheme.textSecondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
