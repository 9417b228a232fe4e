pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Projects

// The rounded square picture of a project: its uploaded icon, else up to two initials on the colour its name
// picks, framed in that colour either way.
Item {
    id: root

    property var project
    property real size: ProjectsMetrics.headerTile
    property dataStoreHandle store

    readonly property string name: project ? project.name : ""
    readonly property color tint: ProjectsPresentation.tileColor(name)
    readonly property bool showsPicture: loader.source.length > 0

    implicitWidth: size
    implicitHeight: size

    ProjectIconLoader {
        id: loader
        store: root.store
        project: root.project
        size: root.size
    }

    Rectangle {
        anchors.fill: parent
        radius: root.size * ProjectsMetrics.tileRadiusFactor
        visible: !root.showsPicture
        color: YTheme.opacity(root.tint, ProjectsMetrics.tileFillOpacity)
    }
    YText {
        anchors.centerIn: parent
        visible: !root.showsPicture
        text: ProjectsPresentation.initials(root.name)
        size: root.size * ProjectsMetrics.tileInitialsFactor
        weight: Font.Bold
        color: root.tint
    }
    // Made only while there is a picture: most tiles show initials.
    Repeater {
        model: root.showsPicture ? 1 : 0
        Image {
            anchors.fill: parent
            source: loader.source
            smooth: true
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.size * ProjectsMetrics.tileRadiusFactor
        color: "transparent"
        border.width: ProjectsMetrics.tileStroke
        border.color: YTheme.opacity(root.tint, ProjectsMetrics.tileStrokeOpacity)
    }
}
