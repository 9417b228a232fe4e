pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Home

// "Docs & Vault": the personal vault records by type and the documents, each tile a way into Personal, with
// the renewals ahead in the header.
HomeCardFrame {
    id: card

    required property HomeDashboardModel model

    signal openPersonal

    title: "Docs & Vault"
    icon: "lock.shield"
    iconTint: YTheme.accent
    accessory: [
        StatusPill {
            objectName: "renewalsPill"
            label: HomePresentation.renewalsText(card.model.renewalsCount, Loc.languageCode)
            tint: card.model.renewalsCount > 0 ? YTheme.warning : YTheme.textTertiary
        }
    ]
    footer: [
        HomeCardLinkButton {
            label: "Open Personal"
            onClicked: card.openPersonal()
        }
    ]

    HomeCardEmptyHint {
        objectName: "docsHint"
        visible: card.model.docsVaultUnavailable
        systemImage: "exclamationmark.triangle"
        text: "Counts could not be loaded"
    }

    GridLayout {
        Layout.fillWidth: true
        visible: !card.model.docsVaultUnavailable
        columns: 2
        columnSpacing: 7
        rowSpacing: 7
        Repeater {
            model: [
                { icon: "globe", label: "Domains" },
                { icon: "at", label: "Emails" },
                { icon: "person.2", label: "Socials" },
                { icon: "doc.on.doc", label: "Docs" }
            ]
            delegate: T.AbstractButton {
                id: tile
                required property var modelData
                required property int index
                readonly property string countText: card.model.docsTileCounts[tile.index] ?? ""
                objectName: "docsTile"
                Accessible.name: Loc.t(tile.modelData.label)
                Accessible.description: tile.countText
                Keys.onReturnPressed: tile.clicked()
                Keys.onEnterPressed: tile.clicked()
                YFocusRing { shown: tile.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                hoverEnabled: true
                leftPadding: 10
                rightPadding: 10
                topPadding: 6
                bottomPadding: 6
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                onClicked: card.openPersonal()
                background: YRoundedSurfaceBackground {
                    kind: YTheme.Control
                    radius: 8
                    fill: tile.hovered ? YTheme.hover : undefined
                    stroke: true
                    lineWidth: 0.6
                }
                contentItem: RowLayout {
                    spacing: 7
                    YIcon {
                        Layout.preferredWidth: 15
                        name: tile.modelData.icon
                        size: 11
                        color: tile.hovered ? YTheme.accent : YTheme.textSecondary
                    }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t(tile.modelData.label)
                        size: 11
                        weight: Font.Medium
                        color: YTheme.textSecondary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    YText {
                        objectName: "docsTileCount"
                        Layout.leftMargin: 4
                        visible: tile.countText.length > 0
                        text: tile.countText
                        size: 10.5
                        weight: Font.DemiBold
                        color: YTheme.textTertiary
                    }
                }
            }
        }
    }
}
