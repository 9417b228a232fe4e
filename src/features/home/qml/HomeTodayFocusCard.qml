pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Today Focus": the day's items of one scope (project work or personal), open ones first, tasks ticked in
// place, and a link to All Tasks.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model

    signal openAllTasks

    title: "Today Focus"
    icon: "target"
    iconTint: YTheme.accent
    accessory: [
        CountBadge {
            count: card.model.focusOpenCount
            tint: card.model.focusOpenCount > 0 ? YTheme.accent : YTheme.textTertiary
        }
    ]
    footer: [
        HomeCardLinkButton {
            objectName: "focusFooter"
            text: HomePresentation.focusFooter(card.model.todayCount, Loc.languageCode)
            onClicked: card.openAllTasks()
        }
    ]

    RowLayout {
        spacing: 8
        HomeScopeSegmentButton {
            objectName: "scopeProject"
            label: "Projects"
            count: card.model.projectFocusCount
            tint: YTheme.accent
            isSelected: card.model.focusScope === "project"
            onClicked: card.model.focusScope = "project"
        }
        HomeScopeSegmentButton {
            objectName: "scopePersonal"
            label: "Personal"
            count: card.model.personalFocusCount
            tint: YTheme.success
            isSelected: card.model.focusScope === "personal"
            onClicked: card.model.focusScope = "personal"
        }
    }

    HomeCardEmptyHint {
        objectName: "focusHint"
        shown: rows.count === 0
        systemImage: "checkmark.circle"
        text: card.model.todayCount === 0 ? "Nothing due today"
            : card.model.focusScope === "project" ? "No project focus today" : "No personal focus today"
    }

    // A Column: the rows are made anew with every publish. Never hidden while empty: shown only once its
    // rows are there, it would leave them all at its top. It sits in the body's own layout, not in one of
    // its own: a layout within a layout is arranged only while it is shown, and the card is made, and its
    // rows may change, while Home is hidden.
    Column {
        id: focusRows
        Layout.fillWidth: true
        Layout.topMargin: 2
        spacing: 2
        Repeater {
            id: rows
            model: card.model.focusRows
            // The row is its own hover fill.
            delegate: Rectangle {
                id: row
                required property string id
                required property string title
                required property bool completed
                required property bool isTask
                required property bool toggling
                required property string symbol
                required property string tint
                required property string timeLabel
                required property string sourceLabel
                required property bool personal
                objectName: "focusRow"
                width: focusRows.width
                implicitHeight: line.implicitHeight + 12
                radius: 8
                color: hover.hovered ? YTheme.hover : "transparent"

                HoverHandler {
                    id: hover
                }
                RowLayout {
                    id: line
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 10
                    T.AbstractButton {
                        objectName: "focusCheck"
                        id: focusCheck
                        Accessible.name: Loc.t(row.completed ? "Mark as not done" : "Mark as done")
                        Keys.onReturnPressed: focusCheck.clicked()
                        Keys.onEnterPressed: focusCheck.clicked()
                        YFocusRing { shown: focusCheck.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                        visible: row.isTask
                        enabled: !row.toggling
                        opacity: row.toggling ? 0.4 : 1
                        implicitWidth: 18
                        implicitHeight: 18
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: Loc.t(row.completed ? "Mark as not done" : "Mark as done")
                        contentItem: YIcon {
                            name: row.completed ? "checkmark.circle.fill" : "circle"
                            size: 16
                            color: row.completed ? YTheme.success : YTheme.textTertiary
                        }
                        onClicked: card.model.toggle(row.id)
                    }
                    Item {
                        visible: !row.isTask
                        implicitWidth: 16
                        implicitHeight: 16
                        YIcon {
                            anchors.centerIn: parent
                            name: row.symbol
                            size: 13
                            color: YTheme[row.tint]
                        }
                    }
                    YText {
                        Layout.fillWidth: true
                        text: row.title
                        size: 12.5
                        weight: Font.DemiBold
                        color: row.completed ? YTheme.textTertiary : YTheme.textPrimary
                        font.strikeout: row.completed
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    YText {
                        visible: row.timeLabel.length > 0
                        text: row.timeLabel
                        size: 11
                        weight: Font.Medium
                        color: YTheme.textTertiary
                    }
                    StatusPill {
                        label: row.sourceLabel
                        tint: row.personal ? YTheme.success : YTheme.accent
                    }
                }
            }
        }
    }
}
