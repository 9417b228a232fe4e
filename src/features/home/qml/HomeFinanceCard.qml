pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Finance Snapshot": the month's money so far, over the projects (their first three rows) or the personal
// space, in the scope's first currency.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model

    signal addProject
    signal openPersonal
    signal openProject(string projectId)
    signal openProjects

    readonly property bool personal: card.model.financeScope === "personal"
    readonly property string body: card.model.financeBody

    title: "Finance Snapshot"
    subtitle: "Month to date"
    icon: "creditcard"
    iconTint: YTheme.accent
    accessory: [
        CountBadge {
            objectName: "financeBadge"
            visible: !card.personal && card.model.financeProjectCount > 0
            count: card.model.financeProjectCount
            tint: YTheme.textTertiary
        }
    ]
    footer: [
        HomeCardLinkButton {
            objectName: "financeFooter"
            label: card.personal ? "Open Personal" : "Open Projects"
            onClicked: card.personal ? card.openPersonal() : card.openProjects()
        }
    ]

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        RowLayout {
            spacing: 8
            HomeScopeSegmentButton {
                objectName: "financeScopeProject"
                label: "Projects"
                showsCount: false
                tint: YTheme.accent
                isSelected: !card.personal
                onClicked: card.model.financeScope = "project"
            }
            HomeScopeSegmentButton {
                objectName: "financeScopePersonal"
                label: "Personal"
                showsCount: false
                tint: YTheme.success
                isSelected: card.personal
                onClicked: card.model.financeScope = "personal"
            }
        }

        HomeCardEmptyHint {
            objectName: "financeHint"
            visible: card.body === "error" || card.body === "personalEmpty" || card.body === "projectEmpty"
            systemImage: card.body === "error" ? "exclamationmark.triangle"
                         : card.body === "personalEmpty" ? "creditcard" : "folder.badge.plus"
            text: card.body === "error" ? (card.personal ? "Personal finance could not be loaded"
                                                         : "Project finance could not be loaded")
                  : card.body === "personalEmpty" ? "No personal records this month" : "No projects yet"
        }
        HomeCardLinkButton {
            objectName: "financeNewProject"
            Layout.alignment: Qt.AlignHCenter
            visible: card.body === "projectEmpty"
            label: "New Project"
            onClicked: card.addProject()
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 18
            Layout.bottomMargin: 18
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: card.body === "projectLoading"
            running: visible
        }

        // The three figures of the scope's first currency.
        YSurface {
            id: financeKpis
            objectName: "financeKpis"
            Layout.fillWidth: true
            visible: card.model.financeFigures.present
                     && (card.body === "personal" || card.body === "projectRows")
            implicitHeight: kpis.implicitHeight + 24
            kind: YTheme.Control
            radius: 8
            stroke: true
            shadow: false
            // Rows and Columns, not layouts, hold what the Repeaters here make: their lists are made anew with
            // every change of the figures.
            Row {
                id: kpis
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 10
                Repeater {
                    model: [
                        { label: "Income", value: card.model.financeFigures.incomeText, tint: YTheme.success,
                          caption: "↑ " + card.model.financeFigures.currency, translateCaption: false },
                        { label: "Expenses", value: card.model.financeFigures.expenseText, tint: YTheme.danger,
                          caption: "↓ " + card.model.financeFigures.currency, translateCaption: false },
                        { label: "Balance", value: card.model.financeFigures.balanceText,
                          tint: card.model.financeFigures.balanceNegative ? YTheme.danger : YTheme.success,
                          caption: card.model.financeFigures.balanceNegative ? "Negative" : "Positive",
                          translateCaption: true }
                    ]
                    delegate: ColumnLayout {
                        id: kpi
                        required property var modelData
                        width: (kpis.width - 2 * kpis.spacing) / 3
                        spacing: 3
                        YText {
                            text: Loc.t(kpi.modelData.label)
                            size: 10.5
                            color: YTheme.textTertiary
                        }
                        YText {
                            Layout.fillWidth: true
                            text: kpi.modelData.value
                            size: 15
                            weight: Font.DemiBold
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: 7
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        YText {
                            text: kpi.modelData.translateCaption ? Loc.t(kpi.modelData.caption) : kpi.modelData.caption
                            size: 9.5
                            weight: Font.DemiBold
                            color: kpi.modelData.tint
                        }
                    }
                }
            }
        }
        // Why this balance may differ from the Finance overview's, which also counts this month's subscriptions.
        YText {
            objectName: "financeBasis"
            Layout.fillWidth: true
            visible: financeKpis.visible
            text: Loc.t("Recorded income and expenses up to today; subscriptions count once paid.")
            size: 10.5
            color: YTheme.textTertiary
            wrapMode: Text.Wrap
        }

        // Personal: income and expenses as bars against the larger of the two, made while shown.
        Column {
            id: personalFlows
            Layout.fillWidth: true
            visible: personalFlowsRepeater.count > 0
            Repeater {
                id: personalFlowsRepeater
                model: card.body === "personal" ? 1 : 0
                delegate: YSurface {
                    objectName: "financeFlows"
                    width: personalFlows.width
                    implicitHeight: flows.implicitHeight + 24
                    kind: YTheme.Control
                    radius: 8
                    stroke: true
                    shadow: false
                    Column {
                        id: flows
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 12
                        spacing: 10
                        Repeater {
                            model: [
                                { label: "Income", share: card.model.financeFigures.incomeShare,
                                  amount: card.model.financeFigures.incomeText, tint: YTheme.success },
                                { label: "Expenses", share: card.model.financeFigures.expenseShare,
                                  amount: card.model.financeFigures.expenseText, tint: YTheme.danger }
                            ]
                            delegate: RowLayout {
                                id: flow
                                required property var modelData
                                width: flows.width
                                spacing: 8
                                YText {
                                    Layout.preferredWidth: 54
                                    text: Loc.t(flow.modelData.label)
                                    size: 10
                                    weight: Font.Medium
                                    color: flow.modelData.tint
                                    elide: Text.ElideRight
                                }
                                YProgressBar {
                                    Layout.fillWidth: true
                                    value: flow.modelData.share
                                    tint: flow.modelData.tint
                                    barHeight: 6
                                }
                                YText {
                                    Layout.preferredWidth: 70
                                    horizontalAlignment: Text.AlignRight
                                    text: flow.modelData.amount
                                    size: 9.5
                                    weight: Font.DemiBold
                                    color: YTheme.textSecondary
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPointSize: 6
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }
            }
        }

        // Projects: the first three, each in its wide layout when it fits, else the compact one; a Column, as
        // the rows are made anew with every publish.
        Column {
            id: projectRows
            Layout.fillWidth: true
            visible: card.body === "projectRows"
            Repeater {
                id: rows
                model: card.model.financeRows
                delegate: ColumnLayout {
                    id: row
                    required property int index
                    required property string id
                    required property string name
                    required property bool hasTotals
                    required property string note
                    required property string incomeText
                    required property string expenseText
                    required property string balanceText
                    required property string compactBalanceText
                    required property bool balanceNegative
                    required property real incomeShare
                    required property real expenseShare
                    // Decided on the card's inner width: the row itself widens to whatever layout it holds.
                    readonly property bool wide: HomePresentation.financeRowFitsWide(card.width - 2 * card.padding)
                    readonly property color balanceTint: row.balanceNegative ? YTheme.danger : YTheme.success
                    objectName: "financeRow"
                    width: projectRows.width
                    spacing: 0

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        visible: row.index > 0
                        color: YTheme.divider
                    }
                    // The whole row opens its project.
                    Item {
                        objectName: "financeRowButton"
                        Layout.fillWidth: true
                        implicitHeight: layouts.implicitHeight + 12
                        TapHandler {
                            onTapped: card.openProject(row.id)
                        }
                        // A Column: only the layout that fits is made; the other is made if the card's width
                        // changes.
                        Column {
                            id: layouts
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter

                            Repeater {
                                model: row.wide ? 1 : 0
                                delegate: RowLayout {
                                    objectName: "financeWideRow"
                                    width: layouts.width
                                    spacing: 10
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 112
                                        spacing: 6
                                        YText {
                                            Layout.fillWidth: true
                                            text: row.name
                                            size: 11.5
                                            weight: Font.DemiBold
                                            maximumLineCount: 1
                                            elide: Text.ElideRight
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true
                                            visible: row.hasTotals
                                            spacing: 6
                                            YProgressBar {
                                                Layout.fillWidth: true
                                                value: row.incomeShare
                                                tint: YTheme.success
                                                barHeight: 5
                                            }
                                            YProgressBar {
                                                Layout.fillWidth: true
                                                value: row.expenseShare
                                                tint: YTheme.danger
                                                barHeight: 5
                                            }
                                        }
                                        YText {
                                            Layout.fillWidth: true
                                            visible: !row.hasTotals
                                            text: Loc.t(row.note)
                                            size: 10
                                            color: YTheme.textTertiary
                                            elide: Text.ElideRight
                                        }
                                    }
                                    Row {
                                        id: values
                                        Layout.preferredWidth: 156
                                        Layout.alignment: Qt.AlignTop
                                        spacing: 4
                                        Repeater {
                                            model: [
                                                { label: "Income", value: row.incomeText, tint: YTheme.success },
                                                { label: "Expenses", value: row.expenseText, tint: YTheme.danger },
                                                { label: "Balance", value: row.balanceText, tint: row.balanceTint }
                                            ]
                                            delegate: ColumnLayout {
                                                id: value
                                                required property var modelData
                                                width: (values.width - 2 * values.spacing) / 3
                                                spacing: 2
                                                YText {
                                                    Layout.alignment: Qt.AlignRight
                                                    text: Loc.t(value.modelData.label)
                                                    size: 8
                                                    color: YTheme.textTertiary
                                                }
                                                YText {
                                                    Layout.fillWidth: true
                                                    horizontalAlignment: Text.AlignRight
                                                    text: value.modelData.value
                                                    size: 9.5
                                                    weight: Font.DemiBold
                                                    color: row.hasTotals ? value.modelData.tint : YTheme.textTertiary
                                                    // An amount with its currency written out ("18 400,00 $US")
                                                    // takes a smaller size; one that still does not fit is cut
                                                    // rather than run into its neighbour.
                                                    fontSizeMode: Text.HorizontalFit
                                                    minimumPointSize: YTheme.pt(7.5)
                                                    maximumLineCount: 1
                                                    elide: Text.ElideRight
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                            Repeater {
                                model: row.wide ? 0 : 1
                                delegate: ColumnLayout {
                                    objectName: "financeCompactRow"
                                    width: layouts.width
                                    spacing: 5
                                    RowLayout {
                                        Layout.fillWidth: true
                                        spacing: 8
                                        YText {
                                            Layout.fillWidth: true
                                            text: row.name
                                            size: 10.5
                                            weight: Font.DemiBold
                                            maximumLineCount: 1
                                            elide: Text.ElideRight
                                        }
                                        YText {
                                            Layout.leftMargin: 6
                                            text: row.compactBalanceText
                                            size: 10
                                            weight: Font.DemiBold
                                            color: row.balanceTint
                                            maximumLineCount: 1
                                        }
                                    }
                                    Row {
                                        visible: row.hasTotals
                                        spacing: 10
                                        Repeater {
                                            model: [
                                                { label: "Income", value: row.incomeText, tint: YTheme.success },
                                                { label: "Expenses", value: row.expenseText, tint: YTheme.danger }
                                            ]
                                            delegate: RowLayout {
                                                id: metric
                                                required property var modelData
                                                spacing: 3
                                                YText {
                                                    text: Loc.t(metric.modelData.label)
                                                    size: 8.5
                                                    weight: Font.Medium
                                                    color: YTheme.textTertiary
                                                }
                                                YText {
                                                    text: metric.modelData.value
                                                    size: 8.5
                                                    weight: Font.Medium
                                                    color: metric.modelData.tint
                                                    maximumLineCount: 1
                                                }
                                            }
                                        }
                                    }
                                    YText {
                                        Layout.fillWidth: true
                                        visible: !row.hasTotals
                                        text: Loc.t(row.note)
                                        size: 9
                                        color: YTheme.textTertiary
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        YText {
            objectName: "financeNoRecords"
            visible: card.body === "projectRows" && !card.model.financeFigures.present
            text: Loc.t("No project records this month")
            size: 10.5
            color: YTheme.textTertiary
        }
    }
}
