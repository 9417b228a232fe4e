pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The payments of the chosen month or range: totals in the primary currency, then a six-column table that
// scrolls sideways where the card is narrower than its columns and makes only the rows in view.
Item {
    id: root

    required property FinancePaymentHistoryModel model
    readonly property real rowHeight: FinanceMetrics.historyRowHeight
    readonly property int count: model.paymentCount

    implicitHeight: column.implicitHeight
    clip: true

    function tone(name) {
        return name === "success" ? YTheme.success : name === "warning" ? YTheme.warning
             : name === "accent" ? YTheme.accent : YTheme.textTertiary;
    }

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        FinanceCardHeaderWithAccessory {
            Layout.fillWidth: true
            title: Loc.t("Item payment list")
            subtitle: root.model.listSubtitle
            SubscriptionStatusPill {
                objectName: "paymentCountPill"
                label: Loc.count(root.count, "%1 payment", "%1 payments")
                looksUp: false
                tint: YTheme.accent
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: YTheme.spaceXl
            spacing: YTheme.spaceL
            component StatTile: Item {
                id: tile
                property string title
                property string value
                property string symbol
                property color tint
                Layout.fillWidth: true
                implicitHeight: Math.max(FinanceMetrics.historyTileMinHeight, tileRow.implicitHeight + 2 * YTheme.spaceL)
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: FinanceMetrics.controlRadius
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                RowLayout {
                    id: tileRow
                    anchors.fill: parent
                    anchors.margins: YTheme.spaceL
                    spacing: FinanceMetrics.historyTileSpacing
                    Item {
                        implicitWidth: FinanceMetrics.rowButtonSize
                        implicitHeight: FinanceMetrics.rowButtonSize
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: YTheme.radiusControl
                            fill: tile.tint
                            fillOpacity: 0.12
                        }
                        YIcon {
                            anchors.centerIn: parent
                            name: tile.symbol
                            size: FinanceMetrics.iconButton
                            color: tile.tint
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: YTheme.spaceXxs
                        YText {
                            Layout.fillWidth: true
                            text: tile.title
                            size: YTheme.textSectionTitle
                            weight: Font.Medium
                            color: YTheme.textTertiary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        YText {
                            Layout.fillWidth: true
                            text: tile.value
                            size: YTheme.textBody
                            weight: Font.DemiBold
                            color: YTheme.textPrimary
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: font.pointSize * 0.75
                        }
                    }
                }
            }
            StatTile {
                objectName: "spendTile"
                title: Loc.t("Spend %1").arg(root.model.primaryCurrency)
                value: root.model.spendText
                symbol: "arrow.up.right.circle"
                tint: YTheme.warning
            }
            StatTile {
                title: Loc.t("Income %1").arg(root.model.primaryCurrency)
                value: root.model.incomeText
                symbol: "arrow.down.left.circle"
                tint: YTheme.success
            }
            StatTile {
                objectName: "netTile"
                title: Loc.t("Net %1").arg(root.model.primaryCurrency)
                value: root.model.netText
                symbol: "sum"
                tint: root.model.netNegative ? YTheme.warning : YTheme.success
            }
            StatTile {
                title: Loc.t("Payments")
                value: String(root.count)
                symbol: "list.bullet.rectangle"
                tint: YTheme.accent
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }

        Flickable {
            id: sideways
            objectName: "tableScroll"
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight
            contentWidth: table.width
            contentHeight: table.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            ScrollBar.horizontal: ScrollBar { policy: sideways.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

            ColumnLayout {
                id: table
                objectName: "paymentTable"
                // As wide as its columns and their gaps, wider where the card has room: narrower, it scrolls.
                width: Math.max(sideways.width, headingRow.implicitWidth + 2 * FinanceMetrics.cardPadding)
                spacing: 0
                component Columns: RowLayout {
                    spacing: YTheme.spaceXl
                    Layout.fillWidth: true
                    Layout.leftMargin: FinanceMetrics.cardPadding
                    Layout.rightMargin: FinanceMetrics.cardPadding
                }
                component Heading: YText {
                    objectName: "historyHeading"
                    size: FinanceMetrics.textDetail
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Columns {
                    id: headingRow
                    Layout.topMargin: YTheme.spaceL
                    Layout.bottomMargin: YTheme.spaceL
                    Heading { Layout.preferredWidth: FinanceMetrics.historyDateWidth; text: Loc.t("Date") }
                    Heading { Layout.fillWidth: true; Layout.minimumWidth: FinanceMetrics.historyItemMinWidth; text: Loc.t("Item") }
                    Heading { Layout.preferredWidth: FinanceMetrics.historyTypeWidth; text: Loc.t("Type") }
                    Heading { Layout.preferredWidth: FinanceMetrics.historyOriginalWidth; text: Loc.t("Original"); horizontalAlignment: Text.AlignRight }
                    Heading { Layout.preferredWidth: FinanceMetrics.historyConvertedWidth; text: Loc.t("Selected currencies") }
                    Heading { Layout.preferredWidth: FinanceMetrics.historyStatusWidth; text: Loc.t("Status") }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }

                ColumnLayout {
                    visible: root.model.isLoading && !root.model.hasResponse
                    Layout.fillWidth: true
                    Layout.minimumHeight: FinanceMetrics.stateMinHeight
                    spacing: YTheme.spaceL
                    Item { Layout.fillHeight: true }
                    BusyIndicator {
                        Layout.alignment: Qt.AlignHCenter
                        running: parent.visible
                    }
                    YText {
                        Layout.alignment: Qt.AlignHCenter
                        text: Loc.t("Loading payment history")
                        size: YTheme.textSubtitle
                        color: YTheme.textTertiary
                    }
                    Item { Layout.fillHeight: true }
                }
                EmptyState {
                    objectName: "historyNotLoaded"
                    visible: !root.model.isLoading && !root.model.hasResponse
                    Layout.preferredWidth: sideways.width
                    Layout.minimumHeight: FinanceMetrics.listMinHeight
                    systemImage: "clock.arrow.circlepath"
                    title: "Payment history is not loaded"
                    message: "Load the payment history of this finance scope from the cloud."
                    actionLabel: "Load"
                    action: Action { onTriggered: root.model.refresh() }
                }
                EmptyState {
                    objectName: "noPayments"
                    visible: root.model.hasResponse && root.count === 0
                    Layout.preferredWidth: sideways.width
                    Layout.minimumHeight: FinanceMetrics.listMinHeight
                    systemImage: "tray"
                    title: root.model.emptyTitle
                    message: root.model.emptyMessage
                }
                ListView {
                    id: list
                    objectName: "paymentList"
                    visible: root.model.hasResponse && root.count > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: visible ? Math.min(root.count, 12) * root.rowHeight : 0
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    reuseItems: true
                    model: root.model.rows
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: Item {
                        id: row
                        required property financePaymentHistoryRowEntry modelData
                        objectName: "paymentRow"
                        width: list.width
                        height: root.rowHeight
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: FinanceMetrics.cardPadding
                            anchors.rightMargin: FinanceMetrics.cardPadding
                            spacing: YTheme.spaceXl
                            YText {
                                Layout.preferredWidth: FinanceMetrics.historyDateWidth
                                text: row.modelData.dateLabel
                                size: YTheme.textCaption
                                weight: Font.Medium
                                color: YTheme.textSecondary
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.minimumWidth: FinanceMetrics.historyItemMinWidth
                                spacing: YTheme.spaceXxs
                                YText {
                                    Layout.fillWidth: true
                                    text: row.modelData.itemTitle
                                    size: FinanceMetrics.textRow
                                    weight: Font.DemiBold
                                    color: YTheme.textPrimary
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                                YText {
                                    Layout.fillWidth: true
                                    text: row.modelData.itemDetail
                                    size: YTheme.textSectionTitle
                                    weight: Font.Medium
                                    color: YTheme.textTertiary
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                            }
                            Item {
                                Layout.preferredWidth: FinanceMetrics.historyTypeWidth
                                implicitHeight: kindPill.implicitHeight
                                StatusPill {
                                    id: kindPill
                                    label: row.modelData.kindLabel
                                    tint: root.tone(row.modelData.kindTint)
                                }
                            }
                            YText {
                                Layout.preferredWidth: FinanceMetrics.historyOriginalWidth
                                horizontalAlignment: Text.AlignRight
                                text: row.modelData.originalAmount
                                size: YTheme.textSubtitle
                                weight: Font.DemiBold
                                color: row.modelData.income ? YTheme.success : YTheme.warning
                                maximumLineCount: 1
                            }
                            Row {
                                Layout.preferredWidth: FinanceMetrics.historyConvertedWidth
                                spacing: FinanceMetrics.factSpacing
                                clip: true
                                Repeater {
                                    model: row.modelData.chips
                                    delegate: Item {
                                        id: chip
                                        required property financePaymentHistoryChip modelData
                                        objectName: "referenceChip"
                                        width: chipText.implicitWidth + 2 * YTheme.spaceS
                                        height: FinanceMetrics.smallChipHeight
                                        YRoundedSurfaceBackground {
                                            anchors.fill: parent
                                            kind: YTheme.Control
                                            radius: FinanceMetrics.chipRadius
                                            stroke: true
                                            lineWidth: YTheme.strokeControl
                                        }
                                        YText {
                                            id: chipText
                                            anchors.centerIn: parent
                                            text: chip.modelData.text
                                            size: YTheme.textSectionTitle
                                            weight: Font.DemiBold
                                            color: chip.modelData.missingRate ? YTheme.warning : YTheme.textSecondary
                                        }
                                    }
                                }
                            }
                            Item {
                                Layout.preferredWidth: FinanceMetrics.historyStatusWidth
                                implicitHeight: statusPill.implicitHeight
                                StatusPill {
                                    id: statusPill
                                    label: row.modelData.statusLabel
                                    tint: root.tone(row.modelData.statusTint)
                                    withDot: true
                                }
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: YTheme.divider
                        }
                    }
                }
            }
        }
    }
}
