import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The category manager's title block: icon tile, title, the description with the count against the limit
// (in the warning colour once the limit is reached) and the close button.
Item {
    id: root

    property string title
    property string description
    property bool limitReached: false

    signal closeRequested()

    implicitWidth: row.implicitWidth + 36
    implicitHeight: row.implicitHeight + 36

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 18
        spacing: 12

        Item {
            implicitWidth: 34
            implicitHeight: 34
            YRoundedSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                radius: 8
                fill: YTheme.accent
                fillOpacity: 0.12
                stroke: true
                lineWidth: 0.6
            }
            YIcon {
                anchors.centerIn: parent
                name: "slider.horizontal.3"
                size: 14
                color: YTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            YText {
                Layout.fillWidth: true
                text: root.title
                size: 17
                weight: Font.Bold
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: root.description
                size: 11.5
                weight: Font.Medium
                color: root.limitReached ? YTheme.warning : YTheme.textTertiary
                wrapMode: Text.Wrap
            }
        }
        AbstractButton {
            id: closeManagerButton
            Accessible.name: Loc.t("Close")
            implicitWidth: 28
            implicitHeight: 28
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: closeManagerButton.clicked()
            Keys.onEnterPressed: closeManagerButton.clicked()
            YFocusRing { shown: closeManagerButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            background: YCircleSurfaceBackground {
                kind: YTheme.Control
                stroke: true
                lineWidth: 0.6
            }
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 11
                    color: YTheme.textSecondary
                }
            }
            onClicked: root.closeRequested()
        }
    }
}
