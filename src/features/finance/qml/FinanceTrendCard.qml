pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// Income and spending per month in one currency: the nets of this month, last month and the period as bars
// beside a chart of one pair of bars per month.
Item {
    id: root

    property list<financeMonthlyBucket> buckets
    property list<financeCashflowSummaryRow> rows
    property real maxValue: 1
    property string currency
    property string netText
    property bool netNegative: false
    property string periodLabel

    // At least the card's usual size, more when the header or the chart need it (a long net, the narrow form).
    implicitWidth: Math.max(430, trendContent.implicitWidth + 28)
    implicitHeight: Math.max(318, trendContent.implicitHeight + 28)

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
    }
    ColumnLayout {
        id: trendContent
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            YText {
                text: Loc.t("Cashflow")
                size: 14.5
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            YText {
                text: Loc.t("Income and spending") + " · " + root.currency
                size: 11.5
                weight: Font.Medium
                color: YTheme.textTertiary
            }
            Item { Layout.fillWidth: true }
            YText {
                objectName: "trendNet"
                text: root.netText + " " + Loc.t("net")
                size: 11.5
                weight: Font.DemiBold
                color: root.netNegative ? YTheme.warning : YTheme.success
                maximumLineCount: 1
            }
        }
        GridLayout {
            id: chartArea
            readonly property bool wide: width >= 190 + 15 + 1 + 15 + 330
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: wide ? 3 : 1
            columnSpacing: 15
            rowSpacing: 12
            ColumnLayout {
                Layout.preferredWidth: chartArea.wide ? 190 : -1
                Layout.fillWidth: !chartArea.wide
                Layout.alignment: Qt.AlignBottom
                spacing: 12
                // A Column: the rows are made anew with every publish.
                Column {
                    id: summaryRows
                    Layout.fillWidth: true
                    visible: summaryRowsRepeater.count > 0
                    spacing: 12
                    Repeater {
                        id: summaryRowsRepeater
                        model: root.rows
                        delegate: ColumnLayout {
                            id: summaryRow
                            required property financeCashflowSummaryRow modelData
                            objectName: "summaryRow"
                            readonly property color tone: summaryRow.modelData.isNegative ? YTheme.warning : YTheme.success
                            width: summaryRows.width
                            spacing: 6
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                YText {
                                    text: summaryRow.modelData.label
                                    size: 11.5
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                }
                                Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                                YText {
                                    text: summaryRow.modelData.amountText
                                    size: 12
                                    weight: Font.DemiBold
                                    color: summaryRow.tone
                                    maximumLineCount: 1
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                                implicitHeight: 7
                                Rectangle {
                                    width: 174
                                    height: 7
                                    radius: 3.5
                                    color: YTheme.divider
                                    opacity: 0.3
                                }
                                Rectangle {
                                    width: summaryRow.modelData.barWidth
                                    height: 7
                                    radius: 3.5
                                    color: summaryRow.tone
                                    opacity: 0.72
                                }
                            }
                        }
                    }
                }
            }
            Rectangle {
                visible: chartArea.wide
                Layout.preferredWidth: 1
                Layout.preferredHeight: 190
                Layout.alignment: Qt.AlignBottom
                color: YTheme.divider
                opacity: 0.45
            }
            Item {
                id: chart
                objectName: "cashflowChart"
                Accessible.role: Accessible.Chart
                Accessible.name: Loc.t("Cashflow chart")
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 330
                Layout.minimumHeight: chartArea.wide ? 190 : 210
                readonly property real plot: Math.max(height - 8 - 28, 1)
                readonly property real slot: root.buckets.length > 0 ? width / root.buckets.length : width
                Repeater {
                    model: 4
                    delegate: Rectangle {
                        required property int index
                        x: 0
                        y: 8 + index * chart.plot / 3
                        width: chart.width
                        height: 1
                        color: YTheme.divider
                        opacity: index === 3 ? 0.55 : 0.24
                    }
                }
                Repeater {
                    model: root.buckets
                    delegate: Item {
                        id: slot
                        required property financeMonthlyBucket modelData
                        required property int index
                        objectName: "chartSlot"
                        x: index * chart.slot
                        width: chart.slot
                        height: chart.height
                        readonly property real centre: width / 2
                        component Bar: Item {
                            id: bar
                            property real value
                            property color tint
                            x: 0
                            y: 8
                            width: 15
                            height: chart.plot
                            readonly property real barHeight: value !== 0
                                ? Math.max(value * (chart.plot - 6) / root.maxValue, 12) : 5
                            Rectangle {
                                anchors.fill: parent
                                radius: 5
                                color: YTheme.divider
                                opacity: 0.26
                            }
                            Rectangle {
                                y: parent.height - bar.barHeight
                                width: parent.width
                                height: bar.barHeight
                                radius: 5
                                color: Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b, bar.value !== 0 ? 0.82 : 0.16)
                                border.width: slot.modelData.current ? 1 : 0
                                border.color: Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b, 0.72)
                            }
                        }
                        Bar {
                            x: slot.centre - 15 - 2.5
                            value: slot.modelData.incomeMinor
                            tint: YTheme.success
                        }
                        Bar {
                            x: slot.centre + 2.5
                            value: slot.modelData.expenseMinor
                            tint: YTheme.warning
                        }
                        YText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: chart.height - 8 - height / 2
                            text: slot.modelData.label
                            size: 10.5
                            weight: Font.DemiBold
                            color: slot.modelData.current ? YTheme.accent
                                   : (slot.modelData.incomeMinor <= 0 && slot.modelData.expenseMinor <= 0)
                                     ? YTheme.textTertiary : YTheme.textSecondary
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            component LegendDot: RowLayout {
                property alias label: legendText.text
                property color tint
                spacing: 6
                Rectangle {
                    implicitWidth: 7
                    implicitHeight: 7
                    radius: 3.5
                    color: parent.tint
                }
                YText {
                    id: legendText
                    size: 11.5
                    weight: Font.Medium
                    color: YTheme.textTertiary
                }
            }
            LegendDot {
                label: Loc.t("Income")
                tint: YTheme.success
            }
            LegendDot {
                label: Loc.t("Spending")
                tint: YTheme.warning
            }
            Item { Layout.fillWidth: true }
            YText {
                objectName: "trendPeriod"
                text: root.periodLabel
                size: 11
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }
    }
}
