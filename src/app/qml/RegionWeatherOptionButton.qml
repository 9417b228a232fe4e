import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization

// One weather source of the region sheet: its symbol, title and subtitle, and a check mark while chosen. It
// changes nothing itself; the sheet decides what a click does.
T.AbstractButton {
    id: tile
    Accessible.name: Loc.t(tile.title)
    Accessible.description: Loc.t(tile.subtitle)

    property string title
    property string subtitle
    property string systemImage
    property bool isSelected: false
    property color tint: YTheme.accent

    padding: 11
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: 10
        color: tile.isSelected ? Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.12) : YTheme.controlSurface
        border.width: 0.8
        border.color: tile.isSelected ? Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.45) : YTheme.cardStroke
        YFocusRing {
            shown: tile.visualFocus
            radius: 10 + YTheme.strokeFocusRing
        }
    }

    contentItem: RowLayout {
        spacing: 10
        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 24
            YIcon {
                anchors.centerIn: parent
                name: tile.systemImage
                size: 15
                color: tile.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2
            YText {
                Layout.fillWidth: true
                text: Loc.t(tile.title)
                size: 12.5
                weight: Font.DemiBold
                // A word longer than the tile (Russian's "местоположение") breaks rather than runs out of it.
                wrapMode: Text.Wrap
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t(tile.subtitle)
                size: 11
                color: YTheme.textTertiary
                wrapMode: Text.Wrap
            }
        }
        YIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            name: tile.isSelected ? "checkmark.circle.fill" : "circle"
            size: 13
            color: tile.isSelected ? tile.tint
                                   : Qt.rgba(YTheme.textTertiary.r, YTheme.textTertiary.g, YTheme.textTertiary.b, 0.65)
        }
    }
}
