import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One buy, sale, deposit or spend of a detail panel's history, with its divider below: a money-in movement in
// the success tint, a money-out one in the warning tint; a trade adds its quantity and unit price.
ColumnLayout {
    id: root

    required property financeLedgerMovementEntry modelData
    readonly property bool moneyIn: modelData.type === "buy" || modelData.type === "deposit"
    readonly property color tint: moneyIn ? YTheme.success : YTheme.warning

    objectName: "movementRow"
    Layout.fillWidth: true
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: FinanceMetrics.movementPaddingX
        Layout.rightMargin: FinanceMetrics.movementPaddingX
        Layout.topMargin: FinanceMetrics.listRowPaddingY
        Layout.bottomMargin: FinanceMetrics.listRowPaddingY
        spacing: YTheme.spaceL

        Item {
            implicitWidth: FinanceMetrics.rowButtonSize
            implicitHeight: FinanceMetrics.rowButtonSize
            YCircleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: true
                lineWidth: YTheme.strokeControl
                shadow: false
            }
            YIcon {
                anchors.centerIn: parent
                name: root.moneyIn ? "plus.circle.fill" : "minus.circle.fill"
                size: YTheme.iconTile
                color: root.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXxs
            YText {
                Layout.fillWidth: true
                text: root.modelData.note.length > 0 ? root.modelData.note : Loc.t(root.modelData.title)
                size: FinanceMetrics.textRow
                weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            YText { text: root.modelData.dayLabel; size: YTheme.textLabel; weight: Font.Medium; color: YTheme.textTertiary }
        }
        ColumnLayout {
            spacing: YTheme.spaceXxs
            YText {
                Layout.alignment: Qt.AlignRight
                text: root.modelData.amountText
                size: FinanceMetrics.textRow
                weight: Font.Bold
                color: root.tint
                maximumLineCount: 1
            }
            YText {
                Layout.alignment: Qt.AlignRight
                visible: root.modelData.detail.length > 0
                text: root.modelData.detail
                size: YTheme.textSectionTitle
                weight: Font.Medium
                color: YTheme.textTertiary
                maximumLineCount: 1
            }
            YText {
                Layout.alignment: Qt.AlignRight
                visible: root.modelData.realizedText.length > 0
                text: root.modelData.realizedText
                size: YTheme.textSectionTitle
                weight: Font.DemiBold
                color: root.modelData.isLoss ? YTheme.warning : YTheme.success
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: YTheme.divider
    }
}
