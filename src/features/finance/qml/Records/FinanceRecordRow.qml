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
    YFocusRing { shown: root.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }

    property financeRecordEntry entry
    // The timeline shows a State column and calls a record "One-time".
    property bool timeline: false

    signal editRequested()
    signal transferRequested()
    signal deleteRequested()
    signal statusRequested(string status)

    readonly property bool income: entry.type === "income"

    implicitHeight: Math.max(columns.implicitHeight, FinanceMetrics.rowButtonSize) + 2 * FinanceMetrics.rowPaddingY
    hoverEnabled: true
    onClicked: {
        if (!root.entry.isPayment)
            root.editRequested();
    }

    background: Item {
        Rectangle {
            visible: root.entry.selected
            anchors.fill: parent
            anchors.leftMargin: YTheme.spaceS
            anchors.rightMargin: YTheme.spaceS
            anchors.topMargin: FinanceMetrics.rowPlateInsetY
            anchors.bottomMargin: FinanceMetrics.rowPlateInsetY
            radius: YTheme.radiusControl
            color: YTheme.opacity(YTheme.accentSoft, 0.58)
        }
    }

    // A child of the row rather than its content item, so that the menus inside keep their ids.
    RowLayout {
        id: columns
        anchors.fill: parent
        anchors.leftMargin: root.timeline ? YTheme.spaceXl : FinanceMetrics.cardPadding
        anchors.rightMargin: root.timeline ? YTheme.spaceXl : FinanceMetrics.cardPadding
        spacing: root.timeline ? YTheme.spaceM : YTheme.spaceXl

        YText {
            objectName: "dayText"
            Layout.preferredWidth: root.timeline ? FinanceMetrics.recordDayWidthTimeline : FinanceMetrics.recordDayWidth
            text: root.entry.day
            size: YTheme.textSubtitle
            color: YTheme.textSecondary
        }
        Item {
            Layout.preferredWidth: root.timeline ? FinanceMetrics.recordTypeWidthTimeline : FinanceMetrics.recordTypeWidth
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
            spacing: YTheme.spaceXxs
            YText {
                objectName: "titleText"
                Layout.fillWidth: true
                text: root.entry.title
                size: YTheme.textBody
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
                size: FinanceMetrics.textDetail
                color: YTheme.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        YText {
            objectName: "amountText"
            Layout.preferredWidth: root.timeline ? FinanceMetrics.recordAmountWidthTimeline : FinanceMetrics.recordAmountWidth
            horizontalAlignment: Text.AlignRight
            text: root.entry.amountText
            size: YTheme.textBody
            weight: Font.DemiBold
            color: root.income ? YTheme.success : YTheme.warning
        }
        Item {
            visible: root.timeline
            Layout.preferredWidth: FinanceMetrics.recordStateWidth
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
            Layout.preferredWidth: FinanceMetrics.rowButtonSize
            Layout.preferredHeight: FinanceMetrics.rowButtonSize
            onClicked: root.entry.isPayment ? paymentMenu.open() : recordMenu.open()
            background: Item {}
            contentItem: YIcon {
                name: "ellipsis"
                size: FinanceMetrics.iconButton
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
                    enabled: root.entry.transferBlocked.length === 0
                    height: visible ? implicitHeight : 0
                    onTriggered: root.transferRequested()
                }
                // Why the entry above cannot be taken here, read before anyone tries it.
                YText {
                    objectName: "transferBlockedText"
                    visible: root.entry.canTransfer && root.entry.transferBlocked.length > 0
                    height: visible ? implicitHeight : 0
                    width: FinanceMetrics.notePopoverWidth
                    leftPadding: YTheme.spaceL
                    rightPadding: YTheme.spaceL
                    text: Loc.t(root.entry.transferBlocked)
                    size: FinanceMetrics.textDetail
                    color: YTheme.textTertiary
                    wrapMode: Text.Wrap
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
