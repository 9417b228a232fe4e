import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The person's date and time, in their zone, language, country and hour cycle, turned on the minute. Where their
// zone's clock reads otherwise than this computer's, the date line names the zone's city and the tooltip gives
// both times.
ToolbarPill {
    id: pill
    objectName: "dateTime"

    TopBarClock {
        id: clock
        objectName: "topBarClock"
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
        running: pill.visible
    }

    active: false
    leftPadding: 0
    rightPadding: 0
    // Some languages write the time longer ("10:30 p. m."): the pill grows for its lines rather than cut them.
    // The bar may give it less, where the date line's city would squeeze the search field: the line then ends
    // in an ellipsis, and the tooltip still gives both times.
    property real widthLimit: Infinity
    implicitWidth: Math.min(widthLimit, Math.max(76, Math.ceil(Math.max(dateMetrics.advanceWidth, timeMetrics.advanceWidth))
                                                     + 2 * YTheme.spaceXs))
    implicitHeight: 28
    tooltip: clock.tooltip

    // The lines' own faces, measured outside the content item (which is made late).
    TextMetrics {
        id: dateMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(9.5)
        font.weight: Font.DemiBold
        text: clock.dateLine
    }
    TextMetrics {
        id: timeMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(12.5)
        font.weight: Font.DemiBold
        text: clock.timeLine
    }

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
