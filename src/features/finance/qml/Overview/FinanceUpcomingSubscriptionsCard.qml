pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The next subscription payments: the overview's, else the next billing days of active subscriptions.
Item {
    id: root

    required property FinanceOverviewPanelModel panel

    implicitWidth: FinanceMetrics.listCardWidth
    implicitHeight: column.implicitHeight + FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: YTheme.spaceL
        FinanceCardHeader {
            Layout.fillWidth: true
            title: Loc.t("Upcoming")
            subtitle: Loc.t("%1 due").arg(upcomingRowsRepeater.count)
        }
        EmptyState {
            objectName: "upcomingEmpty"
            visible: upcomingRowsRepeater.count === 0
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.cardStateMinHeight
            systemImage: "repeat.circle"
            title: "No upcoming bills"
            message: "Active subscriptions with dates will appear here."
        }
        Column {
            id: upcomingRows
            Layout.fillWidth: true
            Layout.leftMargin: FinanceMetrics.cardPadding
            Layout.rightMargin: FinanceMetrics.cardPadding
            visible: upcomingRowsRepeater.count > 0
            spacing: YTheme.spaceL
            Repeater {
                id: upcomingRowsRepeater
                model: root.panel.upcomingRows
                delegate: Item {
                    id: upcomingRow
                    required property financeUpcomingRow modelData
                    objectName: "upcomingRow"
                    width: upcomingRows.width
                    implicitHeight: rowLayout.implicitHeight + 2 * YTheme.spaceL
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: FinanceMetrics.tileRadius
                        lineWidth: YTheme.strokeControl
                    }
                    RowLayout {
                        id: rowLayout
                        anchors.fill: parent
                        anchors.margins: YTheme.spaceL
                        spacing: YTheme.spaceL
                        Item {
                            implicitWidth: FinanceMetrics.logoTile
                            implicitHeight: FinanceMetrics.logoTile
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: FinanceMetrics.tileRadius
                                fill: YTheme.accent
                                fillOpacity: 0.1
                                stroke: true
                                lineWidth: YTheme.strokeControl
                            }
                            Column {
                                anchors.centerIn: parent
                                spacing: 1
                                YText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: upcomingRow.modelData.day
                                    size: YTheme.textBody
                                    weight: Font.Bold
                                    color: YTheme.textPrimary
                                }
                                YText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: upcomingRow.modelData.month
                                    size: YTheme.textBadge
                                    weight: Font.Bold
                                    color: YTheme.textTertiary
                                }
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: FinanceMetrics.titleSpacing
                            YText {
                                Layout.fillWidth: true
                                text: upcomingRow.modelData.name
                                size: FinanceMetrics.textRow
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                Layout.fillWidth: true
                                text: upcomingRow.modelData.detail
                                size: YTheme.textLabel
                                weight: Font.Medium
                                color: YTheme.textTertiary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                        Item {
                            implicitWidth: amount.implicitWidth + 2 * YTheme.spaceM
                            implicitHeight: FinanceMetrics.amountChipHeight
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: YTheme.radiusControl
                                fill: YTheme.accent
                                fillOpacity: 0.1
                                lineWidth: YTheme.strokeControl
                            }
                            YText {
                                id: amount
                                anchors.centerIn: parent
                                text: upcomingRow.modelData.amountText
                                size: FinanceMetrics.textChip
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
