import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Weather

// The weather a confirmation of the region sheet loaded: its symbol (green only when weather came), its
// headline, and the place with the detail.
Item {
    id: row

    property homeWeatherSnapshot snapshot

    implicitWidth: line.implicitWidth + 22
    implicitHeight: line.implicitHeight + 18

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 9
        stroke: true
        shadow: false
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 11
        anchors.rightMargin: 11
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 9
        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 20
            implicitHeight: 16
            YIcon {
                objectName: "previewSymbol"
                anchors.centerIn: parent
                name: row.snapshot.systemImage
                size: 13
                color: row.snapshot.state === "ready" ? YTheme.success : YTheme.warning
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            YText {
                objectName: "previewHeadline"
                Layout.fillWidth: true
                text: Loc.t(row.snapshot.headline)
                size: 12.5
                weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }
            YText {
                objectName: "previewDetail"
                Layout.fillWidth: true
                text: HomeWeatherCardPresentation.location(row.snapshot, Loc.languageCode) + " · " + HomeWeatherCardPresentation.detail(row.snapshot, Loc.languageCode)
                size: 11.5
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
            }
        }
    }
}
