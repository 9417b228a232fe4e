pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The three presentations as symbol buttons; the chosen one is filled.
Item {
    id: root

    property string selection: "timeline"

    signal chosen(string mode)

    implicitWidth: row.implicitWidth + 2
    implicitHeight: row.implicitHeight + 2
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t("Agenda view")

    HoverHandler {
        id: hover
    }
    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        stroke: true
        shadow: false
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: [{ mode: "timeline", symbol: "clock", title: "Timeline view" },
                { mode: "list", symbol: "list.bullet", title: "List view" },
                { mode: "compact", symbol: "square.grid.2x2", title: "Compact view" }]
            delegate: AbstractButton {
                id: modeButton
                required property var modelData
                readonly property bool current: root.selection === modelData.mode
                objectName: "agendaMode_" + modelData.mode
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                implicitWidth: 24
                implicitHeight: 20
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Loc.t(modelData.title)
                onClicked: root.chosen(modelData.mode)
                background: Rectangle {
                    radius: 6
                    color: modeButton.current ? YTheme.selectedFill : "transparent"
                }
                contentItem: Item {
                    YIcon {
                        anchors.centerIn: parent
                        name: modeButton.modelData.symbol
                        size: 11.5
                        color: modeButton.current ? YTheme.selectedContent : YTheme.textSecondary
                    }
                }
            }
        }
    }
}
