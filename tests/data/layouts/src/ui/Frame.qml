import QtQuick
import QtQuick.Layouts

// Its children go to the plain Item, not to the layout beside it.
Item {
    default property alias content: plain.data
    RowLayout { Text { text: "title" } }
    Item { id: plain }
}
