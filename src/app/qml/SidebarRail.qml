pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.App

// The collapsed sidebar's rail: the symbols of the modules in their groups and the company shortcut.
ColumnLayout {
    id: rail
    objectName: "rail"

    property Sidebar sidebar: null

    spacing: YTheme.spaceS + 1

    Repeater {
        model: [ShellModules.workspace, ShellModules.account]
        delegate: ColumnLayout {
            id: railGroup
            required property var modelData
            required property int index
            Layout.alignment: Qt.AlignHCenter
            spacing: YTheme.spaceS

            Rectangle {
                visible: railGroup.index > 0
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: YTheme.spaceS
                Layout.bottomMargin: YTheme.spaceS + 1
                implicitWidth: YTheme.navButtonSize
                implicitHeight: 1
                color: YTheme.opacity(YTheme.divider, YTheme.dark ? 0.35 : 0.22)
            }
            Repeater {
                model: railGroup.modelData
                delegate: SidebarRow {
                    required property var modelData
                    Layout.alignment: Qt.AlignHCenter
                    compact: true
                    entry: modelData
                    selected: rail.sidebar.selectedModule === modelData.module
                    onClicked: rail.sidebar.select(modelData.module)
                }
            }
        }
    }

    SidebarEnterpriseShortcut {
        objectName: "enterpriseRailShortcut"
        visible: rail.sidebar.hasEnterpriseSurface
        Layout.alignment: Qt.AlignHCenter
        compact: true
        selected: rail.sidebar.enterpriseSelected
        onClicked: rail.sidebar.appState.openEnterpriseManagement()
    }
}
