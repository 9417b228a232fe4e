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

    // A Column: the symbols are made anew whenever the modules on offer change.
    Column {
        id: railSymbols
        Layout.alignment: Qt.AlignHCenter
        spacing: YTheme.spaceS

        Repeater {
            model: rail.sidebar.appState.navigation.modules
            delegate: ColumnLayout {
                id: railItem
                required property shellModule modelData
                required property int index
                x: (railSymbols.width - width) / 2
                spacing: 0

                // Between the groups.
                Rectangle {
                    visible: railItem.modelData.opensGroup && railItem.index > 0
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: YTheme.spaceS + 1
                    Layout.bottomMargin: 2 * YTheme.spaceS + 1
                    implicitWidth: YTheme.navButtonSize
                    implicitHeight: 1
                    color: YTheme.opacity(YTheme.divider, YTheme.dark ? 0.35 : 0.22)
                }
                SidebarRow {
                    Layout.alignment: Qt.AlignHCenter
                    compact: true
                    entry: railItem.modelData
                    selected: rail.sidebar.selectedModule === railItem.modelData.module
                    onClicked: rail.sidebar.select(railItem.modelData.module)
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
