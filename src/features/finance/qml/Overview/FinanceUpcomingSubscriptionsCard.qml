pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The next subscription payments: the overview's, else the next billing days of active subscriptions.
Item {
    id: root

    property list<financeUpcomingRow> rows

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 14

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10
        FinanceCardHeader {
            Layout.fillWidth: true
            title: Loc.t("Upcoming")
            subtitle: Loc.t("%1 due").arg(root.rows.length)
        }
        EmptyState {
            objectName: "upcomingEmpty"
            visible: root.rows.length === 0
            Layout.fillWidth: true
            Layout.minimumHeight: 120
            systemImage: "repeat.circle"
            title: "No upcoming bills"
            message: "Active subscriptions with dates will appear here."
        }
        // A Column: the rows are made anew with every publish.
        Column {
            id: upcomingRows
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            visible: upcomingRowsRepeater.count > 0
            spacing: 10
            Repeater {
                id: upcomingRowsRepeater
                model: root.rows
                delegate: Item {
                    id: upcomingRow
                    required property financeUpcomingRow modelData
                    objectName: "upcomingRow"
                    width: upcomingRows.width
                    implicitHeight: rowLayout.implicitHeight + 20
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: 9
                        lineWidth: 0.6
                    }
                    RowLayout {
                        id: rowLayout
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 10
                        Item {
                            implicitWidth: 38
                            implicitHeight: 38
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: 9
                                fill: YTheme.accent
                                fillOpacity: 0.1
                                stroke: true
                                lineWidth: 0.6
                            }
                            Column {
                                anchors.centerIn: parent
                                spacing: 1
                                YText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: upcomingRow.modelData.day
                                    size: 13
                                    weight: Font.Bold
                                    color: YTheme.textPrimary
                                }
                                YText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: upcomingRow.modelData.month
                                    size: 9.5
                                    weight: Font.Bold
                                    color: YTheme.textTertiary
                                }
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            YText {
                                Layout.fillWidth: true
                                text: upcomingRow.modelData.name
                                size: 12.5
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                Layout.fillWidth: true
                                text: upcomingRow.modelData.detail
                                size: 10.8
                                weight: Font.Medium
                                color: YTheme.textTertiary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                        Item {
                            implicitWidth: amount.implicitWidth + 16
                            implicitHeight: 26
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: 8
                                fill: YTheme.accent
                                fillOpacity: 0.1
                                lineWidth: 0.6
                            }
                            YText {
                                id: amount
                                anchors.centerIn: parent
                                text: upcomingRow.modelData.amountText
                                size: 11.8
                                weight: Font.Bold
                                color: YTheme.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
