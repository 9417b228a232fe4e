import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A titled card holding one section of a page. It spans the full width offered; its body stays at the
// leading edge.
Item {
    id: root

    property string title
    property string subtitle
    property Component trailing: null
    property real padding: YTheme.cardPadding
    default property alias content: body.data

    Layout.fillWidth: true
    implicitWidth: stack.implicitWidth + 2 * padding
    implicitHeight: stack.implicitHeight + 2 * padding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: true
        elevated: false
    }

    ColumnLayout {
        id: stack
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: YTheme.cardSpacing

        RowLayout {
            Layout.fillWidth: true

            // The titles give way to the card's width and wrap: a long subtitle in a long language never widens
            // the card past its page. They are laid out by width alone, outside the row's layout, so their
            // height follows the width the row gives and never feeds back into it.
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                implicitWidth: Math.max(titleText.implicitWidth, subtitleText.visible ? subtitleText.implicitWidth : 0)
                implicitHeight: titles.implicitHeight
                Column {
                    id: titles
                    width: parent.width
                    spacing: YTheme.spaceXxs
                    YText {
                        id: titleText
                        width: parent.width
                        text: Loc.t(root.title)
                        size: YTheme.textCardTitle
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                        wrapMode: Text.WordWrap
                    }
                    YText {
                        id: subtitleText
                        width: parent.width
                        visible: root.subtitle.length > 0
                        text: Loc.t(root.subtitle)
                        size: YTheme.textSubtitle
                        color: YTheme.textTertiary
                        wrapMode: Text.WordWrap
                    }
                }
            }
            // The row lists the slot, never what the Loader makes or lets go.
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

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: YTheme.spaceM
        }
    }
}
