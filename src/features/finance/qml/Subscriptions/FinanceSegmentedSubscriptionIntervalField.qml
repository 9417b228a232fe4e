pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A billing interval: the count typed in the middle (any text, read by the draft's owner), the unit chosen in
// the trailing menu (raw values "weekly", "monthly", "yearly", "custom").
FinanceSegmentedControlShell {
    id: root

    property string interval: "monthly"
    property string count

    signal intervalEdited(string interval)
    signal countEdited(string text)

    readonly property var intervalTitles: ({ weekly: "Weekly", monthly: "Monthly", yearly: "Yearly", custom: "Custom" })

    leadingWidth: FinanceMetrics.intervalLeadingWidth
    implicitWidth: FinanceMetrics.subscriptionIntervalWidth

    leading: [
        YIcon {
            anchors.centerIn: parent
            name: "repeat"
            size: FinanceMetrics.segmentLeadingIcon
            color: root.tint
        }
    ]
    content: [
        TextField {
            objectName: "countInput"
            width: FinanceMetrics.countFieldWidth
            height: parent.height
            text: root.count
            // A number, the same in every language.
            placeholderText: "1"
            placeholderTextColor: YTheme.textTertiary
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font: YTheme.font(FinanceMetrics.segmentText, Font.DemiBold)
            color: YTheme.textPrimary
            background: Item {}
            leftPadding: 0
            rightPadding: 0
            Accessible.name: Loc.t("Billing interval count")
            onTextEdited: root.countEdited(text)
        }
    ]
    trailing: [
        AbstractButton {
            id: intervalButton
            objectName: "intervalButton"
            Accessible.name: Loc.t("Choose billing interval")
            Accessible.description: Loc.t(root.intervalTitles[root.interval] ?? root.interval)
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: intervalButton.clicked()
            Keys.onEnterPressed: intervalButton.clicked()
            YFocusRing { shown: intervalButton.visualFocus; radius: YTheme.radiusControl + YTheme.strokeFocusRing }
            width: FinanceMetrics.intervalMenuWidth
            height: FinanceMetrics.segmentHeight
            hoverEnabled: true
            onClicked: intervalMenu.open()
            ToolTip.visible: hovered && !intervalMenu.opened
            ToolTip.delay: 600
            ToolTip.text: Loc.t("Choose billing interval")
            background: Item {}
            contentItem: Item {
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: FinanceMetrics.intervalMenuSpacing
                    YText {
                        objectName: "intervalLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Loc.t(root.intervalTitles[root.interval] ?? root.interval)
                        size: FinanceMetrics.segmentCodeText
                        weight: Font.Bold
                        color: root.tint
                    }
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: FinanceMetrics.segmentCodeChevron
                        color: YTheme.opacity(root.tint, 0.82)
                    }
                }
            }
            Menu {
                id: intervalMenu
                y: parent.height
                Repeater {
                    model: ["weekly", "monthly", "yearly", "custom"]
                    MenuItem {
                        required property string modelData
                        text: Loc.t(root.intervalTitles[modelData])
                        onTriggered: root.intervalEdited(modelData)
                    }
                }
            }
        }
    ]
}
