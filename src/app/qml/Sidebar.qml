pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The module sidebar: the two groups of modules and the workspace at the foot, or, collapsed, a rail of
// their symbols centred in the height.
Item {
    id: sidebar

    required property AppState appState
    property bool collapsed: false
    readonly property string selectedModule: appState ? appState.navigation.selectedModule : ""
    // The company's management is offered to a person who belongs to a company; it is a page of Settings.
    readonly property bool hasEnterpriseSurface: appState ? appState.enterprise.canOpenManagement : false
    readonly property bool enterpriseSelected: selectedModule === "settings"
                                               && appState && appState.navigation.settingsPage === "enterprise"

    function select(module) {
        appState.navigation.selectedModule = module;
    }

    ShellChromeBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !sidebar.collapsed
        spacing: 0

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: groups.implicitHeight + YTheme.sectionSpacing + YTheme.spaceM
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // A Column: the rows are made anew whenever the modules on offer change.
            Column {
                id: groups
                y: YTheme.sectionSpacing
                width: parent.width
                spacing: YTheme.spaceXxs

                Repeater {
                    model: sidebar.appState.navigation.modules
                    delegate: ColumnLayout {
                        id: item
                        required property shellModule modelData
                        required property int index
                        width: groups.width
                        spacing: 0

                        // A group's title shows only where the group opens, and keeps it apart from the one above.
                        YSectionTitle {
                            visible: item.modelData.opensGroup
                            Layout.topMargin: item.index > 0 ? YTheme.sectionSpacing - YTheme.spaceXxs : 0
                            Layout.leftMargin: YTheme.sectionSpacing
                            Layout.rightMargin: YTheme.sectionSpacing
                            Layout.bottomMargin: YTheme.spaceXs + YTheme.spaceXxs
                            text: Loc.t(item.modelData.group)
                        }
                        SidebarRow {
                            Layout.fillWidth: true
                            Layout.leftMargin: YTheme.spaceL
                            Layout.rightMargin: YTheme.spaceL
                            entry: item.modelData
                            selected: sidebar.selectedModule === item.modelData.module
                            onClicked: sidebar.select(item.modelData.module)
                        }
                    }
                }
            }
        }

        // Made only for a company member, in a Column that the layout keeps.
        Column {
            id: enterpriseSlot
            visible: enterpriseShortcut.count > 0
            Layout.fillWidth: true
            Layout.leftMargin: YTheme.spaceL
            Layout.rightMargin: YTheme.spaceL
            Layout.bottomMargin: YTheme.spaceS
            Repeater {
                id: enterpriseShortcut
                model: sidebar.hasEnterpriseSurface ? 1 : 0
                delegate: SidebarEnterpriseShortcut {
                    objectName: "enterpriseShortcut"
                    width: enterpriseSlot.width
                    companyName: sidebar.appState ? sidebar.appState.enterprise.companyName : ""
                    selected: sidebar.enterpriseSelected
                    onClicked: sidebar.appState.openEnterpriseManagement()
                }
            }
        }

        WorkspaceFooter {
            Layout.fillWidth: true
            Layout.margins: YTheme.spaceL
            workspaceName: sidebar.appState ? sidebar.appState.workspace.name : ""
            userDisplayName: sidebar.appState ? sidebar.appState.preferences.user.displayName : ""
            workspaceState: sidebar.appState ? sidebar.appState.workspace : null
            signedIn: sidebar.appState ? sidebar.appState.authenticated : false
        }
    }

    // The rail is made from its own file while the sidebar is collapsed, so that a start makes none of its
    // rows.
    Loader {
        anchors.centerIn: parent
        readonly property bool wanted: sidebar.collapsed
        function follow() {
            if (!wanted)
                source = "";
            else if (status === Loader.Null)
                setSource("SidebarRail.qml", { sidebar: sidebar });
        }
        onWantedChanged: follow()
        Component.onCompleted: follow()
    }
}
