import QtQuick
import QtQuick.Layouts
import "../ui"

ColumnLayout {
    id: root
    property var rows: []
    // The shape to follow: the layout holds the column, the column holds what the Repeater makes.
    Column {
        Layout.fillWidth: true
        Repeater { model: root.rows; Text { text: modelData } }
    }
    Repeater { model: 3; Text { text: "fixed" } }
    Repeater { model: ["a", "b", { key: "c", on: true }]; Text { text: "listed" } }
    ListModel { id: choices; ListElement { name: "one" } }
    Repeater { model: choices; Text { text: name } }
    Loader { sourceComponent: Text { text: "always" } }
    Loader { active: true; source: "Made.qml" }
    Frame {
        Repeater { model: root.rows; Text { text: modelData } }
    }
    Item {
        Repeater { model: root.rows; Text { text: modelData } }
    }
    states: [
        State { name: "wide"; PropertyChanges { target: root; spacing: 8 } }
    ]
}
