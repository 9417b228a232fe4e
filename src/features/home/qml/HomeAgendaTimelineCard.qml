pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Agenda Timeline": the day's timed entries on an hour scale, a lane per kind with up to four rows each (a
// pill counts what did not fit), a line at the current time, and the entries without a time in a strip below.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model

    signal openAgenda

    readonly property int hours: card.model.timelineEnd - card.model.timelineStart
    readonly property real labelWidth: 84

    title: "Agenda Timeline"
    icon: "calendar.day.timeline.left"
    iconTint: YTheme.accent
    accessory: [
        Row {
            spacing: 10
            YText {
                objectName: "timelineDay"
                anchors.verticalCenter: parent.verticalCenter
                text: card.model.dayLabel
                size: 11.5
                weight: Font.Medium
                color: YTheme.textTertiary
            }
            HomeCardLinkButton {
                anchors.verticalCenter: parent.verticalCenter
                label: "Open Agenda"
                onClicked: card.openAgenda()
            }
        }
    ]

    HomeCardEmptyHint {
        objectName: "timelineEmpty"
        shown: card.model.todayCount === 0
        systemImage: "calendar"
        text: "No scheduled items today"
    }
    HomeCardEmptyHint {
        objectName: "timelineUntimed"
        shown: card.model.todayCount > 0 && lanes.count === 0
        systemImage: "clock"
        text: "No timed items today"
    }

    Flickable {
        id: timelineView
        objectName: "timeline"
        Layout.fillWidth: true
        Layout.preferredHeight: card.model.timelineHeight
        visible: lanes.count > 0
        readonly property real hourWidth: Math.max((timelineView.width - card.labelWidth) / Math.max(1, card.hours), 56)
        readonly property real timelineWidth: card.hours * timelineView.hourWidth
        contentWidth: card.labelWidth + timelineView.timelineWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Repeater {
            model: card.hours
            delegate: YText {
                required property int index
                x: card.labelWidth + index * timelineView.hourWidth
                width: timelineView.hourWidth
                height: 18
                verticalAlignment: Text.AlignVCenter
                text: String(card.model.timelineStart + index).padStart(2, "0") + ":00"
                size: 9.5
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }

        Repeater {
            id: lanes
            model: card.model.timelineLanes
            delegate: Item {
                id: lane
                required property string label
                required property string symbol
                required property real offsetY
                required property real laneHeight
                required property int overflowCount
                objectName: "timelineLane"
                y: 24 + lane.offsetY
                width: timelineView.contentWidth
                implicitHeight: lane.laneHeight

                Row {
                    width: card.labelWidth
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: lane.symbol
                        size: 10.5
                        color: YTheme.textSecondary
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.labelWidth - 24
                        text: Loc.t(lane.label)
                        size: 10.5
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                        elide: Text.ElideRight
                    }
                }
                Item {
                    x: card.labelWidth
                    width: timelineView.timelineWidth
                    height: lane.laneHeight
                    clip: true
                    Repeater {
                        model: card.hours
                        delegate: Rectangle {
                            required property int index
                            x: index * timelineView.hourWidth
                            width: 0.5
                            height: lane.laneHeight
                            color: YTheme.border
                            opacity: 0.55
                        }
                    }
                    Rectangle {
                        objectName: "timelineNow"
                        visible: card.model.nowOffset >= 0
                        x: card.model.nowOffset * timelineView.hourWidth
                        width: 1.5
                        height: lane.laneHeight
                        color: YTheme.accent
                        opacity: 0.8
                        z: 2
                    }
                    Item {
                        objectName: "timelineOverflow"
                        visible: lane.overflowCount > 0
                        x: Math.max(timelineView.timelineWidth - 74, 0)
                        y: Math.max(lane.laneHeight - 34, 0)
                        width: 74
                        height: 34
                        z: 1
                        HoverHandler {
                            id: pillHover
                        }
                        ToolTip.visible: pillHover.hovered
                        ToolTip.text: Loc.t("Open Agenda to review the remaining timed items.")
                        YCapsuleSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            fill: YTheme.controlSurface
                            fillOpacity: 0.92
                            stroke: true
                            lineWidth: 0.6
                        }
                        YText {
                            objectName: "timelineOverflowText"
                            anchors.centerIn: parent
                            text: Loc.t("+%1 more").replace("%1", lane.overflowCount)
                            size: 10
                            weight: Font.DemiBold
                            color: YTheme.textSecondary
                        }
                    }
                }
            }
        }

        Repeater {
            model: card.model.timelineBlocks
            delegate: Item {
                id: block
                required property string title
                required property string timeText
                required property string tint
                required property bool completed
                required property real hourOffset
                required property real offsetY
                readonly property color kindTint: YTheme[block.tint]
                objectName: "timelineBlock"
                x: card.labelWidth + Math.min(timelineView.timelineWidth - 148, Math.max(0, block.hourOffset * timelineView.hourWidth))
                y: 24 + block.offsetY
                width: 148
                height: 34
                HoverHandler {
                    id: blockHover
                }
                ToolTip.visible: blockHover.hovered
                ToolTip.text: block.title
                // An opaque base under the tint: the hour lines stop at the block instead of crossing its title.
                Rectangle {
                    objectName: "timelineBlockBase"
                    anchors.fill: parent
                    radius: 8
                    color: YTheme.popupSurface
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Qt.rgba(block.kindTint.r, block.kindTint.g, block.kindTint.b,
                                   block.completed ? 0.07 : YTheme.dark ? 0.16 : 0.12)
                    border.width: 0.6
                    border.color: Qt.rgba(block.kindTint.r, block.kindTint.g, block.kindTint.b,
                                          block.completed ? 0.12 : 0.28)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 7
                    anchors.rightMargin: 7
                    anchors.topMargin: 5
                    anchors.bottomMargin: 5
                    spacing: 7
                    Rectangle {
                        Layout.fillHeight: true
                        implicitWidth: 3
                        radius: 1.5
                        color: block.completed ? YTheme.opacity(YTheme.textTertiary, 0.5) : block.kindTint
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        YText {
                            Layout.fillWidth: true
                            text: block.title
                            size: 10.5
                            weight: Font.DemiBold
                            color: block.completed ? YTheme.textTertiary : YTheme.textPrimary
                            font.strikeout: block.completed
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        YText {
                            Layout.fillWidth: true
                            text: block.timeText
                            size: 9
                            color: YTheme.textTertiary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        objectName: "anytimeStrip"
        Layout.fillWidth: true
        visible: chips.count > 0
        spacing: 8
        YText {
            Layout.preferredWidth: card.labelWidth - 8
            text: Loc.t("Anytime")
            size: 10.5
            weight: Font.DemiBold
            color: YTheme.textSecondary
            elide: Text.ElideRight
        }
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: chipRow.implicitHeight
            contentWidth: chipRow.implicitWidth
            contentHeight: chipRow.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: chipRow
                spacing: 6
                Repeater {
                    id: chips
                    model: card.model.anytimeChips
                    delegate: Item {
                        id: chip
                        required property string title
                        required property string symbol
                        required property string tint
                        required property bool completed
                        required property string amountText
                        objectName: "anytimeChip"
                        implicitWidth: chipContent.implicitWidth + 18
                        implicitHeight: chipContent.implicitHeight + 10
                        YCapsuleSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            stroke: true
                            lineWidth: 0.6
                        }
                        Row {
                            id: chipContent
                            anchors.centerIn: parent
                            spacing: 5
                            YIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: chip.symbol
                                size: 9.5
                                color: YTheme[chip.tint]
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.title
                                size: 10.5
                                weight: Font.Medium
                                color: chip.completed ? YTheme.textTertiary : YTheme.textSecondary
                                font.strikeout: chip.completed
                                maximumLineCount: 1
                            }
                            YText {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: chip.amountText.length > 0
                                text: chip.amountText
                                size: 10
                                color: YTheme.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }
}
