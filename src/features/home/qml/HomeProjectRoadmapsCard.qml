pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Project Roadmaps": the projects' targets in the overview's window, open ones first and soonest first, at
// most three rows, with their project, day, status and progress.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model

    signal openProjects

    title: "Project Roadmaps"
    icon: "flag.checkered"
    iconTint: YTheme.success
    accessory: [
        CountBadge {
            objectName: "roadmapBadge"
            visible: card.model.roadmapCount > 0
            count: card.model.roadmapCount
            tint: YTheme.success
        }
    ]
    footer: [
        HomeCardLinkButton {
            label: "Open Projects"
            onClicked: card.openProjects()
        }
    ]

    HomeCardEmptyHint {
        objectName: "roadmapHint"
        shown: card.model.roadmapCount === 0
        systemImage: "flag"
        text: "No roadmap targets in this window"
    }

    // Shown only with targets, in a Column rather than a layout of its own: a layout within the card's layout is
    // arranged only while it is shown, and one shown while Home is hidden would leave its rows all at its top
    // with no width.
    Column {
        Layout.fillWidth: true
        visible: card.model.roadmapCount > 0
        // A Column: the rows are made anew with every publish. Never hidden while empty: shown only once its
        // rows are there, it would leave them all at its top.
        Column {
            id: roadmapRows
            width: parent.width
            spacing: 9
            Repeater {
                id: roadmapRowsRepeater
                model: card.model.roadmapRows
                delegate: Item {
                    id: row
                    required property string title
                    required property string meta
                    required property string tint
                    required property bool completed
                    required property bool hasProgress
                    required property real progress
                    required property string percentText
                    readonly property color rowTint: YTheme[row.tint]
                    objectName: "roadmapRow"
                    width: roadmapRows.width
                    implicitHeight: line.implicitHeight + 16

                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: 10
                        stroke: true
                        lineWidth: 0.6
                    }
                    RowLayout {
                        id: line
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        anchors.topMargin: 8
                        anchors.bottomMargin: 8
                        spacing: 10
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: 9
                            color: Qt.rgba(row.rowTint.r, row.rowTint.g, row.rowTint.b, YTheme.dark ? 0.18 : 0.11)
                            YIcon {
                                anchors.centerIn: parent
                                name: row.completed ? "checkmark.flag.fill" : "flag"
                                size: 12.5
                                color: row.rowTint
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: 6
                            YText {
                                Layout.fillWidth: true
                                text: row.title
                                size: 12.5
                                weight: Font.DemiBold
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                objectName: "roadmapMeta"
                                Layout.fillWidth: true
                                text: row.meta
                                size: 10.5
                                color: YTheme.textTertiary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                visible: row.hasProgress
                                spacing: 7
                                YProgressBar {
                                    Layout.fillWidth: true
                                    value: row.progress
                                    tint: row.rowTint
                                    barHeight: 4
                                }
                                YText {
                                    Layout.preferredWidth: 30
                                    horizontalAlignment: Text.AlignRight
                                    text: row.percentText
                                    size: 10
                                    weight: Font.DemiBold
                                    color: YTheme.textSecondary
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
