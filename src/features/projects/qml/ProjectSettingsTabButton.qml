import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// One tab of the settings rail; the whole rounded row is the hit area.
Item {
    id: root

    property string label
    property string systemImage
    property bool isSelected: false

    signal clicked()

    // A tab to the keyboard and to a screen reader: Tab reaches it, Space or Return chooses it.
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: root.label
    Accessible.selectable: true
    Accessible.selected: root.isSelected
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    Layout.fillWidth: true
    implicitHeight: ProjectSettingsMetrics.tabHeight
    readonly property color foreground: isSelected ? YTheme.accent : YTheme.textSecondary

    Rectangle {
        anchors.fill: parent
        visible: root.isSelected
        radius: YTheme.radiusControl
        color: YTheme.opacity(YTheme.accentSoft, YTheme.dark ? ProjectSettingsMetrics.tabFillOpacityDark
                                                               : ProjectSettingsMetrics.tabFillOpacityLight)
        border.width: YTheme.strokeControl
        border.color: YTheme.opacity(YTheme.accent, ProjectSettingsMetrics.tabBorderOpacity)
    }
    YFocusRing {
        shown: root.activeFocus
        radius: YTheme.radiusControl + YTheme.strokeFocusRing
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: ProjectSettingsMetrics.tabPaddingX
        anchors.rightMargin: ProjectSettingsMetrics.tabPaddingX
        spacing: YTheme.spaceM
        Item {
            implicitWidth: ProjectSettingsMetrics.tabIconFrame
            implicitHeight: ProjectSettingsMetrics.tabIconFrame
            YIcon {
                anchors.centerIn: parent
                name: root.systemImage
                size: ProjectSettingsMetrics.tabIcon
                color: root.foreground
            }
        }
        YText {
            Layout.fillWidth: true
            text: root.label
            size: ProjectSettingsMetrics.tabText
            weight: Font.DemiBold
            color: root.foreground
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
