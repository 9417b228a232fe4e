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

    readonly property homeFinanceFigures figures: card.model.financeFigures

    // The figures of a wide project row: each of the three columns as wide as the widest amount any row shows,
    // so that an amount with its currency written out ("18 400,00 $US") reads whole and the rows stay in line.
    FontMetrics {
        id: amountFont
        font: YTheme.font(9.5, Font.DemiBold)
    }
    // The widest amount of each row by its place, told by the rows as they are made and as their texts change.
    property var rowAmounts: ({})
    function noteRowAmount(index: int, width: real) {
        const amounts = Object.assign({}, card.rowAmounts);
        amounts[index] = width;
        card.rowAmounts = amounts;
    }
    readonly property real valueColumnsWidth: {
        let widest = 0;
        for (let i = 0; i < rows.count; ++i)
            widest = Math.max(widest, card.rowAmounts[i] ?? 0);
        return Math.max(156, 3 * Math.ceil(widest) + 2 * 4);
    }

    component Kpi: ColumnLayout {
        id: kpi
        property string label
        property string value
        property color tint
        property string caption
        spacing: 3
        YText {
            text: Loc.t(kpi.label)
            size: 10.5
            color: YTheme.textTertiary
        }
        YText {
            Layout.fillWidth: true
            text: kpi.value
            size: 15
            weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 7
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        YText {
            text: kpi.caption
            size: 9.5
            weight: Font.DemiBold
            color: kpi.tint
        }
    }

    // Income or expenses of the personal month: the bar against the larger of the two.
    component Flow: RowLayout {
        id: flow
        property string label
        property real share
        property string amount
        property color tint
        spacing: 8
        YText {
            Layout.preferredWidth: 54
            text: Loc.t(flow.label)
            size: 10
            weight: Font.Medium
            color: flow.tint
            elide: Text.ElideRight
        }
        YProgressBar {
            Layout.fillWidth: true
            value: flow.share
            tint: flow.tint
            barHeight: 6
        }
        YText {
            Layout.preferredWidth: 70
            horizontalAlignment: Text.AlignRight
            text: flow.amount
            size: 9.5
            weight: Font.DemiBold
            color: YTheme.textSecondary
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 6
            maximumLineCount: 1
        }
    }

    // One figure of a project row in its wide layout: the name over the amount, right-aligned.
    component RowValue: ColumnLayout {
        id: value
        property string label
        property string value
        property color tint
        spacing: 2
        YText {
            Layout.alignment: Qt.AlignRight
            text: Loc.t(value.label)
            size: 8
            color: YTheme.textTertiary
        }
        YText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: value.value
            size: 9.5
            weight: Font.DemiBold
            color: value.tint
            // An amount with its currency written out ("18 400,00 $US") takes a smaller size; one that still
            // does not fit is cut rather than run into its neighbour.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: YTheme.pt(7.5)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    // One figure of a project row in its compact layout: the name and the amount on one line.
    component RowMetric: RowLayout {
        id: metric
        property string label
        property string value
        property color tint
        spacing: 3
        YText {
            text: Loc.t(metric.label)
            size: 8.5
            weight: Font.Medium
            color: YTheme.textTertiary
        }
        YText {
            text: metric.value
            size: 8.5
            weight: Font.Medium
            color: metric.tint
            maximumLineCount: 1
        }
    }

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
            shown: card.body === "error" || card.body === "personalEmpty" || card.body === "projectEmpty"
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
        // Made only while it is on screen (a card is made hidden, before its data is in), in a Column that
        // sizes to it.
        Column {
            id: projectsBusy
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 18
            Layout.bottomMargin: 18
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: card.body === "projectLoading"
            Repeater {
                model: projectsBusy.visible ? 1 : 0
                delegate: BusyIndicator {
                    width: 20
                    height: 20
                    running: true
                }
            }
        }

        // The three figures of the scope's first currency.
        YSurface {
            id: financeKpis
            objectName: "financeKpis"
            Layout.fillWidth: true
            visible: card.figures.present
                     && (card.body === "personal" || card.body === "projectRows")
            implicitHeight: kpis.implicitHeight + 24
            kind: YTheme.Control
            radius: 8
            stroke: true
            shadow: false
            Row {
                id: kpis
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 10
                // Three fixed figures, not a Repeater over a list: the model's every notice would build
                // the list again and make its three columns anew.
                Kpi {
                    width: (kpis.width - 2 * kpis.spacing) / 3
                    label: "Income"
                    value: card.figures.incomeText
                    tint: YTheme.success
                    caption: "↑ " + card.figures.currency
                }
                Kpi {
                    width: (kpis.width - 2 * kpis.spacing) / 3
                    label: "Expenses"
                    value: card.figures.expenseText
                    tint: YTheme.danger
                    caption: "↓ " + card.figures.currency
                }
                Kpi {
                    width: (kpis.width - 2 * kpis.spacing) / 3
                    label: "Balance"
                    value: card.figures.balanceText
                    tint: card.figures.balanceNegative ? YTheme.danger : YTheme.success
                    caption: Loc.t(card.figures.balanceNegative ? "Negative" : "Positive")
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
                        Flow {
                            width: flows.width
                            label: "Income"
                            share: card.figures.incomeShare
                            amount: card.figures.incomeText
                            tint: YTheme.success
                        }
                        Flow {
                            width: flows.width
                            label: "Expenses"
                            share: card.figures.expenseShare
                            amount: card.figures.expenseText
                            tint: YTheme.danger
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
                                                 && card.width - 2 * card.padding >= 112 + 10 + card.valueColumnsWidth
                    readonly property real widestAmount: Math.max(amountFont.advanceWidth(row.incomeText),
                                                                  amountFont.advanceWidth(row.expenseText),
                                                                  amountFont.advanceWidth(row.balanceText))
                    onWidestAmountChanged: card.noteRowAmount(row.index, row.widestAmount)
                    Component.onCompleted: card.noteRowAmount(row.index, row.widestAmount)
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
                    YClickable {
                        objectName: "financeRowButton"
                        Layout.fillWidth: true
                        implicitHeight: layouts.implicitHeight + 12
                        text: row.name
                        ringRadius: 6
                        onClicked: card.openProject(row.id)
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
                                        Layout.preferredWidth: card.valueColumnsWidth
                                        Layout.alignment: Qt.AlignTop
                                        spacing: 4
                                        RowValue {
                                            width: (values.width - 2 * values.spacing) / 3
                                            label: "Income"
                                            value: row.incomeText
                                            tint: row.hasTotals ? YTheme.success : YTheme.textTertiary
                                        }
                                        RowValue {
                                            width: (values.width - 2 * values.spacing) / 3
                                            label: "Expenses"
                                            value: row.expenseText
                                            tint: row.hasTotals ? YTheme.danger : YTheme.textTertiary
                                        }
                                        RowValue {
                                            width: (values.width - 2 * values.spacing) / 3
                                            label: "Balance"
                                            value: row.balanceText
                                            tint: row.hasTotals ? row.balanceTint : YTheme.textTertiary
                                        }
                                    }
                                }
                            }
                            // Not before the card has its width: it is made in a place of none, and its rows
                            // would be made compact first and wide right after.
                            Repeater {
                                model: !row.wide && card.width > 0 ? 1 : 0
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
                                        RowMetric {
                                            label: "Income"
                                            value: row.incomeText
                                            tint: YTheme.success
                                        }
                                        RowMetric {
                                            label: "Expenses"
                                            value: row.expenseText
                                            tint: YTheme.danger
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
            visible: card.body === "projectRows" && !card.figures.present
            text: Loc.t("No project records this month")
            size: 10.5
            color: YTheme.textTertiary
        }
    }
}
