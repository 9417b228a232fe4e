pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A card of months: each row the month, its total, a bar against the largest month and its entry count.
// The screen gives the rail model its summaries; a click emits `monthSelected` with the row's summary.
Item {
    id: root

    property string title
    property bool isLoading: false
    readonly property alias rail: railModel
    property alias currency: railModel.currency

    signal monthSelected(financeMonthSummary summary)

    FinanceMonthRailModel {
        id: railModel
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }

    implicitWidth: column.implicitWidth + 2 * FinanceMetrics.cardPadding
    implicitHeight: column.implicitHeight + 2 * FinanceMetrics.cardPadding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: FinanceMetrics.cardPadding
        spacing: FinanceMetrics.railSpacing

        // The header's own padding is cancelled so that its title lines up with the rows.
        FinanceCardHeader {
            Layout.fillWidth: true
            Layout.leftMargin: -FinanceMetrics.headerPaddingX
            Layout.rightMargin: -FinanceMetrics.headerPaddingX
            Layout.topMargin: -FinanceMetrics.headerPaddingY
            Layout.bottomMargin: -FinanceMetrics.headerPaddingY
            title: root.title
            subtitle: railModel.currency
        }

        RowLayout {
            objectName: "loadingMonths"
            visible: root.isLoading
            Layout.fillWidth: true
            Layout.minimumHeight: FinanceMetrics.railLoadingHeight
            spacing: YTheme.spaceM
            Item { Layout.fillWidth: true }
            BusyIndicator { running: root.isLoading; implicitWidth: FinanceMetrics.summarySpinnerSize; implicitHeight: FinanceMetrics.summarySpinnerSize }
            YText {
                text: Loc.t("Loading months")
                size: FinanceMetrics.railText
                weight: Font.Medium
                color: YTheme.textTertiary
            }
            Item { Layout.fillWidth: true }
        }

        ColumnLayout {
            visible: !root.isLoading
            Layout.fillWidth: true
            spacing: FinanceMetrics.railRowGap

            // A Column: the months are made anew with every publish.
            Column {
                id: monthRows
                Layout.fillWidth: true
                visible: monthRowsRepeater.count > 0
                spacing: FinanceMetrics.railRowGap
                Repeater {
                    id: monthRowsRepeater
                    model: root.isLoading ? null : railModel.rows

                    AbstractButton {
                        id: monthRow
                        Accessible.name: monthRow.label
                        Accessible.description: monthRow.amountText + ", " + monthRow.countText
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: monthRow.clicked()
                        Keys.onEnterPressed: monthRow.clicked()
                        YFocusRing { shown: monthRow.visualFocus; radius: FinanceMetrics.periodRadius + YTheme.strokeFocusRing }
                        required property string key
                        required property string label
                        required property string amountText
                        required property double amountMinor
                        required property string countText
                        required property string helpText

                        objectName: "month-" + key
                        width: monthRows.width
                        implicitHeight: rowColumn.implicitHeight + 2 * FinanceMetrics.railRowPadding
                        hoverEnabled: true
                        onClicked: root.monthSelected(railModel.summary(key))
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: helpText

                        background: YRoundedSurfaceBackground {
                            kind: YTheme.Control
                            radius: FinanceMetrics.periodRadius
                            stroke: true
                            lineWidth: YTheme.strokeControl
                        }
                        ColumnLayout {
                                id: rowColumn
                                anchors.fill: parent
                                anchors.margins: FinanceMetrics.railRowPadding
                                spacing: FinanceMetrics.railRowSpacing

                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: YTheme.spaceM
                                    YText {
                                        text: monthRow.label
                                        size: FinanceMetrics.railText
                                        weight: Font.DemiBold
                                        color: YTheme.textSecondary
                                    }
                                    Item { Layout.fillWidth: true }
                                    YText {
                                        text: monthRow.amountText
                                        size: FinanceMetrics.railText
                                        weight: Font.Bold
                                        color: YTheme.textPrimary
                                    }
                                }
                                Item {
                                    id: track
                                    Layout.fillWidth: true
                                    implicitHeight: FinanceMetrics.railBarHeight
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: height / 2
                                        color: YTheme.opacity(YTheme.divider, 0.3)
                                    }
                                    Rectangle {
                                        objectName: "bar"
                                        height: parent.height
                                        width: Math.min(track.width, FinancePresentation.barWidth(monthRow.amountMinor,
                                                                                                  railModel.maxAmount, track.width))
                                        radius: height / 2
                                        color: YTheme.opacity(YTheme.accent, 0.72)
                                    }
                                }
                                YText {
                                    text: monthRow.countText
                                    size: FinanceMetrics.railCount
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                }
                        }
                    }
                }
            }
        }
    }
}
