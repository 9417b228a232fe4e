import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// The tinted capsule button of the settings rows: one line that shrinks to 82 % before it elides.
Item {
    id: root

    property string text
    property string systemImage
    property color tint: YTheme.accent

    signal clicked()

    // A button to the keyboard and to a screen reader: Tab reaches it, Space or Return presses it.
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    implicitHeight: ProjectSettingsMetrics.buttonHeight
    implicitWidth: content.implicitWidth + 2 * ProjectSettingsMetrics.buttonPaddingX
    opacity: enabled ? 1 : ProjectSettingsMetrics.disabledOpacity

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(root.tint, YTheme.dark ? ProjectSettingsMetrics.buttonFillOpacityDark
                                                       : ProjectSettingsMetrics.buttonFillOpacityLight)
        border.width: ProjectSettingsMetrics.circleStroke
        border.color: YTheme.opacity(root.tint, ProjectSettingsMetrics.buttonBorderOpacity)
    }
    YFocusRing {
        shown: root.activeFocus
        radius: height / 2
    }
    Row {
        id: content
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * ProjectSettingsMetrics.buttonPaddingX)
        spacing: YTheme.spaceS
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.systemImage.length > 0
            name: root.systemImage
            size: ProjectSettingsMetrics.buttonText
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: ProjectSettingsMetrics.buttonText
            weight: Font.DemiBold
            color: root.tint
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.max(1, font.pointSize * ProjectSettingsMetrics.buttonMinScale)
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
