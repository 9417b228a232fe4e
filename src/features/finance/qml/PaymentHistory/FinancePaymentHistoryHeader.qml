pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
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

    spacing: 14

    Item {
        Layout.fillWidth: true
        implicitHeight: titleRow.implicitHeight + 28
        YSurface {
            anchors.fill: parent
            kind: YTheme.Card
            radius: 14
        }
        RowLayout {
            id: titleRow
            anchors.fill: parent
            anchors.margins: 14
            spacing: 14
            Item {
                implicitWidth: 42
                implicitHeight: 42
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 10
                    fill: YTheme.accent
                    fillOpacity: 0.12
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "clock.arrow.circlepath"
                    size: 18
                    color: YTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                YText {
                    text: Loc.t("Payment History")
                    size: 15
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                YText {
                    objectName: "historySubtitle"
                    Layout.fillWidth: true
                    text: root.model.headerSubtitle
                    size: 11.5
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            Item {
                implicitWidth: chipText.implicitWidth + 20
                implicitHeight: 30
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 8
                    stroke: true
                    lineWidth: YTheme.strokeControl
                }
                YText {
                    id: chipText
                    anchors.centerIn: parent
                    text: Loc.t("Currencies") + " " + root.model.displayCurrenciesText
                    size: 11.5
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
            }
            FinanceActionButton {
                objectName: "changeCurrencies"
                implicitHeight: 30
                text: Loc.t("Change")
                systemImage: "slider.horizontal.3"
                onClicked: root.changeCurrencies()
            }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: filters.implicitHeight + 24
        YSurface {
            anchors.fill: parent
            kind: YTheme.Card
            radius: 14
        }
        ColumnLayout {
            id: filters
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Item {
                    Layout.preferredWidth: 280
                    Layout.minimumWidth: 230
                    Layout.maximumWidth: 320
                    implicitHeight: 34
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: 9
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 6
                        YIcon {
                            name: "magnifyingglass"
                            size: 12
                            color: YTheme.textTertiary
                        }
                        TextField {
                            objectName: "historySearch"
                            Accessible.name: placeholderText
                            Layout.fillWidth: true
                            background: null
                            placeholderText: Loc.t("Search item, provider or note")
                            placeholderTextColor: YTheme.textTertiary
                            color: YTheme.textPrimary
                            font.pixelSize: 13
                            text: root.model.searchText
                            onTextEdited: root.model.updateSearchText(text)
                        }
                    }
                }
                Flickable {
                    Layout.fillWidth: true
                    implicitHeight: 30
                    contentWidth: kinds.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: kinds
                        spacing: 6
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
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Flickable {
                    Layout.fillWidth: true
                    Layout.maximumWidth: periods.implicitWidth
                    implicitHeight: 30
                    contentWidth: periods.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: periods
                        spacing: 6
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
                    }
                }
                TextField {
                    objectName: "historyYear"
                    visible: root.model.period === "year"
                    Layout.preferredWidth: 76
                    Layout.preferredHeight: 32
                    horizontalAlignment: Text.AlignHCenter
                    color: YTheme.textPrimary
                    font.pixelSize: 13
                    text: String(root.model.selectedYear)
                    validator: IntValidator { bottom: 2000; top: 2100 }
                    Accessible.name: Loc.t("Year")
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: 8
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    onTextEdited: {
                        if (acceptableInput)
                            root.model.setYear(parseInt(text, 10));
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
