// The rows of its lists are components of this file that a Repeater creates in this file's context; the
// linter is told that their names from this file are meant.
// qmllint disable unqualified
import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The provider of a new subscription, and through it the subscription's name unless the person gave one of
// its own: typed, picked from the provider catalog or from the icon search's hits, or added to the catalog.
// It only forwards; the board model does the work.
FinanceSegmentedControlShell {
    id: root

    property string name
    property string providerName
    // Row models of the board: the provider catalog (YFinanceCatalogItem), the catalog rows suggested for the
    // typed text (SubscriptionProviderSuggestion) and the icon search's hits (YFinanceProviderIconSearchResult).
    property var items: null
    property var suggestions: null
    property var iconResults: null
    // The catalog row (YFinanceCatalogItem) the provider text names, or null; whether the text may be added as
    // a provider.
    property var selectedItem: null
    property bool canCreate: false
    property bool isIconSearchLoading: false
    property bool showsSuggestions: false

    signal nameEdited(string text)
    signal providerEdited(string text)
    signal itemChosen(int index)
    signal iconChosen(int index)
    signal createRequested(string label)
    signal iconSearchRequested(string text)

    readonly property string query: SubscriptionRowPresentation.identityQuery(providerName, name)
    readonly property int itemCount: items ? items.count : 0
    readonly property int suggestionCount: suggestions ? suggestions.count : 0
    readonly property int iconResultCount: iconResults ? iconResults.count : 0

    tint: selectedItem && selectedItem.color ? selectedItem.color : YTheme.accent
    leadingWidth: FinanceMetrics.titleLeadingWidth
    // Wide enough to show its hint whole.
    implicitWidth: Math.max(FinanceMetrics.subscriptionNameWidth,
                            Math.ceil(providerHint.advanceWidth) + leadingWidth + FinanceMetrics.segmentDivider
                            + 2 * FinanceMetrics.segmentContentPadding + FinanceMetrics.segmentChevronWidth
                            + FinanceMetrics.segmentTrailingPadding)

    // The name follows the provider until the person types a name of their own. Handled once the change has
    // settled, so that the owner writing the name back is no loop of the provider's binding.
    property string previousProvider: providerName
    onProviderNameChanged: providerChangedLater.restart()
    function closeSuggestionsUnlessFocused() {
        if (providerInput.activeFocus)
            return
        for (let at = root.Window.activeFocusItem; at; at = at.parent) {
            if (at === popover.contentItem)
                return
        }
        root.showsSuggestions = false
    }

    // Once the keyboard has landed: a click into the suggestions keeps them.
    Timer {
        id: closeSuggestionsLater
        interval: 0
        onTriggered: root.closeSuggestionsUnlessFocused()
    }

    Timer {
        id: providerChangedLater
        interval: 0
        onTriggered: {
            const ownName = root.name.trim()
            if (ownName.length === 0 || ownName === root.previousProvider.trim())
                root.nameEdited(root.providerName)
            root.previousProvider = root.providerName
            if (providerInput.activeFocus && root.itemCount > 0)
                root.showsSuggestions = true
            root.iconSearchRequested(root.providerName)
        }
    }

    leading: [
        FinanceSegmentedCatalogGlyph {
            anchors.fill: parent
            glyph: FinancePresentation.catalogGlyph("subscription_provider",
                                                    root.selectedItem && root.selectedItem.iconKey ? root.selectedItem.iconKey : "",
                                                    root.selectedItem ? root.selectedItem.label : "",
                                                    root.selectedItem ? root.selectedItem.key : "", "building.2")
            tint: root.tint
        }
    ]
    content: [
        TextField {
            id: providerInput
            objectName: "providerInput"
            anchors.fill: parent
            text: root.providerName
            placeholderText: Loc.t("Search or add service")
            placeholderTextColor: YTheme.textTertiary
            verticalAlignment: TextInput.AlignVCenter
            font: YTheme.font(YTheme.textBody, Font.DemiBold)
            color: YTheme.textPrimary
            background: Item {}
            leftPadding: 0
            rightPadding: 0
            Accessible.name: Loc.t("Subscription")
            onTextEdited: root.providerEdited(text)
            // The suggestions belong to the field: they close when the keyboard leaves it for anything but them,
            // by Tab or by a click elsewhere, rather than stay over the rows below.
            onActiveFocusChanged: {
                if (activeFocus && root.itemCount > 0)
                    root.showsSuggestions = true
                else if (!activeFocus)
                    closeSuggestionsLater.restart()
            }
            onAccepted: if (root.canCreate) root.createRequested(root.query)
            // A hint the field cuts short is told whole on hover.
            TextMetrics { id: providerHint; font: providerInput.font; text: providerInput.placeholderText }
            ToolTip.visible: hovered && providerInput.length === 0
                             && providerHint.advanceWidth
                                > providerInput.width - providerInput.leftPadding - providerInput.rightPadding
            ToolTip.delay: 600
            ToolTip.text: providerInput.placeholderText
        }
    ]
    trailing: [
        AbstractButton {
            id: showProvidersButton
            objectName: "showProvidersButton"
            Accessible.name: Loc.t("Show providers")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: showProvidersButton.clicked()
            Keys.onEnterPressed: showProvidersButton.clicked()
            YFocusRing { shown: showProvidersButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            implicitWidth: FinanceMetrics.segmentChevronWidth
            implicitHeight: FinanceMetrics.segmentHeight
            enabled: root.itemCount > 0
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Show providers")
            onClicked: root.showsSuggestions = !root.showsSuggestions
            background: Item {}
            contentItem: YIcon {
                name: "chevron.down"
                size: FinanceMetrics.segmentChevron
                color: YTheme.textTertiary
            }
        }
    ]

    component SuggestionRow: AbstractButton {
        id: row
        Accessible.name: row.title
        Accessible.description: row.detail
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: row.clicked()
        Keys.onEnterPressed: row.clicked()
        YFocusRing { shown: row.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
        property string title
        property string detail
        // The symbol at the row's start, placed in a 24-point slot.
        property Item glyph
        Layout.fillWidth: true
        implicitHeight: FinanceMetrics.suggestionRowHeight
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: YTheme.strokeControl
        }
        contentItem: RowLayout {
            spacing: FinanceMetrics.suggestionRowSpacing
            Item {
                Layout.leftMargin: YTheme.spaceM
                Layout.preferredWidth: FinanceMetrics.suggestionIcon
                Layout.preferredHeight: FinanceMetrics.suggestionIcon
                data: row.glyph ? [row.glyph] : []
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                YText { text: row.title; size: FinanceMetrics.suggestionLabel; weight: Font.DemiBold; color: YTheme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                YText { text: row.detail; size: YTheme.textSectionTitle; weight: Font.Medium; color: YTheme.textTertiary; elide: Text.ElideRight; Layout.fillWidth: true }
            }
        }
    }

    Popup {
        id: popover
        objectName: "providerSuggestions"
        y: root.height + YTheme.spaceS
        width: FinanceMetrics.providerSuggestionsWidth
        padding: YTheme.spaceXl
        visible: root.showsSuggestions
        onClosed: root.showsSuggestions = false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Rectangle {
            color: YTheme.popupSurface
            radius: YTheme.radiusControl
            border.width: YTheme.strokeHairline
            border.color: YTheme.border
        }

        contentItem: ColumnLayout {
            spacing: YTheme.spaceM
            YText { text: Loc.t("Provider"); size: FinanceMetrics.textRow; weight: Font.DemiBold; color: YTheme.textPrimary }
            Column {
                Layout.fillWidth: true
                visible: root.suggestionCount > 0
                spacing: YTheme.spaceM
                Repeater {
                    model: root.suggestions
                    delegate: SuggestionRow {
                        required property var modelData
                        objectName: "catalogRow"
                        width: parent ? parent.width : 0
                        title: modelData.item.label
                        detail: modelData.item.source === "system" ? Loc.t("System suggestion") : Loc.t("Saved by you")
                        glyph: FinanceCatalogIcon {
                            anchors.centerIn: parent
                            glyph: FinancePresentation.catalogGlyph(modelData.item.kind, modelData.item.iconKey ?? "",
                                                                    modelData.item.label, modelData.item.key, "building.2")
                        }
                        onClicked: {
                            root.itemChosen(modelData.catalogIndex)
                            root.showsSuggestions = false
                        }
                    }
                }
            }
            YText {
                visible: root.suggestionCount === 0 && !root.canCreate
                Layout.fillWidth: true
                topPadding: YTheme.spaceXs
                bottomPadding: YTheme.spaceXs
                text: Loc.t("No provider suggestions")
                size: YTheme.textCaption
                weight: Font.Medium
                color: YTheme.textTertiary
            }
            RowLayout {
                visible: root.isIconSearchLoading
                spacing: FinanceMetrics.iconTextSpacing
                Layout.preferredHeight: FinanceMetrics.searchStatusHeight
                BusyIndicator { implicitWidth: FinanceMetrics.inlineSpinnerSize; implicitHeight: FinanceMetrics.inlineSpinnerSize; running: root.isIconSearchLoading }
                YText { text: Loc.t("Searching icons"); size: YTheme.textCaption; weight: Font.Medium; color: YTheme.textTertiary }
            }
            YText {
                visible: !root.isIconSearchLoading && root.iconResultCount > 0
                topPadding: YTheme.spaceXs
                text: Loc.t("Brand icons")
                size: YTheme.textAction
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
            // A Column: a hit comes or goes with a search; the hits of the last search stay hidden while one runs.
            Column {
                Layout.fillWidth: true
                visible: !root.isIconSearchLoading && root.iconResultCount > 0
                spacing: YTheme.spaceM
                Repeater {
                    model: root.iconResults
                    delegate: SuggestionRow {
                        required property var modelData
                        required property int index
                        objectName: "iconRow"
                        width: parent ? parent.width : 0
                        title: modelData.label
                        detail: modelData.source && modelData.source.trim().length > 0 ? modelData.source.trim() : Loc.t("Brand icons")
                        glyph: Rectangle {
                            anchors.centerIn: parent
                            width: FinanceMetrics.suggestionIcon
                            height: FinanceMetrics.suggestionIcon
                            radius: FinanceMetrics.tagRadius
                            color: YTheme.opacity(modelData.color ? "#" + modelData.color.replace("#", "") : YTheme.accent, 0.16)
                            YText {
                                anchors.centerIn: parent
                                text: modelData.label.length > 0 ? modelData.label.charAt(0).toUpperCase() : "?"
                                size: YTheme.textSubtitle
                                weight: Font.Bold
                                color: modelData.color ? "#" + modelData.color.replace("#", "") : YTheme.accent
                            }
                        }
                        onClicked: {
                            root.iconChosen(index)
                            root.showsSuggestions = false
                        }
                    }
                }
            }
            AbstractButton {
                objectName: "addProviderButton"
                Accessible.name: Loc.t("Add \"%1\" as provider").arg(root.query)
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                YFocusRing { shown: parent.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
                visible: root.canCreate
                Layout.fillWidth: true
                implicitHeight: FinanceMetrics.createRowHeight
                onClicked: root.createRequested(root.query)
                background: Item {}
                contentItem: RowLayout {
                    spacing: YTheme.spaceM
                    YIcon { Layout.leftMargin: FinanceMetrics.createRowInset; name: "plus.circle"; size: FinanceMetrics.iconButton; color: YTheme.accent }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t("Add \"%1\" as provider").arg(root.query)
                        size: YTheme.textSubtitle
                        weight: Font.DemiBold
                        color: YTheme.accent
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
