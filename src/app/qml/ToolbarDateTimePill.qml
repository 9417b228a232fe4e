import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// This computer's date and time in the person's language, country and hour cycle, read again every 30 s.
ToolbarPill {
    id: pill
    objectName: "dateTime"

    property date now: new Date()

    active: false
    leftPadding: 0
    rightPadding: 0
    implicitWidth: 76
    implicitHeight: 28
    tooltip: Loc.t("Local date and time from this computer")

    Timer {
        interval: 30000
        repeat: true
        running: pill.visible
        onTriggered: pill.now = new Date()
    }

    contentItem: ColumnLayout {
        spacing: -1
        YText {
            objectName: "dateLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: pill.width - 2 * YTheme.spaceXs
            text: TopBarPresentation.dateLine(pill.now, Loc.languageCode, Loc.localePreferences)
            size: 9.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        YText {
            objectName: "timeLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: pill.width - 2 * YTheme.spaceXs
            text: TopBarPresentation.timeLine(pill.now, Loc.languageCode, Loc.localePreferences)
            size: 12.5
            weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
}
