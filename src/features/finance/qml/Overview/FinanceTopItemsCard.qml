pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The largest expenses in one currency, ranked as given, each with a bar against the largest.
Item {
    id: root

    required property FinanceOverviewPanelModel panel

    implicitWidth: FinanceMetrics.sideCardWidth
    implicitHeight: column.implicitHeight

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
            title: Loc.t("Top expenses")
            subtitle: root.panel.currency
        }
        EmptyState {
            objectName: "topItemsEmpty"
            visible: topItemsRepeater.count === 0
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.cardStateMinHeight
            systemImage: "cart"
            title: "No expenses"
            message: "Expenses will rank here."
        }
        Column {
            id: topItems
            Layout.fillWidth: true
            Layout.leftMargin: FinanceMetrics.cardPadding
            Layout.rightMargin: FinanceMetrics.cardPadding
            visible: topItemsRepeater.count > 0
            spacing: YTheme.spaceL
            Repeater {
                id: topItemsRepeater
                model: root.panel.topItems
                delegate: Item {
                    id: itemRow
                    required property financeTopItem modelData
                    objectName: "topItem"
                    readonly property bool first: modelData.rank === 1
                    width: topItems.width
                    implicitHeight: itemColumn.implicitHeight + 2 * YTheme.spaceL
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: FinanceMetrics.tileRadius
                        lineWidth: YTheme.strokeControl
                    }
                    ColumnLayout {
                        id: itemColumn
                        anchors.fill: parent
                        anchors.margins: YTheme.spaceL
                        spacing: YTheme.spaceM
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: YTheme.spaceL
                            Item {
                                implicitWidth: FinanceMetrics.rankTile
                                implicitHeight: FinanceMetrics.rankTile
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: FinanceMetrics.chipRadius
                                    fill: itemRow.first ? YTheme.warning : YTheme.textTertiary
                                    fillOpacity: itemRow.first ? 0.16 : 0.08
                                    lineWidth: YTheme.strokeControl
                                }
                                YText {
                                    anchors.centerIn: parent
                                    text: String(itemRow.modelData.rank)
                                    size: YTheme.textSectionTitle
                                    weight: Font.Bold
                                    color: itemRow.first ? YTheme.warning : YTheme.textSecondary
                                }
                            }
                            YText {
                                Layout.fillWidth: true
                                text: itemRow.modelData.title
                                size: FinanceMetrics.textRow
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                objectName: "topItemAmount"
                                text: itemRow.modelData.amountText
                                size: FinanceMetrics.textRow
                                weight: Font.DemiBold
                                color: YTheme.textPrimary
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: FinanceMetrics.topItemBarHeight
                            Rectangle {
                                width: Math.min(FinanceMetrics.topItemTrack, parent.width)
                                height: FinanceMetrics.topItemBarHeight
                                radius: height / 2
                                color: YTheme.divider
                                opacity: 0.38
                            }
                            Rectangle {
                                objectName: "topItemBar"
                                width: Math.min(itemRow.modelData.barWidth, parent.width)
                                height: FinanceMetrics.topItemBarHeight
                                radius: height / 2
                                color: YTheme.warning
                                opacity: itemRow.first ? 0.72 : 0.48
                            }
                        }
                    }
                }
            }
        }
        Item { Layout.preferredHeight: YTheme.spaceXs }
    }
}
