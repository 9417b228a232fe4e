// The rows of its lists are components of this file that a Repeater creates in this file's context; the
// linter is told that their names from this file are meant.
// qmllint disable unqualified
import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The subscriptions of a finance context: the monthly totals, the one-row editor that adds a subscription and
// the table of subscriptions with their payments. Everything lives in `board`; the section binds and forwards.
// Deleting is only asked for (the screen confirms it), and a payment change is announced so that the screen
// can reload the records a payment booked.
ColumnLayout {
    id: root

    required property SubscriptionBoardModel board
    property bool showsNote: false

    signal deleteRequested(var subscription)
    signal cancelRequested(var subscription)
    signal paymentChanged()

    spacing: YTheme.spaceM

    // A content that keeps its minimum width and scrolls sideways when the section is narrower.
    component HorizontalFallback: Flickable {
        property real minimumWidth
        default property alias content: holder.data
        Layout.fillWidth: true
        implicitHeight: holder.childrenRect.height
        contentWidth: Math.max(width, minimumWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: contentWidth > width
        interactive: contentWidth > width
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
        Item {
            id: holder
            width: parent.parent ? Math.max(parent.parent.width, 0) : 0
        }
    }

    // The person's own currency leads the totals strip.
    Binding {
        target: root.board
        property: "totalsCurrency"
        value: Loc.localePreferences.currency.rawValue
    }

    // A Row, not a layout: a card comes or goes with a currency.
    Row {
        objectName: "totalsStrip"
        spacing: YTheme.spaceL
        Repeater {
            model: root.board.totalCards
            delegate: FinanceTotalCard {
                // The card's own title, value and tint are the shown ones: the row is read whole.
                required property subscriptionTotalCard modelData
                objectName: "totalCard"
                title: modelData.titlePattern ? Loc.t(modelData.titlePattern).arg(modelData.titleArgument)
                                              : Loc.t(modelData.title)
                value: modelData.value === "Loading" ? Loc.t(modelData.value) : modelData.value
                systemImage: modelData.symbol
                tint: modelData.tint === "success" ? YTheme.success : YTheme.accent
            }
        }
    }

    // The editor's fields keep their widths and its Add button stays whole: where they do not fit one line,
    // the row takes two.
    Item {
        objectName: "editorScroll"
        Layout.fillWidth: true
        implicitHeight: editorCard.height
        Item {
            id: editorCard
            width: parent.width
            height: editorRow.implicitHeight + 2 * FinanceMetrics.cardPadding
                    + (amountProblem.visible ? amountProblem.implicitHeight + YTheme.spaceXs : 0)
            YSurface {
                anchors.fill: parent
                kind: YTheme.Card
                radius: YTheme.radiusCard
            }
            // Why Add stays off for the typed amount, right under the field that holds it.
            YText {
                id: amountProblem
                objectName: "amountProblemText"
                visible: text.length > 0
                x: editorRow.x + amountField.x
                anchors.top: editorRow.bottom
                anchors.topMargin: YTheme.spaceXs
                width: Math.min(implicitWidth, parent.width - x - FinanceMetrics.cardPadding)
                text: root.board.draftAmountProblem
                size: FinanceMetrics.textDetail
                color: YTheme.warning
                wrapMode: Text.Wrap
            }
            Flow {
                id: editorRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: FinanceMetrics.cardPadding
                spacing: YTheme.spaceL

                FinanceSubscriptionIdentityField {
                    objectName: "identityField"
                    width: implicitWidth
                    name: root.board.draftName
                    providerName: root.board.draftProviderName
                    items: root.board.providerCatalogItems
                    suggestions: root.board.providerSuggestions
                    selectedItem: root.board.selectedProvider
                    canCreate: root.board.canCreateProvider
                    iconResults: root.board.providerIconSearchResults
                    isIconSearchLoading: root.board.isSearchingProviderIcons
                    onNameEdited: text => root.board.draftName = text
                    onProviderEdited: text => root.board.draftProviderName = text
                    onItemChosen: index => root.board.applyProviderCatalogItem(index)
                    onIconChosen: index => root.board.applyProviderIconSearchResult(index)
                    onCreateRequested: label => root.board.createProviderCatalogItem(label)
                    onIconSearchRequested: text => root.board.queueProviderIconSearch(text)
                }
                FinanceSegmentedAmountField {
                    id: amountField
                    objectName: "amountField"
                    width: FinanceMetrics.subscriptionAmountWidth
                    amount: root.board.draftAmount
                    currency: root.board.draftCurrency
                    tint: YTheme.accent
                    onAmountEdited: text => root.board.draftAmount = text
                    onCurrencyEdited: code => root.board.draftCurrency = code
                }
                FinanceSegmentedSubscriptionIntervalField {
                    objectName: "intervalField"
                    width: FinanceMetrics.subscriptionIntervalWidth
                    interval: root.board.draftInterval
                    count: root.board.draftIntervalCount
                    tint: YTheme.accent
                    onIntervalEdited: value => root.board.draftInterval = value
                    onCountEdited: text => root.board.draftIntervalCount = text
                }
                FinanceSegmentedDateField {
                    objectName: "nextBillField"
                    width: FinanceMetrics.subscriptionDateWidth
                    title: Loc.t("Next bill")
                    selection: root.board.draftNextBillingDate
                    helpText: Loc.t("Subscriptions currently save the next billing date without a persistent time field.")
                    onSelectionEdited: value => root.board.draftNextBillingDate = value
                }
                AbstractButton {
                    id: noteButton
                    objectName: "noteButton"
                    Accessible.name: noteButton.ToolTip.text
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: noteButton.clicked()
                    Keys.onEnterPressed: noteButton.clicked()
                    YFocusRing { shown: noteButton.visualFocus; radius: FinanceMetrics.controlRadius + YTheme.strokeFocusRing }
                    readonly property bool hasNote: root.board.draftNotes.trim().length > 0
                    width: FinanceMetrics.segmentHeight
                    height: FinanceMetrics.segmentHeight
                    hoverEnabled: true
                    ToolTip.visible: hovered && !notePopup.opened
                    ToolTip.delay: 600
                    ToolTip.text: hasNote ? Loc.t("Edit note") : Loc.t("Add note")
                    onClicked: root.showsNote = !root.showsNote
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: FinanceMetrics.controlRadius
                        fill: noteButton.hasNote ? YTheme.accent : undefined
                        fillOpacity: noteButton.hasNote ? 0.12 : undefined
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    contentItem: YIcon {
                        name: "note.text"
                        size: YTheme.iconM
                        color: noteButton.hasNote ? YTheme.accent : YTheme.textTertiary
                    }
                    Popup {
                        id: notePopup
                        objectName: "notePopover"
                        focus: true
                        y: -implicitHeight - YTheme.spaceS
                        x: noteButton.width - width
                        width: FinanceMetrics.notePopoverWidth
                        padding: YTheme.spaceXl
                        visible: root.showsNote
                        onClosed: root.showsNote = false
                        background: Rectangle {
            color: YTheme.popupSurface
            radius: YTheme.radiusControl
            border.width: YTheme.strokeHairline
            border.color: YTheme.border
        }
                        contentItem: ColumnLayout {
                            spacing: YTheme.spaceL
                            RowLayout {
                                spacing: YTheme.spaceM
                                YIcon { name: "note.text"; size: FinanceMetrics.iconButton; color: YTheme.accent }
                                YText { text: Loc.t("Note"); size: FinanceMetrics.textRow; weight: Font.DemiBold; color: YTheme.textPrimary }
                                Item { Layout.fillWidth: true }
                            }
                            TextField {
                                objectName: "noteInput"
                                Accessible.name: Loc.t("Note")
                                focus: true
                                Layout.fillWidth: true
                                implicitHeight: FinanceMetrics.fieldHeight
                                text: root.board.draftNotes
                                placeholderText: Loc.t("Only if needed")
                                placeholderTextColor: YTheme.textTertiary
                                font: YTheme.font(FinanceMetrics.textRow, Font.Medium)
                                color: YTheme.textPrimary
                                leftPadding: YTheme.spaceL
                                rightPadding: YTheme.spaceL
                                onTextEdited: root.board.draftNotes = text
                                background: YSurface { kind: YTheme.Control; radius: FinanceMetrics.tileRadius }
                            }
                        }
                    }
                }
                AbstractButton {
                    id: addButton
                    objectName: "addButton"
                    Accessible.name: Loc.t("Add")
                    Accessible.description: Loc.t("Add Subscription")
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: addButton.clicked()
                    Keys.onEnterPressed: addButton.clicked()
                    YFocusRing { shown: addButton.visualFocus; radius: FinanceMetrics.controlRadius + YTheme.strokeFocusRing }
                    enabled: root.board.canSaveDraft && !root.board.isSaving
                    height: FinanceMetrics.segmentHeight
                    width: implicitContentWidth + 2 * FinanceMetrics.cardPadding
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Add Subscription")
                    onClicked: root.board.saveDraft()
                    background: Rectangle {
                        radius: FinanceMetrics.controlRadius
                        color: addButton.enabled ? YTheme.primaryAction : YTheme.controlSurface
                        border.width: FinanceMetrics.buttonStroke
                        border.color: addButton.enabled ? YTheme.opacity(YTheme.primaryAction, 0.82) : YTheme.border
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        Row {
                            anchors.centerIn: parent
                            spacing: YTheme.spaceS
                            YIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: FinanceMetrics.iconButton; color: addButton.enabled ? "white" : YTheme.textTertiary }
                            YText { anchors.verticalCenter: parent.verticalCenter; text: Loc.t("Add"); size: YTheme.textSubtitle; weight: Font.DemiBold; color: addButton.enabled ? "white" : YTheme.textTertiary }
                        }
                    }
                }
            }
        }
    }

    Item {
        objectName: "subscriptionsCard"
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight
        YSurface {
            anchors.fill: parent
            kind: YTheme.Card
            radius: YTheme.radiusCard
        }
        ColumnLayout {
            id: card
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            FinanceCardHeader {
                Layout.fillWidth: true
                title: Loc.t("Subscriptions")
                subtitle: Loc.t("Track the next bill date and mark payments from each subscription row.")
            }
            HorizontalFallback {
                objectName: "tableScroll"
                minimumWidth: FinanceMetrics.subscriptionTableMinWidth
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    RowLayout {
                        objectName: "tableHeader"
                        Layout.fillWidth: true
                        Layout.leftMargin: FinanceMetrics.cardPadding
                        Layout.rightMargin: FinanceMetrics.cardPadding
                        Layout.topMargin: YTheme.spaceL
                        Layout.bottomMargin: YTheme.spaceL
                        spacing: YTheme.spaceXl
                        YText { Layout.preferredWidth: FinanceMetrics.subscriptionStatusWidth; text: Loc.t("Status"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.fillWidth: true; text: Loc.t("Subscription"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.preferredWidth: FinanceMetrics.subscriptionAmountColumn; horizontalAlignment: Text.AlignRight; text: Loc.t("Amount"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.preferredWidth: FinanceMetrics.subscriptionAmountColumn; horizontalAlignment: Text.AlignRight; text: Loc.t("Monthly"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.preferredWidth: FinanceMetrics.subscriptionPaymentWidth; text: Loc.t("Payment"); size: FinanceMetrics.textDetail; weight: Font.Medium; color: YTheme.textTertiary }
                        Item { Layout.preferredWidth: FinanceMetrics.rowButtonSize; Layout.preferredHeight: 1 }
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }

                    ColumnLayout {
                        objectName: "loadingState"
                        visible: root.board.isLoading && subscriptionRowsRepeater.count === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.tableLoadingMinHeight
                        spacing: YTheme.spaceL
                        BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
                        YText { Layout.alignment: Qt.AlignHCenter; text: Loc.t("Loading subscriptions"); size: YTheme.textSubtitle; color: YTheme.textTertiary }
                    }
                    EmptyState {
                        objectName: "errorState"
                        visible: !root.board.isLoading && root.board.errorMessage.length > 0 && subscriptionRowsRepeater.count === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.listMinHeight
                        systemImage: "exclamationmark.triangle"
                        title: Loc.t("Could not load subscriptions")
                        message: Loc.t(root.board.errorMessage)
                        actionLabel: Loc.t("Retry")
                        action: Action { onTriggered: root.board.load() }
                    }
                    EmptyState {
                        objectName: "emptyState"
                        visible: !root.board.isLoading && root.board.errorMessage.length === 0 && subscriptionRowsRepeater.count === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: FinanceMetrics.listMinHeight
                        systemImage: "repeat"
                        title: Loc.t("No subscriptions yet")
                        message: Loc.t("Add a recurring service above.")
                    }
                    // A Column: a row comes or goes with its subscription.
                    Column {
                        id: subscriptionRows
                        Layout.fillWidth: true
                        visible: subscriptionRowsRepeater.count > 0
                        // A payment re-sorts the rows by their next bill: each row's action stays on its own
                        // subscription while the list moves under the pointer.
                        RowActionGuard {
                            id: rowActions
                            area: subscriptionRows
                            running: root.board.busySubscriptionIds.length > 0 || root.board.isSaving
                        }
                        Repeater {
                            id: subscriptionRowsRepeater
                            model: root.board.rows
                            delegate: ColumnLayout {
                                id: tableRow
                                required property string subscriptionId
                                required property var subscription
                                required property var occurrence
                                required property string occurrenceId
                                width: subscriptionRows.width
                                spacing: 0
                                SubscriptionRow {
                                    objectName: "subscriptionRow"
                                    Layout.fillWidth: true
                                    subscription: tableRow.subscription
                                    occurrence: tableRow.occurrenceId.length > 0 ? tableRow.occurrence : null
                                    selected: root.board.selectedSubscriptionId === tableRow.subscriptionId
                                    busy: root.board.busySubscriptionIds.indexOf(tableRow.subscriptionId) >= 0
                                    recordId: tableRow.subscriptionId
                                    actionGuard: rowActions
                                    onSelectRequested: root.board.select(tableRow.subscriptionId)
                                    onStatusRequested: status => root.board.setStatus(tableRow.subscriptionId, status)
                                    onOccurrenceStatusRequested: (occurrence, status) => {
                                        root.board.setOccurrenceStatus(tableRow.occurrenceId, status)
                                        root.paymentChanged()
                                    }
                                    onMarkNextPaymentPaidRequested: {
                                        root.board.markNextPaymentPaid(tableRow.subscriptionId)
                                        root.paymentChanged()
                                    }
                                    onDeleteRequested: root.deleteRequested(tableRow.subscription)
                                    onCancelRequested: root.cancelRequested(tableRow.subscription)
                                }
                                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }
                            }
                        }
                    }
                }
            }
        }
    }
}
