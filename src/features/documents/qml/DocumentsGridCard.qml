import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Documents

// One item of the grid and the gallery: badge and menu, its picture, its name, type and size, and its date.
// A click or Space selects it, a double click previews it.
YClickable {
    id: root

    required property DocumentsBoardModel board
    required property var entry
    property bool selected: false
    property real pictureHeight: 120
    property real radius: 12

    text: root.entry.name
    ringRadius: root.radius + YTheme.strokeFocusRing
    cursorShape: Qt.ArrowCursor
    Accessible.selectable: true
    Accessible.selected: root.selected
    ToolTip.visible: root.hovered
    ToolTip.delay: 800
    ToolTip.text: root.entry.name
    onClicked: root.board.select(root.entry.id)
    onDoubleClicked: root.board.open(root.entry.id)

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.selected ? YTheme.opacity(YTheme.accent, 0.12) : YTheme.opacity(YTheme.cardSurface, 0.76)
        border.width: root.selected ? 1 : 0.7
        border.color: root.selected ? YTheme.opacity(YTheme.accent, 0.42) : YTheme.border
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 9
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            spacing: 8
            DocumentsSourceBadge { source: root.entry.source }
            Item { Layout.fillWidth: true }
            DocumentsItemMenu {
                board: root.board
                entry: root.entry
            }
        }
        DocumentsPreviewTile {
            Layout.fillWidth: true
            Layout.preferredHeight: root.pictureHeight
            board: root.board
            entry: root.entry
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            YText {
                objectName: "cardName"
                Layout.fillWidth: true
                text: root.entry.lineName
                maximumLineCount: 1
                size: 12.2
                weight: Font.DemiBold
                elide: Text.ElideMiddle
            }
            YText {
                Layout.fillWidth: true
                text: DocumentsPresentation.rowWith(root.entry.typeLabel, root.entry.typeExtension, Loc.languageCode) + " · " + Loc.t(root.entry.sizeLabel)
                size: 10.6
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                text: DocumentsPresentation.dateLabel(root.entry.updatedAt, Loc.languageCode, Loc.localePreferences, DocumentsPresentation.dayAndZone)
                size: 10.4
                color: YTheme.textTertiary
            }
        }
        Item { Layout.fillHeight: true }
    }
}
