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
        shown: card.model.docsVaultUnavailable
        systemImage: "exclamationmark.triangle"
        text: "Counts could not be loaded"
    }

    GridLayout {
        Layout.fillWidth: true
        visible: !card.model.docsVaultUnavailable
        columns: 2
        columnSpacing: 7
        rowSpacing: 7
        // Its tiles are made with the grid, not by a repeater: a screen made in slices between frames would
        // otherwise add a tile still being made to a grid already arranged, and the grid would leave it out.
        DocsTile {
            symbol: "globe"
            label: "Domains"
            countText: card.model.docsTileCounts[0] ?? ""
            onClicked: card.openPersonal()
        }
        DocsTile {
            symbol: "at"
            label: "Emails"
            countText: card.model.docsTileCounts[1] ?? ""
            onClicked: card.openPersonal()
        }
        DocsTile {
            symbol: "person.2"
            label: "Socials"
            countText: card.model.docsTileCounts[2] ?? ""
            onClicked: card.openPersonal()
        }
        DocsTile {
            symbol: "doc.on.doc"
            label: "Docs"
            countText: card.model.docsTileCounts[3] ?? ""
            onClicked: card.openPersonal()
        }
    }

    component DocsTile: T.AbstractButton {
        id: tile
        required property string symbol
        required property string label
        property string countText
        objectName: "docsTile"
        Accessible.name: Loc.t(tile.label)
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
                name: tile.symbol
                size: 11
                color: tile.hovered ? YTheme.accent : YTheme.textSecondary
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t(tile.label)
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
