pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The update action in the top bar: what the update controller is doing with the update it found, on a plate
// of its own colour. Pressing it fetches the update; in every later phase it only shows where things stand.
AbstractButton {
    id: pill
    objectName: "updatePill"

    required property SoftwareUpdateController updater
    readonly property bool installing: pill.updater ? pill.updater.isInstallingUpdate : false
    readonly property color base: UpdatePillPresentation.baseColor(pill.installing, YTheme.brandCore)

    enabled: pill.updater ? pill.updater.canStartUpdateDownload : false
    hoverEnabled: true
    padding: 0
    leftPadding: 12
    rightPadding: 12
    implicitHeight: 27
    implicitWidth: pill.contentItem.implicitWidth + pill.leftPadding + pill.rightPadding
    Layout.minimumWidth: pill.implicitWidth
    Layout.preferredHeight: pill.implicitHeight

    ToolTip.visible: pill.hovered
    ToolTip.delay: 600
    ToolTip.text: pill.updater ? Loc.t(pill.updater.updateActionDetail) : ""

    text: pill.updater ? Loc.t(pill.updater.updateActionTitle) : ""
    Accessible.description: pill.ToolTip.text
    Keys.onReturnPressed: pill.clicked()
    Keys.onEnterPressed: pill.clicked()
    onClicked: pill.updater.downloadAvailableUpdate()

    contentItem: RowLayout {
        spacing: 6
        YIcon {
            objectName: "updatePillIcon"
            name: UpdatePillPresentation.symbol(pill.installing)
            size: 11.5
            color: "white"
        }
        YText {
            objectName: "updatePillTitle"
            text: pill.updater ? Loc.t(pill.updater.updateActionTitle) : ""
            size: 12
            weight: Font.DemiBold
            color: "white"
            maximumLineCount: 1
        }
    }

    background: Item {
        // A soft shadow of the plate's colour, 3 points down: rings of falling strength out to its radius. The
        // rings size by the pill's background, not their parent: while the pill is taken down they have none.
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                readonly property real spread: UpdatePillPresentation.shadowRadius(pill.hovered) * (index + 1) / 3
                x: -spread / 2
                y: 3 - spread / 2
                width: (pill.background ? pill.background.width : 0) + spread
                height: (pill.background ? pill.background.height : 0) + spread
                radius: 8 + spread / 2
                color: pill.base
                opacity: UpdatePillPresentation.shadowOpacity(YTheme.dark) / 3
            }
        }
        Rectangle {
            objectName: "updatePillPlate"
            anchors.fill: parent
            radius: 8
            color: Qt.rgba(pill.base.r, pill.base.g, pill.base.b, UpdatePillPresentation.plateOpacity(pill.hovered))
            border.width: 0.8
            border.color: Qt.rgba(1, 1, 1, UpdatePillPresentation.borderOpacity(YTheme.dark))
        }
    }
}
