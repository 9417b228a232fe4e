// The rows of its lists are components of this file that a Repeater creates in this file's context; the
// linter is told that their names from this file are meant.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Basic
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

    // A Row, not a layout: the cards are made anew whenever the totals change.
    Row {
        objectName: "totalsStrip"
        spacing: 10
        Repeater {
            model: SubscriptionRowPresentation.totalCards(root.board.monthlyTotals, root.board.activeCount,
                                                          root.board.isLoading, root.board.draftCurrency,
                                                          Loc.localePreferences.currency.rawValue)
            delegate: FinanceTotalCard {
                required property var modelData
                objectName: "totalCard"
                title: modelData.titlePattern ? Loc.t(modelData.titlePattern).arg(modelData.titleArgument)
                                              : Loc.t(modelData.title)
                value: modelData.value === "Loading" ? Loc.t(modelData.value) : modelData.value
                systemImage: modelData.symbol
                tint: modelData.tint === "success" ? YTheme.success : YTheme.accent
            }
        }
    }

    HorizontalFallback {
        objectName: "editorScroll"
        minimumWidth: 935
        Item {
            width: parent.width
            height: editorRow.implicitHeight + 28
            YSurface {
                anchors.fill: parent
                kind: YTheme.Card
                radius: 14
            }
            RowLayout {
                id: editorRow
                anchors.fill: parent
                anchors.margins: 14
                spacing: 10

                FinanceSubscriptionIdentityField {
                    objectName: "identityField"
                    Layout.preferredWidth: 240
                    name: root.board.draftName
                    providerName: root.board.draftProviderName
                    items: root.board.providerCatalogItems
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
                    objectName: "amountField"
                    Layout.preferredWidth: 190
                    amount: root.board.draftAmount
                    currency: root.board.draftCurrency
                    tint: YTheme.accent
                    onAmountEdited: text => root.board.draftAmount = text
                    onCurrencyEdited: code => root.board.draftCurrency = code
                }
                FinanceSegmentedSubscriptionIntervalField {
                    objectName: "intervalField"
                    Layout.preferredWidth: 220
                    interval: root.board.draftInterval
                    count: root.board.draftIntervalCount
                    tint: YTheme.accent
                    onIntervalEdited: value => root.board.draftInterval = value
                    onCountEdited: text => root.board.draftIntervalCount = text
                }
                FinanceSegmentedDateField {
                    objectName: "nextBillField"
                    Layout.preferredWidth: 164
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
                    YFocusRing { shown: noteButton.visualFocus; radius: 10 + YTheme.strokeFocusRing }
                    readonly property bool hasNote: root.board.draftNotes.trim().length > 0
                    Layout.preferredWidth: 38
                    Layout.preferredHeight: 38
                    hoverEnabled: true
                    ToolTip.visible: hovered && !notePopup.opened
                    ToolTip.delay: 600
                    ToolTip.text: hasNote ? Loc.t("Edit note") : Loc.t("Add note")
                    onClicked: root.showsNote = !root.showsNote
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: 10
                        fill: noteButton.hasNote ? YTheme.accent : undefined
                        fillOpacity: noteButton.hasNote ? 0.12 : undefined
                        stroke: true
                        lineWidth: 0.6
                    }
                    contentItem: YIcon {
                        name: "note.text"
                        size: 13
                        color: noteButton.hasNote ? YTheme.accent : YTheme.textTertiary
                    }
                    Popup {
                        id: notePopup
                        objectName: "notePopover"
                        focus: true
                        y: -implicitHeight - YTheme.spaceS
                        x: noteButton.width - width
                        width: 270
                        padding: 12
                        visible: root.showsNote
                        onClosed: root.showsNote = false
                        background: Rectangle {
            color: YTheme.popupSurface
            radius: YTheme.radiusControl
            border.width: YTheme.strokeHairline
            border.color: YTheme.border
        }
                        contentItem: ColumnLayout {
                            spacing: 10
                            RowLayout {
                                spacing: 8
                                YIcon { name: "note.text"; size: 12; color: YTheme.accent }
                                YText { text: Loc.t("Note"); size: 12.5; weight: Font.DemiBold; color: YTheme.textPrimary }
                                Item { Layout.fillWidth: true }
                            }
                            TextField {
                                objectName: "noteInput"
                                Accessible.name: Loc.t("Note")
                                focus: true
                                Layout.fillWidth: true
                                implicitHeight: 34
                                text: root.board.draftNotes
                                placeholderText: Loc.t("Only if needed")
                                placeholderTextColor: YTheme.textTertiary
                                font: YTheme.font(12.5, Font.Medium)
                                color: YTheme.textPrimary
                                leftPadding: 10
                                rightPadding: 10
                                onTextEdited: root.board.draftNotes = text
                                background: YSurface { kind: YTheme.Control; radius: 9 }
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
                    YFocusRing { shown: addButton.visualFocus; radius: 10 + YTheme.strokeFocusRing }
                    enabled: root.board.canSaveDraft && !root.board.isSaving
                    Layout.preferredHeight: 38
                    implicitWidth: implicitContentWidth + 28
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Add Subscription")
                    onClicked: root.board.saveDraft()
                    background: Rectangle {
                        radius: 10
                        color: addButton.enabled ? YTheme.primaryAction : YTheme.controlSurface
                        border.width: 0.65
                        border.color: addButton.enabled ? YTheme.opacity(YTheme.primaryAction, 0.82) : YTheme.border
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            YIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: 12; color: addButton.enabled ? "white" : YTheme.textTertiary }
                            YText { anchors.verticalCenter: parent.verticalCenter; text: Loc.t("Add"); size: 12; weight: Font.DemiBold; color: addButton.enabled ? "white" : YTheme.textTertiary }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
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
            radius: 14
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
                minimumWidth: 780
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    RowLayout {
                        objectName: "tableHeader"
                        Layout.fillWidth: true
                        Layout.leftMargin: 14
                        Layout.rightMargin: 14
                        Layout.topMargin: 10
                        Layout.bottomMargin: 10
                        spacing: 12
                        YText { Layout.preferredWidth: 92; text: Loc.t("Status"); size: 11; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.fillWidth: true; text: Loc.t("Subscription"); size: 11; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.preferredWidth: 120; horizontalAlignment: Text.AlignRight; text: Loc.t("Amount"); size: 11; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.preferredWidth: 120; horizontalAlignment: Text.AlignRight; text: Loc.t("Monthly"); size: 11; weight: Font.Medium; color: YTheme.textTertiary }
                        YText { Layout.preferredWidth: 174; text: Loc.t("Payment"); size: 11; weight: Font.Medium; color: YTheme.textTertiary }
                        Item { Layout.preferredWidth: 26; Layout.preferredHeight: 1 }
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: YTheme.divider }

                    ColumnLayout {
                        objectName: "loadingState"
                        visible: root.board.isLoading && root.board.subscriptions.length === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: 160
                        spacing: 10
                        BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
                        YText { Layout.alignment: Qt.AlignHCenter; text: Loc.t("Loading subscriptions"); size: 12; color: YTheme.textTertiary }
                    }
                    EmptyState {
                        objectName: "errorState"
                        visible: !root.board.isLoading && root.board.errorMessage.length > 0 && root.board.subscriptions.length === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: 220
                        systemImage: "exclamationmark.triangle"
                        title: Loc.t("Could not load subscriptions")
                        message: Loc.t(root.board.errorMessage)
                        actionLabel: Loc.t("Retry")
                        action: Action { onTriggered: root.board.load() }
                    }
                    EmptyState {
                        objectName: "emptyState"
                        visible: !root.board.isLoading && root.board.errorMessage.length === 0 && root.board.subscriptions.length === 0
                        Layout.fillWidth: true
                        Layout.minimumHeight: 220
                        systemImage: "repeat"
                        title: Loc.t("No subscriptions yet")
                        message: Loc.t("Add a recurring service above.")
                    }
                    // A Column: the rows are made anew with every publish.
                    Column {
                        id: subscriptionRows
                        Layout.fillWidth: true
                        visible: subscriptionRowsRepeater.count > 0
                        Repeater {
                            id: subscriptionRowsRepeater
                            model: root.board.rows
                            delegate: ColumnLayout {
                                required property var modelData
                                width: subscriptionRows.width
                                spacing: 0
                                SubscriptionRow {
                                    objectName: "subscriptionRow"
                                    Layout.fillWidth: true
                                    subscription: modelData.subscription
                                    occurrence: modelData.occurrence ?? null
                                    selected: root.board.selectedSubscriptionId === modelData.id
                                    busy: root.board.busySubscriptionIds.indexOf(modelData.id) >= 0
                                    onSelectRequested: root.board.select(modelData.id)
                                    onStatusRequested: status => root.board.setStatus(modelData.id, status)
                                    onOccurrenceStatusRequested: (occurrence, status) => {
                                        root.board.setOccurrenceStatus(modelData.occurrenceId, status)
                                        root.paymentChanged()
                                    }
                                    onMarkNextPaymentPaidRequested: {
                                        root.board.markNextPaymentPaid(modelData.id)
                                        root.paymentChanged()
                                    }
                                    onDeleteRequested: root.deleteRequested(modelData.subscription)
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
