pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Project Pulse": the four most recently updated projects with their task progress, status and where they
// live, and a link to Projects.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model

    signal openProjects

    title: "Project Pulse"
    icon: "waveform.path.ecg"
    iconTint: YTheme.accent
    accessory: [
        CountBadge {
            visible: rows.count > 0
            count: rows.count
            tint: YTheme.textTertiary
        }
    ]
    footer: [
        HomeCardLinkButton {
            label: "View all projects"
            onClicked: card.openProjects()
        }
    ]

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        HomeCardEmptyHint {
            objectName: "pulseHint"
            shown: rows.count === 0
            systemImage: card.model.projectsUnavailable ? "exclamationmark.triangle" : "square.stack.3d.up"
            text: card.model.projectsUnavailable ? "Projects could not be loaded" : "No projects yet"
        }

        // A Column: the rows are made anew with every publish. It stays visible even while empty (it is then
        // no higher than nothing): a Column shown only once its rows are there leaves them all at its top.
        Column {
            id: pulseRows
            Layout.fillWidth: true
            spacing: 14
            Repeater {
                id: rows
                model: card.model.pulseRows
                delegate: RowLayout {
                    id: row
                    required property string name
                    required property string initials
                    required property string statusLabel
                    required property string statusTint
                    required property string modeLabel
                    required property string progressText
                    required property real progress
                    readonly property color tint: YTheme[row.statusTint]
                    objectName: "pulseRow"
                    width: pulseRows.width
                    spacing: 11

                    Rectangle {
                        implicitWidth: 34
                        implicitHeight: 34
                        radius: 10
                        color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, YTheme.dark ? 0.15 : 0.11)
                        border.width: 0.7
                        border.color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.28)
                        YText {
                            anchors.centerIn: parent
                            text: row.initials
                            size: 11.5
                            weight: Font.DemiBold
                            color: row.tint
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        YText {
                            Layout.fillWidth: true
                            text: row.name
                            size: 12.5
                            weight: Font.DemiBold
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            YProgressBar {
                                Layout.fillWidth: true
                                value: row.progress
                                tint: row.tint
                                barHeight: 5
                            }
                            YText {
                                objectName: "pulseProgress"
                                Layout.preferredWidth: 32
                                horizontalAlignment: Text.AlignRight
                                text: row.progressText
                                size: 10.5
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.preferredWidth: 86
                        spacing: 3
                        // The status takes the column's whole width, right-aligned, and wraps in a longer
                        // language; its dot stands just before its widest line.
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: statusText.implicitHeight
                            Rectangle {
                                x: statusText.x + statusText.width - statusText.contentWidth - 5 - width
                                y: statusText.height / Math.max(1, statusText.lineCount) / 2 - height / 2
                                width: 6
                                height: 6
                                radius: 3
                                color: row.tint
                            }
                            YText {
                                id: statusText
                                anchors.right: parent.right
                                width: parent.width - 11
                                horizontalAlignment: Text.AlignRight
                                text: Loc.t(row.statusLabel)
                                size: 10.5
                                weight: Font.DemiBold
                                color: row.tint
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                            }
                        }
                        // The column keeps its width; a longer language's words go onto a second line.
                        YText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: Loc.t(row.modeLabel)
                            size: 10.5
                            color: YTheme.textTertiary
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                        }
                    }
                }
            }
        }
    }
}
