pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A home card: icon, title and an accessory in the header, a subtitle under it, the body, and a footer pinned to the bottom. The
// accessory and footer are items of the card that declares them (not components made elsewhere), so the
// cards' delegates may keep to their own file's names.
Item {
    id: frame

    property string title
    property string subtitle
    property string icon
    property color iconTint: YTheme.accent
    property real padding: 18
    default property alias content: body.data
    property alias accessory: accessoryBox.data
    property alias footer: footerBox.data

    Layout.fillWidth: true
    implicitWidth: stack.implicitWidth + 2 * padding
    implicitHeight: stack.implicitHeight + 2 * padding

    Component {
        id: titleTip
        YTextTip {
            parent: headerTitle
            shown: headerTitle.truncated && headerTitleHover.hovered
            text: headerTitle.text
        }
    }

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: YTheme.usesGlassSurfaces
        elevated: false
    }

    ColumnLayout {
        id: stack
        anchors.fill: parent
        anchors.margins: frame.padding
        spacing: YTheme.spaceXl

        // The header line, and the subtitle under it rather than squeezed beside the title.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXxs

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: YTheme.cardHeaderHeight
                spacing: YTheme.spaceL
                YIcon {
                    id: headerIcon
                    name: frame.icon
                    size: YTheme.iconCard
                    color: frame.iconTint
                }
                // The title takes the free width and gives way (elided) before the accessory does; cut short,
                // it tells itself whole on hover. Its tip, a popup of its own, is made only once the title is cut
                // short: most titles fit.
                YText {
                    id: headerTitle
                    property YTextTip tip: null
                    function makeTip() {
                        if (headerTitle.truncated && !headerTitle.tip)
                            headerTitle.tip = titleTip.createObject(headerTitle) as YTextTip;
                    }
                    Layout.fillWidth: true
                    text: Loc.t(frame.title)
                    size: YTheme.textCardTitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                    onTruncatedChanged: headerTitle.makeTip()
                    Component.onCompleted: headerTitle.makeTip()
                    HoverHandler { id: headerTitleHover }
                }
                Row {
                    id: accessoryBox
                }
            }
            YText {
                objectName: "cardSubtitle"
                Layout.fillWidth: true
                Layout.leftMargin: headerIcon.width + YTheme.spaceL
                visible: frame.subtitle.length > 0
                text: Loc.t(frame.subtitle)
                size: 11
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }

        // The body lays itself out on its own, in a slot as wide as the card: its rows are made anew with each
        // publish and take the width they are given, so inside the card's own layout every pass of that layout
        // would change what it measures and it would never settle.
        Item {
            id: bodySlot
            Layout.fillWidth: true
            implicitHeight: body.implicitHeight
            ColumnLayout {
                id: body
                width: bodySlot.width
                spacing: YTheme.spaceM
            }
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: YTheme.spaceL
        }

        Row {
            id: footerBox
            Layout.fillWidth: true
        }
    }
}
