import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Workspace

// The picker's tile that keeps the image already uploaded: its thumbnail (or a spinner while it loads, or a
// photo placeholder), two lines and a check mark while it is the choice.
AbstractButton {
    id: root
    Accessible.name: Loc.t("Current uploaded icon")

    // The uploaded image's preview (a QImage), or nothing.
    property var image
    property bool selected: false
    property bool isLoading: false
    readonly property bool hasImage: root.image !== undefined && root.image !== null

    hoverEnabled: true
    leftPadding: 9
    rightPadding: 9
    topPadding: 8
    bottomPadding: 8

    background: Rectangle {
        radius: 10
        color: root.selected ? YTheme.accentSoft
                             : (root.hovered ? YTheme.hover : YTheme.opacity(YTheme.surfaceMuted, 0.45))
        border.width: root.selected ? 0.9 : 0.6
        border.color: root.selected ? YTheme.opacity(YTheme.accent, 0.46) : YTheme.border
    }
    contentItem: RowLayout {
        spacing: 10
        Item {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            Rectangle {
                anchors.fill: parent
                radius: 9
                color: YTheme.opacity(YTheme.surfaceMuted, 0.72)
            }
            EntityIconImage {
                objectName: "uploadedThumbnail"
                anchors.fill: parent
                radius: 9
                image: root.image
            }
            BusyIndicator {
                objectName: "uploadedLoading"
                anchors.centerIn: parent
                width: 18
                height: 18
                visible: !root.hasImage && root.isLoading
                running: visible
            }
            YIcon {
                objectName: "uploadedPlaceholder"
                anchors.centerIn: parent
                visible: !root.hasImage && !root.isLoading
                name: "photo"
                size: 14
                color: YTheme.textTertiary
            }
            Rectangle {
                anchors.fill: parent
                radius: 9
                color: "transparent"
                border.width: root.selected ? 1.4 : 0.6
                border.color: root.selected ? YTheme.accent : YTheme.border
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            YText {
                Layout.fillWidth: true
                text: Loc.t("Current uploaded icon")
                size: 11.5
                weight: Font.DemiBold
                color: root.selected ? YTheme.textPrimary : YTheme.textSecondary
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: YTheme.pt(11.5 * 0.85)
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t("Keep the uploaded PNG")
                size: 10.5
                color: YTheme.textTertiary
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: YTheme.pt(10.5 * 0.85)
            }
        }
        YIcon {
            objectName: "uploadedCheck"
            visible: root.selected
            name: "checkmark.circle.fill"
            size: 14
            color: YTheme.accent
        }
    }
}
