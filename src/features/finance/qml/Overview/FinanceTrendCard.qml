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

    required property FinanceOverviewPanelModel panel
    readonly property real maxValue: panel.trendMaxValue
    readonly property string currency: panel.currency

    // At least the card's usual size, more when the header or the chart need it (a long net, the narrow form).
    implicitWidth: Math.max(FinanceMetrics.trendCardMinWidth, trendContent.implicitWidth + 2 * FinanceMetrics.cardPadding)
    implicitHeight: Math.max(FinanceMetrics.primaryCardMinHeight, trendContent.implicitHeight + 2 * FinanceMetrics.cardPadding)

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }
    ColumnLayout {
        id: trendContent
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        spacing: FinanceMetrics.cardGap
        // The net never sets the card's width: the subtitle gives way first, and the net itself is cut short
        // only where even the title and the net do not fit. Anchored rather than laid out, so that each new net
        // takes its own width at once.
        Item {
            objectName: "trendHeader"
            Layout.fillWidth: true
            implicitHeight: Math.max(trendTitle.implicitHeight, trendNet.implicitHeight)
            YText {
                id: trendTitle
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t("Cashflow")
                size: FinanceMetrics.textTrendTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
            }
            YText {
                objectName: "trendSubtitle"
                anchors.left: trendTitle.right
                anchors.leftMargin: YTheme.spaceL
                anchors.right: trendNet.left
                anchors.rightMargin: YTheme.spaceL
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t("Income and spending · %1").arg(root.currency)
                size: YTheme.textCaption
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            YText {
                id: trendNet
                objectName: "trendNet"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(netMetrics.advanceWidth) + 1,
                                Math.max(0, parent.width - trendTitle.implicitWidth - YTheme.spaceL))
                text: Loc.t("%1 net").arg(root.panel.trendNetText)
                size: YTheme.textCaption
                weight: Font.DemiBold
                color: root.panel.trendNetNegative ? YTheme.warning : YTheme.success
                elide: Text.ElideMiddle
                maximumLineCount: 1
                TextMetrics { id: netMetrics; font: trendNet.font; text: trendNet.text }
            }
        }
        GridLayout {
            id: chartArea
            // The summary is as wide as its longest row asks (a net of seven digits and more beside its label),
            // and the chart stands beside it only where both have room.
            readonly property real summaryWidth: Math.max(FinanceMetrics.trendSummaryWidth, summaryNeed.implicitWidth)
            readonly property bool wide: width >= summaryWidth + 2 * FinanceMetrics.trendColumnGap + 1 + FinanceMetrics.chartMinWidth
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: wide ? 3 : 1
            columnSpacing: FinanceMetrics.trendColumnGap
            rowSpacing: YTheme.spaceXl
            ColumnLayout {
                Layout.preferredWidth: chartArea.wide ? chartArea.summaryWidth : -1
                Layout.fillWidth: !chartArea.wide
                Layout.alignment: Qt.AlignBottom
                spacing: YTheme.spaceXl
                // A Column: it takes the width it is given but asks for what its rows need: a Column's own implicit width is that of its rows, which take its width, and a
                // size fed back to itself leaves the rows unarranged, one on top of the other.
                Item {
                    id: summaryNeed
                    Layout.fillWidth: true
                    visible: summaryRowsRepeater.count > 0
                    implicitWidth: {
                        let needed = 0;
                        for (let i = 0; i < summaryRowsRepeater.count; ++i) {
                            const row = summaryRowsRepeater.itemAt(i);
                            if (row)
                                needed = Math.max(needed, row.implicitWidth);
                        }
                        return needed;
                    }
                    implicitHeight: summaryRows.implicitHeight
                    Column {
                        id: summaryRows
                        width: parent.width
                        spacing: YTheme.spaceXl
                        Repeater {
                            id: summaryRowsRepeater
                            model: root.panel.trendRows
                            delegate: ColumnLayout {
                                id: summaryRow
                                required property financeCashflowSummaryRow modelData
                                objectName: "summaryRow"
                                readonly property color tone: summaryRow.modelData.isNegative ? YTheme.warning : YTheme.success
                                width: summaryRows.width
                                spacing: YTheme.spaceS
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: YTheme.spaceM
                                    YText {
                                        text: summaryRow.modelData.label
                                        size: YTheme.textCaption
                                        weight: Font.Medium
                                        color: YTheme.textTertiary
                                    }
                                    Item { Layout.fillWidth: true; Layout.minimumWidth: YTheme.spaceM }
                                    YText {
                                        objectName: "summaryAmount"
                                        text: summaryRow.modelData.amountText
                                        size: YTheme.textSubtitle
                                        weight: Font.DemiBold
                                        color: summaryRow.tone
                                        maximumLineCount: 1
                                    }
                                }
                                Item {
                                    Layout.fillWidth: true
                                    implicitHeight: FinanceMetrics.meterHeight
                                    Rectangle {
                                        width: FinanceMetrics.summaryTrack
                                        height: FinanceMetrics.meterHeight
                                        radius: height / 2
                                        color: YTheme.divider
                                        opacity: 0.3
                                    }
                                    Rectangle {
                                        width: summaryRow.modelData.barWidth
                                        height: FinanceMetrics.meterHeight
                                        radius: height / 2
                                        color: summaryRow.tone
                                        opacity: 0.72
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Rectangle {
                visible: chartArea.wide
                Layout.preferredWidth: 1
                Layout.preferredHeight: FinanceMetrics.chartMinHeightWide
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
                Layout.minimumWidth: FinanceMetrics.chartMinWidth
                Layout.minimumHeight: chartArea.wide ? FinanceMetrics.chartMinHeightWide : FinanceMetrics.chartMinHeightNarrow
                readonly property real plot: Math.max(height - FinanceMetrics.chartInset - FinanceMetrics.chartLabelBand, 1)
                readonly property real slot: bucketRepeater.count > 0 ? width / bucketRepeater.count : width
                Repeater {
                    model: 4
                    delegate: Rectangle {
                        required property int index
                        x: 0
                        y: FinanceMetrics.chartInset + index * chart.plot / 3
                        width: chart.width
                        height: 1
                        color: YTheme.divider
                        opacity: index === 3 ? 0.55 : 0.24
                    }
                }
                Repeater {
                    id: bucketRepeater
                    model: root.panel.trendBuckets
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
                            y: FinanceMetrics.chartInset
                            width: FinanceMetrics.chartBarWidth
                            height: chart.plot
                            readonly property real barHeight: value !== 0
                                ? Math.max(value * (chart.plot - FinanceMetrics.chartBarHeadroom) / root.maxValue, FinanceMetrics.chartBarMinHeight) : FinanceMetrics.chartBarEmptyHeight
                            Rectangle {
                                anchors.fill: parent
                                radius: FinanceMetrics.chartBarRadius
                                color: YTheme.divider
                                opacity: 0.26
                            }
                            Rectangle {
                                y: parent.height - bar.barHeight
                                width: parent.width
                                height: bar.barHeight
                                radius: FinanceMetrics.chartBarRadius
                                color: Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b, bar.value !== 0 ? 0.82 : 0.16)
                                border.width: slot.modelData.current ? 1 : 0
                                border.color: Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b, 0.72)
                            }
                        }
                        Bar {
                            x: slot.centre - FinanceMetrics.chartBarWidth - FinanceMetrics.chartBarGap / 2
                            value: slot.modelData.incomeMinor
                            tint: YTheme.success
                        }
                        Bar {
                            x: slot.centre + FinanceMetrics.chartBarGap / 2
                            value: slot.modelData.expenseMinor
                            tint: YTheme.warning
                        }
                        // Within its own slot, shrinking a little where a month's name is long, so that two
                        // months' labels never run into each other.
                        YText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: chart.height - FinanceMetrics.chartInset - height / 2
                            width: parent.width - FinanceMetrics.chartBarGap
                            horizontalAlignment: Text.AlignHCenter
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: font.pointSize * FinanceMetrics.fieldShrink
                            elide: Text.ElideRight
                            text: slot.modelData.label
                            size: YTheme.textSectionTitle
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
            spacing: YTheme.spaceXl
            component LegendDot: RowLayout {
                property alias label: legendText.text
                property color tint
                spacing: YTheme.spaceS
                Rectangle {
                    implicitWidth: FinanceMetrics.legendDot
                    implicitHeight: FinanceMetrics.legendDot
                    radius: width / 2
                    color: parent.tint
                }
                YText {
                    id: legendText
                    size: YTheme.textCaption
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
                text: root.panel.trendPeriodLabel
                size: FinanceMetrics.textDetail
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }
    }
}
