import QtQuick

// The rounded fill and inner border behind the controls of the schedule pickers.
Rectangle {
    property real fillOpacity: 1
    property color fill: "transparent"
    property color stroke: "transparent"
    property real strokeOpacity: 1
    property real lineWidth: 1

    color: Qt.rgba(fill.r, fill.g, fill.b, fill.a * fillOpacity)
    border.color: Qt.rgba(stroke.r, stroke.g, stroke.b, stroke.a * strokeOpacity)
    border.width: lineWidth
}
