pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The summary beside a project board's status chips: open tasks, how far the list is done (a progress block,
// or a token when compact) and the active filter with how many tasks it shows. Token titles stay in English.
Item {
    id: root

    // { openCount, completedDoneCount, completedTotalCount }
    property var summary: ({ openCount: 0, completedDoneCount: 0, completedTotalCount: 0 })
    property int visibleCount: 0
    property string activeFilter: "upcoming"
    property bool compact: false

    readonly property int openCount: summary ? summary.openCount : 0
    readonly property int doneCount: summary ? summary.completedDoneCount : 0
    readonly property int totalCount: summary ? summary.completedTotalCount : 0

    implicitWidth: row.implicitWidth
    implicitHeight: 31

    Accessible.role: Accessible.StaticText
    Accessible.name: TaskBoardPresentation.summaryAccessibleText(openCount, doneCount, totalCount, visibleCount,
                                                                 activeFilter, Loc.languageCode)

    component SummaryToken: Item {
        id: token

        property string title
        property string value
        property color tint
        property string systemImage
        property bool compact: false

        implicitWidth: tokenRow.implicitWidth + (compact ? 12 : 16)
        implicitHeight: 31

        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: 8
            stroke: true
            lineWidth: 0.55
        }
        RowLayout {
            id: tokenRow
            anchors.centerIn: parent
            spacing: 5
            YIcon {
                name: token.systemImage
                size: 9.5
                color: token.tint
            }
            YTabularText {
                text: token.value
                size: 11.5
                weight: Font.Bold
                color: YTheme.textSecondary
            }
            YText {
                text: token.title
                size: 10.5
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }
    }

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.compact ? 7 : 10

        SummaryToken {
            compact: root.compact
            title: Loc.t("Open")
            value: String(root.openCount)
            tint: YTheme.accent
            systemImage: "circle.dotted"
        }
        // How far the list is done: a token when compact, else the progress block; each made only while it
        // is the one shown, in a row the layout keeps.
        Row {
            visible: doneToken.count > 0
            Repeater {
                id: doneToken
                model: root.compact ? 1 : 0
                SummaryToken {
                    compact: true
                    title: Loc.t("Done")
                    value: root.doneCount + "/" + root.totalCount
                    tint: YTheme.success
                    systemImage: "checkmark.circle.fill"
                }
            }
        }
        Row {
            visible: progressBlock.count > 0
            Repeater {
                id: progressBlock
                model: root.compact ? 0 : 1
                Item {
                    implicitWidth: 142
                    implicitHeight: 31

                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: 8
                        stroke: true
                        lineWidth: 0.55
                    }
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        anchors.topMargin: 5
                        anchors.bottomMargin: 5
                        spacing: 4

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            YText {
                                text: Loc.t("Done")
                                size: 10.5
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 6
                            }
                            YTabularText {
                                text: root.doneCount + "/" + root.totalCount
                                size: 10.5
                                weight: Font.Bold
                                color: YTheme.success
                            }
                        }
                        Item {
                            id: bar
                            Layout.fillWidth: true
                            implicitHeight: 5

                            Rectangle {
                                anchors.fill: parent
                                radius: height / 2
                                color: YTheme.opacity(YTheme.controlSurface, YTheme.dark ? 0.82 : 0.92)
                            }
                            Rectangle {
                                visible: root.totalCount >= 1
                                height: parent.height
                                width: TaskBoardPresentation.progressFillWidth(root.doneCount, root.totalCount, bar.width)
                                radius: height / 2
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: YTheme.opacity(YTheme.success, 0.88) }
                                    GradientStop { position: 1; color: YTheme.opacity(YTheme.accent, 0.78) }
                                }
                            }
                        }
                    }
                }
            }
        }
        SummaryToken {
            compact: root.compact
            title: Loc.t(TaskBoardPresentation.filterTitle(root.activeFilter))
            value: String(root.visibleCount)
            tint: TaskBoardPresentation.summaryTint(root.activeFilter, YTheme.revision)
            systemImage: TaskBoardPresentation.filterSymbol(root.activeFilter)
        }
    }
}
