import QtQuick
import Yorvane.Style
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The title of a record in the segmented editor: the glyph and colour of the catalog item the title names,
// the text, and the saved suggestions. The builder hands the items to `suggestions.items` and hears a choice
// from `suggestions.selected`; typing is announced through `titleEdited`.
FinanceSegmentedControlShell {
    id: root

    property string title
    property string fallbackSystemImage: "cart"
    property string titlePlaceholder
    property color defaultTint: YTheme.warning
    readonly property alias suggestions: suggestionsModel

    signal titleEdited(string text)

    FinanceTitleSuggestionsModel {
        id: suggestionsModel
        title: root.title
        fallbackSystemImage: root.fallbackSystemImage
        defaultTint: root.defaultTint
        focused: titleInput.activeFocus
    }

    tint: suggestionsModel.tint
    leadingWidth: FinanceMetrics.titleLeadingWidth
    implicitWidth: FinanceMetrics.editorTitleWidth
    // The least width that shows the placeholder whole.
    readonly property real hintWidth: Math.ceil(titleHint.advanceWidth) + leadingWidth + FinanceMetrics.segmentDivider
                                      + 2 * FinanceMetrics.segmentContentPadding + FinanceMetrics.segmentChevronWidth
                                      + FinanceMetrics.segmentTrailingPadding

    leading: [
        FinanceSegmentedCatalogGlyph {
            anchors.fill: parent
            glyph: suggestionsModel.glyph
            tint: suggestionsModel.tint
        }
    ]
    content: [
        TextField {
            id: titleInput
            objectName: "titleInput"
            anchors.fill: parent
            text: root.title
            placeholderText: root.titlePlaceholder
            placeholderTextColor: YTheme.textTertiary
            verticalAlignment: TextInput.AlignVCenter
            font: YTheme.font(FinanceMetrics.titleFieldText, Font.DemiBold)
            color: YTheme.textPrimary
            background: Item {}
            leftPadding: 0
            rightPadding: 0
            Accessible.name: root.titlePlaceholder
            onTextEdited: root.titleEdited(text)
            // The title gives way first in a narrow row: a hint it cuts short is told whole on hover.
            TextMetrics { id: titleHint; font: titleInput.font; text: titleInput.placeholderText }
            ToolTip.visible: hovered && titleInput.length === 0
                             && titleHint.advanceWidth > titleInput.width - titleInput.leftPadding - titleInput.rightPadding
            ToolTip.delay: 600
            ToolTip.text: titleInput.placeholderText
        }
    ]
    trailing: [
        AbstractButton {
            id: suggestionsButton
            objectName: "suggestionsButton"
            Accessible.name: Loc.t("Show saved suggestions")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: suggestionsButton.clicked()
            Keys.onEnterPressed: suggestionsButton.clicked()
            YFocusRing { shown: suggestionsButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            implicitWidth: FinanceMetrics.segmentChevronWidth
            implicitHeight: FinanceMetrics.segmentHeight
            enabled: suggestionsModel.hasItems
            hoverEnabled: true
            onClicked: suggestionsModel.toggle()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Show saved suggestions")
            background: Item {}
            contentItem: FinanceSegmentChevron {}
        }
    ]

    FinanceSuggestionsPopover {
        objectName: "suggestionsPopover"
        y: root.height + YTheme.spaceS
        suggestions: suggestionsModel
    }
}
