import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One buy, sale, deposit or spend of a detail panel's history.
RowLayout {
    id: root

    required property financeLedgerMovementEntry modelData

    Layout.fillWidth: true
    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        YText { text: Loc.t(root.modelData.title); size: 12.5; weight: Font.DemiBold }
        YText {
            Layout.fillWidth: true
            text: root.modelData.day + (root.modelData.detail.length > 0 ? "  ·  " + root.modelData.detail : "")
                + (root.modelData.note.length > 0 ? "  ·  " + root.modelData.note : "")
            size: 10.8
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
    }
    ColumnLayout {
        spacing: 1
        YText { Layout.alignment: Qt.AlignRight; text: root.modelData.amountText; weight: Font.DemiBold }
        YText {
            Layout.alignment: Qt.AlignRight
            visible: root.modelData.realizedText.length > 0
            text: root.modelData.realizedText
            size: 10.8
            color: root.modelData.isLoss ? YTheme.warning : YTheme.success
        }
    }
}
