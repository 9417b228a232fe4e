import QtQuick
import QtQuick.Layouts
import "../ui"

RowLayout {
    id: root
    property bool income
    property var rows: []
    property Component body

    Repeater {
        model: root.income
               ? 1 : 0
        Text { text: "tile" }
    }
    ColumnLayout {
        Loader {
            active: root.income
            sourceComponent: Text { text: "a" }
        }
        Loader {
            sourceComponent: root.body
        }
        Loader {
            id: made
            source: "Made.qml"
        }
    }
    Card {
        Repeater { model: root.rows; Text { text: modelData } }
    }
    Stack {
        Repeater { model: [root.income, 2]; Text { text: "x" } }
        Repeater { id: later; Text { text: "x" } }
    }
    function swap() {
        made.setSource("Other.qml");
        later.model = 3;
    }
}
