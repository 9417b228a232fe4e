pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The section's title card and its filters: search, kind, period and, for one calendar year, the year.
ColumnLayout {
    id: root

    required property FinancePaymentHistoryModel model

    // The person asks to choose other comparison currencies.
    signal changeCurrencies()

    spacing: FinanceMetrics.cardGap

    Item {
        Layout.fillWidth: true
        implicitHeight: titleRow.implicitHeight + 2 * FinanceMetrics.cardPadding
        YSurface {
            anchors.fill: parent
            kind: YTheme.Card
            radius: YTheme.radiusCard
        }
        RowLayout {
            id: titleRow
            anchors.fill: parent
            anchors.margins: FinanceMetrics.cardPadding
            spacing: FinanceMetrics.cardGap
            Item {
                implicitWidth: FinanceMetrics.headerIconTile
                implicitHeight: FinanceMetrics.headerIconTile
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: FinanceMetrics.controlRadius
                    fill: YTheme.accent
                    fillOpacity: 0.12
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "clock.arrow.circlepath"
                    size: FinanceMetrics.headerIcon
                    color: YTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceXs
                // The title and its line give way to the chip and the button beside them, which must read whole.
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Payment History")
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    size: YTheme.textCardTitle
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                YText {
                    objectName: "historySubtitle"
                    Layout.fillWidth: true
                    text: root.model.headerSubtitle
                    size: YTheme.textCaption
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            Item {
                implicitWidth: chipText.implicitWidth + 2 * YTheme.spaceL
                implicitHeight: FinanceMetrics.chipHeight
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: YTheme.radiusControl
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                YText {
                    id: chipText
                    anchors.centerIn: parent
                    text: Loc.t("Currencies %1").arg(root.model.displayCurrenciesText)
                    size: YTheme.textCaption
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
            }
            FinanceActionButton {
                objectName: "changeCurrencies"
                implicitHeight: FinanceMetrics.chipHeight
                text: Loc.t("Change")
                systemImage: "slider.horizontal.3"
                onClicked: root.changeCurrencies()
            }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: filters.implicitHeight + 2 * YTheme.spaceXl
        YSurface {
            anchors.fill: parent
            kind: YTheme.Card
            radius: YTheme.radiusCard
        }
        ColumnLayout {
            id: filters
            anchors.fill: parent
            anchors.margins: YTheme.spaceXl
            spacing: YTheme.spaceL
            // The search takes the card's width, so that its hint reads whole in every language; the kinds
            // go on the line below it.
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: FinanceMetrics.searchMinWidth
                implicitHeight: FinanceMetrics.fieldHeight
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: FinanceMetrics.tileRadius
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                RowLayout {
                    id: searchRow
                    anchors.fill: parent
                    anchors.leftMargin: YTheme.spaceL
                    anchors.rightMargin: YTheme.spaceL
                    spacing: YTheme.spaceS
                    YIcon {
                        id: searchIcon
                        name: "magnifyingglass"
                        size: FinanceMetrics.iconButton
                        color: YTheme.textTertiary
                    }
                    TextField {
                        id: historySearch
                        objectName: "historySearch"
                        Accessible.name: placeholderText
                        Layout.fillWidth: true
                        background: null
                        placeholderText: Loc.t("Search item, provider or note")
                        placeholderTextColor: YTheme.textTertiary
                        color: YTheme.textPrimary
                        font.pixelSize: YTheme.textBody
                        text: root.model.searchText
                        onTextEdited: root.model.updateSearchText(text)
                    }
                }
            }
            // Every chip stays whole and in sight: those that do not fit go to a second line.
            Flow {
                id: kinds
                objectName: "kindChips"
                Layout.fillWidth: true
                spacing: YTheme.spaceS
                Repeater {
                    model: [["all", "All"], ["income", "Income"], ["expense", "Expenses"], ["subscription", "Subscriptions"]]
                    delegate: FinancePaymentHistorySegment {
                        required property var modelData
                        objectName: "kind_" + modelData[0]
                        label: modelData[1]
                        selected: root.model.entryType === modelData[0]
                        onClicked: root.model.setEntryTypeText(modelData[0])
                    }
                }
            }
            // The periods, and the year field beside Year, wrap as the kinds do.
            Flow {
                id: periods
                objectName: "periodChips"
                Layout.fillWidth: true
                spacing: YTheme.spaceS
                        Repeater {
                            model: [["1m", "1M"], ["3m", "3M"], ["6m", "6M"], ["9m", "9M"], ["12m", "12M"], ["ytd", "YTD"],
                                    ["year", "Year"], ["all", "All"]]
                            delegate: FinancePaymentHistorySegment {
                                required property var modelData
                                objectName: "period_" + modelData[0]
                                label: modelData[1]
                                selected: root.model.period === modelData[0]
                                onClicked: root.model.setPeriodText(modelData[0])
                            }
                        }
                TextField {
                    objectName: "historyYear"
                    visible: root.model.period === "year"
                    width: FinanceMetrics.yearFieldWidth
                    height: FinanceMetrics.modeButtonHeight
                    horizontalAlignment: Text.AlignHCenter
                    color: YTheme.textPrimary
                    font.pixelSize: YTheme.textBody
                    text: String(root.model.selectedYear)
                    validator: IntValidator { bottom: 2000; top: 2100 }
                    Accessible.name: Loc.t("Year")
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: YTheme.radiusControl
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    onTextEdited: {
                        if (acceptableInput)
                            root.model.setYear(parseInt(text, 10));
                    }
                }
            }
        }
    }
}
