pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The largest expenses in one currency, ranked as given, each with a bar against the largest.
Item {
    id: root

    property list<financeTopItem> items
    property string currency

    implicitWidth: 330
    implicitHeight: column.implicitHeight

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
            title: Loc.t("Top expenses")
            subtitle: root.currency
        }
        EmptyState {
            objectName: "topItemsEmpty"
            visible: root.items.length === 0
            Layout.fillWidth: true
            Layout.minimumHeight: 120
            systemImage: "cart"
            title: "No expenses"
            message: "Expenses will rank here."
        }
        // A Column: the rows are made anew with every publish.
        Column {
            id: topItems
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            visible: topItemsRepeater.count > 0
            spacing: 10
            Repeater {
                id: topItemsRepeater
                model: root.items
                delegate: Item {
                    id: itemRow
                    required property financeTopItem modelData
                    objectName: "topItem"
                    readonly property bool first: modelData.rank === 1
                    width: topItems.width
                    implicitHeight: itemColumn.implicitHeight + 20
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: 9
                        lineWidth: 0.6
                    }
                    ColumnLayout {
                        id: itemColumn
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 8
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            Item {
                                implicitWidth: 24
                                implicitHeight: 24
                                YRoundedSurfaceBackground {
                                    anchors.fill: parent
                                    kind: YTheme.Control
                                    radius: 7
                                    fill: itemRow.first ? YTheme.warning : YTheme.textTertiary
                                    fillOpacity: itemRow.first ? 0.16 : 0.08
                                    lineWidth: 0.6
                                }
                                YText {
                                    anchors.centerIn: parent
                                    text: String(itemRow.modelData.rank)
                                    size: 10.5
                                    weight: Font.Bold
                                    color: itemRow.first ? YTheme.warning : YTheme.textSecondary
                                }
                            }
                            YText {
                                Layout.fillWidth: true
                                text: itemRow.modelData.title
                                size: 12.5
                                weight: Font.DemiBold
                                color: YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            YText {
                                text: itemRow.modelData.amountText
                                size: 12.5
                                weight: Font.DemiBold
                                color: YTheme.textPrimary
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: 4
                            Rectangle {
                                width: Math.min(248, parent.width)
                                height: 4
                                radius: 2
                                color: YTheme.divider
                                opacity: 0.38
                            }
                            Rectangle {
                                objectName: "topItemBar"
                                width: Math.min(itemRow.modelData.barWidth, parent.width)
                                height: 4
                                radius: 2
                                color: YTheme.warning
                                opacity: itemRow.first ? 0.72 : 0.48
                            }
                        }
                    }
                }
            }
        }
        Item { Layout.preferredHeight: 4 }
    }
}
