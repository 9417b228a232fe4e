import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// This computer's date and time in the person's language, country and hour cycle, turned on the minute.
ToolbarPill {
    id: pill
    objectName: "dateTime"

    property date now: new Date()

    active: false
    leftPadding: 0
    rightPadding: 0
    // Some languages write the time longer ("10:30 p. m."): the pill grows for its lines rather than cut them.
    implicitWidth: Math.max(76, Math.ceil(Math.max(dateMetrics.advanceWidth, timeMetrics.advanceWidth)) + 2 * YTheme.spaceXs)
    implicitHeight: 28
    tooltip: Loc.t("Local date and time from this computer")

    // The lines' own faces, measured outside the content item (which is made late).
    TextMetrics {
        id: dateMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(9.5)
        font.weight: Font.DemiBold
        text: TopBarPresentation.dateLine(pill.now, Loc.languageCode, Loc.localePreferences)
    }
    TextMetrics {
        id: timeMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(12.5)
        font.weight: Font.DemiBold
        text: TopBarPresentation.timeLine(pill.now, Loc.languageCode, Loc.localePreferences)
    }

    // Woken as each minute begins, not every so many seconds: the minute shown changes when the clock's does.
    Timer {
        id: tick
        objectName: "minuteTimer"
        interval: TopBarPresentation.millisecondsToNextMinute(pill.now)
        running: pill.visible
        onTriggered: {
            pill.now = new Date();
            tick.restart();
        }
    }
    onVisibleChanged: if (visible) pill.now = new Date()

    contentItem: ColumnLayout {
        spacing: -1
        YText {
            objectName: "dateLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: pill.width - 2 * YTheme.spaceXs
            text: dateMetrics.text
            size: 9.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        YText {
            objectName: "timeLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: pill.width - 2 * YTheme.spaceXs
            text: timeMetrics.text
            size: 12.5
            weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
}
