import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A home card: icon, title and an accessory in the header, the body, and a footer pinned to the bottom. The
// accessory and footer are items of the card that declares them (not components made elsewhere), so the
// cards' delegates may keep to their own file's names.
Item {
    id: frame

    property string title
    property string icon
    property color iconTint: YTheme.accent
    property real padding: 18
    default property alias content: body.data
    property alias accessory: accessoryBox.data
    property alias footer: footerBox.data

    Layout.fillWidth: true
    implicitWidth: stack.implicitWidth + 2 * padding
    implicitHeight: stack.implicitHeight + 2 * padding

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

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: YTheme.cardHeaderHeight
            spacing: YTheme.spaceL
            YIcon {
                name: frame.icon
                size: YTheme.iconCard
                color: frame.iconTint
            }
            YText {
                text: Loc.t(frame.title)
                size: YTheme.textCardTitle
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Item {
                Layout.fillWidth: true
            }
            Row {
                id: accessoryBox
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: YTheme.spaceM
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
