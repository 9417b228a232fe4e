import QtQuick
import Yorvane.UI

// The plate every small control of the top bar sits on: a soft fill with a hairline highlight along the top,
// a hairline shade along the bottom and a thin border; while `active`, an accent fill, border and glow. It
// follows the preset's colour scheme, glass or not.
Item {
    id: glass

    property bool active: false
    readonly property real radius: YTheme.radiusControl
    readonly property real hairline: 0.7
    readonly property color fill: active ? YTheme.opacity(YTheme.accentSoft, YTheme.dark ? 0.62 : 0.8)
                                         : Qt.rgba(1, 1, 1, YTheme.dark ? 0.045 : 0.72)
    // On a light bar a white border on a milky plate shows nothing: there the edge is a soft dark line, a
    // whole pixel wide, so that every plate (the search field's among them) has an outline.
    readonly property color stroke: active ? YTheme.opacity(YTheme.accent, YTheme.dark ? 0.36 : 0.5)
                                           : (YTheme.dark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.17))
    readonly property real strokeWidth: YTheme.dark ? hairline : 1

    // The glow: a soft accent halo a little below the plate.
    Rectangle {
        visible: glass.active
        anchors.fill: parent
        anchors.margins: -2
        anchors.topMargin: 0
        anchors.bottomMargin: -4
        radius: glass.radius + 2
        color: YTheme.opacity(YTheme.accent, YTheme.dark ? 0.18 : 0.1)
    }
    Rectangle {
        anchors.fill: parent
        radius: glass.radius
        color: glass.fill
    }
    Rectangle {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * glass.radius
        height: glass.hairline
        color: Qt.rgba(1, 1, 1, YTheme.dark ? 0.05 : 0.32)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * glass.radius
        height: glass.hairline
        color: Qt.rgba(0, 0, 0, YTheme.dark ? 0.2 : 0.035)
    }
    Rectangle {
        anchors.fill: parent
        radius: glass.radius
        color: "transparent"
        border.width: glass.strokeWidth
        border.color: glass.stroke
    }
}
