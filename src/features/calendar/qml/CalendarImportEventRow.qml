import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Calendar

// One calendar event of the page's list as a clickable card: provider badge, title with an "All day" pill,
// date, place and calendar, and the selection mark. A click only reports; the page selects.
AbstractButton {
    id: root
    Accessible.name: root.entry.title
    Accessible.description: root.entry.dateText

    required property calendarEventEntry entry

    objectName: "calendarEventRow"
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    padding: 12
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Item {
        YSurface {
            anchors.fill: parent
            kind: root.entry.selected ? YTheme.Card : YTheme.Control
            radius: 11
            stroke: true
            shadow: false
        }
        Rectangle {
            anchors.fill: parent
            radius: 11
            color: "transparent"
            border.width: 0.8
            border.color: root.entry.selected ? YTheme.opacity(YTheme.accent, 0.35) : "transparent"
        }
    }
    contentItem: RowLayout {
        spacing: 12
        CalendarProviderBadge {
            name: root.entry.providerName
            symbol: root.entry.providerSymbol
            colorText: root.entry.providerColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 7
                YText {
                    objectName: "eventTitle"
                    Layout.fillWidth: true
                    text: root.entry.title
                    size: 13
                    weight: Font.DemiBold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                StatusPill {
                    objectName: "allDayPill"
                    visible: root.entry.allDay
                    label: "All day"
                    tint: YTheme.info
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                clip: true
                Detail {
                    objectName: "eventDate"
                    symbol: "clock"
                    text: root.entry.dateText
                }
                Detail {
                    objectName: "eventLocation"
                    visible: root.entry.location.length > 0
                    symbol: "mappin.and.ellipse"
                    text: root.entry.location
                }
                Detail {
                    objectName: "eventCalendar"
                    visible: root.entry.calendarName.length > 0
                    symbol: "calendar"
                    text: root.entry.calendarName
                }
                Item { Layout.fillWidth: true }
            }
        }
        YIcon {
            objectName: "selectionMark"
            name: root.entry.selected ? "checkmark.circle.fill" : "circle"
            size: 14
            color: root.entry.selected ? YTheme.accent : YTheme.textTertiary
        }
    }

    component Detail: RowLayout {
        id: detail
        property string symbol
        property alias text: label.text
        spacing: 4
        YIcon {
            name: detail.symbol
            size: 11
            color: YTheme.textTertiary
        }
        YText {
            id: label
            size: 11.5
            color: YTheme.textTertiary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
