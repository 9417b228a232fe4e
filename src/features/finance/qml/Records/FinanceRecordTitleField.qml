import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The framed title of a record: the catalog icon of the item the title names, an optional caption, the text
// and the saved suggestions, with the rules of the segmented title field.
Item {
    id: root

    property string title
    property string fallbackSystemImage: "cart"
    property string titlePlaceholder
    property string fieldLabel
    property bool showsFieldLabel: true
    property real cornerRadius: FinanceMetrics.segmentRadius
    readonly property alias suggestions: suggestionsModel

    signal titleEdited(string text)

    implicitWidth: FinanceMetrics.recordTitleFieldWidth
    implicitHeight: FinanceMetrics.recordTitleFieldHeight

    FinanceTitleSuggestionsModel {
        id: suggestionsModel
        title: root.title
        fallbackSystemImage: root.fallbackSystemImage
        focused: titleInput.activeFocus
    }

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: root.cornerRadius
        stroke: true
        shadow: false
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.fieldPaddingX
        anchors.rightMargin: FinanceMetrics.fieldPaddingX
        spacing: FinanceMetrics.titleFieldSpacing

        FinanceCatalogIcon {
            glyph: suggestionsModel.glyph
            itemTint: suggestionsModel.iconTint
            hasItemTint: suggestionsModel.hasIconTint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: root.showsFieldLabel ? YTheme.spaceXxs : 0
            YText {
                visible: root.showsFieldLabel
                text: root.fieldLabel
                size: FinanceMetrics.fieldCaption
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
            TextField {
                id: titleInput
                objectName: "titleInput"
                Layout.fillWidth: true
                text: root.title
                placeholderText: root.titlePlaceholder
                placeholderTextColor: YTheme.textTertiary
                font: YTheme.font(FinanceMetrics.titleFieldText, Font.DemiBold)
                color: YTheme.textPrimary
                background: Item {}
                padding: 0
                Accessible.name: root.titlePlaceholder
                onTextEdited: root.titleEdited(text)
            }
        }
        AbstractButton {
            id: suggestionsButton
            objectName: "suggestionsButton"
            Accessible.name: Loc.t("Show saved suggestions")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: suggestionsButton.clicked()
            Keys.onEnterPressed: suggestionsButton.clicked()
            YFocusRing { shown: suggestionsButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            implicitWidth: FinanceMetrics.titleFieldChevronBox
            implicitHeight: FinanceMetrics.titleFieldChevronBox
            enabled: suggestionsModel.hasItems
            hoverEnabled: true
            onClicked: suggestionsModel.toggle()
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Show saved suggestions")
            background: Item {}
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: "chevron.down"
                    size: FinanceMetrics.titleFieldChevron
                    color: YTheme.textTertiary
                }
            }
        }
    }

    FinanceSuggestionsPopover {
        objectName: "suggestionsPopover"
        y: root.height + YTheme.spaceS
        suggestions: suggestionsModel
    }
}
