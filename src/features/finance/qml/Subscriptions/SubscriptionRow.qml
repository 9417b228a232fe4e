// The rows of its lists are components of this file that a Repeater creates in this file's context; the
// linter is told that their names from this file are meant.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One subscription of the table: status, identity with the next date and interval, amount, monthly
// equivalent, the control of its next payment and its actions. It keeps no state; every choice leaves
// through a signal, and a busy row (a change of it is running) takes no further payment or status choice.
AbstractButton {
    id: root
    Accessible.name: root.subscription ? root.subscription.name : ""
    Accessible.description: statusPill.label.length > 0 ? Loc.t(statusPill.label) : ""
    Accessible.selectable: true
    Accessible.selected: root.selected
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }

    property var subscription
    // The shown payment occurrence, or null.
    property var occurrence: null
    property bool selected: false
    property bool busy: false
    // The id text of the subscription the row shows, and the guard of the list's row actions: a payment moves
    // the row, and a second press must not land on the row that takes its place.
    property string recordId: ""
    property RowActionGuard actionGuard: null

    signal selectRequested()
    signal statusRequested(string status)
    signal occurrenceStatusRequested(var occurrence, string status)
    signal markNextPaymentPaidRequested()
    signal deleteRequested()
    // Cancelling drops the subscription from the run rate and from Upcoming: the screen asks first.
    signal cancelRequested()

    readonly property string paymentControl: subscription ? SubscriptionRowPresentation.paymentControl(subscription, occurrence) : "noBillDate"
    readonly property string displayDate: subscription ? SubscriptionRowPresentation.displayDate(subscription, occurrence) : ""

    implicitHeight: body.implicitHeight + 2 * FinanceMetrics.rowPaddingY
    hoverEnabled: true
    onClicked: root.selectRequested()

    background: Item {
        Rectangle {
            visible: root.selected
            anchors.fill: parent
            anchors.leftMargin: YTheme.spaceS
            anchors.rightMargin: YTheme.spaceS
            anchors.topMargin: FinanceMetrics.rowPlateInsetY
            anchors.bottomMargin: FinanceMetrics.rowPlateInsetY
            radius: YTheme.radiusControl
            color: YTheme.opacity(YTheme.accentSoft, 0.58)
        }
    }

    // A child of the row rather than its content item, so that the controls inside keep their ids.
    Item {
        id: body
        anchors.fill: parent
        implicitHeight: children[0].implicitHeight
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: FinanceMetrics.cardPadding
            anchors.rightMargin: FinanceMetrics.cardPadding
            spacing: YTheme.spaceXl

            Item {
                Layout.preferredWidth: FinanceMetrics.subscriptionStatusWidth
                Layout.preferredHeight: statusPill.implicitHeight
                SubscriptionStatusPill {
                    id: statusPill
                    objectName: "statusPill"
                    label: root.subscription ? FinancePresentation.subscriptionStatusLabel(root.subscription.status) : ""
                    tint: root.subscription ? FinancePresentation.subscriptionStatusTint(root.subscription.status, YTheme.revision) : YTheme.textTertiary
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: FinanceMetrics.suggestionRowSpacing
                FinanceProviderLogoView {
                    providerName: root.subscription ? (root.subscription.providerName ?? root.subscription.name) : ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceXxs
                    YText {
                        objectName: "nameText"
                        Layout.fillWidth: true
                        text: root.subscription ? root.subscription.name : ""
                        size: YTheme.textBody
                        weight: Font.Medium
                        color: YTheme.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    YText {
                        objectName: "providerText"
                        Layout.fillWidth: true
                        text: root.subscription && root.subscription.providerName !== null && root.subscription.providerName !== undefined
                              ? Loc.t(root.subscription.providerName) : Loc.t("No provider")
                        size: FinanceMetrics.textDetail
                        color: YTheme.textTertiary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    // Gives way to the fixed columns: the text is cut short, never the row pushed past its card.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: FinanceMetrics.factSpacing
                        YIcon {
                            Layout.alignment: Qt.AlignVCenter
                            name: "calendar"
                            size: FinanceMetrics.iconMeta
                            color: YTheme.accent
                        }
                        YText {
                            objectName: "nextText"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            elide: Text.ElideRight
                            text: root.subscription
                                  ? SubscriptionRowPresentation.nextLabel(root.subscription, root.occurrence, Loc.languageCode, Loc.localePreferences)
                                    + " \u00b7 " + SubscriptionRowPresentation.intervalLabel(root.subscription, Loc.languageCode)
                                  : ""
                            size: FinanceMetrics.textMeta
                            weight: Font.Medium
                            color: YTheme.textTertiary
                            // The date and the interval take a second line in a narrow table rather than being cut.
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                        }
                    }
                }
            }

            YText {
                objectName: "amountText"
                Layout.preferredWidth: FinanceMetrics.subscriptionAmountColumn
                horizontalAlignment: Text.AlignRight
                text: root.subscription ? SubscriptionRowPresentation.amount(root.subscription.currentAmountMinor, root.subscription.currency) : ""
                size: YTheme.textBody
                weight: Font.DemiBold
                color: YTheme.textPrimary
                elide: Text.ElideLeft
            }
            YText {
                objectName: "monthlyText"
                Layout.preferredWidth: FinanceMetrics.subscriptionAmountColumn
                horizontalAlignment: Text.AlignRight
                text: root.subscription ? SubscriptionRowPresentation.monthlyAmount(root.subscription) : ""
                size: YTheme.textBody
                weight: Font.DemiBold
                color: YTheme.accent
                elide: Text.ElideLeft
            }

            Item {
                Layout.preferredWidth: FinanceMetrics.subscriptionPaymentWidth
                Layout.preferredHeight: paymentColumn.implicitHeight

                YText {
                    objectName: "noBillDateText"
                    visible: root.paymentControl === "noBillDate"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Loc.t("No bill date")
                    size: YTheme.textCaption
                    weight: Font.Medium
                    color: YTheme.textTertiary
                    HoverHandler { id: noDateHover }
                    ToolTip.visible: noDateHover.hovered
                    ToolTip.text: Loc.t("Set a next billing date before marking this subscription paid")
                }

                Column {
                    id: paymentColumn
                    visible: root.paymentControl !== "noBillDate"
                    spacing: YTheme.spaceXs

                    AbstractButton {
                        id: markPaidButton
                        objectName: "markPaidButton"
                        Accessible.name: Loc.t("Mark paid")
                        Accessible.description: markPaidButton.ToolTip.text
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: markPaidButton.clicked()
                        Keys.onEnterPressed: markPaidButton.clicked()
                        YFocusRing { shown: markPaidButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                        visible: root.paymentControl === "markNext" || root.paymentControl === "markOccurrence"
                        RowAction.guard: root.actionGuard
                        RowAction.record: root.recordId
                        enabled: !root.busy && markPaidButton.RowAction.free
                        height: FinanceMetrics.payButtonHeight
                        width: implicitContentWidth + 2 * FinanceMetrics.payButtonPaddingX
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: root.subscription ? SubscriptionRowPresentation.markPaidLabel(root.subscription, root.occurrence, Loc.languageCode, Loc.localePreferences) : ""
                        onClicked: {
                            if (!markPaidButton.RowAction.act())
                                return
                            if (root.paymentControl === "markOccurrence")
                                root.occurrenceStatusRequested(root.occurrence, "paid")
                            else
                                root.markNextPaymentPaidRequested()
                        }
                        background: YCapsuleSurfaceBackground {
                            kind: YTheme.Control
                            fill: YTheme.success
                            fillOpacity: 0.1
                            stroke: true
                            lineWidth: YTheme.strokeControl
                            shadow: false
                        }
                        contentItem: Item {
                            implicitWidth: children[0].implicitWidth
                            Row {
                                anchors.centerIn: parent
                                spacing: FinanceMetrics.factSpacing
                                opacity: markPaidButton.enabled ? 1 : 0.5
                                YIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "checkmark"
                                    size: YTheme.iconS
                                    color: YTheme.success
                                }
                                YText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Loc.t("Mark paid")
                                    size: YTheme.textCaption
                                    weight: Font.Bold
                                    color: YTheme.success
                                }
                            }
                        }
                    }

                    AbstractButton {
                        id: occurrenceButton
                        objectName: "occurrenceStatusButton"
                        Accessible.name: occurrenceButton.ToolTip.text
                        Accessible.description: root.occurrence ? Loc.t(FinancePresentation.paymentStatusLabel(root.occurrence.status)) : ""
                        focusPolicy: Qt.TabFocus
                        Keys.onReturnPressed: occurrenceButton.clicked()
                        Keys.onEnterPressed: occurrenceButton.clicked()
                        YFocusRing { shown: occurrenceButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                        visible: root.paymentControl === "statusMenu"
                        RowAction.guard: root.actionGuard
                        RowAction.record: root.recordId
                        enabled: !root.busy && occurrenceButton.RowAction.free
                        width: implicitContentWidth
                        height: implicitContentHeight
                        hoverEnabled: true
                        ToolTip.visible: hovered && !occurrenceMenu.opened
                        ToolTip.delay: 600
                        ToolTip.text: SubscriptionRowPresentation.statusMenuLabel(root.occurrence, Loc.languageCode, Loc.localePreferences)
                        onClicked: occurrenceMenu.open()
                        background: Item {}
                        contentItem: SubscriptionStatusPill {
                            label: root.occurrence ? FinancePresentation.paymentStatusLabel(root.occurrence.status) : ""
                            tint: root.occurrence ? FinancePresentation.paymentStatusTint(root.occurrence.status, YTheme.revision) : YTheme.textTertiary
                        }
                        Menu {
                            id: occurrenceMenu
                            objectName: "occurrenceMenu"
                            y: occurrenceButton.height + YTheme.spaceXs
                            // A choice here moves the row too: a second press where the menu was goes to nothing.
                            MenuItem {
                                id: setPendingItem
                                text: Loc.t("Set Pending")
                                RowAction.guard: root.actionGuard
                                RowAction.record: root.recordId
                                onTriggered: if (setPendingItem.RowAction.act()) root.occurrenceStatusRequested(root.occurrence, "pending")
                            }
                            MenuItem {
                                // A paid payment is never paid again, and the item looks it.
                                id: setPaidItem
                                objectName: "setPaidItem"
                                text: Loc.t("Set Paid")
                                RowAction.guard: root.actionGuard
                                RowAction.record: root.recordId
                                enabled: !!root.occurrence && root.occurrence.status !== "paid"
                                opacity: enabled ? 1 : 0.45
                                onTriggered: if (setPaidItem.RowAction.act()) root.occurrenceStatusRequested(root.occurrence, "paid")
                            }
                            MenuItem {
                                id: skipItem
                                text: Loc.t("Skip")
                                RowAction.guard: root.actionGuard
                                RowAction.record: root.recordId
                                onTriggered: if (skipItem.RowAction.act()) root.occurrenceStatusRequested(root.occurrence, "skipped")
                            }
                        }
                    }

                    YText {
                        objectName: "paymentDateText"
                        text: root.paymentControl === "statusMenu"
                              ? SubscriptionRowPresentation.paymentDateLabel(root.occurrence, Loc.languageCode, Loc.localePreferences)
                              : root.subscription ? SubscriptionRowPresentation.dueLabel(root.subscription, root.occurrence, Loc.languageCode, Loc.localePreferences) : ""
                        size: YTheme.textSectionTitle
                        weight: Font.Medium
                        color: YTheme.textTertiary
                        maximumLineCount: 1
                    }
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
                RowAction.guard: root.actionGuard
                RowAction.record: root.recordId
                enabled: !root.busy && actionsButton.RowAction.free
                onClicked: actionsMenu.open()
                background: Item {}
                contentItem: YIcon {
                    name: "ellipsis"
                    size: FinanceMetrics.iconButton
                    color: YTheme.textTertiary
                }
                Menu {
                    id: actionsMenu
                    objectName: "actionsMenu"
                    y: actionsButton.height
                    // An entry that would set the status the subscription already has is not offered.
                    MenuItem {
                        id: setActiveItem
                        objectName: "setActiveItem"
                        text: Loc.t("Set Active")
                        enabled: !!root.subscription && root.subscription.status !== "active"
                        RowAction.guard: root.actionGuard
                        RowAction.record: root.recordId
                        onTriggered: if (setActiveItem.RowAction.act()) root.statusRequested("active")
                    }
                    MenuItem {
                        id: pauseItem
                        objectName: "pauseItem"
                        text: Loc.t("Pause")
                        enabled: !!root.subscription && root.subscription.status !== "paused"
                        RowAction.guard: root.actionGuard
                        RowAction.record: root.recordId
                        onTriggered: if (pauseItem.RowAction.act()) root.statusRequested("paused")
                    }
                    MenuItem {
                        objectName: "cancelSubscriptionItem"
                        text: Loc.t("Cancel subscription")
                        enabled: !!root.subscription && root.subscription.status !== "canceled"
                        onTriggered: root.cancelRequested()
                    }
                    MenuSeparator {}
                    MenuItem { text: Loc.t("Delete"); onTriggered: root.deleteRequested() }
                }
            }
        }
    }
}
