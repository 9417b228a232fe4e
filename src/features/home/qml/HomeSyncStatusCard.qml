import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Local / Cloud": where the data lives and how the link to the backend stands, the projects by where they
// live, and the cloud documents' storage at the bottom.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model
    // "local" or "yorvaneCloud".
    property string dataMode: "local"
    property string workspaceSyncMode: "local"
    // "loading", "unavailable", "offline", "idle" or "online", and the connection's message.
    property string connectionKind: "idle"
    property string connectionMessage
    property bool hasMembership: false

    readonly property string detail: HomePresentation.connectionDetail(card.connectionKind, card.connectionMessage,
                                                                        Loc.languageCode)

    title: "Local / Cloud"
    icon: card.dataMode === "yorvaneCloud" ? "icloud" : "internaldrive"
    iconTint: card.dataMode === "yorvaneCloud" ? YTheme.success : YTheme.warning
    accessory: [
        StatusPill {
            objectName: "connectionPill"
            label: HomePresentation.connectionLabel(card.connectionKind)
            tint: YTheme[HomePresentation.connectionTint(card.connectionKind)]
            withDot: true
        }
    ]

    // The storage sits at the bottom of the card, whatever height the arrangement gives it.
    footer: [
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            spacing: 5
            RowLayout {
                Layout.fillWidth: true
                YText {
                    Layout.fillWidth: true
                    text: Loc.t(card.hasMembership ? "Your member storage" : "Docs storage")
                    size: 10.5
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                }
                YText {
                    objectName: "usageText"
                    text: card.model.docsUsageText
                    size: 10.5
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
            }
            YProgressBar {
                objectName: "usageBar"
                Layout.fillWidth: true
                value: card.model.docsUsageFraction
                tint: YTheme.accent
                barHeight: 5
                HoverHandler {
                    id: usageHover
                }
                ToolTip.visible: usageHover.hovered
                ToolTip.text: Loc.t(card.hasMembership ? "Uploads count toward your member storage quota."
                                                       : "Live storage usage for cloud documents.")
            }
        }
    ]

    component StatusRow: RowLayout {
        id: statusRow
        property string icon
        property string label
        property string value
        Layout.fillWidth: true
        spacing: 8
        YIcon {
            Layout.preferredWidth: 16
            name: statusRow.icon
            size: 11
            color: YTheme.textTertiary
        }
        YText {
            text: Loc.t(statusRow.label)
            size: 11.5
            weight: Font.Medium
            color: YTheme.textSecondary
        }
        YText {
            objectName: "statusValue"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            horizontalAlignment: Text.AlignRight
            text: statusRow.value
            size: 11.5
            weight: Font.Medium
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10

        StatusRow {
            icon: "icloud"
            label: "Workspace"
            // A name, the same in every language.
            value: card.workspaceSyncMode === "yorvaneCloud" ? "Yorvane Cloud" : Loc.t("Local")
        }
        StatusRow {
            objectName: "projectsRow"
            icon: "square.stack.3d.up"
            label: "Projects"
            value: card.model.projectCountsText
        }
        YText {
            objectName: "connectionDetail"
            Layout.fillWidth: true
            visible: card.detail.length > 0
            text: card.detail
            size: 10.5
            color: YTheme.textTertiary
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
