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
    property real padding: 16
    property bool shadow: true
    default property alias content: body.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: stack.implicitWidth + 2 * padding
    implicitHeight: stack.implicitHeight + 2 * padding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        stroke: true
        shadow: root.shadow
        elevated: false
    }

    ColumnLayout {
        id: stack
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            Layout.maximumHeight: 22
            spacing: 10

            YIcon {
                visible: root.icon.length > 0
                name: root.icon
                size: 15
                color: root.iconTint
            }
            YText {
                text: Loc.t(root.title)
                size: 15
                weight: Font.DemiBold
                color: YTheme.textPrimary
                elide: Text.ElideRight
                Layout.fillWidth: false
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            Loader {
                active: root.trailing !== null
                sourceComponent: root.trailing
            }
        }

        YText {
            visible: root.subtitle.length > 0
            Layout.fillWidth: true
            Layout.topMargin: -4
            text: Loc.t(root.subtitle)
            size: 12
            color: YTheme.textTertiary
            wrapMode: Text.WordWrap
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 8
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: root.footer !== null ? 10 : 0
        }

        Loader {
            Layout.fillWidth: true
            active: root.footer !== null
            visible: active
            sourceComponent: root.footer
        }
    }
}
