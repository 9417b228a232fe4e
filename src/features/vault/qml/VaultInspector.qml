pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Vault

// The selected record in full: header with pills, details, renewal, finance link, notes, custom details, the
// keyring state, and the actions. It keeps no state: everything comes from the board's selected entry.
Item {
    id: root

    required property VaultBoardModel board
    readonly property vaultRecordEntry entry: board.selected

    signal editRequested(string recordId)

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(YTheme.cardSurface.r, YTheme.cardSurface.g, YTheme.cardSurface.b, 0.28)
    }

    Item {
        id: titleBar
        width: parent.width
        height: 46
        YText {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t("Record Details")
            size: 13
            weight: Font.DemiBold
        }
        AbstractButton {
            objectName: "vaultInspectorClose"
            Accessible.name: Loc.t("Close details")
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: Loc.t("Close details")
            background: Rectangle {
                radius: 13
                color: YTheme.controlSurface
                opacity: 0.9
            }
            contentItem: Item {
                YIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 11
                }
            }
            onClicked: root.board.isInspectorPresented = false
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: YTheme.divider
        }
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: content.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: content
            x: 12
            y: 12
            width: root.width - 24
            spacing: 10

            // Header block.
            Item {
                width: parent.width
                implicitHeight: headerRow.implicitHeight + 24
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: 10
                    stroke: true
                    lineWidth: 0.6
                }
                Row {
                    id: headerRow
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12
                    VaultRecordIcon {
                        scale: 1.18
                        symbol: root.entry.typeSymbol
                        tint: root.entry.typeTint
                    }
                    Column {
                        width: parent.width - 28 - 12 - 30 - 12
                        spacing: 7
                        YText {
                            width: parent.width
                            text: root.entry.name
                            size: 16
                            weight: Font.Bold
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Row {
                            spacing: 6
                            VaultPill {
                                title: root.entry.typeLabel
                                symbol: root.entry.typeSymbol
                                tint: VaultColors.of(root.entry.typeTint)
                            }
                            VaultPill {
                                visible: root.entry.hasPassword
                                title: "Password Saved"
                                symbol: "lock"
                                tint: VaultColors.purple
                            }
                        }
                    }
                    VaultRowAction {
                        symbol: "pencil"
                        help: "Edit"
                        onClicked: root.editRequested(root.entry.recordId)
                    }
                }
            }

            VaultInspectorCard {
                width: parent.width
                title: "Details"
                VaultDetailRow { title: "Name"; value: root.entry.name }
                VaultDetailRow { title: "Type"; value: root.entry.typeLabel; translateValue: true }
                VaultDetailRow { title: "Provider"; value: root.entry.providerText }
                VaultDetailRow { title: "URL"; value: root.entry.urlText; isLink: root.entry.hasUrl }
            }
            VaultInspectorCard {
                width: parent.width
                title: "Renewal"
                VaultDetailRow { title: "Renewal Date"; value: root.entry.renewalDayText }
                VaultDetailRow { title: "Reminder Date"; value: root.entry.reminderDayText }
                Row {
                    spacing: 12
                    YText {
                        width: 112
                        text: Loc.t("Status")
                        size: 12
                        color: YTheme.textSecondary
                    }
                    Row {
                        spacing: 7
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: VaultColors.of(root.entry.renewalStatusTint)
                        }
                        YText {
                            text: Loc.t(root.entry.renewalStatusTitle)
                            size: 12
                            weight: Font.Medium
                        }
                    }
                }
            }
            VaultInspectorCard {
                width: parent.width
                title: "Finance Link"
                VaultDetailRow {
                    title: "Cost Link"
                    value: root.entry.hasSubscription
                           ? root.entry.subscriptionName + " · " + root.entry.subscriptionAmount + " · "
                             + (root.entry.cadencePattern.indexOf("%1") >= 0 ? Loc.count(root.entry.cadenceCount, root.entry.cadencePattern, root.entry.cadencePattern)
                                                                             : Loc.t(root.entry.cadencePattern))
                           : Loc.t(root.entry.isCostLinked ? "Linked to Finance subscription" : "Not linked to Finance")
                }
                VaultDetailRow {
                    title: "Company / Client"
                    value: root.entry.companyText
                    translateValue: !root.entry.hasCompany
                }
            }
            VaultInspectorCard {
                width: parent.width
                visible: root.entry.notesText.length > 0
                title: "Notes"
                YText {
                    width: parent.width
                    text: root.entry.notesText
                    size: 12
                    color: YTheme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            VaultInspectorCard {
                width: parent.width
                visible: root.entry.detailTitles.length > 0
                title: "Custom Details"
                Repeater {
                    model: root.entry.detailTitles.length
                    delegate: VaultDetailRow {
                        required property int index
                        // A row of the record shown before keeps its place until the Repeater drops it.
                        title: root.entry.detailTitles[index] ?? ""
                        value: root.entry.detailValues[index] ?? ""
                    }
                }
            }
            VaultInspectorCard {
                width: parent.width
                title: "Local Password"
                Row {
                    width: parent.width
                    spacing: 10
                    Rectangle {
                        width: 28
                        height: 28
                        radius: 14
                        color: Qt.rgba(VaultColors.purple.r, VaultColors.purple.g, VaultColors.purple.b, 0.14)
                        YIcon {
                            anchors.centerIn: parent
                            name: "lock.fill"
                            color: VaultColors.purple
                            size: 12
                        }
                    }
                    Column {
                        width: parent.width - 38
                        spacing: 4
                        YText {
                            objectName: "passwordStateTitle"
                            text: Loc.t(root.entry.passwordTitle)
                            size: 12
                            weight: Font.DemiBold
                            color: root.entry.hasPassword ? VaultColors.purple : YTheme.textSecondary
                        }
                        YText {
                            width: parent.width
                            objectName: "passwordStateDetail"
                            text: Loc.t(root.entry.passwordDetail)
                            size: 11.5
                            color: YTheme.textTertiary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            // Actions.
            Column {
                width: parent.width
                spacing: 8
                VaultInspectorAction {
                    objectName: "vaultMarkPaid"
                    width: parent.width
                    visible: root.entry.isCostLinked
                    enabled: !root.entry.isPaying
                    text: root.entry.isPaying ? "Marking..." : "Mark Paid"
                    symbol: "checkmark.circle.fill"
                    tint: YTheme.success
                    onClicked: root.board.markRenewalPaid(root.entry.recordId)
                }
                // Three in a line when their titles fit a third each, else the password's own line under the two.
                Flow {
                    id: urlActions
                    readonly property real third: (width - 16) / 3
                    readonly property bool threeFit: Math.max(openUrl.naturalWidth, copyUrl.naturalWidth,
                                                              copyPasswordAction.naturalWidth) <= third
                    width: parent.width
                    spacing: 8
                    VaultInspectorAction {
                        id: openUrl
                        width: urlActions.threeFit ? urlActions.third : (urlActions.width - 8) / 2
                        enabled: root.entry.hasUrl
                        text: "Open URL"
                        symbol: "arrow.up.right.square"
                        tint: YTheme.accent
                        onClicked: root.board.openUrl(root.entry.url)
                    }
                    VaultInspectorAction {
                        id: copyUrl
                        width: urlActions.threeFit ? urlActions.third : (urlActions.width - 8) / 2
                        enabled: root.entry.hasUrl
                        text: "Copy URL"
                        symbol: "doc.on.doc"
                        tint: YTheme.textSecondary
                        onClicked: root.board.copyText(root.entry.url)
                    }
                    VaultInspectorAction {
                        id: copyPasswordAction
                        objectName: "vaultCopyPassword"
                        width: urlActions.threeFit ? urlActions.third : urlActions.width
                        enabled: root.entry.hasPassword
                        text: "Copy Password"
                        symbol: "lock.fill"
                        tint: VaultColors.purple
                        onClicked: root.board.copyPassword(root.entry.recordId)
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    VaultInspectorAction {
                        width: (parent.width - 8) / 2
                        text: "Edit"
                        symbol: "pencil"
                        tint: YTheme.textPrimary
                        onClicked: root.editRequested(root.entry.recordId)
                    }
                    VaultInspectorAction {
                        objectName: "vaultDelete"
                        width: (parent.width - 8) / 2
                        text: "Delete"
                        symbol: "trash"
                        tint: YTheme.danger
                        fillOpacity: 0.13
                        onClicked: deleteConfirm.open()
                    }
                }
            }
        }
    }

    VaultConfirmDialog {
        id: deleteConfirm
        title: "Delete this vault record?"
        message: "The record is removed, and its password leaves this computer's keyring. The password cannot be recovered."
        confirmLabel: "Delete"
        onConfirmed: root.board.deleteRecord(root.entry.recordId)
    }
}
