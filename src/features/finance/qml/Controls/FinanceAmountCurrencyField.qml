import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The framed amount of a record with its currency menu at the left, with the currency rules of the segmented
// amount field.
Item {
    id: root

    property string amount
    property string currency
    property color tint: YTheme.warning

    signal amountEdited(string text)
    signal currencyEdited(string code)

    property bool normalizesCurrency: false
    Component.onCompleted: normalizesCurrency = true
    // After the change has settled, so that an owner writing the code back is no loop of this binding.
    onCurrencyChanged: if (normalizesCurrency) normalizeLater.restart()
    Timer {
        id: normalizeLater
        interval: 0
        onTriggered: {
            const normalized = FinancePresentation.currencyInput(root.currency);
            if (normalized !== root.currency)
                root.currencyEdited(normalized);
        }
    }

    implicitWidth: FinanceMetrics.amountFieldWidth
    implicitHeight: FinanceMetrics.amountFieldHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: FinanceMetrics.amountFieldRadius
        stroke: true
        shadow: false
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        AbstractButton {
            id: currencyButton
            objectName: "currencyButton"
            Accessible.name: Loc.t("Currency")
            Accessible.description: FinancePresentation.currencyLabel(root.currency)
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: currencyButton.clicked()
            Keys.onEnterPressed: currencyButton.clicked()
            YFocusRing { shown: currencyButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            Layout.preferredWidth: FinanceMetrics.amountMenuWidth
            Layout.fillHeight: true
            hoverEnabled: true
            onClicked: currencyMenu.open()
            ToolTip.visible: hovered && !currencyMenu.opened
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Choose currency")
            background: Item {}
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: FinanceMetrics.segmentMenuSpacing
                    YText {
                        objectName: "currencyLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: FinancePresentation.currencyLabel(root.currency)
                        size: FinanceMetrics.amountCodeText
                        weight: Font.Bold
                        color: root.tint
                    }
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: FinanceMetrics.amountChevron
                        color: YTheme.textTertiary
                    }
                }
            }
            FinanceCurrencyMenu {
                id: currencyMenu
                y: root.height + YTheme.spaceS
                onChosen: code => root.currencyEdited(code)
            }
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: FinanceMetrics.amountDividerHeight
            color: YTheme.opacity(YTheme.divider, 0.75)
        }
        TextField {
            objectName: "amountInput"
            Accessible.name: Loc.t("Amount")
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.amount
            placeholderText: Loc.t("0.00")
            placeholderTextColor: YTheme.textTertiary
            horizontalAlignment: TextInput.AlignRight
            verticalAlignment: TextInput.AlignVCenter
            font: YTheme.font(FinanceMetrics.amountText, Font.DemiBold)
            color: YTheme.textPrimary
            background: Item {}
            leftPadding: FinanceMetrics.fieldPaddingX
            rightPadding: FinanceMetrics.fieldPaddingX
            onTextEdited: root.amountEdited(text)
        }
    }
}
