import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// The Agenda's two large cards: symbol, title and controls on the trailing side of the header, an optional
// subtitle, then the body. Title and subtitle come in the person's language: the timeline's are counts and days
// its model writes, and a second lookup of those would meet them in whatever language the model had before.
Item {
    id: root

    property string title
    property string subtitle
    property string icon
    property color iconTint: YTheme.info
    property real padding: 18
    default property alias content: body.data
    property alias trailing: trailingSlot.data

    implicitWidth: stack.implicitWidth + 2 * padding
    implicitHeight: stack.implicitHeight + 2 * padding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: YTheme.radiusCard
        stroke: true
        shadow: false
    }

    ColumnLayout {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.padding
        spacing: YTheme.spaceXl

        ColumnLayout {
            Layout.fillWidth: true
            spacing: YTheme.spaceXs
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: YTheme.cardHeaderHeight
                spacing: YTheme.spaceL
                YIcon {
                    name: root.icon
                    size: YTheme.iconCard
                    color: root.iconTint
                }
                YText {
                    objectName: "agendaCardTitle"
                    Layout.fillWidth: true
                    text: root.title
                    size: YTheme.textCardTitle
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Row {
                    id: trailingSlot
                    spacing: 8
                }
            }
            YText {
                objectName: "agendaCardSubtitle"
                visible: root.subtitle.length > 0
                Layout.fillWidth: true
                text: root.subtitle
                size: YTheme.textSubtitle
                color: YTheme.textTertiary
                wrapMode: Text.WordWrap
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: YTheme.spaceM
        }
    }
}
