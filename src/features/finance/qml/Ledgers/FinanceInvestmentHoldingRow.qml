pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One holding of the holdings card: name and kind, quantity, cost, value, unrealized result and the manual
// price, each in the holding's own currency, with a menu to edit or archive it. A click opens its detail.
Item {
    id: root

    required property financeHoldingEntry entry
    property bool selected: false

    signal picked()
    signal editRequested()
    signal archiveRequested()

    Accessible.role: Accessible.Button
    Accessible.name: root.entry.assetName
    Accessible.description: root.entry.valueText + ", " + root.entry.resultText
    Accessible.selectable: true
    Accessible.selected: root.selected
    Accessible.onPressAction: root.picked()
    // Reached by Tab and opened by Space or Return, as a click opens it.
    activeFocusOnTab: true
    Keys.onSpacePressed: root.picked()
    Keys.onReturnPressed: root.picked()
    Keys.onEnterPressed: root.picked()
    YFocusRing {
        z: 1
        shown: root.activeFocus
        radius: FinanceMetrics.tileRadius + YTheme.strokeFocusRing
    }

    implicitHeight: row.implicitHeight + 2 * FinanceMetrics.rowPaddingY

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceS
        anchors.rightMargin: YTheme.spaceS
        anchors.topMargin: FinanceMetrics.rowPlateInsetY
        anchors.bottomMargin: FinanceMetrics.rowPlateInsetY
        radius: FinanceMetrics.tileRadius
        visible: root.selected
        color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.42 : 0.32)
    }
    TapHandler {
        onTapped: root.picked()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: FinanceMetrics.cardPadding
        anchors.rightMargin: FinanceMetrics.cardPadding
        spacing: YTheme.spaceXl

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            spacing: YTheme.spaceXxs
            YText {
                Layout.fillWidth: true
                text: root.entry.assetName
                size: YTheme.textBody
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                Layout.fillWidth: true
                readonly property string kindText: Loc.t(root.entry.classLabel)
                    + (root.entry.symbols.length > 0 ? "  " + root.entry.symbols : "")
                text: root.entry.inSavings ? Loc.t("%1  Savings").arg(kindText) : kindText
                size: YTheme.textLabel
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
        YText {
            Layout.preferredWidth: FinanceMetrics.holdingQuantityWidth
            Layout.minimumWidth: FinanceMetrics.holdingQuantityWidth
            Layout.maximumWidth: FinanceMetrics.holdingQuantityWidth
            horizontalAlignment: Text.AlignRight
            text: root.entry.quantityText
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
        YText {
            Layout.preferredWidth: FinanceMetrics.holdingFigureWidth
            Layout.minimumWidth: FinanceMetrics.holdingFigureWidth
            Layout.maximumWidth: FinanceMetrics.holdingFigureWidth
            horizontalAlignment: Text.AlignRight
            text: root.entry.costText
            color: YTheme.textSecondary
        }
        YText {
            Layout.preferredWidth: FinanceMetrics.holdingFigureWidth
            Layout.minimumWidth: FinanceMetrics.holdingFigureWidth
            Layout.maximumWidth: FinanceMetrics.holdingFigureWidth
            horizontalAlignment: Text.AlignRight
            text: root.entry.valueText
        }
        ColumnLayout {
            Layout.preferredWidth: FinanceMetrics.holdingFigureWidth
            Layout.minimumWidth: FinanceMetrics.holdingFigureWidth
            Layout.maximumWidth: FinanceMetrics.holdingFigureWidth
            spacing: YTheme.spaceXxs
            YText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.entry.resultText
                weight: Font.Bold
                color: root.entry.isLoss ? YTheme.warning : YTheme.success
            }
            YText {
                Layout.fillWidth: true
                visible: root.entry.percentText.length > 0
                horizontalAlignment: Text.AlignRight
                text: root.entry.percentText
                size: YTheme.textSectionTitle
                weight: Font.DemiBold
                color: root.entry.isLoss ? YTheme.warning : YTheme.success
            }
        }
        YText {
            Layout.preferredWidth: FinanceMetrics.holdingPriceWidth
            Layout.minimumWidth: FinanceMetrics.holdingPriceWidth
            Layout.maximumWidth: FinanceMetrics.holdingPriceWidth
            horizontalAlignment: Text.AlignRight
            text: root.entry.priceText
            weight: Font.DemiBold
            color: YTheme.textSecondary
            HoverHandler { id: priceHover }
            ToolTip.visible: priceHover.hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Select the holding to update its manual price.")
        }
        ToolButton {
            id: holdingMenuButton
            objectName: "holdingMenuButton"
            Accessible.name: Loc.t("More actions")
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: holdingMenuButton.clicked()
            Keys.onEnterPressed: holdingMenuButton.clicked()
            YFocusRing { shown: holdingMenuButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
            Layout.preferredWidth: FinanceMetrics.rowMenuWidth
            Layout.minimumWidth: FinanceMetrics.rowMenuWidth
            Layout.maximumWidth: FinanceMetrics.rowMenuWidth
            implicitHeight: FinanceMetrics.rowButtonSize
            onClicked: menu.open()
            contentItem: YIcon { name: "ellipsis"; size: FinanceMetrics.iconButton; color: YTheme.textTertiary }
            background: Item {}
            Menu {
                id: menu
                MenuItem {
                    objectName: "editHolding"
                    text: Loc.t("Edit")
                    onTriggered: root.editRequested()
                }
                MenuItem {
                    objectName: "archiveHolding"
                    text: Loc.t("Archive")
                    onTriggered: root.archiveRequested()
                }
            }
        }
    }
}
