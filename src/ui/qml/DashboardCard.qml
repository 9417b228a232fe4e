import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// The standard card of dashboard-like screens: optional icon, title, optional subtitle, optional trailing
// controls, a free body and an optional footer pinned to the bottom. It fills the cell it is given.
Item {
    id: root

    property string title
    property string subtitle
    property string icon
    property color iconTint: YTheme.accent
    property Component trailing: null
    property Component footer: null
    property real padding: YTheme.dashboardCardPadding
    property bool shadow: true
    default property alias content: body.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: stack.implicitWidth + 2 * padding
    implicitHeight: stack.implicitHeight + 2 * padding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: root.shadow
        elevated: false
    }

    ColumnLayout {
        id: stack
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: YTheme.spaceXl

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: YTheme.cardHeaderHeight
            Layout.maximumHeight: YTheme.cardHeaderHeight
            spacing: YTheme.spaceL

            YIcon {
                visible: root.icon.length > 0
                name: root.icon
                size: YTheme.iconCard
                color: root.iconTint
            }
            YText {
                text: Loc.t(root.title)
                size: YTheme.textCardTitle
                weight: Font.DemiBold
                color: YTheme.textPrimary
                elide: Text.ElideRight
                Layout.fillWidth: false
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: YTheme.spaceM
            }
            // The layouts list these slots, never what their Loaders make or let go.
            Item {
                implicitWidth: trailingLoader.implicitWidth
                implicitHeight: trailingLoader.implicitHeight
                Loader {
                    id: trailingLoader
                    active: root.trailing !== null
                    sourceComponent: root.trailing
                }
            }
        }

        YText {
            visible: root.subtitle.length > 0
            Layout.fillWidth: true
            Layout.topMargin: -YTheme.spaceXs
            text: Loc.t(root.subtitle)
            size: YTheme.textSubtitle
            color: YTheme.textTertiary
            wrapMode: Text.WordWrap
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: YTheme.spaceM
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: root.footer !== null ? YTheme.spaceL : 0
        }

        Item {
            Layout.fillWidth: true
            visible: root.footer !== null
            implicitWidth: footerLoader.implicitWidth
            implicitHeight: footerLoader.implicitHeight
            Loader {
                id: footerLoader
                width: parent.width
                active: root.footer !== null
                sourceComponent: root.footer
            }
        }
    }
}
