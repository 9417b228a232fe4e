import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One line of the income records table or of the expense timeline: day, kind, title with its second line,
// signed amount, a payment's state, and the actions. A click on a record opens it in the editor; every
// choice leaves through a signal, the row decides nothing.
AbstractButton {
    id: root
    Accessible.name: root.entry.title
    Accessible.description: typePill.label + " " + root.entry.amountText
    Accessible.selectable: true
    Accessible.selected: root.entry.selected
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: 8 + YTheme.strokeFocusRing }

    property financeRecordEntry entry
    // The timeline shows a State column and calls a record "One-time".
    property bool timeline: false

    signal editRequested()
    signal transferRequested()
    signal deleteRequested()
    signal statusRequested(string status)

    readonly property bool income: entry.type === "income"

    implicitHeight: Math.max(columns.implicitHeight, 26) + 20
    hoverEnabled: true
    onClicked: {
        if (!root.entry.isPayment)
            root.editRequested();
    }

    background: Item {
        Rectangle {
            visible: root.entry.selected
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            anchors.topMargin: 3
            anchors.bottomMargin: 3
            radius: 8
            color: YTheme.opacity(YTheme.accentSoft, 0.58)
        }
    }

    // A child of the row rather than its content item, so that the menus inside keep their ids.
    RowLayout {
        id: columns
        anchors.fill: parent
        anchors.leftMargin: root.timeline ? 12 : 14
        anchors.rightMargin: root.timeline ? 12 : 14
        spacing: root.timeline ? 8 : 12

        YText {
            objectName: "dayText"
            Layout.preferredWidth: root.timeline ? 82 : 92
            text: root.entry.day
            size: 12
            color: YTheme.textSecondary
        }
        Item {
            Layout.preferredWidth: root.timeline ? 90 : 78
            implicitHeight: typePill.implicitHeight
            StatusPill {
                id: typePill
                objectName: "typePill"
                // The timeline names a spending's kind; an income (in a month's list) is named as such.
                label: root.entry.isPayment ? Loc.t("Subscription")
                       : root.income ? Loc.t("Income")
                       : root.timeline ? Loc.t("One-time") : Loc.t("Expense")
                tint: root.entry.isPayment ? YTheme.accent : root.income ? YTheme.success : YTheme.warning
                withDot: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            YText {
                objectName: "titleText"
                Layout.fillWidth: true
                text: root.entry.title
                size: 13
                weight: root.timeline ? Font.DemiBold : Font.Medium
                color: YTheme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            YText {
                objectName: "detailText"
                visible: root.entry.detail.length > 0
                Layout.fillWidth: true
                text: root.entry.isPayment ? Loc.t(root.entry.detail) : root.entry.detail
                size: 11
                color: YTheme.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        YText {
            objectName: "amountText"
            Layout.preferredWidth: root.timeline ? 112 : 150
            horizontalAlignment: Text.AlignRight
            text: root.entry.amountText
            size: 13
            weight: Font.DemiBold
            color: root.income ? YTheme.success : YTheme.warning
        }
        Item {
            visible: root.timeline
            Layout.preferredWidth: 82
            implicitHeight: statePill.implicitHeight
            StatusPill {
                id: statePill
                objectName: "statePill"
                label: root.entry.isPayment ? Loc.t(FinancePresentation.paymentStatusLabel(root.entry.status)) : Loc.t("Recorded")
                tint: root.entry.isPayment ? FinancePresentation.paymentStatusTint(root.entry.status, YTheme.revision) : YTheme.textSecondary
                withDot: root.entry.isPayment
            }
        }
        AbstractButton {
            id: actionsButton
            objectName: "actionsButton"
            Accessible.name: Loc.t("More actions")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: actionsButton.clicked()
            Keys.onEnterPressed: actionsButton.clicked()
            YFocusRing { shown: actionsButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
            Layout.preferredWidth: 26
            Layout.preferredHeight: 26
            onClicked: root.entry.isPayment ? paymentMenu.open() : recordMenu.open()
            background: Item {}
            contentItem: YIcon {
                name: "ellipsis"
                size: 12
                color: YTheme.textTertiary
            }
            Menu {
                id: recordMenu
                objectName: "recordMenu"
                y: actionsButton.height
                MenuItem { text: Loc.t("Edit"); onTriggered: root.editRequested() }
                MenuItem {
                    objectName: "transferItem"
                    text: Loc.t("Transfer to Personal")
                    visible: root.entry.canTransfer
                    height: visible ? implicitHeight : 0
                    onTriggered: root.transferRequested()
                }
                MenuItem { objectName: "deleteItem"; text: Loc.t("Delete"); onTriggered: root.deleteRequested() }
            }
            Menu {
                id: paymentMenu
                objectName: "paymentMenu"
                y: actionsButton.height
                MenuItem { text: Loc.t("Set Pending"); onTriggered: root.statusRequested("pending") }
                MenuItem {
                    // A paid payment is never paid again.
                    text: Loc.t("Set Paid")
                    enabled: root.entry.canPay
                    onTriggered: root.statusRequested("paid")
                }
                MenuItem { text: Loc.t("Skip"); onTriggered: root.statusRequested("skipped") }
            }
        }
    }
}
