pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// One record in the vault table: nine fixed columns as the header names them, the row's actions, and the
// accent wash while it is selected. A click anywhere, or Space or Return on the row, selects it.
Item {
    id: root

    required property string recordId
    required property string name
    required property string typeSymbol
    required property string typeTint
    required property string providerText
    required property string identifier
    required property string url
    required property bool hasCompany
    required property bool hasRenewal
    required property string renewalText
    required property string renewalTint
    required property string reminderPattern
    required property string reminderDay
    required property string reminderTint
    required property string renewalHelpPattern
    required property bool isCostLinked
    required property bool hasSubscription
    required property string costDetail
    required property string costHelp
    required property string subscriptionName
    required property string subscriptionAmount
    required property string cadencePattern
    required property int cadenceCount
    required property bool hasPassword
    required property string passwordLabel
    required property string passwordHelp
    required property bool isSelected
    required property string updatedPattern
    required property int updatedCount
    required property string renewalDayText
    required property string reminderDayText

    signal selectRequested(string recordId)
    signal copyRequested(string text)
    signal openRequested(string text)
    signal copyPasswordRequested(string recordId)

    readonly property string cadenceText: cadencePattern.indexOf("%1") >= 0
                                          ? Loc.count(cadenceCount, cadencePattern, cadencePattern) : Loc.t(cadencePattern)

    // The widths of the nine columns, as the table's room allows.
    property var columnWidths: VaultMetrics.columnWidths

    implicitHeight: 58
    implicitWidth: VaultMetrics.tableWidthOf(columnWidths)
    // The software renderer redraws every piece of every moved row on each scrolled frame; as one picture each
    // row is one piece, drawn again only when it changes. The hardware renderers batch the pieces anyway.
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software

    Rectangle {
        anchors.fill: parent
        color: root.isSelected ? Qt.rgba(YTheme.accent.r, YTheme.accent.g, YTheme.accent.b, 0.13) : "transparent"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: YTheme.divider
        opacity: 0.55
    }
    // The whole row is the control that selects the record, so Tab stops on each record before its actions.
    YClickable {
        objectName: "vaultRowSelect"
        anchors.fill: parent
        text: root.name
        ringRadius: 4
        Accessible.selectable: true
        Accessible.selected: root.isSelected
        onClicked: root.selectRequested(root.recordId)
    }

    Row {
        x: 12
        height: parent.height

        Item {
            width: root.columnWidths[0]
            height: parent.height
            VaultRecordIcon {
                anchors.centerIn: parent
                symbol: root.typeSymbol
                tint: root.typeTint
            }
        }
        Item {
            width: root.columnWidths[1]
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 8
                spacing: 7
                YText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (root.hasCompany ? 11 : 0))
                    text: root.name
                    size: 12.5
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.hasCompany
                    width: 4
                    height: 4
                    radius: 2
                    color: YTheme.textTertiary
                }
            }
        }
        Repeater {
            model: [root.providerText, root.identifier]
            delegate: YText {
                required property string modelData
                required property int index
                width: root.columnWidths[2 + index]
                height: root.height
                rightPadding: 8
                verticalAlignment: Text.AlignVCenter
                text: modelData
                size: 11.5
                color: YTheme.textSecondary
                elide: Text.ElideMiddle
            }
        }
        // Renewal.
        Item {
            width: root.columnWidths[4]
            height: parent.height
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                YText {
                    text: root.hasRenewal ? root.renewalText : Loc.t(root.renewalText)
                    size: 11.5
                    weight: root.hasRenewal ? Font.DemiBold : Font.Normal
                    color: VaultColors.of(root.renewalTint)
                }
                YText {
                    // The pattern decides, not the day: a row used again for another record gets its
                    // properties one at a time, and may briefly hold the day of one and the pattern of another.
                    text: root.reminderPattern.indexOf("%1") >= 0 ? Loc.t(root.reminderPattern).arg(root.reminderDay)
                                                                  : Loc.t(root.reminderPattern)
                    size: 10.5
                    color: VaultColors.of(root.reminderTint)
                }
            }
            HoverHandler { id: renewalHover }
            ToolTip.visible: renewalHover.hovered
            ToolTip.delay: 600
            ToolTip.text: root.renewalHelpPattern.indexOf("%2") >= 0
                          ? Loc.t(root.renewalHelpPattern).arg(root.renewalDayText).arg(root.reminderDayText)
                          : (root.renewalHelpPattern.indexOf("%1") >= 0 ? Loc.t(root.renewalHelpPattern).arg(root.renewalDayText)
                                                                          : Loc.t(root.renewalHelpPattern))
        }
        // Cost link.
        Item {
            width: root.columnWidths[5]
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                YIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.isCostLinked ? "link" : "minus.circle"
                    color: root.isCostLinked ? YTheme.success : YTheme.textTertiary
                    size: 12
                }
                Column {
                    spacing: 2
                    YText {
                        text: Loc.t(root.isCostLinked ? "Tracked" : "Not tracked")
                        size: 11.2
                        weight: Font.DemiBold
                        color: root.isCostLinked ? YTheme.textPrimary : YTheme.textTertiary
                    }
                    YText {
                        text: root.hasSubscription ? root.costDetail : Loc.t(root.costDetail)
                        size: 10.2
                        color: YTheme.textTertiary
                    }
                }
            }
            HoverHandler { id: costHover }
            ToolTip.visible: costHover.hovered
            ToolTip.delay: 600
            ToolTip.text: root.hasSubscription ? root.subscriptionName + " · " + root.subscriptionAmount + " · " + root.cadenceText
                                               : Loc.t(root.costHelp)
        }
        // Password.
        Item {
            width: root.columnWidths[6]
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    color: root.hasPassword ? Qt.rgba(VaultColors.purple.r, VaultColors.purple.g, VaultColors.purple.b, 0.16)
                                            : Qt.rgba(YTheme.controlSurface.r, YTheme.controlSurface.g, YTheme.controlSurface.b, 0.82)
                    YIcon {
                        anchors.centerIn: parent
                        name: root.hasPassword ? "lock.fill" : "lock.open"
                        color: root.hasPassword ? VaultColors.purple : YTheme.textTertiary
                        size: 11
                    }
                }
                // The labels keep to their column, which is wide enough for the longest language's.
                Column {
                    width: root.columnWidths[6] - 22 - 7 - 4
                    spacing: 2
                    YText {
                        width: parent.width
                        text: Loc.t(root.passwordLabel)
                        size: 11.2
                        weight: Font.DemiBold
                        color: root.hasPassword ? YTheme.textPrimary : YTheme.textTertiary
                        elide: Text.ElideRight
                    }
                    YText {
                        width: parent.width
                        text: Loc.t("Keyring")
                        size: 10.2
                        color: YTheme.textTertiary
                        elide: Text.ElideRight
                    }
                }
            }
            HoverHandler { id: passwordHover }
            ToolTip.visible: passwordHover.hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t(root.passwordHelp)
        }
        // Actions.
        Item {
            width: root.columnWidths[7]
            height: parent.height
            Row {
                anchors.centerIn: parent
                spacing: 6
                VaultRowAction {
                    symbol: "doc.on.doc"
                    help: "Copy URL"
                    onClicked: root.copyRequested(root.url)
                }
                VaultRowAction {
                    symbol: "link"
                    help: "Open URL"
                    onClicked: root.openRequested(root.url)
                }
                VaultRowAction {
                    visible: root.hasPassword
                    symbol: "key"
                    help: "Copy password"
                    onClicked: root.copyPasswordRequested(root.recordId)
                }
            }
        }
        Item {
            width: root.columnWidths[8]
            height: parent.height
            YText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 8
                text: root.updatedPattern.indexOf("%1") >= 0 ? Loc.t(root.updatedPattern).arg(root.updatedCount)
                                                              : Loc.t(root.updatedPattern)
                size: 11.5
                color: YTheme.textSecondary
                elide: Text.ElideMiddle
            }
        }
    }
}
